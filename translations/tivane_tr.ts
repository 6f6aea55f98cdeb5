<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR">
<context>
    <name>CommandTable</name>
    <message>
        <source>Check list...</source>
        <translation>Listeyi denetle...</translation>
    </message>
    <message>
        <source>Update from list...</source>
        <translation>Listeden güncelle...</translation>
    </message>
    <message>
        <source>Service log...</source>
        <translation>Servis günlüğü...</translation>
    </message>
</context>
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
        <translation>Kilit</translation>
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
