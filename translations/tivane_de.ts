<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>HistoryCommands</name>
    <message>
        <source>Fix list</source>
        <translation>Liste reparieren</translation>
    </message>
    <message>
        <source>Update transponders</source>
        <translation>Transponder aktualisieren</translation>
    </message>
</context>
<context>
    <name>ServiceLogCommands</name>
    <message>
        <source>%1 is no longer there.</source>
        <translation>%1 ist nicht mehr vorhanden.</translation>
    </message>
</context>
<context>
    <name>Tivane</name>
    <message>
        <source>Satellite Orientation &amp; Elevation</source>
        <translation>Ausrichtung &amp; Elevation der Satelliten</translation>
    </message>
    <message>
        <source>Invalid parameters, satellite can&apos;t be enjoyed</source>
        <translation>Ungültige Werte, der Satellit ist nicht zu empfangen</translation>
    </message>
    <message>
        <source>Con&apos;t build the satellite list!</source>
        <translation>Die Satellitenliste lässt sich nicht erstellen!</translation>
    </message>
    <message>
        <source>Satellite list already built!</source>
        <translation>Die Satellitenliste ist schon erstellt!</translation>
    </message>
    <message>
        <source>Please import satellite list first!</source>
        <translation>Bitte zuerst eine Satellitenliste importieren!</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Sat name</source>
        <translation>Satellit</translation>
    </message>
    <message>
        <source>Sat longtitude</source>
        <translation>Längengrad des Satelliten</translation>
    </message>
    <message>
        <source>LNB orientation</source>
        <translation>LNB-Ausrichtung</translation>
    </message>
    <message>
        <source>LNB elevation</source>
        <translation>LNB-Elevation</translation>
    </message>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>Bitte eine ganze Zahl zwischen %1 und %2 eingeben.</translation>
    </message>
    <message>
        <source>Please enter a number between %1 and %2.</source>
        <translation>Bitte eine Zahl zwischen %1 und %2 eingeben.</translation>
    </message>
    <message>
        <source>Please enter an integer.</source>
        <translation>Bitte eine ganze Zahl eingeben.</translation>
    </message>
    <message>
        <source>Please enter a number.</source>
        <translation>Bitte eine Zahl eingeben.</translation>
    </message>
    <message>
        <source>Err: Sat Name.</source>
        <translation>Fehler: Satellitenname.</translation>
    </message>
    <message>
        <source>Password Error!</source>
        <translation>Falsches Passwort!</translation>
    </message>
    <message>
        <source>Compare with %1</source>
        <translation>Vergleich mit %1</translation>
    </message>
    <message>
        <source>Show in list</source>
        <translation>In der Liste zeigen</translation>
    </message>
    <message>
        <source>Restore backup of %1</source>
        <translation>Sicherung von %1 wiederherstellen</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>There is no backup of %1 in %2.</source>
        <translation>In %2 gibt es keine Sicherung von %1.</translation>
    </message>
    <message>
        <source>Time|Size|Satellites|Transponders|Programs|File</source>
        <translation>Zeit|Größe|Satelliten|Transponder|Programme|Datei</translation>
    </message>
    <message>
        <source>&amp;All backups</source>
        <translation>&amp;Alle Sicherungen</translation>
    </message>
    <message>
        <source>receiver on %1</source>
        <translation>Empfänger an %1</translation>
    </message>
    <message>
        <source>The name holds a character that its character set cannot show on the receiver.</source>
        <translation>Der Name enthält ein Zeichen, das sein Zeichensatz auf dem Empfänger nicht darstellen kann.</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Import services without PIDs (the receiver finds them by their service id)</source>
        <translation>Dienste ohne PIDs importieren (der Empfänger findet sie über ihre Service-ID)</translation>
    </message>
    <message>
        <source>Include DVB-S2 transponders and their programs</source>
        <translation>DVB-S2-Transponder und ihre Programme einschließen</translation>
    </message>
    <message>
        <source>Character set of the names:</source>
        <translation>Zeichensatz der Namen:</translation>
    </message>
    <message>
        <source>detect</source>
        <translation>erkennen</translation>
    </message>
    <message>
        <source>Choose satellites</source>
        <translation>Satelliten auswählen</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>%1  %2  (%3 DVB-S / %4 DVB-S2)</source>
        <translation>%1  %2  (%3 DVB-S / %4 DVB-S2)</translation>
    </message>
    <message>
        <source>Select &amp;all</source>
        <translation>&amp;Alle auswählen</translation>
    </message>
    <message>
        <source>Select &amp;none</source>
        <translation>&amp;Keine auswählen</translation>
    </message>
    <message>
        <source>Satellite position</source>
        <translation>Satellitenposition</translation>
    </message>
    <message>
        <source>Orbital position of the scan table (e.g. 13.0E):</source>
        <translation>Orbitposition der Suchtabelle (z. B. 13.0E):</translation>
    </message>
    <message>
        <source>&quot;%s&quot; is not an orbital position: enter one such as 13.0E or 30.0W.</source>
        <translation>„%s“ ist keine Orbitposition: bitte eine wie 13.0E oder 30.0W eingeben.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Satellit</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>Sat</translation>
    </message>
    <message>
        <source>Satellite ID</source>
        <translation>Satelliten-ID</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>LNBFreqLow</source>
        <translation>LNB-Frequenz unten</translation>
    </message>
    <message>
        <source>LNBFreqHigh</source>
        <translation>LNB-Frequenz oben</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Winkel</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Richtung</translation>
    </message>
    <message>
        <source>Lnb Type</source>
        <translation>LNB-Typ</translation>
    </message>
    <message>
        <source>22kHz</source>
        <translation>22 kHz</translation>
    </message>
    <message>
        <source>DiSEqC Mode</source>
        <translation>DiSEqC-Modus</translation>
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
        <translation>Transponder</translation>
    </message>
    <message>
        <source>Tv Chls</source>
        <translation>TV-Kanäle</translation>
    </message>
    <message>
        <source>Radio Chls</source>
        <translation>Radiokanäle</translation>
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
        <translation>TP-ID</translation>
    </message>
    <message>
        <source>TP Frequency</source>
        <translation>TP-Frequenz</translation>
    </message>
    <message>
        <source>SymbolRate</source>
        <translation>Symbolrate</translation>
    </message>
    <message>
        <source>Derot Freq</source>
        <translation>Derotator-Frequenz</translation>
    </message>
    <message>
        <source>PunctureRate</source>
        <translation>Punktierungsrate</translation>
    </message>
    <message>
        <source>TransportStream ID</source>
        <translation>Transportstrom-ID</translation>
    </message>
    <message>
        <source>Network ID</source>
        <translation>Netzwerk-ID</translation>
    </message>
    <message>
        <source>Derot Symbol Rate</source>
        <translation>Derotator-Symbolrate</translation>
    </message>
    <message>
        <source>polarisation</source>
        <translation>Polarisation</translation>
    </message>
    <message>
        <source>Tuner Offerset</source>
        <translation>Tuner-Versatz</translation>
    </message>
    <message>
        <source>Inversion Status</source>
        <translation>Spektralinversion</translation>
    </message>
    <message>
        <source>Positive</source>
        <translation>Positiv</translation>
    </message>
    <message>
        <source>Negative</source>
        <translation>Negativ</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>Ungültig</translation>
    </message>
    <message>
        <source>NonInverted</source>
        <translation>Nicht invertiert</translation>
    </message>
    <message>
        <source>Inverted</source>
        <translation>Invertiert</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Programm</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>Grundlegend</translation>
    </message>
    <message>
        <source>Advanced Parameters</source>
        <translation>Erweiterte Parameter</translation>
    </message>
    <message>
        <source>Channel Name</source>
        <translation>Kanalname</translation>
    </message>
    <message>
        <source>Service ID</source>
        <translation>Service-ID</translation>
    </message>
    <message>
        <source>VidPid</source>
        <translation>Video-PID</translation>
    </message>
    <message>
        <source>Video Type</source>
        <translation>Videotyp</translation>
    </message>
    <message>
        <source>AudPid</source>
        <translation>Audio-PID</translation>
    </message>
    <message>
        <source>AC3Pid</source>
        <translation>AC3-PID</translation>
    </message>
    <message>
        <source>Use AC3</source>
        <translation>AC3 verwenden</translation>
    </message>
    <message>
        <source>PcrPid</source>
        <translation>PCR-PID</translation>
    </message>
    <message>
        <source>PmtPid</source>
        <translation>PMT-PID</translation>
    </message>
    <message>
        <source>Subt pid</source>
        <translation>Untertitel-PID</translation>
    </message>
    <message>
        <source>TTX Pid</source>
        <translation>Videotext-PID</translation>
    </message>
    <message>
        <source>SAT ID</source>
        <translation>SAT-ID</translation>
    </message>
    <message>
        <source>Audio Mode</source>
        <translation>Audiomodus</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Überspringen</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Sperren</translation>
    </message>
    <message>
        <source>FTA/Encrypt</source>
        <translation>Frei/Verschlüsselt</translation>
    </message>
    <message>
        <source>Encrypt Sys</source>
        <translation>Verschlüsselungssystem</translation>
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
        <translation>Favoriten</translation>
    </message>
    <message>
        <source>Fav%1</source>
        <translation>Fav%1</translation>
    </message>
    <message>
        <source>About Tool</source>
        <translation>Über das Programm</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Password please</source>
        <translation>Bitte das Passwort</translation>
    </message>
    <message>
        <source>Select COM port</source>
        <translation>COM-Port wählen</translation>
    </message>
    <message>
        <source>Please choose a COM port or enter a device path such as /dev/ttyUSB0.</source>
        <translation>Bitte einen COM-Port wählen oder einen Gerätepfad wie /dev/ttyUSB0 eingeben.</translation>
    </message>
    <message>
        <source>Local Position</source>
        <translation>Eigener Standort</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>Längengrad</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>Breitengrad</translation>
    </message>
    <message>
        <source>Satellilte Longitude</source>
        <translation>Längengrad des Satelliten</translation>
    </message>
    <message>
        <source>Longitude Angle</source>
        <translation>Längengrad</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Ergebnisse</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Ausrichtung</translation>
    </message>
    <message>
        <source>Elevation</source>
        <translation>Elevation</translation>
    </message>
    <message>
        <source>Import satellte list</source>
        <translation>Satellitenliste importieren</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Berechnen</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>East</source>
        <translation>Ost</translation>
    </message>
    <message>
        <source>West</source>
        <translation>West</translation>
    </message>
    <message>
        <source>North</source>
        <translation>Nord</translation>
    </message>
    <message>
        <source>South</source>
        <translation>Süd</translation>
    </message>
    <message>
        <source>hex %1</source>
        <translation>hex %1</translation>
    </message>
    <message>
        <source>(unsaved)</source>
        <translation>(nicht gespeichert)</translation>
    </message>
    <message>
        <source>Sat:%1</source>
        <translation>Sat:%1</translation>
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
        <translation>Radio:%1</translation>
    </message>
    <message>
        <source>TV</source>
        <translation>TV</translation>
    </message>
    <message>
        <source>Radio</source>
        <translation>Radio</translation>
    </message>
    <message>
        <source>Satellites and transponders</source>
        <translation>Satelliten und Transponder</translation>
    </message>
    <message>
        <source>Channel list</source>
        <translation>Kanalliste</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>All Prog</source>
        <translation>Alle Programme</translation>
    </message>
    <message>
        <source>All Channels</source>
        <translation>Alle Kanäle</translation>
    </message>
    <message>
        <source>Sel one item first.</source>
        <translation>Bitte zuerst einen Eintrag wählen.</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>Wiederhers&amp;tellen</translation>
    </message>
    <message>
        <source>&amp;Undo %s</source>
        <translation>&amp;Rückgängig: %s</translation>
    </message>
    <message>
        <source>&amp;Redo %s</source>
        <translation>Wiederhers&amp;tellen: %s</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Verschieben</translation>
    </message>
    <message>
        <source>Add DBM file</source>
        <translation>DBM-Datei hinzufügen</translation>
    </message>
    <message>
        <source>Import SatcoDX</source>
        <translation>SatcoDX importieren</translation>
    </message>
    <message>
        <source>Sort Transponder</source>
        <translation>Transponder sortieren</translation>
    </message>
    <message>
        <source>Renumber</source>
        <translation>Neu nummerieren</translation>
    </message>
    <message>
        <source>Sort programs by name</source>
        <translation>Programme nach Namen sortieren</translation>
    </message>
    <message>
        <source>Sort programs by service id</source>
        <translation>Programme nach Service-ID sortieren</translation>
    </message>
    <message>
        <source>Sort programs by transponder</source>
        <translation>Programme nach Transponder sortieren</translation>
    </message>
    <message>
        <source>Sort transponders by frequency</source>
        <translation>Transponder nach Frequenz sortieren</translation>
    </message>
    <message>
        <source>Sort satellites by position</source>
        <translation>Satelliten nach Position sortieren</translation>
    </message>
    <message>
        <source>Apply order from file</source>
        <translation>Reihenfolge aus Datei übernehmen</translation>
    </message>
    <message>
        <source>Import %s</source>
        <translation>%s importieren</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Änderung</translation>
    </message>
    <message>
        <source>Restore backup</source>
        <translation>Sicherung wiederherstellen</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Entsperren</translation>
    </message>
    <message>
        <source>Unskip</source>
        <translation>Nicht mehr überspringen</translation>
    </message>
    <message>
        <source>Mark scrambled</source>
        <translation>Als verschlüsselt markieren</translation>
    </message>
    <message>
        <source>Mark free</source>
        <translation>Als frei markieren</translation>
    </message>
    <message>
        <source>Set Fav%d on</source>
        <translation>Fav%d setzen</translation>
    </message>
    <message>
        <source>Clear Fav%d on</source>
        <translation>Fav%d entfernen</translation>
    </message>
    <message>
        <source>Favourites</source>
        <translation>Favoriten</translation>
    </message>
    <message>
        <source>Set Fav%1</source>
        <translation>Fav%1 setzen</translation>
    </message>
    <message>
        <source>Clear Fav%1</source>
        <translation>Fav%1 entfernen</translation>
    </message>
    <message>
        <source>%d duplicates selected</source>
        <translation>%d Doppelte ausgewählt</translation>
    </message>
    <message>
        <source>No duplicates found</source>
        <translation>Keine Doppelten gefunden</translation>
    </message>
    <message>
        <source>Move to</source>
        <translation>Verschieben nach</translation>
    </message>
    <message>
        <source>Position (1 - %d):</source>
        <translation>Position (1 - %d):</translation>
    </message>
    <message>
        <source>Tivane was closed without saving the changes to %1 (%2). Restore them?</source>
        <translation>Tivane wurde beendet, ohne die Änderungen an %1 (%2) zu speichern. Wiederherstellen?</translation>
    </message>
    <message>
        <source>a new list</source>
        <translation>eine neue Liste</translation>
    </message>
    <message>
        <source>Open or save a file first: backups are kept per file.</source>
        <translation>Bitte zuerst eine Datei öffnen oder speichern: Sicherungen werden je Datei aufbewahrt.</translation>
    </message>
    <message>
        <source>There is no backup of %1 yet.</source>
        <translation>Von %1 gibt es noch keine Sicherung.</translation>
    </message>
    <message>
        <source>Compare with file</source>
        <translation>Mit Datei vergleichen</translation>
    </message>
    <message>
        <source>The recovery copy of the changes could not be written: %1</source>
        <translation>Die Wiederherstellungskopie der Änderungen ließ sich nicht schreiben: %1</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importieren</translation>
    </message>
    <message>
        <source>E&amp;xport</source>
        <translation>E&amp;xportieren</translation>
    </message>
    <message>
        <source>&amp;File(&amp;F)</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Open DBM File...</source>
        <translation>&amp;DBM-Datei öffnen...</translation>
    </message>
    <message>
        <source>O&amp;pen Bin File...</source>
        <translation>Bin-Datei ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>Import SatcoDX...</source>
        <translation>SatcoDX importieren...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <source>Make Default</source>
        <translation>Standardliste erstellen</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Edit(&amp;E)</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Del</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>B&amp;earbeiten</translation>
    </message>
    <message>
        <source>Delete programs</source>
        <translation>Programme löschen</translation>
    </message>
    <message>
        <source>Calculate Elevation</source>
        <translation>Elevation berechnen</translation>
    </message>
    <message>
        <source>&amp;Transfer(&amp;T)</source>
        <translation>Über&amp;tragung</translation>
    </message>
    <message>
        <source>&amp;To DVB</source>
        <translation>&amp;An DVB senden</translation>
    </message>
    <message>
        <source>&amp;From DVB</source>
        <translation>&amp;Von DVB holen</translation>
    </message>
    <message>
        <source>&amp;Upgrade SW</source>
        <translation>&amp;Software aktualisieren</translation>
    </message>
    <message>
        <source>&amp;Cancel transfer</source>
        <translation>Übertragung a&amp;bbrechen</translation>
    </message>
    <message>
        <source>&amp;Select COM port</source>
        <translation>&amp;COM-Port wählen</translation>
    </message>
    <message>
        <source>Service mode</source>
        <translation>Servicemodus</translation>
    </message>
    <message>
        <source>&amp;Help(&amp;H)</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;About Tivane</source>
        <translation>Ü&amp;ber Tivane</translation>
    </message>
    <message>
        <source>&amp;Find...</source>
        <translation>&amp;Suchen...</translation>
    </message>
    <message>
        <source>Find &amp;next</source>
        <translation>&amp;Weitersuchen</translation>
    </message>
    <message>
        <source>Find pre&amp;vious</source>
        <translation>Rückwärts su&amp;chen</translation>
    </message>
    <message>
        <source>Find d&amp;uplicates</source>
        <translation>&amp;Doppelte finden</translation>
    </message>
    <message>
        <source>Programs by &amp;name</source>
        <translation>Programme nach &amp;Name</translation>
    </message>
    <message>
        <source>Programs by &amp;service id</source>
        <translation>Programme nach &amp;Service-ID</translation>
    </message>
    <message>
        <source>Programs by satellite and &amp;transponder</source>
        <translation>Programme nach Satellit und &amp;Transponder</translation>
    </message>
    <message>
        <source>Transponders by &amp;frequency</source>
        <translation>Transponder nach &amp;Frequenz</translation>
    </message>
    <message>
        <source>Satellites by &amp;position (west to east)</source>
        <translation>Satelliten nach &amp;Position (West nach Ost)</translation>
    </message>
    <message>
        <source>S&amp;ort</source>
        <translation>S&amp;ortieren</translation>
    </message>
    <message>
        <source>Move u&amp;p</source>
        <translation>Nach o&amp;ben</translation>
    </message>
    <message>
        <source>Move do&amp;wn</source>
        <translation>Nach u&amp;nten</translation>
    </message>
    <message>
        <source>Move to top</source>
        <translation>Ganz nach oben</translation>
    </message>
    <message>
        <source>Move to bottom</source>
        <translation>Ganz nach unten</translation>
    </message>
    <message>
        <source>&amp;Move to...</source>
        <translation>&amp;Verschieben nach...</translation>
    </message>
    <message>
        <source>Apply order from file...</source>
        <translation>Reihenfolge aus Datei übernehmen...</translation>
    </message>
    <message>
        <source>Check list...</source>
        <translation>Liste prüfen...</translation>
    </message>
    <message>
        <source>Verify after upload</source>
        <translation>Nach dem Senden prüfen</translation>
    </message>
    <message>
        <source>Back up the receiver before upload</source>
        <translation>Empfänger vor dem Senden sichern</translation>
    </message>
    <message>
        <source>Stop waiting for a silent receiver after 60 s</source>
        <translation>Auf einen stummen Empfänger höchstens 60 s warten</translation>
    </message>
    <message>
        <source>Restore backup...</source>
        <translation>Sicherung wiederherstellen...</translation>
    </message>
    <message>
        <source>Compare with file...</source>
        <translation>Mit Datei vergleichen...</translation>
    </message>
    <message>
        <source>Update from list...</source>
        <translation>Aus Liste aktualisieren...</translation>
    </message>
    <message>
        <source>Service log...</source>
        <translation>Serviceprotokoll...</translation>
    </message>
    <message>
        <source>Recent &amp;files</source>
        <translation>&amp;Zuletzt geöffnet</translation>
    </message>
    <message>
        <source>Do not skip</source>
        <translation>Nicht überspringen</translation>
    </message>
    <message>
        <source>Scrambled</source>
        <translation>Verschlüsselt</translation>
    </message>
    <message>
        <source>Free to air</source>
        <translation>Unverschlüsselt</translation>
    </message>
    <message>
        <source>To DVB</source>
        <translation>An DVB</translation>
    </message>
    <message>
        <source>From DVB</source>
        <translation>Von DVB</translation>
    </message>
    <message>
        <source>Upgrade SW</source>
        <translation>Software</translation>
    </message>
    <message>
        <source>Open DBM</source>
        <translation>DBM öffnen</translation>
    </message>
    <message>
        <source>Open Bin</source>
        <translation>Bin öffnen</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>Dru&amp;cken...</translation>
    </message>
    <message>
        <source>Export as P&amp;DF...</source>
        <translation>Als &amp;PDF exportieren...</translation>
    </message>
    <message>
        <source>Print the channel list</source>
        <translation>Kanalliste drucken</translation>
    </message>
    <message>
        <source>Export the channel list as PDF</source>
        <translation>Kanalliste als PDF exportieren</translation>
    </message>
    <message>
        <source>PDF Files(*.pdf)</source>
        <translation>PDF-Dateien(*.pdf)</translation>
    </message>
    <message>
        <source>Channel list written: %d programs on %s</source>
        <translation>Kanalliste geschrieben: %d Programme in %s</translation>
    </message>
    <message>
        <source>Can&apos;t create file %s.
%s</source>
        <translation>Die Datei %s lässt sich nicht anlegen.
%s</translation>
    </message>
    <message>
        <source>The list has %d errors. Send it anyway?</source>
        <translation>Die Liste hat %d Fehler. Trotzdem senden?</translation>
    </message>
    <message>
        <source>... and %d more.</source>
        <translation>... und %d weitere.</translation>
    </message>
    <message>
        <source>The service log could not be written: %s</source>
        <translation>Das Serviceprotokoll ließ sich nicht schreiben: %s</translation>
    </message>
    <message>
        <source>Current data in the DVB will be replaced,are you sure to continue?
If &apos;YES&apos; selected,Please restart your STB!</source>
        <translation>Die Daten im DVB werden ersetzt. Wirklich fortfahren?
Bei „Ja“ bitte den Receiver neu starten!</translation>
    </message>
    <message>
        <source>Current data will be replaced,are you sure?
If &apos;YES&apos; selected,Please input &apos;729&apos; on your STB under STANDBY mode!</source>
        <translation>Die aktuellen Daten werden ersetzt. Sind Sie sicher?
Bei „Ja“ bitte am Receiver im STANDBY-Modus „729“ eingeben!</translation>
    </message>
    <message>
        <source>Download data from DVB?
If &apos;YES&apos; selected,Please input &apos;729&apos; on your STB under STANDBY mode!</source>
        <translation>Daten vom DVB holen?
Bei „Ja“ bitte am Receiver im STANDBY-Modus „729“ eingeben!</translation>
    </message>
    <message>
        <source>Current software in the DVB will be replaced,are you sure?
If &apos;YES&apos; selected and the upgraded file is ready,Please restart your STB!</source>
        <translation>Die Software im DVB wird ersetzt. Sind Sie sicher?
Bei „Ja“ und bereitliegender neuer Software bitte den Receiver neu starten!</translation>
    </message>
    <message>
        <source>A transfer is running. Stop it and close the window?</source>
        <translation>Eine Übertragung läuft. Abbrechen und das Fenster schließen?</translation>
    </message>
    <message>
        <source>Transfer cancelled.</source>
        <translation>Übertragung abgebrochen.</translation>
    </message>
    <message>
        <source>Transfer failed.</source>
        <translation>Übertragung fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Make Default: choose the folder for the files</source>
        <translation>Standardliste erstellen: Ordner für die Dateien wählen</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frequenz</translation>
    </message>
    <message>
        <source>Symbol rate</source>
        <translation>Symbolrate</translation>
    </message>
    <message>
        <source>Access</source>
        <translation>Zugang</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>LNB</source>
        <translation>LNB</translation>
    </message>
    <message>
        <source>LNB low</source>
        <translation>LNB unten</translation>
    </message>
    <message>
        <source>LNB high</source>
        <translation>LNB oben</translation>
    </message>
    <message>
        <source>DiSEqC</source>
        <translation>DiSEqC</translation>
    </message>
    <message>
        <source>scrambled</source>
        <translation>verschlüsselt</translation>
    </message>
    <message>
        <source>FTA</source>
        <translation>frei</translation>
    </message>
    <message>
        <source>locked</source>
        <translation>gesperrt</translation>
    </message>
    <message>
        <source>%1 (continued)</source>
        <translation>%1 (Fortsetzung)</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
    <message>
        <source>TV programs</source>
        <translation>TV-Programme</translation>
    </message>
    <message>
        <source>Radio programs</source>
        <translation>Radioprogramme</translation>
    </message>
    <message>
        <source>Satellites: DiSEqC and LNB settings</source>
        <translation>Satelliten: DiSEqC- und LNB-Einstellungen</translation>
    </message>
    <message>
        <source>Filter: name or number</source>
        <translation>Filter: Name oder Nummer</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>note</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>%s on %s</source>
        <translation>%s auf %s</translation>
    </message>
    <message>
        <source>its transponder (TpID %u) is missing</source>
        <translation>sein Transponder (TpID %u) fehlt</translation>
    </message>
    <message>
        <source>its satellite (SatID %u) is missing</source>
        <translation>sein Satellit (SatID %u) fehlt</translation>
    </message>
    <message>
        <source>service id %u on this transponder is also %s %d &quot;%s&quot;</source>
        <translation>Service-ID %u auf diesem Transponder hat auch %s %d „%s“</translation>
    </message>
    <message>
        <source>the same carrier as transponder %d &quot;%s&quot;</source>
        <translation>derselbe Träger wie Transponder %d „%s“</translation>
    </message>
    <message>
        <source>%u MHz is outside what the satellite&apos;s LNB receives (%s)</source>
        <translation>%u MHz liegt außerhalb dessen, was das LNB des Satelliten empfängt (%s)</translation>
    </message>
    <message>
        <source>the satellite&apos;s LNB has no oscillator frequency</source>
        <translation>das LNB des Satelliten hat keine Oszillatorfrequenz</translation>
    </message>
    <message>
        <source>the same DiSEqC input and 22kHz setting as satellite %d &quot;%s&quot;: the receiver cannot tell them apart</source>
        <translation>derselbe DiSEqC-Eingang und dieselbe 22-kHz-Einstellung wie Satellit %d „%s“: der Empfänger kann sie nicht unterscheiden</translation>
    </message>
    <message>
        <source>the video PID %u is also the audio PID</source>
        <translation>die Video-PID %u ist auch die Audio-PID</translation>
    </message>
    <message>
        <source>PID %u is above 8191</source>
        <translation>PID %u ist größer als 8191</translation>
    </message>
    <message>
        <source>symbol rate %u kS/s is outside 1000-45000</source>
        <translation>Symbolrate %u kS/s liegt außerhalb von 1000-45000</translation>
    </message>
    <message>
        <source>the name is empty</source>
        <translation>der Name ist leer</translation>
    </message>
    <message>
        <source>the satellite has no transponders</source>
        <translation>der Satellit hat keine Transponder</translation>
    </message>
    <message>
        <source>the transponder carries no programs</source>
        <translation>der Transponder trägt keine Programme</translation>
    </message>
    <message>
        <source>%d %s, within 5 %% of the %d the receiver holds</source>
        <translation>%d %s, weniger als 5 %% unter den %d, die der Empfänger fasst</translation>
    </message>
    <message>
        <source>%d %s, more than the %d the receiver holds</source>
        <translation>%d %s, mehr als die %d, die der Empfänger fasst</translation>
    </message>
    <message>
        <source>the same orbital position (%s) and band as satellite %d &quot;%s&quot;</source>
        <translation>dieselbe Orbitposition (%s) und dasselbe Band wie Satellit %d „%s“</translation>
    </message>
    <message>
        <source>the character-table byte 0x%02X is one the receiver does not know</source>
        <translation>das Zeichentabellen-Byte 0x%02X kennt der Empfänger nicht</translation>
    </message>
    <message>
        <source>byte 0x%02X is no character of ISO 8859-%d</source>
        <translation>Byte 0x%02X ist kein Zeichen von ISO 8859-%d</translation>
    </message>
    <message>
        <source>byte 0x%02X is a control character</source>
        <translation>Byte 0x%02X ist ein Steuerzeichen</translation>
    </message>
    <message>
        <source>satellites</source>
        <translation>Satelliten</translation>
    </message>
    <message>
        <source>transponders</source>
        <translation>Transponder</translation>
    </message>
    <message>
        <source>programs</source>
        <translation>Programme</translation>
    </message>
    <message>
        <source>%d error</source>
        <translation>%d Fehler</translation>
    </message>
    <message>
        <source>%d errors</source>
        <translation>%d Fehler</translation>
    </message>
    <message>
        <source>%d warning</source>
        <translation>%d Warnung</translation>
    </message>
    <message>
        <source>%d warnings</source>
        <translation>%d Warnungen</translation>
    </message>
    <message>
        <source>%d note</source>
        <translation>%d Hinweis</translation>
    </message>
    <message>
        <source>%d notes</source>
        <translation>%d Hinweise</translation>
    </message>
    <message>
        <source>Nothing to repair without losing what was made.</source>
        <translation>Nichts zu reparieren, ohne Erstelltes zu verlieren.</translation>
    </message>
    <message>
        <source>Removed </source>
        <translation>Entfernt: </translation>
    </message>
    <message>
        <source>%d repeated transponder</source>
        <translation>%d wiederholter Transponder</translation>
    </message>
    <message>
        <source>%d repeated transponders</source>
        <translation>%d wiederholte Transponder</translation>
    </message>
    <message>
        <source>%d transponder whose satellite is missing</source>
        <translation>%d Transponder ohne seinen Satelliten</translation>
    </message>
    <message>
        <source>%d transponders whose satellite is missing</source>
        <translation>%d Transponder ohne ihren Satelliten</translation>
    </message>
    <message>
        <source>%d program whose transponder or satellite is missing</source>
        <translation>%d Programm ohne seinen Transponder oder Satelliten</translation>
    </message>
    <message>
        <source>%d programs whose transponder or satellite is missing</source>
        <translation>%d Programme ohne ihren Transponder oder Satelliten</translation>
    </message>
    <message>
        <source>%d repeated program</source>
        <translation>%d wiederholtes Programm</translation>
    </message>
    <message>
        <source>%d repeated programs</source>
        <translation>%d wiederholte Programme</translation>
    </message>
    <message>
        <source>Verified: the receiver holds exactly what was sent.</source>
        <translation>Geprüft: Der Empfänger enthält genau das Gesendete.</translation>
    </message>
    <message>
        <source>The receiver does not hold what was sent:</source>
        <translation>Der Empfänger enthält nicht das Gesendete:</translation>
    </message>
    <message>
        <source>%s: %d sent, %d received</source>
        <translation>%s: %d gesendet, %d empfangen</translation>
    </message>
    <message>
        <source>%s %s sent, %s received</source>
        <translation>%s: %s gesendet, %s empfangen</translation>
    </message>
    <message>
        <source>... and %d more differences.</source>
        <translation>... und %d weitere Unterschiede.</translation>
    </message>
    <message>
        <source>radio programs</source>
        <translation>Radioprogramme</translation>
    </message>
    <message>
        <source>satellite</source>
        <translation>Satellit</translation>
    </message>
    <message>
        <source>transponder</source>
        <translation>Transponder</translation>
    </message>
    <message>
        <source>TV program</source>
        <translation>TV-Programm</translation>
    </message>
    <message>
        <source>radio program</source>
        <translation>Radioprogramm</translation>
    </message>
    <message>
        <source>added: %s</source>
        <translation>hinzugekommen: %s</translation>
    </message>
    <message>
        <source>removed: %s</source>
        <translation>entfernt: %s</translation>
    </message>
    <message>
        <source>changed: %s: %s</source>
        <translation>geändert: %s: %s</translation>
    </message>
    <message>
        <source>%s %s -&gt; %s</source>
        <translation>%s %s -&gt; %s</translation>
    </message>
    <message>
        <source>moved: %s from %d to %d</source>
        <translation>verschoben: %s von %d nach %d</translation>
    </message>
    <message>
        <source>%s: %d added, %d removed, %d changed, %d moved</source>
        <translation>%s: %d hinzugekommen, %d entfernt, %d geändert, %d verschoben</translation>
    </message>
    <message>
        <source>The two lists hold the same channels.</source>
        <translation>Beide Listen enthalten dieselben Kanäle.</translation>
    </message>
    <message>
        <source>Linear Horizontal</source>
        <translation>Linear horizontal</translation>
    </message>
    <message>
        <source>Linear Vertical</source>
        <translation>Linear vertikal</translation>
    </message>
    <message>
        <source>Circular Left</source>
        <translation>Zirkular links</translation>
    </message>
    <message>
        <source>Circular Right</source>
        <translation>Zirkular rechts</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>Stereo</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Other ca</source>
        <translation>Andere CA</translation>
    </message>
    <message>
        <source>WEST</source>
        <translation>WEST</translation>
    </message>
    <message>
        <source>EAST</source>
        <translation>OST</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>JA</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NEIN</translation>
    </message>
    <message>
        <source>Encrypt</source>
        <translation>Verschlüsselt</translation>
    </message>
    <message>
        <source>Too much satellites in currrent data.</source>
        <translation>Zu viele Satelliten in den aktuellen Daten.</translation>
    </message>
    <message>
        <source>Too much transponders in currrent data.</source>
        <translation>Zu viele Transponder in den aktuellen Daten.</translation>
    </message>
    <message>
        <source>Too much programs in currrent data.</source>
        <translation>Zu viele Programme in den aktuellen Daten.</translation>
    </message>
    <message>
        <source>Transponders and programs under this satellite will be also deleted,are you sure?</source>
        <translation>Transponder und Programme dieses Satelliten werden ebenfalls gelöscht. Sind Sie sicher?</translation>
    </message>
    <message>
        <source>Programs under this satellite will be deleted,are you sure?</source>
        <translation>Die Programme dieses Satelliten werden gelöscht. Sind Sie sicher?</translation>
    </message>
    <message>
        <source>Programs under this transponder will be also deleted,are you sure?</source>
        <translation>Die Programme dieses Transponders werden ebenfalls gelöscht. Sind Sie sicher?</translation>
    </message>
    <message>
        <source>Programs under this transponder will be deleted,are you sure?</source>
        <translation>Die Programme dieses Transponders werden gelöscht. Sind Sie sicher?</translation>
    </message>
    <message>
        <source>Programs select will be deleted,are you sure?</source>
        <translation>Die ausgewählten Programme werden gelöscht. Sind Sie sicher?</translation>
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
        <translation>Programm</translation>
    </message>
    <message>
        <source>%d programs took the order of the other list: %d by service id with stream and network id, %d by service id and transponder, %d by name. %d without a match follow in their own order.</source>
        <translation>%d Programme haben die Reihenfolge der anderen Liste übernommen: %d über Service-ID mit Stream- und Netzwerk-ID, %d über Service-ID und Transponder, %d über den Namen. %d ohne Gegenstück folgen in ihrer eigenen Reihenfolge.</translation>
    </message>
    <message>
        <source>Data has been created successfully!</source>
        <translation>Die Daten wurden erfolgreich erstellt!</translation>
    </message>
    <message>
        <source>Can&apos;t create file %s.</source>
        <translation>Die Datei %s lässt sich nicht anlegen.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Invalid database file!</source>
        <translation>Ungültige Datenbankdatei!</translation>
    </message>
    <message>
        <source>Memory is not enough!</source>
        <translation>Nicht genug Speicher!</translation>
    </message>
    <message>
        <source>Check sum error</source>
        <translation>Prüfsummenfehler</translation>
    </message>
    <message>
        <source>Not enough memory!</source>
        <translation>Nicht genug Speicher!</translation>
    </message>
    <message>
        <source>Save data to file successfully!</source>
        <translation>Daten erfolgreich in die Datei gespeichert!</translation>
    </message>
    <message>
        <source>Save data to file failed!</source>
        <translation>Speichern der Daten in die Datei fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Could not back up %s before writing over it: %s</source>
        <translation>%s ließ sich vor dem Überschreiben nicht sichern: %s</translation>
    </message>
    <message>
        <source>Add to current data? 
If &quot;NO&quot;, the current data will be replaced.</source>
        <translation>Zu den aktuellen Daten hinzufügen?
Bei „Nein“ werden die aktuellen Daten ersetzt.</translation>
    </message>
    <message>
        <source>Current data will be covered, Continue?</source>
        <translation>Die aktuellen Daten werden überschrieben. Fortfahren?</translation>
    </message>
    <message>
        <source>Save current date to %s.</source>
        <translation>Aktuelle Daten in %s speichern.</translation>
    </message>
    <message>
        <source>Current date has NOT been saved, save it?</source>
        <translation>Die aktuellen Daten wurden NICHT gespeichert. Jetzt speichern?</translation>
    </message>
    <message>
        <source>Begin importing data...</source>
        <translation>Daten werden importiert...</translation>
    </message>
    <message>
        <source>Load data over</source>
        <translation>Daten geladen</translation>
    </message>
    <message>
        <source>DBM Files(*.DBM)</source>
        <translation>DBM-Dateien(*.DBM)</translation>
    </message>
    <message>
        <source>DB File(*.DB)</source>
        <translation>DB-Datei(*.DB)</translation>
    </message>
    <message>
        <source>CL File(*.CL)</source>
        <translation>CL-Datei(*.CL)</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Alle Dateien (*.*)</translation>
    </message>
    <message>
        <source>BinType Files (*.bin)</source>
        <translation>Bin-Dateien (*.bin)</translation>
    </message>
    <message>
        <source>BiType File(*.bi)</source>
        <translation>Bi-Datei(*.bi)</translation>
    </message>
    <message>
        <source>DBM File (*.DBM)</source>
        <translation>DBM-Datei (*.DBM)</translation>
    </message>
    <message>
        <source>DB File (*.DB)</source>
        <translation>DB-Datei (*.DB)</translation>
    </message>
    <message>
        <source>%d without PIDs</source>
        <translation>%d ohne PIDs</translation>
    </message>
    <message>
        <source>%d DVB-S2</source>
        <translation>%d DVB-S2</translation>
    </message>
    <message>
        <source>%d on satellites not chosen</source>
        <translation>%d auf nicht gewählten Satelliten</translation>
    </message>
    <message>
        <source>%d of other services</source>
        <translation>%d anderer Dienste</translation>
    </message>
    <message>
        <source>%d with a frequency outside 2000-13000 MHz or a symbol rate outside 100-70000 kS/s</source>
        <translation>%d mit einer Frequenz außerhalb 2000-13000 MHz oder einer Symbolrate außerhalb 100-70000 kS/s</translation>
    </message>
    <message>
        <source>%d characters of names replaced by &quot;?&quot;</source>
        <translation>%d Zeichen in Namen durch „?“ ersetzt</translation>
    </message>
    <message>
        <source>stopped at a capacity limit</source>
        <translation>an einer Kapazitätsgrenze angehalten</translation>
    </message>
    <message>
        <source>%d programs without PIDs were not imported: tick &quot;Import services without PIDs&quot; to import them.</source>
        <translation>%d Programme ohne PIDs wurden nicht importiert: „Dienste ohne PIDs importieren“ ankreuzen, um sie zu importieren.</translation>
    </message>
    <message>
        <source>%s written to %s from %d satellites, %d transponders and %d programs</source>
        <translation>%s nach %s geschrieben, aus %d Satelliten, %d Transpondern und %d Programmen</translation>
    </message>
    <message>
        <source>not a DBM file: </source>
        <translation>keine DBM-Datei: </translation>
    </message>
    <message>
        <source>no whole SatcoDX record in the file</source>
        <translation>kein vollständiger SatcoDX-Eintrag in der Datei</translation>
    </message>
    <message>
        <source>nothing of the list could be imported</source>
        <translation>von der Liste ließ sich nichts importieren</translation>
    </message>
    <message>
        <source>the scan table names no satellite: give its position (e.g. 13.0E) or name the file like Hotbird-13.0E</source>
        <translation>die Suchtabelle nennt keinen Satelliten: seine Position angeben (z. B. 13.0E) oder die Datei wie Hotbird-13.0E benennen</translation>
    </message>
    <message>
        <source>not a satellites.xml: no &lt;sat&gt; element</source>
        <translation>keine satellites.xml: kein &lt;sat&gt;-Element</translation>
    </message>
    <message>
        <source>not a VDR channels.conf: no channel line</source>
        <translation>keine VDR-channels.conf: keine Kanalzeile</translation>
    </message>
    <message>
        <source>not a DVB scan table: no channel block</source>
        <translation>keine DVB-Suchtabelle: kein Kanalblock</translation>
    </message>
    <message>
        <source>DBM file</source>
        <translation>DBM-Datei</translation>
    </message>
    <message>
        <source>database image</source>
        <translation>Datenbankabbild</translation>
    </message>
    <message>
        <source>SatcoDX list</source>
        <translation>SatcoDX-Liste</translation>
    </message>
    <message>
        <source>satellites.xml</source>
        <translation>satellites.xml</translation>
    </message>
    <message>
        <source>VDR channels.conf</source>
        <translation>VDR-channels.conf</translation>
    </message>
    <message>
        <source>DVB scan table</source>
        <translation>DVB-Suchtabelle</translation>
    </message>
    <message>
        <source>CSV channel sheet</source>
        <translation>CSV-Kanaltabelle</translation>
    </message>
    <message>
        <source>HTML channel list</source>
        <translation>HTML-Kanalliste</translation>
    </message>
    <message>
        <source>DBM files (*.DBM *.DB *.CL)</source>
        <translation>DBM-Dateien (*.DBM *.DB *.CL)</translation>
    </message>
    <message>
        <source>Database images (*.bin *.bi)</source>
        <translation>Datenbankabbilder (*.bin *.bi)</translation>
    </message>
    <message>
        <source>SatcoDX lists (*.sdx)</source>
        <translation>SatcoDX-Listen (*.sdx)</translation>
    </message>
    <message>
        <source>satellites.xml (*.xml)</source>
        <translation>satellites.xml (*.xml)</translation>
    </message>
    <message>
        <source>VDR channels.conf (*.conf)</source>
        <translation>VDR-channels.conf (*.conf)</translation>
    </message>
    <message>
        <source>DVB scan tables (*)</source>
        <translation>DVB-Suchtabellen (*)</translation>
    </message>
    <message>
        <source>CSV sheets (*.csv)</source>
        <translation>CSV-Tabellen (*.csv)</translation>
    </message>
    <message>
        <source>HTML pages (*.html *.htm)</source>
        <translation>HTML-Seiten (*.html *.htm)</translation>
    </message>
    <message>
        <source>%d programs without a name written as &quot;Service N&quot;</source>
        <translation>%d Programme ohne Namen als „Service N“ geschrieben</translation>
    </message>
    <message>
        <source>%d control characters left out of names (XML cannot hold them)</source>
        <translation>%d Steuerzeichen in Namen ausgelassen (XML kann sie nicht aufnehmen)</translation>
    </message>
    <message>
        <source>Conntinue read the files left?</source>
        <translation>Die übrigen Dateien weiter lesen?</translation>
    </message>
    <message>
        <source>SatDX file %s not found.</source>
        <translation>SatcoDX-Datei %s nicht gefunden.</translation>
    </message>
    <message>
        <source>parse file %s error.</source>
        <translation>Fehler beim Lesen der Datei %s.</translation>
    </message>
    <message>
        <source>No record of %s was imported: %d records skipped (no PIDs, a DUMMY name or another service type).</source>
        <translation>Kein Eintrag von %s wurde importiert: %d Einträge übersprungen (keine PIDs, ein DUMMY-Name oder ein anderer Diensttyp).</translation>
    </message>
    <message>
        <source> %d of them carry no PIDs: choose &quot;services without PIDs&quot; (File &gt; Import &gt; SatcoDX list..., or --services-without-pids) to import them with their service ids.</source>
        <translation> %d davon haben keine PIDs: „Dienste ohne PIDs“ wählen (Datei &gt; Importieren &gt; SatcoDX-Liste... oder --services-without-pids), um sie mit ihren Service-IDs zu importieren.</translation>
    </message>
    <message>
        <source>Parsing sdx file...</source>
        <translation>SDX-Datei wird gelesen...</translation>
    </message>
    <message>
        <source>Opened</source>
        <translation>Geöffnet</translation>
    </message>
    <message>
        <source>SdxType Files (*.sdx)</source>
        <translation>SDX-Dateien (*.sdx)</translation>
    </message>
    <message>
        <source>Open %s faild. Make sure the COM can work well and is not be using.</source>
        <translation>Öffnen von %s fehlgeschlagen. Bitte prüfen, ob der COM-Port funktioniert und nicht belegt ist.</translation>
    </message>
    <message>
        <source>There is no such device.</source>
        <translation>Dieses Gerät gibt es nicht.</translation>
    </message>
    <message>
        <source>Your user may not use serial ports. Add it to the dialout group: sudo usermod -aG dialout $USER, then log in again.</source>
        <translation>Ihr Benutzer darf keine seriellen Ports verwenden. Fügen Sie ihn der Gruppe dialout hinzu: sudo usermod -aG dialout $USER, dann neu anmelden.</translation>
    </message>
    <message>
        <source>The device belongs to %s:%s with mode %04o, which does not let your user read and write it.</source>
        <translation>Das Gerät gehört %s:%s mit den Rechten %04o, die Ihrem Benutzer kein Lesen und Schreiben erlauben.</translation>
    </message>
    <message>
        <source>The port is in use by another program.</source>
        <translation>Der Port wird von einem anderen Programm verwendet.</translation>
    </message>
    <message>
        <source>This is not a serial port.</source>
        <translation>Dies ist kein serieller Port.</translation>
    </message>
    <message>
        <source>The serial line was lost (cable pulled or adapter unplugged).</source>
        <translation>Die serielle Verbindung ist abgerissen (Kabel gezogen oder Adapter entfernt).</translation>
    </message>
    <message>
        <source>connecting...</source>
        <translation>Verbindung wird aufgebaut...</translation>
    </message>
    <message>
        <source>transfering version</source>
        <translation>Version wird übertragen</translation>
    </message>
    <message>
        <source>Prepare transfering...</source>
        <translation>Übertragung wird vorbereitet...</translation>
    </message>
    <message>
        <source>connecting1...</source>
        <translation>Verbindung wird aufgebaut (1)...</translation>
    </message>
    <message>
        <source>Begin transfering...</source>
        <translation>Übertragung beginnt...</translation>
    </message>
    <message>
        <source>transfer over</source>
        <translation>Übertragung beendet</translation>
    </message>
    <message>
        <source>Handshake failed2!</source>
        <translation>Handshake fehlgeschlagen (2)!</translation>
    </message>
    <message>
        <source>Handshake failed1!</source>
        <translation>Handshake fehlgeschlagen (1)!</translation>
    </message>
    <message>
        <source>software type not matched</source>
        <translation>Softwaretyp passt nicht</translation>
    </message>
    <message>
        <source>send header failed</source>
        <translation>Senden des Kopfes fehlgeschlagen</translation>
    </message>
    <message>
        <source>DO NOT turn off the DVB untile LED display OK</source>
        <translation>Den DVB NICHT ausschalten, bis die LED-Anzeige OK zeigt</translation>
    </message>
    <message>
        <source>connect err</source>
        <translation>Verbindungsfehler</translation>
    </message>
    <message>
        <source>sw version err</source>
        <translation>Fehler in der Softwareversion</translation>
    </message>
    <message>
        <source>transfering num</source>
        <translation>Anzahl wird übertragen</translation>
    </message>
    <message>
        <source>begin transfering data</source>
        <translation>Datenübertragung beginnt</translation>
    </message>
    <message>
        <source>Transfer over</source>
        <translation>Übertragung beendet</translation>
    </message>
    <message>
        <source>Select a bin file</source>
        <translation>Eine Bin-Datei wählen</translation>
    </message>
    <message>
        <source>Error: open file.</source>
        <translation>Fehler: Datei öffnen.</translation>
    </message>
    <message>
        <source>transfering......</source>
        <translation>Übertragung läuft......</translation>
    </message>
    <message>
        <source>transfer finished</source>
        <translation>Übertragung abgeschlossen</translation>
    </message>
    <message>
        <source>Don&apos;t turn off the DVB until it has started up successfully!</source>
        <translation>Den DVB nicht ausschalten, bevor er erfolgreich gestartet ist!</translation>
    </message>
    <message>
        <source>The receiver&apos;s list was backed up to %s.</source>
        <translation>Die Liste des Empfängers wurde nach %s gesichert.</translation>
    </message>
    <message>
        <source>The list could not be read back from the receiver for the check.</source>
        <translation>Die Liste ließ sich für die Prüfung nicht vom Empfänger zurücklesen.</translation>
    </message>
    <message>
        <source>body byte %zu: 0x%02X sent, 0x%02X received</source>
        <translation>Datenbyte %zu: 0x%02X gesendet, 0x%02X empfangen</translation>
    </message>
    <message>
        <source>body: %zu bytes sent, %zu received</source>
        <translation>Daten: %zu Bytes gesendet, %zu empfangen</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>LNBType</source>
        <translation>LNB-Typ</translation>
    </message>
    <message>
        <source>Reserved</source>
        <translation>Reserviert</translation>
    </message>
    <message>
        <source>DisEqC1.2</source>
        <translation>DiSEqC 1.2</translation>
    </message>
    <message>
        <source>Freq.</source>
        <translation>Freq.</translation>
    </message>
    <message>
        <source>S.Rate</source>
        <translation>S.-Rate</translation>
    </message>
    <message>
        <source>T.ID</source>
        <translation>T.ID</translation>
    </message>
    <message>
        <source>N.ID</source>
        <translation>N.ID</translation>
    </message>
    <message>
        <source>P.Rate</source>
        <translation>P.-Rate</translation>
    </message>
    <message>
        <source>D.Freq</source>
        <translation>D.-Freq.</translation>
    </message>
    <message>
        <source>D.S.Rate</source>
        <translation>D.S.-Rate</translation>
    </message>
    <message>
        <source>POL.</source>
        <translation>Pol.</translation>
    </message>
    <message>
        <source>SatID</source>
        <translation>Sat-ID</translation>
    </message>
    <message>
        <source>TpID</source>
        <translation>TP-ID</translation>
    </message>
    <message>
        <source>ProgName</source>
        <translation>Programmname</translation>
    </message>
    <message>
        <source>FreeCA</source>
        <translation>Frei/CA</translation>
    </message>
    <message>
        <source>CAdes</source>
        <translation>CA-Ziel</translation>
    </message>
    <message>
        <source>EncryptSystem</source>
        <translation>Verschlüsselung</translation>
    </message>
    <message>
        <source>Favourite</source>
        <translation>Favoriten</translation>
    </message>
    <message>
        <source>TTXStatus</source>
        <translation>Videotext</translation>
    </message>
    <message>
        <source>VideoType</source>
        <translation>Videotyp</translation>
    </message>
    <message>
        <source>AudioMode</source>
        <translation>Audiomodus</translation>
    </message>
    <message>
        <source>the name &quot;%s&quot; cannot be shown in the program&apos;s character set</source>
        <translation>der Name „%s“ lässt sich im Zeichensatz des Programms nicht darstellen</translation>
    </message>
    <message>
        <source>the name &quot;%s&quot; is longer than the receiver&apos;s %zu bytes</source>
        <translation>der Name „%s“ ist länger als die %zu Bytes des Empfängers</translation>
    </message>
    <message>
        <source>the program is in the %s list; the lists are not changed here</source>
        <translation>das Programm steht in der Liste %s; die Listen werden hier nicht geändert</translation>
    </message>
    <message>
        <source>names the same program as line %d</source>
        <translation>nennt dasselbe Programm wie Zeile %d</translation>
    </message>
    <message>
        <source>
line %d: %s</source>
        <translation>
Zeile %d: %s</translation>
    </message>
    <message>
        <source>%d transponders added, %d changed, %d removed with %d programs</source>
        <translation>%d Transponder hinzugefügt, %d geändert, %d mit %d Programmen entfernt</translation>
    </message>
    <message>
        <source>new: %s: %s</source>
        <translation>neu: %s: %s</translation>
    </message>
    <message>
        <source>changed: %s: %s -&gt; %s (%d programs)</source>
        <translation>geändert: %s: %s -&gt; %s (%d Programme)</translation>
    </message>
    <message>
        <source>gone: %s: %s (%d programs)</source>
        <translation>entfallen: %s: %s (%d Programme)</translation>
    </message>
    <message>
        <source>cannot make %s: %s</source>
        <translation>%s lässt sich nicht anlegen: %s</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>other</source>
        <translation>andere</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>EIN</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>AUS</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ein</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>off</source>
        <translation>aus</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Frei</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>satellite &quot;%s&quot; (%s)</source>
        <translation>Satellit „%s“ (%s)</translation>
    </message>
    <message>
        <source>transponder %s on %s</source>
        <translation>Transponder %s auf %s</translation>
    </message>
    <message>
        <source>%s &quot;%s&quot; (service %u on %s)</source>
        <translation>%s „%s“ (Service %u auf %s)</translation>
    </message>
    <message>
        <source>%s files are written, not read</source>
        <translation>Dateien vom Typ %s werden nur geschrieben, nicht gelesen</translation>
    </message>
    <message>
        <source>%s files hold no satellites to choose from</source>
        <translation>Dateien vom Typ %s enthalten keine Satelliten zur Auswahl</translation>
    </message>
    <message>
        <source>a %s</source>
        <translation>%s</translation>
    </message>
    <message>
        <source>neither %s nor %s</source>
        <translation>weder %s noch %s</translation>
    </message>
    <message>
        <source>%s %d added, %d updated</source>
        <translation>%s: %d hinzugefügt, %d aktualisiert</translation>
    </message>
    <message>
        <source>, %d skipped</source>
        <translation>, %d übersprungen</translation>
    </message>
    <message>
        <source>%s: %d records read; %s; %s; %s</source>
        <translation>%s: %d Einträge gelesen; %s; %s; %s</translation>
    </message>
    <message>
        <source>cannot write %s</source>
        <translation>%s lässt sich nicht schreiben</translation>
    </message>
    <message>
        <source>cannot create a file in %s</source>
        <translation>in %s lässt sich keine Datei anlegen</translation>
    </message>
    <message>
        <source>matches no program</source>
        <translation>passt zu keinem Programm</translation>
    </message>
    <message>
        <source>matches more than one program</source>
        <translation>passt zu mehr als einem Programm</translation>
    </message>
    <message>
        <source>%d satellites, more than a receiver holds (%d)</source>
        <translation>%d Satelliten, mehr als ein Empfänger fasst (%d)</translation>
    </message>
    <message>
        <source>SatID %u is used by two satellites</source>
        <translation>SatID %u wird von zwei Satelliten verwendet</translation>
    </message>
    <message>
        <source>TpID %u is used by two transponders</source>
        <translation>TpID %u wird von zwei Transpondern verwendet</translation>
    </message>
    <message>
        <source>the checksum differs from the file&apos;s data</source>
        <translation>die Prüfsumme passt nicht zu den Daten der Datei</translation>
    </message>
    <message>
        <source>the file is %zu bytes long, a DBM file at least %zu</source>
        <translation>die Datei ist %zu Bytes lang, eine DBM-Datei mindestens %zu</translation>
    </message>
    <message>
        <source>DataLength %u is not between %zu and %zu</source>
        <translation>DataLength %u liegt nicht zwischen %zu und %zu</translation>
    </message>
    <message>
        <source>layout version %u where %u belongs</source>
        <translation>Layoutversion %u statt %u</translation>
    </message>
    <message>
        <source>the records need %llu bytes, the file has %zu</source>
        <translation>die Einträge brauchen %llu Bytes, die Datei hat %zu</translation>
    </message>
    <message>
        <source>a record count is negative</source>
        <translation>eine Eintragsanzahl ist negativ</translation>
    </message>
    <message>
        <source>the body checksum differs from the header&apos;s</source>
        <translation>die Prüfsumme der Daten weicht von der im Kopf ab</translation>
    </message>
    <message>
        <source>shorter than the 32-byte header</source>
        <translation>kürzer als der 32 Byte lange Kopf</translation>
    </message>
    <message>
        <source>the file is %zu bytes long, its header says %llu</source>
        <translation>die Datei ist %zu Bytes lang, ihr Kopf sagt %llu</translation>
    </message>
    <message>
        <source>unknown image type %s</source>
        <translation>unbekannter Abbildtyp %s</translation>
    </message>
    <message>
        <source>larger than any recovery copy</source>
        <translation>größer als jede Wiederherstellungskopie</translation>
    </message>
    <message>
        <source>not a recovery copy</source>
        <translation>keine Wiederherstellungskopie</translation>
    </message>
    <message>
        <source>damaged: its checksum does not match</source>
        <translation>beschädigt: die Prüfsumme stimmt nicht</translation>
    </message>
    <message>
        <source>damaged header</source>
        <translation>beschädigter Kopf</translation>
    </message>
    <message>
        <source>damaged records, or more than the editor holds</source>
        <translation>beschädigte Einträge oder mehr, als der Editor fasst</translation>
    </message>
    <message>
        <source>damaged template</source>
        <translation>beschädigte Vorlage</translation>
    </message>
    <message>
        <source>not a regular file of this user</source>
        <translation>keine reguläre Datei dieses Benutzers</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>der Datenträger ist voll</translation>
    </message>
    <message>
        <source>larger than any %s file</source>
        <translation>größer als jede %s-Datei</translation>
    </message>
    <message>
        <source>cannot write a journal in %s</source>
        <translation>in %s lässt sich kein Journal schreiben</translation>
    </message>
    <message>
        <source>cannot replace %s</source>
        <translation>%s lässt sich nicht ersetzen</translation>
    </message>
    <message>
        <source>cannot open %s</source>
        <translation>%s lässt sich nicht öffnen</translation>
    </message>
    <message>
        <source>cannot read %s</source>
        <translation>%s lässt sich nicht lesen</translation>
    </message>
    <message>
        <source>cannot write %s: %s</source>
        <translation>%s lässt sich nicht schreiben: %s</translation>
    </message>
    <message>
        <source>cannot open the folder %s</source>
        <translation>der Ordner %s lässt sich nicht öffnen</translation>
    </message>
    <message>
        <source>cannot write a file in %s</source>
        <translation>in %s lässt sich keine Datei schreiben</translation>
    </message>
</context>
<context>
    <name>TransponderUpdateCommands</name>
    <message>
        <source>Update from list</source>
        <translation>Aus Liste aktualisieren</translation>
    </message>
    <message>
        <source>The transponders are up to date with %1.</source>
        <translation>Die Transponder sind auf dem Stand von %1.</translation>
    </message>
    <message>
        <source>Removed with their transponders: %1</source>
        <translation>Mit ihren Transpondern entfernt: %1</translation>
    </message>
    <message>
        <source>The 2000 transponders are used up; not every new one was added.</source>
        <translation>Die 2000 Transponder sind aufgebraucht; nicht jeder neue wurde hinzugefügt.</translation>
    </message>
</context>
<context>
    <name>tivane::CheckListDialog</name>
    <message>
        <source>Check list</source>
        <translation>Liste prüfen</translation>
    </message>
    <message>
        <source>Severity</source>
        <translation>Schwere</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Liste</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Zeile</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Feld</translation>
    </message>
    <message>
        <source>Finding</source>
        <translation>Befund</translation>
    </message>
    <message>
        <source>error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>note</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>Show in list</source>
        <translation>In der Liste zeigen</translation>
    </message>
    <message>
        <source>Fix</source>
        <translation>Reparieren</translation>
    </message>
    <message>
        <source>Nothing here can be repaired without losing what was made.</source>
        <translation>Hier lässt sich nichts reparieren, ohne Erstelltes zu verlieren.</translation>
    </message>
    <message>
        <source>Fix removes the records that no longer link up and exact repeats, nothing else.</source>
        <translation>Reparieren entfernt die Einträge ohne gültige Verknüpfung und genaue Wiederholungen, sonst nichts.</translation>
    </message>
</context>
<context>
    <name>tivane::ReceiverLabelField</name>
    <message>
        <source>for the service log</source>
        <translation>für das Serviceprotokoll</translation>
    </message>
    <message>
        <source>The receiver on this port, as the service log names its transfers</source>
        <translation>Der Empfänger an diesem Anschluss, wie das Serviceprotokoll seine Übertragungen benennt</translation>
    </message>
    <message>
        <source>Receiver:</source>
        <translation>Empfänger:</translation>
    </message>
</context>
<context>
    <name>tivane::ServiceLogDialog</name>
    <message>
        <source>Since</source>
        <translation>Seit</translation>
    </message>
    <message>
        <source>Service log</source>
        <translation>Serviceprotokoll</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Every receiver</source>
        <translation>Alle Empfänger</translation>
    </message>
    <message>
        <source>(no label)</source>
        <translation>(ohne Bezeichnung)</translation>
    </message>
    <message>
        <source>Time (UTC)</source>
        <translation>Zeit (UTC)</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Anschluss</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Richtung</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Verified</source>
        <translation>Geprüft</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Bezeichnung</translation>
    </message>
    <message>
        <source>Sat/Tp/TV/Radio</source>
        <translation>Sat/Tp/TV/Radio</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>Grund</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>ja</translation>
    </message>
    <message>
        <source>no</source>
        <translation>nein</translation>
    </message>
    <message>
        <source>%1 bytes, SHA-256 %2</source>
        <translation>%1 Bytes, SHA-256 %2</translation>
    </message>
    <message>
        <source>Lines of %1 that hold no record were skipped: %2</source>
        <translation>Zeilen von %1 ohne Eintrag wurden übersprungen: %2</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Datei öffnen</translation>
    </message>
</context>
<context>
    <name>tivane::SheetChoiceDialog</name>
    <message>
        <source>&amp;TV programs</source>
        <translation>&amp;TV-Programme</translation>
    </message>
    <message>
        <source>&amp;Radio programs</source>
        <translation>&amp;Radioprogramme</translation>
    </message>
    <message>
        <source>&amp;Satellites page (DiSEqC and LNB settings)</source>
        <translation>&amp;Satellitenseite (DiSEqC- und LNB-Einstellungen)</translation>
    </message>
    <message>
        <source>&amp;All programs</source>
        <translation>&amp;Alle Programme</translation>
    </message>
    <message>
        <source>Selected programs &amp;only</source>
        <translation>&amp;Nur ausgewählte Programme</translation>
    </message>
    <message>
        <source>Include</source>
        <translation>Aufnehmen</translation>
    </message>
    <message>
        <source>Programs</source>
        <translation>Programme</translation>
    </message>
</context>
<context>
    <name>tivane::SheetTakeDialog</name>
    <message>
        <source>&amp;Names</source>
        <translation>&amp;Namen</translation>
    </message>
    <message>
        <source>&amp;Lock, skip and scrambled flags</source>
        <translation>&amp;Sperr-, Überspring- und Verschlüsselungsmerkmale</translation>
    </message>
    <message>
        <source>&amp;Favourite groups</source>
        <translation>&amp;Favoritengruppen</translation>
    </message>
    <message>
        <source>Apply order from a sheet</source>
        <translation>Reihenfolge aus einer Tabelle übernehmen</translation>
    </message>
    <message>
        <source>The programs take the order of the sheet&apos;s rows, matched by position, transponder and service id. Take from the rows also:</source>
        <translation>Die Programme übernehmen die Reihenfolge der Tabellenzeilen, zugeordnet über Position, Transponder und Service-ID. Aus den Zeilen außerdem übernehmen:</translation>
    </message>
</context>
<context>
    <name>tivane::TransponderUpdateDialog</name>
    <message>
        <source>Update transponders from %1</source>
        <translation>Transponder aus %1 aktualisieren</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Änderung</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Satellit</translation>
    </message>
    <message>
        <source>Transponder</source>
        <translation>Transponder</translation>
    </message>
    <message>
        <source>In the newer list</source>
        <translation>In der neueren Liste</translation>
    </message>
    <message>
        <source>Programs</source>
        <translation>Programme</translation>
    </message>
    <message>
        <source>new</source>
        <translation>neu</translation>
    </message>
    <message>
        <source>changed</source>
        <translation>geändert</translation>
    </message>
    <message>
        <source>gone</source>
        <translation>entfallen</translation>
    </message>
    <message>
        <source>Ticked, the transponder goes with the %1 programs on it.</source>
        <translation>Angehakt fällt der Transponder mit seinen %1 Programmen weg.</translation>
    </message>
    <message>
        <source>Satellites of the list that this list does not hold, left alone: %1</source>
        <translation>Satelliten der Liste, die diese Liste nicht enthält, bleiben unberührt: %1</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>%1 new, %2 changed, %3 gone; %4 ticked</source>
        <translation>%1 neu, %2 geändert, %3 entfallen; %4 angehakt</translation>
    </message>
</context>
</TS>
