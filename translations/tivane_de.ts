<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>CommandTable</name>
    <message>
        <source>Check list...</source>
        <translation>Liste prüfen...</translation>
    </message>
    <message>
        <source>Update from list...</source>
        <translation>Aus Liste aktualisieren...</translation>
    </message>
    <message>
        <source>Service log...</source>
        <translation>Serviceprotokoll...</translation>
    </message>
</context>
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
        <translation>Sperre</translation>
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
