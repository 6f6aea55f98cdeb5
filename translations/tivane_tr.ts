<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR">
<context>
    <name>HistoryCommands</name>
    <message>
        <source>Fix list</source>
        <translation>Listeyi onar</translation>
    </message>
    <message>
        <source>Update transponders</source>
        <translation>Transponderleri güncelle</translation>
    </message>
</context>
<context>
    <name>ServiceLogCommands</name>
    <message>
        <source>%1 is no longer there.</source>
        <translation>%1 artık yok.</translation>
    </message>
</context>
<context>
    <name>Tivane</name>
    <message>
        <source>Satellite Orientation &amp; Elevation</source>
        <translation>Uydu Yönü &amp; Yükselme Açısı</translation>
    </message>
    <message>
        <source>Invalid parameters, satellite can&apos;t be enjoyed</source>
        <translation>Geçersiz değerler, uydu alınamaz</translation>
    </message>
    <message>
        <source>Con&apos;t build the satellite list!</source>
        <translation>Uydu listesi oluşturulamıyor!</translation>
    </message>
    <message>
        <source>Satellite list already built!</source>
        <translation>Uydu listesi zaten oluşturuldu!</translation>
    </message>
    <message>
        <source>Please import satellite list first!</source>
        <translation>Lütfen önce bir uydu listesi içe aktarın!</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Sat name</source>
        <translation>Uydu adı</translation>
    </message>
    <message>
        <source>Sat longtitude</source>
        <translation>Uydu boylamı</translation>
    </message>
    <message>
        <source>LNB orientation</source>
        <translation>LNB yönü</translation>
    </message>
    <message>
        <source>LNB elevation</source>
        <translation>LNB yükselme açısı</translation>
    </message>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>Lütfen %1 ile %2 arasında bir tam sayı girin.</translation>
    </message>
    <message>
        <source>Please enter a number between %1 and %2.</source>
        <translation>Lütfen %1 ile %2 arasında bir sayı girin.</translation>
    </message>
    <message>
        <source>Please enter an integer.</source>
        <translation>Lütfen bir tam sayı girin.</translation>
    </message>
    <message>
        <source>Please enter a number.</source>
        <translation>Lütfen bir sayı girin.</translation>
    </message>
    <message>
        <source>Err: Sat Name.</source>
        <translation>Hata: Uydu adı.</translation>
    </message>
    <message>
        <source>Password Error!</source>
        <translation>Parola hatalı!</translation>
    </message>
    <message>
        <source>Compare with %1</source>
        <translation>%1 ile karşılaştır</translation>
    </message>
    <message>
        <source>Show in list</source>
        <translation>Listede göster</translation>
    </message>
    <message>
        <source>Restore backup of %1</source>
        <translation>%1 yedeğini geri yükle</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Geri yükle</translation>
    </message>
    <message>
        <source>There is no backup of %1 in %2.</source>
        <translation>%2 içinde %1 dosyasının yedeği yok.</translation>
    </message>
    <message>
        <source>Time|Size|Satellites|Transponders|Programs|File</source>
        <translation>Zaman|Boyut|Uydular|Transponderler|Programlar|Dosya</translation>
    </message>
    <message>
        <source>&amp;All backups</source>
        <translation>&amp;Tüm yedekler</translation>
    </message>
    <message>
        <source>receiver on %1</source>
        <translation>%1 üzerindeki alıcı</translation>
    </message>
    <message>
        <source>The name holds a character that its character set cannot show on the receiver.</source>
        <translation>Ad, karakter kümesinin alıcıda gösteremeyeceği bir karakter içeriyor.</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>İçe aktar</translation>
    </message>
    <message>
        <source>Import services without PIDs (the receiver finds them by their service id)</source>
        <translation>PID&apos;siz servisleri içe aktar (alıcı onları servis kimliğinden bulur)</translation>
    </message>
    <message>
        <source>Include DVB-S2 transponders and their programs</source>
        <translation>DVB-S2 transponderlerini ve programlarını dahil et</translation>
    </message>
    <message>
        <source>Character set of the names:</source>
        <translation>Adların karakter kümesi:</translation>
    </message>
    <message>
        <source>detect</source>
        <translation>algıla</translation>
    </message>
    <message>
        <source>Choose satellites</source>
        <translation>Uyduları seçin</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Süzgeç</translation>
    </message>
    <message>
        <source>%1  %2  (%3 DVB-S / %4 DVB-S2)</source>
        <translation>%1  %2  (%3 DVB-S / %4 DVB-S2)</translation>
    </message>
    <message>
        <source>Select &amp;all</source>
        <translation>&amp;Tümünü seç</translation>
    </message>
    <message>
        <source>Select &amp;none</source>
        <translation>&amp;Hiçbirini seçme</translation>
    </message>
    <message>
        <source>Satellite position</source>
        <translation>Uydu konumu</translation>
    </message>
    <message>
        <source>Orbital position of the scan table (e.g. 13.0E):</source>
        <translation>Tarama tablosunun yörünge konumu (ör. 13.0E):</translation>
    </message>
    <message>
        <source>&quot;%s&quot; is not an orbital position: enter one such as 13.0E or 30.0W.</source>
        <translation>&quot;%s&quot; bir yörünge konumu değil: 13.0E ya da 30.0W gibi bir konum girin.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Uydu</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>Uydu</translation>
    </message>
    <message>
        <source>Satellite ID</source>
        <translation>Uydu kimliği</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>LNBFreqLow</source>
        <translation>LNB alt frekans</translation>
    </message>
    <message>
        <source>LNBFreqHigh</source>
        <translation>LNB üst frekans</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Açı</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Yön</translation>
    </message>
    <message>
        <source>Lnb Type</source>
        <translation>LNB türü</translation>
    </message>
    <message>
        <source>22kHz</source>
        <translation>22 kHz</translation>
    </message>
    <message>
        <source>DiSEqC Mode</source>
        <translation>DiSEqC kipi</translation>
    </message>
    <message>
        <source>DiSEqC1.0</source>
        <translation>DiSEqC 1.0</translation>
    </message>
    <message>
        <source>DiSEqC1.1</source>
        <translation>DiSEqC 1.1</translation>
    </message>
    <message>
        <source>Transponders</source>
        <translation>Transponderler</translation>
    </message>
    <message>
        <source>Tv Chls</source>
        <translation>TV kanalları</translation>
    </message>
    <message>
        <source>Radio Chls</source>
        <translation>Radyo kanalları</translation>
    </message>
    <message>
        <source>Transponder</source>
        <translation>Transponder</translation>
    </message>
    <message>
        <source>TP</source>
        <translation>TP</translation>
    </message>
    <message>
        <source>TP ID</source>
        <translation>TP kimliği</translation>
    </message>
    <message>
        <source>TP Frequency</source>
        <translation>TP frekansı</translation>
    </message>
    <message>
        <source>SymbolRate</source>
        <translation>Sembol oranı</translation>
    </message>
    <message>
        <source>Derot Freq</source>
        <translation>Derotatör frekansı</translation>
    </message>
    <message>
        <source>PunctureRate</source>
        <translation>Delme oranı</translation>
    </message>
    <message>
        <source>TransportStream ID</source>
        <translation>Taşıma akışı kimliği</translation>
    </message>
    <message>
        <source>Network ID</source>
        <translation>Ağ kimliği</translation>
    </message>
    <message>
        <source>Derot Symbol Rate</source>
        <translation>Derotatör sembol oranı</translation>
    </message>
    <message>
        <source>polarisation</source>
        <translation>Polarizasyon</translation>
    </message>
    <message>
        <source>Tuner Offerset</source>
        <translation>Tuner kayması</translation>
    </message>
    <message>
        <source>Inversion Status</source>
        <translation>Ters çevirme durumu</translation>
    </message>
    <message>
        <source>Positive</source>
        <translation>Pozitif</translation>
    </message>
    <message>
        <source>Negative</source>
        <translation>Negatif</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>Geçersiz</translation>
    </message>
    <message>
        <source>NonInverted</source>
        <translation>Ters çevrilmemiş</translation>
    </message>
    <message>
        <source>Inverted</source>
        <translation>Ters çevrilmiş</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Program</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>Temel</translation>
    </message>
    <message>
        <source>Advanced Parameters</source>
        <translation>Gelişmiş parametreler</translation>
    </message>
    <message>
        <source>Channel Name</source>
        <translation>Kanal adı</translation>
    </message>
    <message>
        <source>Service ID</source>
        <translation>Servis kimliği</translation>
    </message>
    <message>
        <source>VidPid</source>
        <translation>Video PID</translation>
    </message>
    <message>
        <source>Video Type</source>
        <translation>Video türü</translation>
    </message>
    <message>
        <source>AudPid</source>
        <translation>Ses PID</translation>
    </message>
    <message>
        <source>AC3Pid</source>
        <translation>AC3 PID</translation>
    </message>
    <message>
        <source>Use AC3</source>
        <translation>AC3 kullan</translation>
    </message>
    <message>
        <source>PcrPid</source>
        <translation>PCR PID</translation>
    </message>
    <message>
        <source>PmtPid</source>
        <translation>PMT PID</translation>
    </message>
    <message>
        <source>Subt pid</source>
        <translation>Altyazı PID</translation>
    </message>
    <message>
        <source>TTX Pid</source>
        <translation>Teletekst PID</translation>
    </message>
    <message>
        <source>SAT ID</source>
        <translation>Uydu kimliği</translation>
    </message>
    <message>
        <source>Audio Mode</source>
        <translation>Ses kipi</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Atla</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Kilitle</translation>
    </message>
    <message>
        <source>FTA/Encrypt</source>
        <translation>Şifresiz/Şifreli</translation>
    </message>
    <message>
        <source>Encrypt Sys</source>
        <translation>Şifreleme sistemi</translation>
    </message>
    <message>
        <source>EMM</source>
        <translation>EMM</translation>
    </message>
    <message>
        <source>ECM</source>
        <translation>ECM</translation>
    </message>
    <message>
        <source>Favourite status</source>
        <translation>Favori durumu</translation>
    </message>
    <message>
        <source>Fav%1</source>
        <translation>Fav%1</translation>
    </message>
    <message>
        <source>About Tool</source>
        <translation>Program hakkında</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Sürüm</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Tarih</translation>
    </message>
    <message>
        <source>Password please</source>
        <translation>Lütfen parolayı girin</translation>
    </message>
    <message>
        <source>Select COM port</source>
        <translation>COM bağlantı noktasını seçin</translation>
    </message>
    <message>
        <source>Please choose a COM port or enter a device path such as /dev/ttyUSB0.</source>
        <translation>Lütfen bir COM bağlantı noktası seçin ya da /dev/ttyUSB0 gibi bir aygıt yolu girin.</translation>
    </message>
    <message>
        <source>Local Position</source>
        <translation>Yerel konum</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>Boylam</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>Enlem</translation>
    </message>
    <message>
        <source>Satellilte Longitude</source>
        <translation>Uydu boylamı</translation>
    </message>
    <message>
        <source>Longitude Angle</source>
        <translation>Boylam açısı</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Sonuçlar</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Yön</translation>
    </message>
    <message>
        <source>Elevation</source>
        <translation>Yükselme açısı</translation>
    </message>
    <message>
        <source>Import satellte list</source>
        <translation>Uydu listesini içe aktar</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Hesapla</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Güncelle</translation>
    </message>
    <message>
        <source>East</source>
        <translation>Doğu</translation>
    </message>
    <message>
        <source>West</source>
        <translation>Batı</translation>
    </message>
    <message>
        <source>North</source>
        <translation>Kuzey</translation>
    </message>
    <message>
        <source>South</source>
        <translation>Güney</translation>
    </message>
    <message>
        <source>hex %1</source>
        <translation>onaltılık %1</translation>
    </message>
    <message>
        <source>(unsaved)</source>
        <translation>(kaydedilmedi)</translation>
    </message>
    <message>
        <source>Sat:%1</source>
        <translation>Uydu:%1</translation>
    </message>
    <message>
        <source>Tp:%1</source>
        <translation>TP:%1</translation>
    </message>
    <message>
        <source>TV:%1</source>
        <translation>TV:%1</translation>
    </message>
    <message>
        <source>Radio:%1</source>
        <translation>Radyo:%1</translation>
    </message>
    <message>
        <source>TV</source>
        <translation>TV</translation>
    </message>
    <message>
        <source>Radio</source>
        <translation>Radyo</translation>
    </message>
    <message>
        <source>Satellites and transponders</source>
        <translation>Uydular ve transponderler</translation>
    </message>
    <message>
        <source>Channel list</source>
        <translation>Kanal listesi</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>İlerleme</translation>
    </message>
    <message>
        <source>All Prog</source>
        <translation>Tüm programlar</translation>
    </message>
    <message>
        <source>All Channels</source>
        <translation>Tüm kanallar</translation>
    </message>
    <message>
        <source>Sel one item first.</source>
        <translation>Önce bir öğe seçin.</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Geri al</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Yinele</translation>
    </message>
    <message>
        <source>&amp;Undo %s</source>
        <translation>&amp;Geri al: %s</translation>
    </message>
    <message>
        <source>&amp;Redo %s</source>
        <translation>&amp;Yinele: %s</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ekle</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Düzenle</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Taşı</translation>
    </message>
    <message>
        <source>Add DBM file</source>
        <translation>DBM dosyası ekle</translation>
    </message>
    <message>
        <source>Import SatcoDX</source>
        <translation>SatcoDX içe aktar</translation>
    </message>
    <message>
        <source>Sort Transponder</source>
        <translation>Transponderleri sırala</translation>
    </message>
    <message>
        <source>Renumber</source>
        <translation>Yeniden numarala</translation>
    </message>
    <message>
        <source>Sort programs by name</source>
        <translation>Programları ada göre sırala</translation>
    </message>
    <message>
        <source>Sort programs by service id</source>
        <translation>Programları servis kimliğine göre sırala</translation>
    </message>
    <message>
        <source>Sort programs by transponder</source>
        <translation>Programları transpondere göre sırala</translation>
    </message>
    <message>
        <source>Sort transponders by frequency</source>
        <translation>Transponderleri frekansa göre sırala</translation>
    </message>
    <message>
        <source>Sort satellites by position</source>
        <translation>Uyduları konuma göre sırala</translation>
    </message>
    <message>
        <source>Apply order from file</source>
        <translation>Sırayı dosyadan uygula</translation>
    </message>
    <message>
        <source>Import %s</source>
        <translation>%s içe aktar</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Değişiklik</translation>
    </message>
    <message>
        <source>Restore backup</source>
        <translation>Yedeği geri yükle</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Kilidi aç</translation>
    </message>
    <message>
        <source>Unskip</source>
        <translation>Atlamayı kaldır</translation>
    </message>
    <message>
        <source>Mark scrambled</source>
        <translation>Şifreli olarak işaretle</translation>
    </message>
    <message>
        <source>Mark free</source>
        <translation>Şifresiz olarak işaretle</translation>
    </message>
    <message>
        <source>Set Fav%d on</source>
        <translation>Fav%d ata</translation>
    </message>
    <message>
        <source>Clear Fav%d on</source>
        <translation>Fav%d kaldır</translation>
    </message>
    <message>
        <source>Favourites</source>
        <translation>Favoriler</translation>
    </message>
    <message>
        <source>Set Fav%1</source>
        <translation>Fav%1 ata</translation>
    </message>
    <message>
        <source>Clear Fav%1</source>
        <translation>Fav%1 kaldır</translation>
    </message>
    <message>
        <source>%d duplicates selected</source>
        <translation>%d yinelenen seçildi</translation>
    </message>
    <message>
        <source>No duplicates found</source>
        <translation>Yinelenen bulunamadı</translation>
    </message>
    <message>
        <source>Move to</source>
        <translation>Konuma taşı</translation>
    </message>
    <message>
        <source>Position (1 - %d):</source>
        <translation>Konum (1 - %d):</translation>
    </message>
    <message>
        <source>Tivane was closed without saving the changes to %1 (%2). Restore them?</source>
        <translation>Tivane, %1 üzerindeki değişiklikler kaydedilmeden kapatıldı (%2). Geri yüklensin mi?</translation>
    </message>
    <message>
        <source>a new list</source>
        <translation>yeni bir liste</translation>
    </message>
    <message>
        <source>Open or save a file first: backups are kept per file.</source>
        <translation>Önce bir dosya açın ya da kaydedin: yedekler dosya başına tutulur.</translation>
    </message>
    <message>
        <source>There is no backup of %1 yet.</source>
        <translation>%1 için henüz yedek yok.</translation>
    </message>
    <message>
        <source>Compare with file</source>
        <translation>Dosyayla karşılaştır</translation>
    </message>
    <message>
        <source>The recovery copy of the changes could not be written: %1</source>
        <translation>Değişikliklerin kurtarma kopyası yazılamadı: %1</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;İçe aktar</translation>
    </message>
    <message>
        <source>E&amp;xport</source>
        <translation>&amp;Dışa aktar</translation>
    </message>
    <message>
        <source>&amp;File(&amp;F)</source>
        <translation>&amp;Dosya</translation>
    </message>
    <message>
        <source>&amp;Open DBM File...</source>
        <translation>DBM dosyası &amp;aç...</translation>
    </message>
    <message>
        <source>O&amp;pen Bin File...</source>
        <translation>&amp;Bin dosyası aç...</translation>
    </message>
    <message>
        <source>Import SatcoDX...</source>
        <translation>SatcoDX içe aktar...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Kaydet</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>&amp;Farklı kaydet...</translation>
    </message>
    <message>
        <source>Make Default</source>
        <translation>Varsayılan liste oluştur</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>Ç&amp;ıkış</translation>
    </message>
    <message>
        <source>&amp;Edit(&amp;E)</source>
        <translation>Dü&amp;zen</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Ekle</translation>
    </message>
    <message>
        <source>&amp;Del</source>
        <translation>&amp;Sil</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Düzenle</translation>
    </message>
    <message>
        <source>Delete programs</source>
        <translation>Programları sil</translation>
    </message>
    <message>
        <source>Calculate Elevation</source>
        <translation>Yükselme açısını hesapla</translation>
    </message>
    <message>
        <source>&amp;Transfer(&amp;T)</source>
        <translation>&amp;Aktarım</translation>
    </message>
    <message>
        <source>&amp;To DVB</source>
        <translation>DVB&apos;ye &amp;gönder</translation>
    </message>
    <message>
        <source>&amp;From DVB</source>
        <translation>DVB&apos;den &amp;al</translation>
    </message>
    <message>
        <source>&amp;Upgrade SW</source>
        <translation>&amp;Yazılımı güncelle</translation>
    </message>
    <message>
        <source>&amp;Cancel transfer</source>
        <translation>Aktarımı &amp;iptal et</translation>
    </message>
    <message>
        <source>&amp;Select COM port</source>
        <translation>&amp;COM bağlantı noktası seç</translation>
    </message>
    <message>
        <source>Service mode</source>
        <translation>Servis kipi</translation>
    </message>
    <message>
        <source>&amp;Help(&amp;H)</source>
        <translation>&amp;Yardım</translation>
    </message>
    <message>
        <source>&amp;About Tivane</source>
        <translation>Tivane &amp;hakkında</translation>
    </message>
    <message>
        <source>&amp;Find...</source>
        <translation>&amp;Bul...</translation>
    </message>
    <message>
        <source>Find &amp;next</source>
        <translation>So&amp;nrakini bul</translation>
    </message>
    <message>
        <source>Find pre&amp;vious</source>
        <translation>Öncekini b&amp;ul</translation>
    </message>
    <message>
        <source>Find d&amp;uplicates</source>
        <translation>Yinelenen&amp;leri bul</translation>
    </message>
    <message>
        <source>Programs by &amp;name</source>
        <translation>Programlar &amp;ada göre</translation>
    </message>
    <message>
        <source>Programs by &amp;service id</source>
        <translation>Programlar &amp;servis kimliğine göre</translation>
    </message>
    <message>
        <source>Programs by satellite and &amp;transponder</source>
        <translation>Programlar uyduya ve &amp;transpondere göre</translation>
    </message>
    <message>
        <source>Transponders by &amp;frequency</source>
        <translation>Transponderler &amp;frekansa göre</translation>
    </message>
    <message>
        <source>Satellites by &amp;position (west to east)</source>
        <translation>Uydular &amp;konuma göre (batıdan doğuya)</translation>
    </message>
    <message>
        <source>S&amp;ort</source>
        <translation>S&amp;ırala</translation>
    </message>
    <message>
        <source>Move u&amp;p</source>
        <translation>Yukarı &amp;taşı</translation>
    </message>
    <message>
        <source>Move do&amp;wn</source>
        <translation>&amp;Aşağı taşı</translation>
    </message>
    <message>
        <source>Move to top</source>
        <translation>En üste taşı</translation>
    </message>
    <message>
        <source>Move to bottom</source>
        <translation>En alta taşı</translation>
    </message>
    <message>
        <source>&amp;Move to...</source>
        <translation>&amp;Konuma taşı...</translation>
    </message>
    <message>
        <source>Apply order from file...</source>
        <translation>Sırayı dosyadan uygula...</translation>
    </message>
    <message>
        <source>Check list...</source>
        <translation>Listeyi denetle...</translation>
    </message>
    <message>
        <source>Verify after upload</source>
        <translation>Gönderdikten sonra doğrula</translation>
    </message>
    <message>
        <source>Back up the receiver before upload</source>
        <translation>Göndermeden önce alıcıyı yedekle</translation>
    </message>
    <message>
        <source>Stop waiting for a silent receiver after 60 s</source>
        <translation>Yanıt vermeyen alıcıyı en çok 60 sn bekle</translation>
    </message>
    <message>
        <source>Restore backup...</source>
        <translation>Yedeği geri yükle...</translation>
    </message>
    <message>
        <source>Compare with file...</source>
        <translation>Dosyayla karşılaştır...</translation>
    </message>
    <message>
        <source>Update from list...</source>
        <translation>Listeden güncelle...</translation>
    </message>
    <message>
        <source>Service log...</source>
        <translation>Servis günlüğü...</translation>
    </message>
    <message>
        <source>Recent &amp;files</source>
        <translation>&amp;Son dosyalar</translation>
    </message>
    <message>
        <source>Do not skip</source>
        <translation>Atlama</translation>
    </message>
    <message>
        <source>Scrambled</source>
        <translation>Şifreli</translation>
    </message>
    <message>
        <source>Free to air</source>
        <translation>Şifresiz</translation>
    </message>
    <message>
        <source>To DVB</source>
        <translation>DVB&apos;ye</translation>
    </message>
    <message>
        <source>From DVB</source>
        <translation>DVB&apos;den</translation>
    </message>
    <message>
        <source>Upgrade SW</source>
        <translation>Yazılım</translation>
    </message>
    <message>
        <source>Open DBM</source>
        <translation>DBM aç</translation>
    </message>
    <message>
        <source>Open Bin</source>
        <translation>Bin aç</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Hakkında</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Çıkış</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Yazdır...</translation>
    </message>
    <message>
        <source>Export as P&amp;DF...</source>
        <translation>&amp;PDF olarak dışa aktar...</translation>
    </message>
    <message>
        <source>Print the channel list</source>
        <translation>Kanal listesini yazdır</translation>
    </message>
    <message>
        <source>Export the channel list as PDF</source>
        <translation>Kanal listesini PDF olarak dışa aktar</translation>
    </message>
    <message>
        <source>PDF Files(*.pdf)</source>
        <translation>PDF dosyaları(*.pdf)</translation>
    </message>
    <message>
        <source>Channel list written: %d programs on %s</source>
        <translation>Kanal listesi yazıldı: %d program, %s</translation>
    </message>
    <message>
        <source>Can&apos;t create file %s.
%s</source>
        <translation>%s dosyası oluşturulamıyor.
%s</translation>
    </message>
    <message>
        <source>The list has %d errors. Send it anyway?</source>
        <translation>Listede %d hata var. Yine de gönderilsin mi?</translation>
    </message>
    <message>
        <source>... and %d more.</source>
        <translation>... ve %d tane daha.</translation>
    </message>
    <message>
        <source>The service log could not be written: %s</source>
        <translation>Servis günlüğü yazılamadı: %s</translation>
    </message>
    <message>
        <source>Current data in the DVB will be replaced,are you sure to continue?
If &apos;YES&apos; selected,Please restart your STB!</source>
        <translation>DVB&apos;deki mevcut veriler değiştirilecek, devam etmek istediğinizden emin misiniz?
&apos;EVET&apos; seçilirse lütfen alıcınızı yeniden başlatın!</translation>
    </message>
    <message>
        <source>Current data will be replaced,are you sure?
If &apos;YES&apos; selected,Please input &apos;729&apos; on your STB under STANDBY mode!</source>
        <translation>Mevcut veriler değiştirilecek, emin misiniz?
&apos;EVET&apos; seçilirse lütfen alıcınız BEKLEME kipindeyken &apos;729&apos; girin!</translation>
    </message>
    <message>
        <source>Download data from DVB?
If &apos;YES&apos; selected,Please input &apos;729&apos; on your STB under STANDBY mode!</source>
        <translation>Veriler DVB&apos;den alınsın mı?
&apos;EVET&apos; seçilirse lütfen alıcınız BEKLEME kipindeyken &apos;729&apos; girin!</translation>
    </message>
    <message>
        <source>Current software in the DVB will be replaced,are you sure?
If &apos;YES&apos; selected and the upgraded file is ready,Please restart your STB!</source>
        <translation>DVB&apos;deki mevcut yazılım değiştirilecek, emin misiniz?
&apos;EVET&apos; seçilirse ve güncelleme dosyası hazırsa lütfen alıcınızı yeniden başlatın!</translation>
    </message>
    <message>
        <source>A transfer is running. Stop it and close the window?</source>
        <translation>Bir aktarım sürüyor. Durdurulup pencere kapatılsın mı?</translation>
    </message>
    <message>
        <source>Transfer cancelled.</source>
        <translation>Aktarım iptal edildi.</translation>
    </message>
    <message>
        <source>Transfer failed.</source>
        <translation>Aktarım başarısız oldu.</translation>
    </message>
    <message>
        <source>Make Default: choose the folder for the files</source>
        <translation>Varsayılan liste oluştur: dosyalar için klasör seçin</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frekans</translation>
    </message>
    <message>
        <source>Symbol rate</source>
        <translation>Sembol oranı</translation>
    </message>
    <message>
        <source>Access</source>
        <translation>Erişim</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Konum</translation>
    </message>
    <message>
        <source>LNB</source>
        <translation>LNB</translation>
    </message>
    <message>
        <source>LNB low</source>
        <translation>LNB alt</translation>
    </message>
    <message>
        <source>LNB high</source>
        <translation>LNB üst</translation>
    </message>
    <message>
        <source>DiSEqC</source>
        <translation>DiSEqC</translation>
    </message>
    <message>
        <source>scrambled</source>
        <translation>şifreli</translation>
    </message>
    <message>
        <source>FTA</source>
        <translation>şifresiz</translation>
    </message>
    <message>
        <source>locked</source>
        <translation>kilitli</translation>
    </message>
    <message>
        <source>%1 (continued)</source>
        <translation>%1 (devamı)</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Sayfa %1 / %2</translation>
    </message>
    <message>
        <source>TV programs</source>
        <translation>TV programları</translation>
    </message>
    <message>
        <source>Radio programs</source>
        <translation>Radyo programları</translation>
    </message>
    <message>
        <source>Satellites: DiSEqC and LNB settings</source>
        <translation>Uydular: DiSEqC ve LNB ayarları</translation>
    </message>
    <message>
        <source>Filter: name or number</source>
        <translation>Süzgeç: ad ya da numara</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>error</source>
        <translation>hata</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>uyarı</translation>
    </message>
    <message>
        <source>note</source>
        <translation>not</translation>
    </message>
    <message>
        <source>%s on %s</source>
        <translation>%2$s üzerindeki %1$s</translation>
    </message>
    <message>
        <source>its transponder (TpID %u) is missing</source>
        <translation>transponderi (TpID %u) yok</translation>
    </message>
    <message>
        <source>its satellite (SatID %u) is missing</source>
        <translation>uydusu (SatID %u) yok</translation>
    </message>
    <message>
        <source>service id %u on this transponder is also %s %d &quot;%s&quot;</source>
        <translation>bu transponderdeki %u servis kimliği %s %d &quot;%s&quot; için de kullanılıyor</translation>
    </message>
    <message>
        <source>the same carrier as transponder %d &quot;%s&quot;</source>
        <translation>%d &quot;%s&quot; transponderiyle aynı taşıyıcı</translation>
    </message>
    <message>
        <source>%u MHz is outside what the satellite&apos;s LNB receives (%s)</source>
        <translation>%u MHz, uydunun LNB&apos;sinin alabildiği aralığın dışında (%s)</translation>
    </message>
    <message>
        <source>the satellite&apos;s LNB has no oscillator frequency</source>
        <translation>uydunun LNB&apos;sinin osilatör frekansı yok</translation>
    </message>
    <message>
        <source>the same DiSEqC input and 22kHz setting as satellite %d &quot;%s&quot;: the receiver cannot tell them apart</source>
        <translation>%d &quot;%s&quot; uydusuyla aynı DiSEqC girişi ve 22 kHz ayarı: alıcı bunları ayırt edemez</translation>
    </message>
    <message>
        <source>the video PID %u is also the audio PID</source>
        <translation>%u video PID&apos;si aynı zamanda ses PID&apos;si</translation>
    </message>
    <message>
        <source>PID %u is above 8191</source>
        <translation>PID %u, 8191&apos;den büyük</translation>
    </message>
    <message>
        <source>symbol rate %u kS/s is outside 1000-45000</source>
        <translation>%u kS/s sembol oranı 1000-45000 aralığının dışında</translation>
    </message>
    <message>
        <source>the name is empty</source>
        <translation>ad boş</translation>
    </message>
    <message>
        <source>the satellite has no transponders</source>
        <translation>uydunun transponderi yok</translation>
    </message>
    <message>
        <source>the transponder carries no programs</source>
        <translation>transponderde program yok</translation>
    </message>
    <message>
        <source>%d %s, within 5 %% of the %d the receiver holds</source>
        <translation>%d %s; alıcının tutabildiği %d sınırına %%5&apos;ten az kaldı</translation>
    </message>
    <message>
        <source>%d %s, more than the %d the receiver holds</source>
        <translation>%d %s; alıcının tutabildiği %d sınırından fazla</translation>
    </message>
    <message>
        <source>the same orbital position (%s) and band as satellite %d &quot;%s&quot;</source>
        <translation>%2$d &quot;%3$s&quot; uydusuyla aynı yörünge konumu (%1$s) ve bant</translation>
    </message>
    <message>
        <source>the character-table byte 0x%02X is one the receiver does not know</source>
        <translation>0x%02X karakter tablosu baytını alıcı tanımıyor</translation>
    </message>
    <message>
        <source>byte 0x%02X is no character of ISO 8859-%d</source>
        <translation>0x%02X baytı ISO 8859-%d içinde bir karakter değil</translation>
    </message>
    <message>
        <source>byte 0x%02X is a control character</source>
        <translation>0x%02X baytı bir denetim karakteri</translation>
    </message>
    <message>
        <source>satellites</source>
        <translation>uydu</translation>
    </message>
    <message>
        <source>transponders</source>
        <translation>transponder</translation>
    </message>
    <message>
        <source>programs</source>
        <translation>program</translation>
    </message>
    <message>
        <source>%d error</source>
        <translation>%d hata</translation>
    </message>
    <message>
        <source>%d errors</source>
        <translation>%d hata</translation>
    </message>
    <message>
        <source>%d warning</source>
        <translation>%d uyarı</translation>
    </message>
    <message>
        <source>%d warnings</source>
        <translation>%d uyarı</translation>
    </message>
    <message>
        <source>%d note</source>
        <translation>%d not</translation>
    </message>
    <message>
        <source>%d notes</source>
        <translation>%d not</translation>
    </message>
    <message>
        <source>Nothing to repair without losing what was made.</source>
        <translation>Yapılanı kaybetmeden onarılacak bir şey yok.</translation>
    </message>
    <message>
        <source>Removed </source>
        <translation>Kaldırıldı: </translation>
    </message>
    <message>
        <source>%d repeated transponder</source>
        <translation>%d yinelenen transponder</translation>
    </message>
    <message>
        <source>%d repeated transponders</source>
        <translation>%d yinelenen transponder</translation>
    </message>
    <message>
        <source>%d transponder whose satellite is missing</source>
        <translation>uydusu olmayan %d transponder</translation>
    </message>
    <message>
        <source>%d transponders whose satellite is missing</source>
        <translation>uydusu olmayan %d transponder</translation>
    </message>
    <message>
        <source>%d program whose transponder or satellite is missing</source>
        <translation>transponderi ya da uydusu olmayan %d program</translation>
    </message>
    <message>
        <source>%d programs whose transponder or satellite is missing</source>
        <translation>transponderi ya da uydusu olmayan %d program</translation>
    </message>
    <message>
        <source>%d repeated program</source>
        <translation>%d yinelenen program</translation>
    </message>
    <message>
        <source>%d repeated programs</source>
        <translation>%d yinelenen program</translation>
    </message>
    <message>
        <source>Verified: the receiver holds exactly what was sent.</source>
        <translation>Doğrulandı: alıcı gönderilenin tam aynısını tutuyor.</translation>
    </message>
    <message>
        <source>The receiver does not hold what was sent:</source>
        <translation>Alıcı gönderileni tutmuyor:</translation>
    </message>
    <message>
        <source>%s: %d sent, %d received</source>
        <translation>%s: %d gönderildi, %d alındı</translation>
    </message>
    <message>
        <source>%s %s sent, %s received</source>
        <translation>%s: %s gönderildi, %s alındı</translation>
    </message>
    <message>
        <source>... and %d more differences.</source>
        <translation>... ve %d fark daha.</translation>
    </message>
    <message>
        <source>radio programs</source>
        <translation>radyo programı</translation>
    </message>
    <message>
        <source>satellite</source>
        <translation>uydu</translation>
    </message>
    <message>
        <source>transponder</source>
        <translation>transponder</translation>
    </message>
    <message>
        <source>TV program</source>
        <translation>TV programı</translation>
    </message>
    <message>
        <source>radio program</source>
        <translation>radyo programı</translation>
    </message>
    <message>
        <source>added: %s</source>
        <translation>eklendi: %s</translation>
    </message>
    <message>
        <source>removed: %s</source>
        <translation>kaldırıldı: %s</translation>
    </message>
    <message>
        <source>changed: %s: %s</source>
        <translation>değişti: %s: %s</translation>
    </message>
    <message>
        <source>%s %s -&gt; %s</source>
        <translation>%s %s -&gt; %s</translation>
    </message>
    <message>
        <source>moved: %s from %d to %d</source>
        <translation>taşındı: %s, %d konumundan %d konumuna</translation>
    </message>
    <message>
        <source>%s: %d added, %d removed, %d changed, %d moved</source>
        <translation>%s: %d eklendi, %d kaldırıldı, %d değişti, %d taşındı</translation>
    </message>
    <message>
        <source>The two lists hold the same channels.</source>
        <translation>İki liste aynı kanalları içeriyor.</translation>
    </message>
    <message>
        <source>Linear Horizontal</source>
        <translation>Doğrusal yatay</translation>
    </message>
    <message>
        <source>Linear Vertical</source>
        <translation>Doğrusal dikey</translation>
    </message>
    <message>
        <source>Circular Left</source>
        <translation>Dairesel sol</translation>
    </message>
    <message>
        <source>Circular Right</source>
        <translation>Dairesel sağ</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>Stereo</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Sol</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Sağ</translation>
    </message>
    <message>
        <source>Other ca</source>
        <translation>Diğer CA</translation>
    </message>
    <message>
        <source>WEST</source>
        <translation>BATI</translation>
    </message>
    <message>
        <source>EAST</source>
        <translation>DOĞU</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>EVET</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>HAYIR</translation>
    </message>
    <message>
        <source>Encrypt</source>
        <translation>Şifreli</translation>
    </message>
    <message>
        <source>Too much satellites in currrent data.</source>
        <translation>Mevcut verilerde çok fazla uydu var.</translation>
    </message>
    <message>
        <source>Too much transponders in currrent data.</source>
        <translation>Mevcut verilerde çok fazla transponder var.</translation>
    </message>
    <message>
        <source>Too much programs in currrent data.</source>
        <translation>Mevcut verilerde çok fazla program var.</translation>
    </message>
    <message>
        <source>Transponders and programs under this satellite will be also deleted,are you sure?</source>
        <translation>Bu uydunun transponderleri ve programları da silinecek, emin misiniz?</translation>
    </message>
    <message>
        <source>Programs under this satellite will be deleted,are you sure?</source>
        <translation>Bu uydunun programları silinecek, emin misiniz?</translation>
    </message>
    <message>
        <source>Programs under this transponder will be also deleted,are you sure?</source>
        <translation>Bu transponderin programları da silinecek, emin misiniz?</translation>
    </message>
    <message>
        <source>Programs under this transponder will be deleted,are you sure?</source>
        <translation>Bu transponderin programları silinecek, emin misiniz?</translation>
    </message>
    <message>
        <source>Programs select will be deleted,are you sure?</source>
        <translation>Seçili programlar silinecek, emin misiniz?</translation>
    </message>
    <message>
        <source>%s %d %s</source>
        <translation>%s – %d %s</translation>
    </message>
    <message>
        <source>%s %s</source>
        <translation>%s – %s</translation>
    </message>
    <message>
        <source>program</source>
        <translation>program</translation>
    </message>
    <message>
        <source>%d programs took the order of the other list: %d by service id with stream and network id, %d by service id and transponder, %d by name. %d without a match follow in their own order.</source>
        <translation>%d program diğer listenin sırasını aldı: %d tanesi akış ve ağ kimliğiyle birlikte servis kimliğinden, %d tanesi servis kimliği ve transponderden, %d tanesi addan. Eşi bulunmayan %d program kendi sırasıyla arkadan gelir.</translation>
    </message>
    <message>
        <source>Data has been created successfully!</source>
        <translation>Veriler başarıyla oluşturuldu!</translation>
    </message>
    <message>
        <source>Can&apos;t create file %s.</source>
        <translation>%s dosyası oluşturulamıyor.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Aç</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Farklı kaydet</translation>
    </message>
    <message>
        <source>Invalid database file!</source>
        <translation>Geçersiz veritabanı dosyası!</translation>
    </message>
    <message>
        <source>Memory is not enough!</source>
        <translation>Bellek yetersiz!</translation>
    </message>
    <message>
        <source>Check sum error</source>
        <translation>Sağlama toplamı hatası</translation>
    </message>
    <message>
        <source>Not enough memory!</source>
        <translation>Yeterli bellek yok!</translation>
    </message>
    <message>
        <source>Save data to file successfully!</source>
        <translation>Veriler dosyaya başarıyla kaydedildi!</translation>
    </message>
    <message>
        <source>Save data to file failed!</source>
        <translation>Veriler dosyaya kaydedilemedi!</translation>
    </message>
    <message>
        <source>Could not back up %s before writing over it: %s</source>
        <translation>%s üzerine yazılmadan önce yedeklenemedi: %s</translation>
    </message>
    <message>
        <source>Add to current data? 
If &quot;NO&quot;, the current data will be replaced.</source>
        <translation>Mevcut verilere eklensin mi?
&quot;HAYIR&quot; seçilirse mevcut veriler değiştirilir.</translation>
    </message>
    <message>
        <source>Current data will be covered, Continue?</source>
        <translation>Mevcut verilerin üzerine yazılacak, devam edilsin mi?</translation>
    </message>
    <message>
        <source>Save current date to %s.</source>
        <translation>Mevcut veriler %s dosyasına kaydedilsin.</translation>
    </message>
    <message>
        <source>Current date has NOT been saved, save it?</source>
        <translation>Mevcut veriler KAYDEDİLMEDİ, kaydedilsin mi?</translation>
    </message>
    <message>
        <source>Begin importing data...</source>
        <translation>Veriler içe aktarılıyor...</translation>
    </message>
    <message>
        <source>Load data over</source>
        <translation>Veriler yüklendi</translation>
    </message>
    <message>
        <source>DBM Files(*.DBM)</source>
        <translation>DBM dosyaları(*.DBM)</translation>
    </message>
    <message>
        <source>DB File(*.DB)</source>
        <translation>DB dosyası(*.DB)</translation>
    </message>
    <message>
        <source>CL File(*.CL)</source>
        <translation>CL dosyası(*.CL)</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Tüm dosyalar (*.*)</translation>
    </message>
    <message>
        <source>BinType Files (*.bin)</source>
        <translation>Bin dosyaları (*.bin)</translation>
    </message>
    <message>
        <source>BiType File(*.bi)</source>
        <translation>Bi dosyası(*.bi)</translation>
    </message>
    <message>
        <source>DBM File (*.DBM)</source>
        <translation>DBM dosyası (*.DBM)</translation>
    </message>
    <message>
        <source>DB File (*.DB)</source>
        <translation>DB dosyası (*.DB)</translation>
    </message>
    <message>
        <source>%d without PIDs</source>
        <translation>%d tanesi PID&apos;siz</translation>
    </message>
    <message>
        <source>%d DVB-S2</source>
        <translation>%d DVB-S2</translation>
    </message>
    <message>
        <source>%d on satellites not chosen</source>
        <translation>%d tanesi seçilmemiş uydularda</translation>
    </message>
    <message>
        <source>%d of other services</source>
        <translation>%d tanesi başka servis türünde</translation>
    </message>
    <message>
        <source>%d with a frequency outside 2000-13000 MHz or a symbol rate outside 100-70000 kS/s</source>
        <translation>%d tanesinin frekansı 2000-13000 MHz ya da sembol oranı 100-70000 kS/s dışında</translation>
    </message>
    <message>
        <source>%d characters of names replaced by &quot;?&quot;</source>
        <translation>adlardaki %d karakter &quot;?&quot; ile değiştirildi</translation>
    </message>
    <message>
        <source>stopped at a capacity limit</source>
        <translation>bir kapasite sınırında durdu</translation>
    </message>
    <message>
        <source>%d programs without PIDs were not imported: tick &quot;Import services without PIDs&quot; to import them.</source>
        <translation>PID&apos;siz %d program içe aktarılmadı: içe aktarmak için &quot;PID&apos;siz servisleri içe aktar&quot; seçeneğini işaretleyin.</translation>
    </message>
    <message>
        <source>%s written to %s from %d satellites, %d transponders and %d programs</source>
        <translation>%1$s, %3$d uydu, %4$d transponder ve %5$d programdan %2$s konumuna yazıldı</translation>
    </message>
    <message>
        <source>not a DBM file: </source>
        <translation>DBM dosyası değil: </translation>
    </message>
    <message>
        <source>no whole SatcoDX record in the file</source>
        <translation>dosyada tam bir SatcoDX kaydı yok</translation>
    </message>
    <message>
        <source>nothing of the list could be imported</source>
        <translation>listeden hiçbir şey içe aktarılamadı</translation>
    </message>
    <message>
        <source>the scan table names no satellite: give its position (e.g. 13.0E) or name the file like Hotbird-13.0E</source>
        <translation>tarama tablosu bir uydu belirtmiyor: konumunu girin (ör. 13.0E) ya da dosyayı Hotbird-13.0E gibi adlandırın</translation>
    </message>
    <message>
        <source>not a satellites.xml: no &lt;sat&gt; element</source>
        <translation>satellites.xml değil: &lt;sat&gt; öğesi yok</translation>
    </message>
    <message>
        <source>not a VDR channels.conf: no channel line</source>
        <translation>VDR channels.conf değil: kanal satırı yok</translation>
    </message>
    <message>
        <source>not a DVB scan table: no channel block</source>
        <translation>DVB tarama tablosu değil: kanal bloğu yok</translation>
    </message>
    <message>
        <source>DBM file</source>
        <translation>DBM dosyası</translation>
    </message>
    <message>
        <source>database image</source>
        <translation>veritabanı görüntüsü</translation>
    </message>
    <message>
        <source>SatcoDX list</source>
        <translation>SatcoDX listesi</translation>
    </message>
    <message>
        <source>satellites.xml</source>
        <translation>satellites.xml</translation>
    </message>
    <message>
        <source>VDR channels.conf</source>
        <translation>VDR channels.conf</translation>
    </message>
    <message>
        <source>DVB scan table</source>
        <translation>DVB tarama tablosu</translation>
    </message>
    <message>
        <source>CSV channel sheet</source>
        <translation>CSV kanal tablosu</translation>
    </message>
    <message>
        <source>HTML channel list</source>
        <translation>HTML kanal listesi</translation>
    </message>
    <message>
        <source>DBM files (*.DBM *.DB *.CL)</source>
        <translation>DBM dosyaları (*.DBM *.DB *.CL)</translation>
    </message>
    <message>
        <source>Database images (*.bin *.bi)</source>
        <translation>Veritabanı görüntüleri (*.bin *.bi)</translation>
    </message>
    <message>
        <source>SatcoDX lists (*.sdx)</source>
        <translation>SatcoDX listeleri (*.sdx)</translation>
    </message>
    <message>
        <source>satellites.xml (*.xml)</source>
        <translation>satellites.xml (*.xml)</translation>
    </message>
    <message>
        <source>VDR channels.conf (*.conf)</source>
        <translation>VDR channels.conf (*.conf)</translation>
    </message>
    <message>
        <source>DVB scan tables (*)</source>
        <translation>DVB tarama tabloları (*)</translation>
    </message>
    <message>
        <source>CSV sheets (*.csv)</source>
        <translation>CSV tabloları (*.csv)</translation>
    </message>
    <message>
        <source>HTML pages (*.html *.htm)</source>
        <translation>HTML sayfaları (*.html *.htm)</translation>
    </message>
    <message>
        <source>%d programs without a name written as &quot;Service N&quot;</source>
        <translation>adı olmayan %d program &quot;Service N&quot; olarak yazıldı</translation>
    </message>
    <message>
        <source>%d control characters left out of names (XML cannot hold them)</source>
        <translation>adlardaki %d denetim karakteri atlandı (XML bunları tutamaz)</translation>
    </message>
    <message>
        <source>Conntinue read the files left?</source>
        <translation>Kalan dosyalar okunmaya devam edilsin mi?</translation>
    </message>
    <message>
        <source>SatDX file %s not found.</source>
        <translation>SatcoDX dosyası %s bulunamadı.</translation>
    </message>
    <message>
        <source>parse file %s error.</source>
        <translation>%s dosyası ayrıştırılırken hata oluştu.</translation>
    </message>
    <message>
        <source>No record of %s was imported: %d records skipped (no PIDs, a DUMMY name or another service type).</source>
        <translation>%s dosyasından hiçbir kayıt içe aktarılmadı: %d kayıt atlandı (PID yok, DUMMY adı ya da başka bir servis türü).</translation>
    </message>
    <message>
        <source> %d of them carry no PIDs: choose &quot;services without PIDs&quot; (File &gt; Import &gt; SatcoDX list..., or --services-without-pids) to import them with their service ids.</source>
        <translation> Bunların %d tanesinde PID yok: onları servis kimlikleriyle içe aktarmak için &quot;PID&apos;siz servisler&quot; seçeneğini seçin (Dosya &gt; İçe aktar &gt; SatcoDX listesi... ya da --services-without-pids).</translation>
    </message>
    <message>
        <source>Parsing sdx file...</source>
        <translation>SDX dosyası ayrıştırılıyor...</translation>
    </message>
    <message>
        <source>Opened</source>
        <translation>Açıldı</translation>
    </message>
    <message>
        <source>SdxType Files (*.sdx)</source>
        <translation>SDX dosyaları (*.sdx)</translation>
    </message>
    <message>
        <source>Open %s faild. Make sure the COM can work well and is not be using.</source>
        <translation>%s açılamadı. COM bağlantı noktasının çalıştığından ve kullanımda olmadığından emin olun.</translation>
    </message>
    <message>
        <source>There is no such device.</source>
        <translation>Böyle bir aygıt yok.</translation>
    </message>
    <message>
        <source>Your user may not use serial ports. Add it to the dialout group: sudo usermod -aG dialout $USER, then log in again.</source>
        <translation>Kullanıcınız seri bağlantı noktalarını kullanamıyor. Onu dialout grubuna ekleyin: sudo usermod -aG dialout $USER, ardından yeniden oturum açın.</translation>
    </message>
    <message>
        <source>The device belongs to %s:%s with mode %04o, which does not let your user read and write it.</source>
        <translation>Aygıt %s:%s kullanıcısına ait ve %04o kipi kullanıcınızın okuyup yazmasına izin vermiyor.</translation>
    </message>
    <message>
        <source>The port is in use by another program.</source>
        <translation>Bağlantı noktası başka bir program tarafından kullanılıyor.</translation>
    </message>
    <message>
        <source>This is not a serial port.</source>
        <translation>Bu bir seri bağlantı noktası değil.</translation>
    </message>
    <message>
        <source>The serial line was lost (cable pulled or adapter unplugged).</source>
        <translation>Seri bağlantı koptu (kablo çekildi ya da adaptör çıkarıldı).</translation>
    </message>
    <message>
        <source>connecting...</source>
        <translation>bağlanıyor...</translation>
    </message>
    <message>
        <source>transfering version</source>
        <translation>sürüm aktarılıyor</translation>
    </message>
    <message>
        <source>Prepare transfering...</source>
        <translation>Aktarım hazırlanıyor...</translation>
    </message>
    <message>
        <source>connecting1...</source>
        <translation>bağlanıyor (1)...</translation>
    </message>
    <message>
        <source>Begin transfering...</source>
        <translation>Aktarım başlıyor...</translation>
    </message>
    <message>
        <source>transfer over</source>
        <translation>aktarım bitti</translation>
    </message>
    <message>
        <source>Handshake failed2!</source>
        <translation>El sıkışma başarısız (2)!</translation>
    </message>
    <message>
        <source>Handshake failed1!</source>
        <translation>El sıkışma başarısız (1)!</translation>
    </message>
    <message>
        <source>software type not matched</source>
        <translation>yazılım türü eşleşmedi</translation>
    </message>
    <message>
        <source>send header failed</source>
        <translation>başlık gönderilemedi</translation>
    </message>
    <message>
        <source>DO NOT turn off the DVB untile LED display OK</source>
        <translation>LED göstergesi OK gösterene kadar DVB&apos;yi KAPATMAYIN</translation>
    </message>
    <message>
        <source>connect err</source>
        <translation>bağlantı hatası</translation>
    </message>
    <message>
        <source>sw version err</source>
        <translation>yazılım sürümü hatası</translation>
    </message>
    <message>
        <source>transfering num</source>
        <translation>sayı aktarılıyor</translation>
    </message>
    <message>
        <source>begin transfering data</source>
        <translation>veri aktarımı başlıyor</translation>
    </message>
    <message>
        <source>Transfer over</source>
        <translation>Aktarım bitti</translation>
    </message>
    <message>
        <source>Select a bin file</source>
        <translation>Bir bin dosyası seçin</translation>
    </message>
    <message>
        <source>Error: open file.</source>
        <translation>Hata: dosya açılamadı.</translation>
    </message>
    <message>
        <source>transfering......</source>
        <translation>aktarılıyor......</translation>
    </message>
    <message>
        <source>transfer finished</source>
        <translation>aktarım tamamlandı</translation>
    </message>
    <message>
        <source>Don&apos;t turn off the DVB until it has started up successfully!</source>
        <translation>DVB başarıyla açılana kadar onu kapatmayın!</translation>
    </message>
    <message>
        <source>The receiver&apos;s list was backed up to %s.</source>
        <translation>Alıcının listesi %s konumuna yedeklendi.</translation>
    </message>
    <message>
        <source>The list could not be read back from the receiver for the check.</source>
        <translation>Denetim için liste alıcıdan geri okunamadı.</translation>
    </message>
    <message>
        <source>body byte %zu: 0x%02X sent, 0x%02X received</source>
        <translation>veri baytı %zu: 0x%02X gönderildi, 0x%02X alındı</translation>
    </message>
    <message>
        <source>body: %zu bytes sent, %zu received</source>
        <translation>veri: %zu bayt gönderildi, %zu alındı</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Tüm dosyalar (*)</translation>
    </message>
    <message>
        <source>LNBType</source>
        <translation>LNB türü</translation>
    </message>
    <message>
        <source>Reserved</source>
        <translation>Ayrılmış</translation>
    </message>
    <message>
        <source>DisEqC1.2</source>
        <translation>DiSEqC 1.2</translation>
    </message>
    <message>
        <source>Freq.</source>
        <translation>Frek.</translation>
    </message>
    <message>
        <source>S.Rate</source>
        <translation>S.Oranı</translation>
    </message>
    <message>
        <source>T.ID</source>
        <translation>T.ID</translation>
    </message>
    <message>
        <source>N.ID</source>
        <translation>A.ID</translation>
    </message>
    <message>
        <source>P.Rate</source>
        <translation>D.Oranı</translation>
    </message>
    <message>
        <source>D.Freq</source>
        <translation>D.Frek.</translation>
    </message>
    <message>
        <source>D.S.Rate</source>
        <translation>D.S.Oranı</translation>
    </message>
    <message>
        <source>POL.</source>
        <translation>Pol.</translation>
    </message>
    <message>
        <source>SatID</source>
        <translation>Uydu ID</translation>
    </message>
    <message>
        <source>TpID</source>
        <translation>TP ID</translation>
    </message>
    <message>
        <source>ProgName</source>
        <translation>Program adı</translation>
    </message>
    <message>
        <source>FreeCA</source>
        <translation>Şifresiz/CA</translation>
    </message>
    <message>
        <source>CAdes</source>
        <translation>CA hedefi</translation>
    </message>
    <message>
        <source>EncryptSystem</source>
        <translation>Şifreleme</translation>
    </message>
    <message>
        <source>Favourite</source>
        <translation>Favori</translation>
    </message>
    <message>
        <source>TTXStatus</source>
        <translation>Teletekst</translation>
    </message>
    <message>
        <source>VideoType</source>
        <translation>Video türü</translation>
    </message>
    <message>
        <source>AudioMode</source>
        <translation>Ses kipi</translation>
    </message>
    <message>
        <source>the name &quot;%s&quot; cannot be shown in the program&apos;s character set</source>
        <translation>&quot;%s&quot; adı programın karakter kümesinde gösterilemiyor</translation>
    </message>
    <message>
        <source>the name &quot;%s&quot; is longer than the receiver&apos;s %zu bytes</source>
        <translation>&quot;%s&quot; adı alıcının %zu baytından uzun</translation>
    </message>
    <message>
        <source>the program is in the %s list; the lists are not changed here</source>
        <translation>program %s listesinde; listeler burada değiştirilmez</translation>
    </message>
    <message>
        <source>names the same program as line %d</source>
        <translation>%d. satırla aynı programı belirtiyor</translation>
    </message>
    <message>
        <source>
line %d: %s</source>
        <translation>
satır %d: %s</translation>
    </message>
    <message>
        <source>%d transponders added, %d changed, %d removed with %d programs</source>
        <translation>%d transponder eklendi, %d değişti, %d tanesi %d programla birlikte kaldırıldı</translation>
    </message>
    <message>
        <source>new: %s: %s</source>
        <translation>yeni: %s: %s</translation>
    </message>
    <message>
        <source>changed: %s: %s -&gt; %s (%d programs)</source>
        <translation>değişti: %s: %s -&gt; %s (%d program)</translation>
    </message>
    <message>
        <source>gone: %s: %s (%d programs)</source>
        <translation>kalktı: %s: %s (%d program)</translation>
    </message>
    <message>
        <source>cannot make %s: %s</source>
        <translation>%s oluşturulamıyor: %s</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Kapalı</translation>
    </message>
    <message>
        <source>other</source>
        <translation>diğer</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>AÇIK</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>KAPALI</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Açık</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Kapalı</translation>
    </message>
    <message>
        <source>off</source>
        <translation>kapalı</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Şifresiz</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Evet</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Hayır</translation>
    </message>
    <message>
        <source>video</source>
        <translation>video</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tümü</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Yok</translation>
    </message>
    <message>
        <source>satellite &quot;%s&quot; (%s)</source>
        <translation>&quot;%s&quot; uydusu (%s)</translation>
    </message>
    <message>
        <source>transponder %s on %s</source>
        <translation>%2$s üzerindeki %1$s transponderi</translation>
    </message>
    <message>
        <source>%s &quot;%s&quot; (service %u on %s)</source>
        <translation>%1$s &quot;%2$s&quot; (%4$s üzerinde %3$u servisi)</translation>
    </message>
    <message>
        <source>%s files are written, not read</source>
        <translation>%s dosyaları yalnızca yazılır, okunmaz</translation>
    </message>
    <message>
        <source>%s files hold no satellites to choose from</source>
        <translation>%s dosyalarında seçilecek uydu yok</translation>
    </message>
    <message>
        <source>a %s</source>
        <translation>%s</translation>
    </message>
    <message>
        <source>neither %s nor %s</source>
        <translation>ne %s ne de %s</translation>
    </message>
    <message>
        <source>%s %d added, %d updated</source>
        <translation>%s: %d eklendi, %d güncellendi</translation>
    </message>
    <message>
        <source>, %d skipped</source>
        <translation>, %d atlandı</translation>
    </message>
    <message>
        <source>%s: %d records read; %s; %s; %s</source>
        <translation>%s: %d kayıt okundu; %s; %s; %s</translation>
    </message>
    <message>
        <source>cannot write %s</source>
        <translation>%s yazılamıyor</translation>
    </message>
    <message>
        <source>cannot create a file in %s</source>
        <translation>%s içinde dosya oluşturulamıyor</translation>
    </message>
    <message>
        <source>matches no program</source>
        <translation>hiçbir programla eşleşmiyor</translation>
    </message>
    <message>
        <source>matches more than one program</source>
        <translation>birden çok programla eşleşiyor</translation>
    </message>
    <message>
        <source>%d satellites, more than a receiver holds (%d)</source>
        <translation>%d uydu, bir alıcının tutabileceğinden fazla (%d)</translation>
    </message>
    <message>
        <source>SatID %u is used by two satellites</source>
        <translation>SatID %u iki uyduda kullanılıyor</translation>
    </message>
    <message>
        <source>TpID %u is used by two transponders</source>
        <translation>TpID %u iki transponderde kullanılıyor</translation>
    </message>
    <message>
        <source>the checksum differs from the file&apos;s data</source>
        <translation>sağlama toplamı dosyanın verisiyle uyuşmuyor</translation>
    </message>
    <message>
        <source>the file is %zu bytes long, a DBM file at least %zu</source>
        <translation>dosya %zu bayt uzunluğunda, bir DBM dosyası en az %zu bayttır</translation>
    </message>
    <message>
        <source>DataLength %u is not between %zu and %zu</source>
        <translation>DataLength %u, %zu ile %zu arasında değil</translation>
    </message>
    <message>
        <source>layout version %u where %u belongs</source>
        <translation>%2$u olması gereken yerde %1$u düzen sürümü</translation>
    </message>
    <message>
        <source>the records need %llu bytes, the file has %zu</source>
        <translation>kayıtlar %llu bayt gerektiriyor, dosyada %zu bayt var</translation>
    </message>
    <message>
        <source>a record count is negative</source>
        <translation>bir kayıt sayısı negatif</translation>
    </message>
    <message>
        <source>the body checksum differs from the header&apos;s</source>
        <translation>veri sağlama toplamı başlıktakinden farklı</translation>
    </message>
    <message>
        <source>shorter than the 32-byte header</source>
        <translation>32 baytlık başlıktan kısa</translation>
    </message>
    <message>
        <source>the file is %zu bytes long, its header says %llu</source>
        <translation>dosya %zu bayt uzunluğunda, başlığı %llu diyor</translation>
    </message>
    <message>
        <source>unknown image type %s</source>
        <translation>bilinmeyen görüntü türü %s</translation>
    </message>
    <message>
        <source>larger than any recovery copy</source>
        <translation>herhangi bir kurtarma kopyasından büyük</translation>
    </message>
    <message>
        <source>not a recovery copy</source>
        <translation>kurtarma kopyası değil</translation>
    </message>
    <message>
        <source>damaged: its checksum does not match</source>
        <translation>bozuk: sağlama toplamı tutmuyor</translation>
    </message>
    <message>
        <source>damaged header</source>
        <translation>bozuk başlık</translation>
    </message>
    <message>
        <source>damaged records, or more than the editor holds</source>
        <translation>bozuk kayıtlar ya da düzenleyicinin tutabileceğinden fazlası</translation>
    </message>
    <message>
        <source>damaged template</source>
        <translation>bozuk şablon</translation>
    </message>
    <message>
        <source>not a regular file of this user</source>
        <translation>bu kullanıcının normal bir dosyası değil</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>disk dolu</translation>
    </message>
    <message>
        <source>larger than any %s file</source>
        <translation>herhangi bir %s dosyasından büyük</translation>
    </message>
    <message>
        <source>cannot write a journal in %s</source>
        <translation>%s içine günlük yazılamıyor</translation>
    </message>
    <message>
        <source>cannot replace %s</source>
        <translation>%s değiştirilemiyor</translation>
    </message>
    <message>
        <source>cannot open %s</source>
        <translation>%s açılamıyor</translation>
    </message>
    <message>
        <source>cannot read %s</source>
        <translation>%s okunamıyor</translation>
    </message>
    <message>
        <source>cannot write %s: %s</source>
        <translation>%s yazılamıyor: %s</translation>
    </message>
    <message>
        <source>cannot open the folder %s</source>
        <translation>%s klasörü açılamıyor</translation>
    </message>
    <message>
        <source>cannot write a file in %s</source>
        <translation>%s içine dosya yazılamıyor</translation>
    </message>
</context>
<context>
    <name>TransponderUpdateCommands</name>
    <message>
        <source>Update from list</source>
        <translation>Listeden güncelle</translation>
    </message>
    <message>
        <source>The transponders are up to date with %1.</source>
        <translation>Transponderler %1 ile güncel.</translation>
    </message>
    <message>
        <source>Removed with their transponders: %1</source>
        <translation>Transponderleriyle birlikte kaldırıldı: %1</translation>
    </message>
    <message>
        <source>The 2000 transponders are used up; not every new one was added.</source>
        <translation>2000 transponderin hepsi kullanıldı; yenilerin tümü eklenemedi.</translation>
    </message>
</context>
<context>
    <name>tivane::CheckListDialog</name>
    <message>
        <source>Check list</source>
        <translation>Listeyi denetle</translation>
    </message>
    <message>
        <source>Severity</source>
        <translation>Önem</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Liste</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Satır</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Alan</translation>
    </message>
    <message>
        <source>Finding</source>
        <translation>Bulgu</translation>
    </message>
    <message>
        <source>error</source>
        <translation>hata</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>uyarı</translation>
    </message>
    <message>
        <source>note</source>
        <translation>not</translation>
    </message>
    <message>
        <source>Show in list</source>
        <translation>Listede göster</translation>
    </message>
    <message>
        <source>Fix</source>
        <translation>Onar</translation>
    </message>
    <message>
        <source>Nothing here can be repaired without losing what was made.</source>
        <translation>Burada yapılanı kaybetmeden onarılabilecek bir şey yok.</translation>
    </message>
    <message>
        <source>Fix removes the records that no longer link up and exact repeats, nothing else.</source>
        <translation>Onar, bağlantısı kalmamış kayıtları ve birebir tekrarları kaldırır, başka bir şeyi değil.</translation>
    </message>
</context>
<context>
    <name>tivane::ReceiverLabelField</name>
    <message>
        <source>for the service log</source>
        <translation>servis günlüğü için</translation>
    </message>
    <message>
        <source>The receiver on this port, as the service log names its transfers</source>
        <translation>Bu bağlantı noktasındaki alıcı; servis günlüğü aktarımlarını bu adla kaydeder</translation>
    </message>
    <message>
        <source>Receiver:</source>
        <translation>Alıcı:</translation>
    </message>
</context>
<context>
    <name>tivane::ServiceLogDialog</name>
    <message>
        <source>Since</source>
        <translation>Başlangıç</translation>
    </message>
    <message>
        <source>Service log</source>
        <translation>Servis günlüğü</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Süzgeç</translation>
    </message>
    <message>
        <source>Every receiver</source>
        <translation>Tüm alıcılar</translation>
    </message>
    <message>
        <source>(no label)</source>
        <translation>(etiketsiz)</translation>
    </message>
    <message>
        <source>Time (UTC)</source>
        <translation>Zaman (UTC)</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Bağlantı noktası</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Yön</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Sonuç</translation>
    </message>
    <message>
        <source>Verified</source>
        <translation>Doğrulandı</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etiket</translation>
    </message>
    <message>
        <source>Sat/Tp/TV/Radio</source>
        <translation>Uydu/Tp/TV/Radyo</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Dosya</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>Neden</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>evet</translation>
    </message>
    <message>
        <source>no</source>
        <translation>hayır</translation>
    </message>
    <message>
        <source>%1 bytes, SHA-256 %2</source>
        <translation>%1 bayt, SHA-256 %2</translation>
    </message>
    <message>
        <source>Lines of %1 that hold no record were skipped: %2</source>
        <translation>%1 içinde kayıt içermeyen satırlar atlandı: %2</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Dosyayı aç</translation>
    </message>
</context>
<context>
    <name>tivane::SheetChoiceDialog</name>
    <message>
        <source>&amp;TV programs</source>
        <translation>&amp;TV programları</translation>
    </message>
    <message>
        <source>&amp;Radio programs</source>
        <translation>&amp;Radyo programları</translation>
    </message>
    <message>
        <source>&amp;Satellites page (DiSEqC and LNB settings)</source>
        <translation>&amp;Uydu sayfası (DiSEqC ve LNB ayarları)</translation>
    </message>
    <message>
        <source>&amp;All programs</source>
        <translation>Tüm &amp;programlar</translation>
    </message>
    <message>
        <source>Selected programs &amp;only</source>
        <translation>&amp;Yalnızca seçili programlar</translation>
    </message>
    <message>
        <source>Include</source>
        <translation>Dahil et</translation>
    </message>
    <message>
        <source>Programs</source>
        <translation>Programlar</translation>
    </message>
</context>
<context>
    <name>tivane::SheetTakeDialog</name>
    <message>
        <source>&amp;Names</source>
        <translation>&amp;Adlar</translation>
    </message>
    <message>
        <source>&amp;Lock, skip and scrambled flags</source>
        <translation>&amp;Kilit, atlama ve şifreli işaretleri</translation>
    </message>
    <message>
        <source>&amp;Favourite groups</source>
        <translation>&amp;Favori grupları</translation>
    </message>
    <message>
        <source>Apply order from a sheet</source>
        <translation>Sırayı bir tablodan uygula</translation>
    </message>
    <message>
        <source>The programs take the order of the sheet&apos;s rows, matched by position, transponder and service id. Take from the rows also:</source>
        <translation>Programlar, konum, transponder ve servis kimliğiyle eşleşen tablo satırlarının sırasını alır. Satırlardan ayrıca alınacaklar:</translation>
    </message>
</context>
<context>
    <name>tivane::TransponderUpdateDialog</name>
    <message>
        <source>Update transponders from %1</source>
        <translation>Transponderleri %1 dosyasından güncelle</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Değişiklik</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Uydu</translation>
    </message>
    <message>
        <source>Transponder</source>
        <translation>Transponder</translation>
    </message>
    <message>
        <source>In the newer list</source>
        <translation>Yeni listede</translation>
    </message>
    <message>
        <source>Programs</source>
        <translation>Programlar</translation>
    </message>
    <message>
        <source>new</source>
        <translation>yeni</translation>
    </message>
    <message>
        <source>changed</source>
        <translation>değişti</translation>
    </message>
    <message>
        <source>gone</source>
        <translation>kalktı</translation>
    </message>
    <message>
        <source>Ticked, the transponder goes with the %1 programs on it.</source>
        <translation>İşaretlenirse transponder üzerindeki %1 programla birlikte kaldırılır.</translation>
    </message>
    <message>
        <source>Satellites of the list that this list does not hold, left alone: %1</source>
        <translation>Bu listede olmayan, diğer listedeki uydular olduğu gibi bırakıldı: %1</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Uygula</translation>
    </message>
    <message>
        <source>%1 new, %2 changed, %3 gone; %4 ticked</source>
        <translation>%1 yeni, %2 değişti, %3 kalktı; %4 işaretli</translation>
    </message>
</context>
</TS>
