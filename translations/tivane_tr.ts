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
