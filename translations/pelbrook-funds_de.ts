<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>FundMenu</name>
    <message>
        <location filename="../src/funds/FundBook.cpp" line="411"/>
        <source> Funds =</source>
        <translation> Fonds =</translation>
    </message>
    <message>
        <location filename="../src/funds/FundBook.cpp" line="412"/>
        <source>    Records =</source>
        <translation>    Datensätze =</translation>
    </message>
    <message>
        <location filename="../src/funds/FundMenu.cpp" line="54"/>
        <source>Fund Management Menu</source>
        <translation>Fondsverwaltung</translation>
    </message>
    <message>
        <location filename="../src/funds/FundMenu.cpp" line="60"/>
        <source>&amp;Open a File from Disk</source>
        <translation>Datei ö&amp;ffnen</translation>
    </message>
    <message>
        <location filename="../src/funds/FundMenu.cpp" line="61"/>
        <source>&amp;Save Current File to Disk</source>
        <translation>Datei &amp;speichern</translation>
    </message>
    <message>
        <location filename="../src/funds/FundMenu.cpp" line="62"/>
        <source>&amp;Add and Edit Records</source>
        <translation>Datensätze &amp;bearbeiten</translation>
    </message>
    <message>
        <location filename="../src/funds/FundMenu.cpp" line="63"/>
        <source>So&amp;rt Records</source>
        <translation>Datensätze so&amp;rtieren</translation>
    </message>
    <message>
        <location filename="../src/funds/FundMenu.cpp" line="64"/>
        <source>&amp;Display Data</source>
        <translation>Daten &amp;anzeigen</translation>
    </message>
    <message>
        <location filename="../src/funds/FundMenu.cpp" line="65"/>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <location filename="../src/funds/FundMenu.cpp" line="66"/>
        <source>&amp;Compute Current Value</source>
        <translation>Aktuellen &amp;Wert berechnen</translation>
    </message>
    <message>
        <location filename="../src/funds/FundMenu.cpp" line="67"/>
        <source>E&amp;xit to Main Menu</source>
        <translation>&amp;Zurück zum Hauptmenü</translation>
    </message>
    <message>
        <location filename="../src/funds/FundMenu.cpp" line="69"/>
        <source>Open R&amp;ecent File</source>
        <translation>&amp;Letzte Datei öffnen</translation>
    </message>
    <message>
        <location filename="../src/funds/FundMenu.cpp" line="70"/>
        <source>Restore an Earlier &amp;Version</source>
        <translation>Frühere &amp;Version wiederherstellen</translation>
    </message>
    <message>
        <location filename="../src/funds/FundMenu.cpp" line="72"/>
        <source>Expor&amp;t Records as CSV</source>
        <translation>Als CSV e&amp;xportieren</translation>
    </message>
    <message>
        <location filename="../src/funds/FundMenu.cpp" line="73"/>
        <source>&amp;Performance</source>
        <translation>Wert&amp;entwicklung</translation>
    </message>
    <message>
        <location filename="../src/funds/FundMenu.cpp" line="75"/>
        <source>&amp;Import Records from CSV...</source>
        <translation>Aus CSV &amp;importieren...</translation>
    </message>
    <message>
        <location filename="../src/funds/FundMenu.cpp" line="80"/>
        <source>   Information</source>
        <translation>   Information</translation>
    </message>
    <message>
        <location filename="../src/funds/FundMenu.cpp" line="152"/>
        <source>(read-only) </source>
        <translation>(schreibgeschützt) </translation>
    </message>
    <message>
        <location filename="../src/funds/FundMenu.cpp" line="173"/>
        <source>Cannot sort file</source>
        <translation>Datei kann nicht sortiert werden</translation>
    </message>
    <message>
        <location filename="../src/funds/FundMenu.cpp" line="173"/>
        <location filename="../src/funds/FundMenu.cpp" line="272"/>
        <location filename="../src/funds/FundMenu.cpp" line="363"/>
        <location filename="../src/funds/FundMenu.cpp" line="393"/>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <location filename="../src/funds/FundMenu.cpp" line="184"/>
        <source> file in memory will be erased. Do you want to go back and Save Current File to Disk?.</source>
        <translation>: Die Datei im Speicher wird gelöscht. Möchten Sie zurückgehen und die Datei speichern?</translation>
    </message>
    <message>
        <location filename="../src/funds/FundMenu.cpp" line="222"/>
        <source>File not found or wrong format. Check Filename and/or Directory</source>
        <translation>Datei nicht gefunden oder falsches Format. Prüfen Sie Dateiname und/oder Ordner</translation>
    </message>
    <message>
        <location filename="../src/funds/FundMenu.cpp" line="223"/>
        <source>Load File</source>
        <translation>Datei laden</translation>
    </message>
    <message>
        <location filename="../src/funds/FundMenu.cpp" line="272"/>
        <source>No Records to Save</source>
        <translation>Keine Datensätze zum Speichern</translation>
    </message>
    <message>
        <location filename="../src/funds/FundMenu.cpp" line="299"/>
        <source> Bad filename, must be in the form MYFILE.KZS</source>
        <translation> Ungültiger Dateiname, er muss die Form MYFILE.KZS haben</translation>
    </message>
    <message>
        <location filename="../src/funds/FundMenu.cpp" line="300"/>
        <location filename="../src/funds/FundMenu.cpp" line="302"/>
        <source>Saving Error</source>
        <translation>Fehler beim Speichern</translation>
    </message>
    <message>
        <location filename="../src/funds/FundMenu.cpp" line="346"/>
        <source> Sorting Funds and Records. </source>
        <translation> Fonds und Datensätze werden sortiert. </translation>
    </message>
    <message>
        <location filename="../src/funds/FundMenu.cpp" line="363"/>
        <source>No Records in Memory</source>
        <translation>Keine Datensätze im Speicher</translation>
    </message>
    <message>
        <location filename="../src/funds/FundMenu.cpp" line="389"/>
        <source>To use all commands you must have a file in memory.

Go to Add and Edit Records to start new file or Open a File from Disk.

There is a sample file in the package called Dtasampl.KZS. Load it and try all the various features.</source>
        <translation>Um alle Befehle zu nutzen, muss eine Datei im Speicher sein.

Beginnen Sie mit „Datensätze bearbeiten“ eine neue Datei oder öffnen Sie eine Datei.

Dem Programm liegt die Beispieldatei Dtasampl.KZS bei. Laden Sie sie und probieren Sie alle Funktionen aus.</translation>
    </message>
</context>
</TS>
