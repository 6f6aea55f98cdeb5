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
        <translation>Wieder&amp;herstellen</translation>
    </message>
    <message>
        <source>&amp;Undo %s</source>
        <translation>&amp;Rückgängig: %s</translation>
    </message>
    <message>
        <source>&amp;Redo %s</source>
        <translation>Wieder&amp;herstellen: %s</translation>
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
        <translation>B&amp;in-Datei öffnen...</translation>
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
        <translation>Als P&amp;DF exportieren...</translation>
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
