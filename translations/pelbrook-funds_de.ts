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
<context>
    <name>RecordEntry</name>
    <message>
        <location filename="../src/funds/RecordEntry.cpp" line="31"/>
        <source>&amp;Add Record</source>
        <translation>Datensatz &amp;hinzufügen</translation>
    </message>
    <message>
        <location filename="../src/funds/RecordEntry.cpp" line="36"/>
        <source>&amp;Save Record</source>
        <translation>Datensatz &amp;speichern</translation>
    </message>
    <message>
        <location filename="../src/funds/RecordEntry.cpp" line="41"/>
        <source>Click Dn/Arrow for Funds List</source>
        <translation>Pfeil nach unten: Fondsliste</translation>
    </message>
    <message>
        <location filename="../src/funds/RecordEntry.cpp" line="46"/>
        <source> Instruction completed</source>
        <translation> Vorgang abgeschlossen</translation>
    </message>
    <message>
        <location filename="../src/funds/RecordEntry.cpp" line="72"/>
        <source>Edit Funds</source>
        <translation>Fonds bearbeiten</translation>
    </message>
    <message>
        <location filename="../src/funds/RecordEntry.cpp" line="80"/>
        <source>  Funds   =</source>
        <translation>  Fonds   =</translation>
    </message>
    <message>
        <location filename="../src/funds/RecordEntry.cpp" line="84"/>
        <source>Records   =  </source>
        <translation>Datensätze =  </translation>
    </message>
    <message>
        <location filename="../src/funds/RecordEntry.cpp" line="104"/>
        <source> Name of Fund</source>
        <translation> Fondsname</translation>
    </message>
    <message>
        <location filename="../src/funds/RecordEntry.cpp" line="108"/>
        <source> B= Bought             S=Sold          D=Dividend Shares   C=Cash Dividend   F=Fee Cash    U=Unit/Share Fee</source>
        <translation> B= Kauf               S=Verkauf       D=Dividendenanteile C=Bardividende    F=Gebühr bar  U=Anteilsgebühr</translation>
    </message>
    <message>
        <location filename="../src/funds/RecordEntry.cpp" line="112"/>
        <location filename="../src/funds/RecordEntryKeys.cpp" line="269"/>
        <source> Transaction Type.</source>
        <translation> Transaktionsart.</translation>
    </message>
    <message>
        <location filename="../src/funds/RecordEntry.cpp" line="118"/>
        <source> Price of each Share.</source>
        <translation> Preis je Anteil.</translation>
    </message>
    <message>
        <location filename="../src/funds/RecordEntry.cpp" line="120"/>
        <source> Number of Shares.</source>
        <translation> Anzahl Anteile.</translation>
    </message>
    <message>
        <location filename="../src/funds/RecordEntry.cpp" line="122"/>
        <source> Total Commission or Fees.</source>
        <translation> Provision oder Gebühren.</translation>
    </message>
    <message>
        <location filename="../src/funds/RecordEntry.cpp" line="124"/>
        <source> Total of Cash Dividends.</source>
        <translation> Summe der Bardividenden.</translation>
    </message>
    <message>
        <location filename="../src/funds/RecordEntry.cpp" line="126"/>
        <source> Book Value.</source>
        <translation> Buchwert.</translation>
    </message>
    <message>
        <location filename="../src/funds/RecordEntry.cpp" line="132"/>
        <source> Record  Number</source>
        <translation> Datensatz Nr.</translation>
    </message>
    <message>
        <location filename="../src/funds/RecordEntry.cpp" line="141"/>
        <source>    Entry Help                             PgDn to End</source>
        <translation>    Eingabehilfe                           Bild ab: zum Ende</translation>
    </message>
    <message>
        <location filename="../src/funds/RecordEntry.cpp" line="147"/>
        <source>E&amp;xit to Menu</source>
        <translation>&amp;Zurück zum Menü</translation>
    </message>
    <message>
        <location filename="../src/funds/RecordEntry.cpp" line="148"/>
        <source>Add New &amp;Fund</source>
        <translation>Neuer &amp;Fonds</translation>
    </message>
    <message>
        <location filename="../src/funds/RecordEntry.cpp" line="151"/>
        <source>&amp;Delete Record</source>
        <translation>Datensatz &amp;löschen</translation>
    </message>
    <message>
        <location filename="../src/funds/RecordEntry.cpp" line="153"/>
        <source>&amp;Correct Record</source>
        <translation>Datensatz &amp;korrigieren</translation>
    </message>
    <message>
        <location filename="../src/funds/RecordEntry.cpp" line="194"/>
        <source> Transaction Date.</source>
        <translation> Transaktionsdatum.</translation>
    </message>
    <message>
        <location filename="../src/funds/RecordEntry.cpp" line="390"/>
        <source>Save Record before changing Fund.</source>
        <translation>Speichern Sie den Datensatz, bevor Sie den Fonds wechseln.</translation>
    </message>
    <message>
        <location filename="../src/funds/RecordEntry.cpp" line="390"/>
        <location filename="../src/funds/RecordEntry.cpp" line="543"/>
        <location filename="../src/funds/RecordEntry.cpp" line="592"/>
        <location filename="../src/funds/RecordEntry.cpp" line="600"/>
        <location filename="../src/funds/RecordEntry.cpp" line="625"/>
        <location filename="../src/funds/RecordEntryKeys.cpp" line="54"/>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <location filename="../src/funds/RecordEntry.cpp" line="452"/>
        <source>No Record selected. See Entry Help.</source>
        <translation>Kein Datensatz gewählt. Siehe Eingabehilfe.</translation>
    </message>
    <message>
        <location filename="../src/funds/RecordEntry.cpp" line="452"/>
        <location filename="../src/funds/RecordEntry.cpp" line="460"/>
        <source>Correct Record</source>
        <translation>Datensatz korrigieren</translation>
    </message>
    <message>
        <location filename="../src/funds/RecordEntry.cpp" line="454"/>
        <source>No Fund selected. See Entry Help.</source>
        <translation>Kein Fonds gewählt. Siehe Eingabehilfe.</translation>
    </message>
    <message>
        <location filename="../src/funds/RecordEntry.cpp" line="454"/>
        <source>Add Record</source>
        <translation>Datensatz hinzufügen</translation>
    </message>
    <message>
        <location filename="../src/funds/RecordEntry.cpp" line="460"/>
        <source>No Record to Correct.</source>
        <translation>Kein Datensatz zum Korrigieren.</translation>
    </message>
    <message>
        <location filename="../src/funds/RecordEntry.cpp" line="514"/>
        <source>Record not saved. Must have a date.</source>
        <translation>Datensatz nicht gespeichert. Ein Datum fehlt.</translation>
    </message>
    <message>
        <location filename="../src/funds/RecordEntry.cpp" line="514"/>
        <location filename="../src/funds/RecordEntry.cpp" line="519"/>
        <location filename="../src/funds/RecordEntry.cpp" line="529"/>
        <location filename="../src/funds/RecordEntry.cpp" line="554"/>
        <source>Entry Error</source>
        <translation>Eingabefehler</translation>
    </message>
    <message>
        <location filename="../src/funds/RecordEntry.cpp" line="516"/>
        <location filename="../src/funds/RecordEntryKeys.cpp" line="99"/>
        <source>Correct date format is </source>
        <translation>Richtiges Datumsformat: </translation>
    </message>
    <message>
        <location filename="../src/funds/RecordEntry.cpp" line="516"/>
        <location filename="../src/funds/RecordEntryKeys.cpp" line="99"/>
        <source>Invalid Date</source>
        <translation>Ungültiges Datum</translation>
    </message>
    <message>
        <location filename="../src/funds/RecordEntry.cpp" line="519"/>
        <location filename="../src/funds/RecordEntry.cpp" line="554"/>
        <location filename="../src/funds/RecordEntry.cpp" line="600"/>
        <source>Wrong entry, try again</source>
        <translation>Falsche Eingabe, bitte erneut versuchen</translation>
    </message>
    <message>
        <location filename="../src/funds/RecordEntry.cpp" line="523"/>
        <source>Record not Saved.</source>
        <translation>Datensatz nicht gespeichert.</translation>
    </message>
    <message>
        <location filename="../src/funds/RecordEntry.cpp" line="524"/>
        <source>Record not Corrected.</source>
        <translation>Datensatz nicht korrigiert.</translation>
    </message>
    <message>
        <location filename="../src/funds/RecordEntry.cpp" line="527"/>
        <source> Entries must be exactly
as shown in Entry Help. Select it,
then Pg/Dn to your transaction type.</source>
        <translation> Eingaben müssen genau
wie in der Eingabehilfe sein. Wählen Sie sie,
dann mit Bild ab zu Ihrer Transaktionsart.</translation>
    </message>
    <message>
        <location filename="../src/funds/RecordEntry.cpp" line="542"/>
        <source>Files are limited to 1000 records
You will have to start a new
File.</source>
        <translation>Dateien fassen höchstens 1000 Datensätze
Sie müssen eine neue
Datei beginnen.</translation>
    </message>
    <message>
        <location filename="../src/funds/RecordEntry.cpp" line="591"/>
        <source>Funds are limited to 30. 
You will have to start a new
 File.</source>
        <translation>Höchstens 30 Fonds. 
Sie müssen eine neue
 Datei beginnen.</translation>
    </message>
    <message>
        <location filename="../src/funds/RecordEntry.cpp" line="621"/>
        <location filename="../src/funds/RecordEntry.cpp" line="648"/>
        <source>No Record Selected. See Entry Help.</source>
        <translation>Kein Datensatz gewählt. Siehe Eingabehilfe.</translation>
    </message>
    <message>
        <location filename="../src/funds/RecordEntry.cpp" line="621"/>
        <location filename="../src/funds/RecordEntry.cpp" line="648"/>
        <source>Delete Record</source>
        <translation>Datensatz löschen</translation>
    </message>
    <message>
        <location filename="../src/funds/RecordEntry.cpp" line="625"/>
        <source>Are you sure you wish to delete the current record.</source>
        <translation>Möchten Sie den angezeigten Datensatz wirklich löschen?</translation>
    </message>
    <message>
        <location filename="../src/funds/RecordEntryHelp.cpp" line="17"/>
        <source>On start the record boxes are blank. With a file loaded, open the list beside  Name of Fund and click a company to see its records.</source>
        <translation>Zu Beginn sind die Felder leer. Ist eine Datei geladen, öffnen Sie die Liste neben  Fondsname und klicken Sie auf ein Unternehmen, um seine Datensätze zu sehen.</translation>
    </message>
    <message>
        <location filename="../src/funds/RecordEntryHelp.cpp" line="19"/>
        <source>You must use the Add New Fund, Add Record or Correct Record buttons to activate the record form for data entry  - all toolbar buttons will disappear and be replaced with Save Record button.</source>
        <translation>Mit den Schaltflächen Neuer Fonds, Datensatz hinzufügen oder Datensatz korrigieren öffnen Sie die Felder zur Eingabe  - alle Schaltflächen der Leiste verschwinden, an ihrer Stelle steht Datensatz speichern.</translation>
    </message>
    <message>
        <location filename="../src/funds/RecordEntryHelp.cpp" line="22"/>
        <source>When a transaction code is chosen only the input boxes required will be shown. It is important to choose the right code, because the program calculates with it. The six examples below cover all possible transactions; most people will use only 3 of them.</source>
        <translation>Ist ein Transaktionscode gewählt, werden nur die nötigen Eingabefelder gezeigt. Wählen Sie den richtigen Code, denn das Programm rechnet damit. Die sechs Beispiele unten decken alle möglichen Transaktionen ab; die meisten brauchen nur 3 davon.</translation>
    </message>
    <message>
        <location filename="../src/funds/RecordEntryHelp.cpp" line="25"/>
        <source>              To Create a New File.</source>
        <translation>              Eine neue Datei anlegen.</translation>
    </message>
    <message>
        <location filename="../src/funds/RecordEntryHelp.cpp" line="26"/>
        <source>With no file loaded, click Add New Fund, type in the name of the Fund or Company and click OK. Type in the transaction code, the date and the data in the boxes shown, then click Save Record. More Funds can be added at any time.</source>
        <translation>Ohne geladene Datei klicken Sie auf Neuer Fonds, geben den Namen des Fonds oder Unternehmens ein und klicken auf OK. Geben Sie den Transaktionscode, das Datum und die Daten in die gezeigten Felder ein und klicken Sie dann auf Datensatz speichern. Weitere Fonds können jederzeit hinzukommen.</translation>
    </message>
    <message>
        <location filename="../src/funds/RecordEntryHelp.cpp" line="29"/>
        <source>To add records to a company, select it in the list, click Add Record, enter the data and click Save Record. Save and name your file with Save Current File to Disk from the Fund Management Menu.</source>
        <translation>Um einem Unternehmen Datensätze hinzuzufügen, wählen Sie es in der Liste, klicken auf Datensatz hinzufügen, geben die Daten ein und klicken auf Datensatz speichern. Speichern und benennen Sie Ihre Datei mit Datei speichern im Menü der Fondsverwaltung.</translation>
    </message>
    <message>
        <location filename="../src/funds/RecordEntryHelp.cpp" line="37"/>
        <source> Shows data entry for shares Bought.</source>
        <translation> Eingabe für gekaufte Anteile.</translation>
    </message>
    <message>
        <location filename="../src/funds/RecordEntryHelp.cpp" line="38"/>
        <location filename="../src/funds/RecordEntryHelp.cpp" line="41"/>
        <source> 50.00 or 0</source>
        <translation> 50.00 oder 0</translation>
    </message>
    <message>
        <location filename="../src/funds/RecordEntryHelp.cpp" line="40"/>
        <source> Shows data entry for shares Sold. </source>
        <translation> Eingabe für verkaufte Anteile. </translation>
    </message>
    <message>
        <location filename="../src/funds/RecordEntryHelp.cpp" line="43"/>
        <source> Shows data entry for total Cash Dividends.</source>
        <translation> Eingabe für die Summe der Bardividenden.</translation>
    </message>
    <message>
        <location filename="../src/funds/RecordEntryHelp.cpp" line="45"/>
        <source> Shows data entry for shares received as</source>
        <translation> Eingabe für Anteile, die als Dividende</translation>
    </message>
    <message>
        <location filename="../src/funds/RecordEntryHelp.cpp" line="46"/>
        <source> Dividends. (Mainly used by Mutual Funds).</source>
        <translation> gutgeschrieben wurden. (Meist bei Investmentfonds).</translation>
    </message>
    <message>
        <location filename="../src/funds/RecordEntryHelp.cpp" line="48"/>
        <source> Shows data entry for a cash Fee charged</source>
        <translation> Eingabe für eine bar berechnete Gebühr,</translation>
    </message>
    <message>
        <location filename="../src/funds/RecordEntryHelp.cpp" line="48"/>
        <source> that was not part of a trade.</source>
        <translation> die nicht zu einem Handel gehörte.</translation>
    </message>
    <message>
        <location filename="../src/funds/RecordEntryHelp.cpp" line="50"/>
        <source> Shows data entry for Units/Shares sold to</source>
        <translation> Eingabe für Anteile, die zur Zahlung der</translation>
    </message>
    <message>
        <location filename="../src/funds/RecordEntryHelp.cpp" line="51"/>
        <source> pay Management Fee. (Mutual Funds).</source>
        <translation> Verwaltungsgebühr verkauft wurden. (Investmentfonds).</translation>
    </message>
    <message>
        <location filename="../src/funds/RecordEntryHelp.cpp" line="64"/>
        <source>Record: Clicking &lt;&lt; or &gt;&gt; buttons will scroll through the selected Fund and show its records and number.</source>
        <translation>Datensatz: Mit den Schaltflächen &lt;&lt; und &gt;&gt; blättern Sie durch den gewählten Fonds und sehen seine Datensätze und ihre Nummer.</translation>
    </message>
    <message>
        <location filename="../src/funds/RecordEntryHelp.cpp" line="66"/>
        <source>To correct a record, display it and click Correct Record. Only cells used by that transaction type code will be active. Make the changes and click Save Record. Name or Type Code cannot be changed. Click Delete Record to delete record shown.</source>
        <translation>Um einen Datensatz zu korrigieren, zeigen Sie ihn an und klicken auf Datensatz korrigieren. Nur die Felder seines Transaktionscodes sind aktiv. Ändern Sie sie und klicken Sie auf Datensatz speichern. Name und Code lassen sich nicht ändern. Datensatz löschen löscht den gezeigten Datensatz.</translation>
    </message>
    <message>
        <location filename="../src/funds/RecordEntryHelp.cpp" line="69"/>
        <source>To Delete a Fund Name all records in Fund must be deleted first. With no records left in Fund, Delete Record will delete the Fund Name from File.</source>
        <translation>Um einen Fonds zu löschen, müssen erst alle seine Datensätze gelöscht sein. Hat der Fonds keine Datensätze mehr, löscht Datensatz löschen den Fondsnamen aus der Datei.</translation>
    </message>
    <message>
        <location filename="../src/funds/RecordEntryHelp.cpp" line="71"/>
        <source>Book Value: A positive figure represents cash paid out by you, a negative figure cash received.</source>
        <translation>Buchwert: Ein positiver Betrag ist von Ihnen gezahltes Geld, ein negativer erhaltenes Geld.</translation>
    </message>
    <message>
        <location filename="../src/funds/RecordEntryHelp.cpp" line="73"/>
        <source>For greater detail read &apos;How to use the Program&apos;. Load the file DtaSampl.KZS and try out all the features.</source>
        <translation>Mehr dazu in &apos;How to use the Program&apos;. Laden Sie die Datei DtaSampl.KZS und probieren Sie alle Funktionen aus.</translation>
    </message>
    <message>
        <location filename="../src/funds/RecordEntryKeys.cpp" line="52"/>
        <source>Transaction Code, one letter, must be:
B=Bought, S=Sold, C=Cash Div, D=Div. Shares, 
F=Fee Cash or U=Unit Fee</source>
        <translation>Transaktionscode, ein Buchstabe, muss sein:
B=Kauf, S=Verkauf, C=Bardividende, D=Dividendenanteile, 
F=Gebühr bar oder U=Anteilsgebühr</translation>
    </message>
    <message>
        <location filename="../src/funds/RecordEntryKeys.cpp" line="260"/>
        <source> Transaction Type Code.</source>
        <translation> Transaktionscode.</translation>
    </message>
</context>
</TS>
