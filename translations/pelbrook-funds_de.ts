<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>CsvMapping</name>
    <message>
        <source>The dates of this file, such as %1, can be read day first or month first. How are they written?</source>
        <translation>Die Daten dieser Datei, etwa %1, lassen sich mit dem Tag oder mit dem Monat zuerst lesen. Wie sind sie geschrieben?</translation>
    </message>
    <message>
        <location filename="../src/funds/CsvImportDialog.cpp" line="24"/>
        <source>Import Records from CSV</source>
        <translation>Datensätze aus CSV importieren</translation>
    </message>
    <message>
        <location filename="../src/funds/CsvImportDialog.cpp" line="28"/>
        <source>Import Prices from CSV</source>
        <translation>Preise aus CSV importieren</translation>
    </message>
    <message>
        <location filename="../src/funds/CsvImportDialog.cpp" line="32"/>
        <source>Export Records as CSV</source>
        <translation>Datensätze als CSV exportieren</translation>
    </message>
    <message>
        <location filename="../src/funds/CsvImportDialog.cpp" line="39"/>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <location filename="../src/funds/CsvImportDialog.cpp" line="39"/>
        <source>Fund</source>
        <translation>Fonds</translation>
    </message>
    <message>
        <location filename="../src/funds/CsvImportDialog.cpp" line="40"/>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <location filename="../src/funds/CsvImportDialog.cpp" line="40"/>
        <source>Shares</source>
        <translation>Anteile</translation>
    </message>
    <message>
        <location filename="../src/funds/CsvImportDialog.cpp" line="41"/>
        <source>Price</source>
        <translation>Preis</translation>
    </message>
    <message>
        <location filename="../src/funds/CsvImportDialog.cpp" line="41"/>
        <source>Commission</source>
        <translation>Provision</translation>
    </message>
    <message>
        <location filename="../src/funds/CsvImportDialog.cpp" line="42"/>
        <source>Amount</source>
        <translation>Betrag</translation>
    </message>
    <message>
        <location filename="../src/funds/CsvImportDialog.cpp" line="140"/>
        <source>%1 is larger than %2 MB: too large for a list of records or prices.</source>
        <translation>%1 ist größer als %2 MB: zu groß für eine Liste von Datensätzen oder Preisen.</translation>
    </message>
    <message>
        <location filename="../src/funds/CsvImportDialog.cpp" line="147"/>
        <source>%1 cannot be read.</source>
        <translation>%1 kann nicht gelesen werden.</translation>
    </message>
    <message>
        <location filename="../src/funds/CsvImportDialog.cpp" line="155"/>
        <source>The table shows the first rows of the file as they are read with the choices above it. If the cells do not look right, choose the file&apos;s delimiter, quote, decimal mark or encoding; choose the header row that holds the column names (None when the first row already holds data). Rows above the header row are not read.

For each field choose the column that holds it; the heading of a column shows the field it is read as. Date, Fund and either Type or Shares are needed: without a Type column, shares above 0 are purchases and shares below 0 sales. Purchases, sales, dividend shares and unit fees read Price, Shares and Commission; a cash dividend reads Amount, and so does a fee without a Commission. Dates are read year first (1996-01-15) or in the date order chosen.

Transaction Words lists the words of the Type column that stand for each kind of record.

Preview shows the records the import adds, the funds it creates and every line it skips, with the reason, before anything in the book changes.</source>
        <translation>Die Tabelle zeigt die ersten Zeilen der Datei, wie sie mit den Einstellungen darüber gelesen werden. Sehen die Zellen nicht richtig aus, wählen Sie Trennzeichen, Anführungszeichen, Dezimalzeichen oder Kodierung der Datei; wählen Sie die Kopfzeile mit den Spaltennamen (Keine, wenn schon die erste Zeile Daten enthält). Zeilen über der Kopfzeile werden nicht gelesen.

Wählen Sie für jedes Feld die Spalte, die es enthält; die Überschrift einer Spalte zeigt das Feld, als das sie gelesen wird. Datum, Fonds und entweder Typ oder Anteile sind nötig: ohne Typ-Spalte sind Anteile über 0 Käufe und unter 0 Verkäufe. Käufe, Verkäufe, Dividendenanteile und Anteilsgebühren lesen Preis, Anteile und Provision; eine Bardividende liest Betrag, ebenso eine Gebühr ohne Provision. Daten werden mit dem Jahr zuerst (1996-01-15) oder in der gewählten Datumsfolge gelesen.

Transaktionswörter listet die Wörter der Typ-Spalte, die für jede Art von Datensatz stehen.

Vorschau zeigt die Datensätze, die der Import hinzufügt, die Fonds, die er anlegt, und jede Zeile, die er überspringt, mit dem Grund, bevor sich im Buch etwas ändert.</translation>
    </message>
    <message>
        <location filename="../src/funds/CsvImportDialog.cpp" line="172"/>
        <source>The table shows the first rows of the file as they are read with the choices above it. If the cells do not look right, choose the file&apos;s delimiter, quote, decimal mark or encoding, and the header row that holds the column names (None when the first row already holds data).

Choose the column of the fund names and the column of the prices. A name must be written as the fund is named in the book (letter case included; blanks do not matter): a name that matches no fund is listed in the preview, never taken for another fund.

Preview shows the price each fund gets before any price changes.</source>
        <translation>Die Tabelle zeigt die ersten Zeilen der Datei, wie sie mit den Einstellungen darüber gelesen werden. Sehen die Zellen nicht richtig aus, wählen Sie Trennzeichen, Anführungszeichen, Dezimalzeichen oder Kodierung der Datei und die Kopfzeile mit den Spaltennamen (Keine, wenn schon die erste Zeile Daten enthält).

Wählen Sie die Spalte der Fondsnamen und die Spalte der Preise. Ein Name muss so geschrieben sein, wie der Fonds im Buch heißt (einschließlich Groß- und Kleinschreibung; Leerzeichen zählen nicht): ein Name, der zu keinem Fonds passt, wird in der Vorschau gelistet und nie für einen anderen Fonds genommen.

Vorschau zeigt den Preis, den jeder Fonds erhält, bevor sich ein Preis ändert.</translation>
    </message>
    <message>
        <location filename="../src/funds/CsvImportDialog.cpp" line="193"/>
        <location filename="../src/funds/CsvImportDialog.cpp" line="239"/>
        <source>Transaction Words</source>
        <translation>Transaktionswörter</translation>
    </message>
    <message>
        <location filename="../src/funds/CsvImportDialog.cpp" line="198"/>
        <source>&amp;Bought:</source>
        <translation>&amp;Kauf:</translation>
    </message>
    <message>
        <location filename="../src/funds/CsvImportDialog.cpp" line="198"/>
        <source>&amp;Sold:</source>
        <translation>&amp;Verkauf:</translation>
    </message>
    <message>
        <location filename="../src/funds/CsvImportDialog.cpp" line="199"/>
        <source>&amp;Div. Shares:</source>
        <translation>&amp;Div.-Anteile:</translation>
    </message>
    <message>
        <location filename="../src/funds/CsvImportDialog.cpp" line="199"/>
        <source>Cash Di&amp;v.:</source>
        <translation>&amp;Bardividende:</translation>
    </message>
    <message>
        <location filename="../src/funds/CsvImportDialog.cpp" line="200"/>
        <source>&amp;Fee Cash:</source>
        <translation>&amp;Gebühr bar:</translation>
    </message>
    <message>
        <location filename="../src/funds/CsvImportDialog.cpp" line="200"/>
        <source>&amp;Unit Fee:</source>
        <translation>&amp;Anteilsgebühr:</translation>
    </message>
    <message>
        <location filename="../src/funds/CsvImportDialog.cpp" line="212"/>
        <source>The words of the Type column for each kind of record, separated by commas; letter case and a final full stop do not matter.</source>
        <translation>Die Wörter der Typ-Spalte für jede Art von Datensatz, durch Kommas getrennt; Groß- und Kleinschreibung und ein Punkt am Ende zählen nicht.</translation>
    </message>
    <message>
        <location filename="../src/funds/CsvImportDialog.cpp" line="217"/>
        <source>&amp;Reset</source>
        <translation>&amp;Zurücksetzen</translation>
    </message>
    <message>
        <location filename="../src/funds/CsvImportDialog.cpp" line="219"/>
        <location filename="../src/funds/CsvImportDialog.cpp" line="396"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location filename="../src/funds/CsvImportDialog.cpp" line="221"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location filename="../src/funds/CsvImportDialog.cpp" line="238"/>
        <source>&quot;%1&quot; is given for two kinds of record: a word may stand for one only.</source>
        <translation>„%1“ steht bei zwei Arten von Datensätzen: ein Wort kann nur für eine stehen.</translation>
    </message>
    <message>
        <location filename="../src/funds/CsvImportDialog.cpp" line="257"/>
        <source> - Preview</source>
        <translation> - Vorschau</translation>
    </message>
    <message>
        <location filename="../src/funds/CsvImportDialog.cpp" line="262"/>
        <source>Nothing has changed yet. Import adds what is listed below; Back returns to the choices.</source>
        <translation>Noch hat sich nichts geändert. Importieren fügt hinzu, was unten steht; Zurück kehrt zu den Einstellungen zurück.</translation>
    </message>
    <message>
        <location filename="../src/funds/CsvImportDialog.cpp" line="264"/>
        <source>Nothing can be imported from this file with these choices. Back returns to them.</source>
        <translation>Mit diesen Einstellungen lässt sich aus dieser Datei nichts importieren. Zurück kehrt zu ihnen zurück.</translation>
    </message>
    <message>
        <location filename="../src/funds/CsvImportDialog.cpp" line="269"/>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <location filename="../src/funds/CsvImportDialog.cpp" line="275"/>
        <source>&amp;Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <location filename="../src/funds/CsvImportDialog.cpp" line="277"/>
        <location filename="../src/funds/CsvImportDialog.cpp" line="398"/>
        <source>H&amp;elp</source>
        <translation>H&amp;ilfe</translation>
    </message>
    <message>
        <location filename="../src/funds/CsvImportDialog.cpp" line="279"/>
        <source>&amp;Import</source>
        <translation>Im&amp;portieren</translation>
    </message>
    <message>
        <location filename="../src/funds/CsvImportDialog.cpp" line="287"/>
        <source>Nothing has changed yet. The list shows what Import does: the records it adds to each fund, the funds it creates, and every line of the file it skips, with the line&apos;s number and the reason.

Import adds them. The book is then marked changed, and it is written to its file only when you save it.

Back returns to the choices, to correct a column, the date order or a word.</source>
        <translation>Noch hat sich nichts geändert. Die Liste zeigt, was Importieren tut: die Datensätze, die es jedem Fonds hinzufügt, die Fonds, die es anlegt, und jede Zeile der Datei, die es überspringt, mit der Zeilennummer und dem Grund.

Importieren fügt sie hinzu. Das Buch gilt dann als geändert und wird erst in seine Datei geschrieben, wenn Sie es speichern.

Zurück kehrt zu den Einstellungen zurück, um eine Spalte, die Datumsfolge oder ein Wort zu korrigieren.</translation>
    </message>
    <message>
        <location filename="../src/funds/CsvImportDialog.cpp" line="293"/>
        <location filename="../src/funds/CsvImportDialog.cpp" line="553"/>
        <location filename="../src/funds/CsvImportDialog.cpp" line="666"/>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <location filename="../src/funds/CsvImportDialog.cpp" line="337"/>
        <source>Comma</source>
        <translation>Komma</translation>
    </message>
    <message>
        <location filename="../src/funds/CsvImportDialog.cpp" line="337"/>
        <source>Semicolon</source>
        <translation>Semikolon</translation>
    </message>
    <message>
        <location filename="../src/funds/CsvImportDialog.cpp" line="337"/>
        <source>Tab</source>
        <translation>Tabulator</translation>
    </message>
    <message>
        <location filename="../src/funds/CsvImportDialog.cpp" line="338"/>
        <source>De&amp;limiter:</source>
        <translation>&amp;Trennzeichen:</translation>
    </message>
    <message>
        <location filename="../src/funds/CsvImportDialog.cpp" line="341"/>
        <source>Point (1,234.50)</source>
        <translation>Punkt (1,234.50)</translation>
    </message>
    <message>
        <location filename="../src/funds/CsvImportDialog.cpp" line="341"/>
        <source>Comma (1.234,50)</source>
        <translation>Komma (1.234,50)</translation>
    </message>
    <message>
        <location filename="../src/funds/CsvImportDialog.cpp" line="342"/>
        <source>Decimal &amp;mark:</source>
        <translation>De&amp;zimalzeichen:</translation>
    </message>
    <message>
        <location filename="../src/funds/CsvImportDialog.cpp" line="348"/>
        <source>E&amp;ncoding:</source>
        <translation>&amp;Kodierung:</translation>
    </message>
    <message>
        <location filename="../src/funds/CsvImportDialog.cpp" line="352"/>
        <source>Double (&quot;)</source>
        <translation>Doppelt (&quot;)</translation>
    </message>
    <message>
        <location filename="../src/funds/CsvImportDialog.cpp" line="352"/>
        <source>Single (&apos;)</source>
        <translation>Einfach (&apos;)</translation>
    </message>
    <message>
        <location filename="../src/funds/CsvImportDialog.cpp" line="353"/>
        <source>&amp;Quote:</source>
        <translation>&amp;Anführung:</translation>
    </message>
    <message>
        <location filename="../src/funds/CsvImportDialog.cpp" line="356"/>
        <source>Year-Month-Day</source>
        <translation>Jahr-Monat-Tag</translation>
    </message>
    <message>
        <location filename="../src/funds/CsvImportDialog.cpp" line="356"/>
        <source>Day/Month/Year</source>
        <translation>Tag/Monat/Jahr</translation>
    </message>
    <message>
        <location filename="../src/funds/CsvImportDialog.cpp" line="356"/>
        <source>Month/Day/Year</source>
        <translation>Monat/Tag/Jahr</translation>
    </message>
    <message>
        <location filename="../src/funds/CsvImportDialog.cpp" line="357"/>
        <source>Date o&amp;rder:</source>
        <translation>Datumsfol&amp;ge:</translation>
    </message>
    <message>
        <location filename="../src/funds/CsvImportDialog.cpp" line="360"/>
        <source>&amp;Header row:</source>
        <translation>Kopfzei&amp;le:</translation>
    </message>
    <message>
        <location filename="../src/funds/CsvImportDialog.cpp" line="369"/>
        <source>The file&apos;s first rows</source>
        <translation>Die ersten Zeilen der Datei</translation>
    </message>
    <message>
        <location filename="../src/funds/CsvImportDialog.cpp" line="372"/>
        <source>&amp;Date:</source>
        <translation>&amp;Datum:</translation>
    </message>
    <message>
        <location filename="../src/funds/CsvImportDialog.cpp" line="372"/>
        <source>&amp;Fund:</source>
        <translation>&amp;Fonds:</translation>
    </message>
    <message>
        <location filename="../src/funds/CsvImportDialog.cpp" line="373"/>
        <source>T&amp;ype:</source>
        <translation>Ty&amp;p:</translation>
    </message>
    <message>
        <location filename="../src/funds/CsvImportDialog.cpp" line="373"/>
        <source>&amp;Shares:</source>
        <translation>A&amp;nteile:</translation>
    </message>
    <message>
        <location filename="../src/funds/CsvImportDialog.cpp" line="374"/>
        <source>&amp;Price:</source>
        <translation>P&amp;reis:</translation>
    </message>
    <message>
        <location filename="../src/funds/CsvImportDialog.cpp" line="374"/>
        <source>&amp;Commission:</source>
        <translation>Pro&amp;vision:</translation>
    </message>
    <message>
        <location filename="../src/funds/CsvImportDialog.cpp" line="375"/>
        <source>&amp;Amount:</source>
        <translation>&amp;Betrag:</translation>
    </message>
    <message>
        <location filename="../src/funds/CsvImportDialog.cpp" line="381"/>
        <source>%1 column</source>
        <translation>Spalte %1</translation>
    </message>
    <message>
        <location filename="../src/funds/CsvImportDialog.cpp" line="385"/>
        <source>Delimiter</source>
        <translation>Trennzeichen</translation>
    </message>
    <message>
        <location filename="../src/funds/CsvImportDialog.cpp" line="386"/>
        <source>Decimal mark</source>
        <translation>Dezimalzeichen</translation>
    </message>
    <message>
        <location filename="../src/funds/CsvImportDialog.cpp" line="387"/>
        <source>Encoding</source>
        <translation>Kodierung</translation>
    </message>
    <message>
        <location filename="../src/funds/CsvImportDialog.cpp" line="388"/>
        <source>Quote</source>
        <translation>Anführungszeichen</translation>
    </message>
    <message>
        <location filename="../src/funds/CsvImportDialog.cpp" line="389"/>
        <source>Date order</source>
        <translation>Datumsfolge</translation>
    </message>
    <message>
        <location filename="../src/funds/CsvImportDialog.cpp" line="390"/>
        <source>Header row</source>
        <translation>Kopfzeile</translation>
    </message>
    <message>
        <location filename="../src/funds/CsvImportDialog.cpp" line="400"/>
        <source>Pre&amp;view...</source>
        <translation>Vorscha&amp;u...</translation>
    </message>
    <message>
        <location filename="../src/funds/CsvImportDialog.cpp" line="404"/>
        <source>Transaction &amp;Words...</source>
        <translation>Transaktions&amp;wörter...</translation>
    </message>
    <message>
        <location filename="../src/funds/CsvImportDialog.cpp" line="436"/>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <location filename="../src/funds/CsvImportDialog.cpp" line="438"/>
        <source>Line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <location filename="../src/funds/CsvImportDialog.cpp" line="442"/>
        <source>(none)</source>
        <translation>(keine)</translation>
    </message>
    <message>
        <location filename="../src/funds/CsvImportDialog.cpp" line="454"/>
        <source>row</source>
        <translation>Zeile</translation>
    </message>
    <message>
        <location filename="../src/funds/CsvImportDialog.cpp" line="454"/>
        <source>rows</source>
        <translation>Zeilen</translation>
    </message>
    <message>
        <location filename="../src/funds/CsvImportDialog.cpp" line="456"/>
        <source> (only the first %1 are read)</source>
        <translation> (nur die ersten %1 werden gelesen)</translation>
    </message>
    <message>
        <location filename="../src/funds/CsvImportDialog.cpp" line="468"/>
        <source>Line</source>
        <translation>Zeile</translation>
    </message>
    <message>
        <location filename="../src/funds/CsvImportDialog.cpp" line="494"/>
        <source>Choose the column of each field: Date, Fund and Type (or Shares) are needed. </source>
        <translation>Wählen Sie die Spalte jedes Feldes: Datum, Fonds und Typ (oder Anteile) sind nötig. </translation>
    </message>
    <message>
        <location filename="../src/funds/CsvImportDialog.cpp" line="496"/>
        <source>The dates read both day first and month first: check the date order. </source>
        <translation>Die Daten lesen sich mit Tag wie mit Monat zuerst: prüfen Sie die Datumsfolge. </translation>
    </message>
    <message>
        <location filename="../src/funds/CsvImportDialog.cpp" line="497"/>
        <source>Nothing changes in the book until Import in the preview.</source>
        <translation>Im Buch ändert sich nichts bis Importieren in der Vorschau.</translation>
    </message>
    <message>
        <location filename="../src/funds/CsvImportDialog.cpp" line="499"/>
        <source>Choose the column of the fund names and of the prices. Names are matched to the funds of the book as written; nothing changes until Import in the preview.</source>
        <translation>Wählen Sie die Spalte der Fondsnamen und die der Preise. Namen werden den Fonds des Buches so zugeordnet, wie sie geschrieben sind; nichts ändert sich bis Importieren in der Vorschau.</translation>
    </message>
    <message>
        <location filename="../src/funds/CsvImportDialog.cpp" line="562"/>
        <source>Choose the columns of the date, the fund and the type of record (or the shares) first.</source>
        <translation>Wählen Sie zuerst die Spalten für das Datum, den Fonds und die Art des Datensatzes (oder die Anteile).</translation>
    </message>
    <message>
        <location filename="../src/funds/CsvImportDialog.cpp" line="577"/>
        <source>Choose the columns of the fund names and of the prices first.</source>
        <translation>Wählen Sie zuerst die Spalten der Fondsnamen und der Preise.</translation>
    </message>
    <message>
        <location filename="../src/funds/CsvImportDialog.cpp" line="591"/>
        <source>&amp;Day/Month/Year</source>
        <translation>&amp;Tag/Monat/Jahr</translation>
    </message>
    <message>
        <location filename="../src/funds/CsvImportDialog.cpp" line="591"/>
        <source>&amp;Month/Day/Year</source>
        <translation>&amp;Monat/Tag/Jahr</translation>
    </message>
    <message>
        <location filename="../src/funds/CsvImportDialog.cpp" line="604"/>
        <source>%1 holds no lines to import.</source>
        <translation>%1 enthält keine Zeilen zum Importieren.</translation>
    </message>
    <message>
        <location filename="../src/funds/CsvImportDialog.cpp" line="636"/>
        <source>Nothing has been imported.</source>
        <translation>Es wurde nichts importiert.</translation>
    </message>
    <message>
        <location filename="../src/funds/CsvImportDialog.cpp" line="641"/>
        <source> The book is marked changed: it is written to its file when you save it.</source>
        <translation> Das Buch gilt als geändert: es wird in seine Datei geschrieben, wenn Sie es speichern.</translation>
    </message>
    <message>
        <location filename="../src/funds/CsvImportDialog.cpp" line="666"/>
        <source>No Records to Save</source>
        <translation>Keine Datensätze zum Speichern</translation>
    </message>
    <message>
        <location filename="../src/funds/CsvImportDialog.cpp" line="678"/>
        <source>%1 is the fund book&apos;s own file: the records are not written over it. Choose another name.</source>
        <translation>%1 ist die Datei des Fondsbuchs selbst: die Datensätze werden nicht darüber geschrieben. Wählen Sie einen anderen Namen.</translation>
    </message>
    <message>
        <location filename="../src/funds/CsvImportDialog.cpp" line="681"/>
        <location filename="../src/funds/CsvImportDialog.cpp" line="688"/>
        <source>Saving Error</source>
        <translation>Fehler beim Speichern</translation>
    </message>
    <message>
        <location filename="../src/funds/CsvImportDialog.cpp" line="687"/>
        <source>%1 cannot be made there.</source>
        <translation>%1 kann dort nicht angelegt werden.</translation>
    </message>
    <message>
        <location filename="../src/funds/CsvImportDialog.cpp" line="693"/>
        <source>%1 %2 written to %3.</source>
        <translation>%1 %2 in %3 geschrieben.</translation>
    </message>
    <message>
        <location filename="../src/funds/CsvImportDialog.cpp" line="695"/>
        <location filename="../src/funds/RecordImport.cpp" line="827"/>
        <location filename="../src/funds/RecordImport.cpp" line="901"/>
        <source>record</source>
        <translation>Datensatz</translation>
    </message>
    <message>
        <location filename="../src/funds/CsvImportDialog.cpp" line="695"/>
        <location filename="../src/funds/RecordImport.cpp" line="828"/>
        <location filename="../src/funds/RecordImport.cpp" line="902"/>
        <source>records</source>
        <translation>Datensätze</translation>
    </message>
    <message>
        <location filename="../src/funds/RecordImport.cpp" line="348"/>
        <source>Column %1</source>
        <translation>Spalte %1</translation>
    </message>
    <message>
        <location filename="../src/funds/RecordImport.cpp" line="486"/>
        <source>a purchase needs a price and shares above 0</source>
        <translation>ein Kauf braucht Preis und Anteile über 0</translation>
    </message>
    <message>
        <location filename="../src/funds/RecordImport.cpp" line="488"/>
        <source>a sale needs a price and shares above 0</source>
        <translation>ein Verkauf braucht Preis und Anteile über 0</translation>
    </message>
    <message>
        <location filename="../src/funds/RecordImport.cpp" line="490"/>
        <source>dividend shares need a price and shares above 0</source>
        <translation>Dividendenanteile brauchen Preis und Anteile über 0</translation>
    </message>
    <message>
        <location filename="../src/funds/RecordImport.cpp" line="492"/>
        <source>a cash dividend needs an amount above 0</source>
        <translation>eine Bardividende braucht einen Betrag über 0</translation>
    </message>
    <message>
        <location filename="../src/funds/RecordImport.cpp" line="494"/>
        <source>a fee needs an amount above 0</source>
        <translation>eine Gebühr braucht einen Betrag über 0</translation>
    </message>
    <message>
        <location filename="../src/funds/RecordImport.cpp" line="496"/>
        <source>a unit fee needs a price and shares above 0</source>
        <translation>eine Anteilsgebühr braucht Preis und Anteile über 0</translation>
    </message>
    <message>
        <location filename="../src/funds/RecordImport.cpp" line="500"/>
        <source>the record rules refuse it</source>
        <translation>die Regeln für Datensätze lassen ihn nicht zu</translation>
    </message>
    <message>
        <location filename="../src/funds/RecordImport.cpp" line="561"/>
        <source>unreadable number %1 in %2</source>
        <translation>unlesbare Zahl %1 in %2</translation>
    </message>
    <message>
        <location filename="../src/funds/RecordImport.cpp" line="582"/>
        <source>no date</source>
        <translation>kein Datum</translation>
    </message>
    <message>
        <location filename="../src/funds/RecordImport.cpp" line="587"/>
        <source>unreadable date %1</source>
        <translation>unlesbares Datum %1</translation>
    </message>
    <message>
        <location filename="../src/funds/RecordImport.cpp" line="592"/>
        <location filename="../src/funds/RecordImport.cpp" line="927"/>
        <source>no fund name</source>
        <translation>kein Fondsname</translation>
    </message>
    <message>
        <location filename="../src/funds/RecordImport.cpp" line="599"/>
        <source>no transaction type</source>
        <translation>keine Transaktionsart</translation>
    </message>
    <message>
        <location filename="../src/funds/RecordImport.cpp" line="604"/>
        <location filename="../src/funds/RecordImport.cpp" line="615"/>
        <source>unknown transaction type %1</source>
        <translation>unbekannte Transaktionsart %1</translation>
    </message>
    <message>
        <location filename="../src/funds/RecordImport.cpp" line="648"/>
        <location filename="../src/funds/RecordImport.cpp" line="763"/>
        <source>amounts too large for a record</source>
        <translation>Beträge zu groß für einen Datensatz</translation>
    </message>
    <message>
        <location filename="../src/funds/RecordImport.cpp" line="718"/>
        <source>the same record is already in the book</source>
        <translation>derselbe Datensatz ist schon im Buch</translation>
    </message>
    <message>
        <location filename="../src/funds/RecordImport.cpp" line="751"/>
        <source>only %1 are held</source>
        <translation>nur %1 sind im Bestand</translation>
    </message>
    <message>
        <location filename="../src/funds/RecordImport.cpp" line="752"/>
        <source>no shares are held</source>
        <translation>keine Anteile sind im Bestand</translation>
    </message>
    <message>
        <location filename="../src/funds/RecordImport.cpp" line="754"/>
        <source>sells %1 shares, but %2 on that date</source>
        <translation>verkauft %1 Anteile, aber an dem Tag %2</translation>
    </message>
    <message>
        <location filename="../src/funds/RecordImport.cpp" line="790"/>
        <source>Funds are limited to %1: the book has %2 and the file would add %3 more (%4).</source>
        <translation>Höchstens %1 Fonds: das Buch hat %2, und die Datei brächte %3 weitere (%4).</translation>
    </message>
    <message>
        <location filename="../src/funds/RecordImport.cpp" line="797"/>
        <source>Files are limited to %1 records: the book has %2 and the file would add %3 more (%4).</source>
        <translation>Dateien fassen höchstens %1 Datensätze: das Buch hat %2, und die Datei brächte %3 weitere (%4).</translation>
    </message>
    <message>
        <location filename="../src/funds/RecordImport.cpp" line="806"/>
        <source>
Nothing has been imported.</source>
        <translation>
Es wurde nichts importiert.</translation>
    </message>
    <message>
        <location filename="../src/funds/RecordImport.cpp" line="816"/>
        <source>No line of the file gives a record to add.</source>
        <translation>Keine Zeile der Datei ergibt einen Datensatz zum Hinzufügen.</translation>
    </message>
    <message>
        <location filename="../src/funds/RecordImport.cpp" line="818"/>
        <source>Records to add: %1</source>
        <translation>Hinzuzufügende Datensätze: %1</translation>
    </message>
    <message>
        <location filename="../src/funds/RecordImport.cpp" line="819"/>
        <source>The book after the import: %1 funds, %2 records</source>
        <translation>Das Buch nach dem Import: %1 Fonds, %2 Datensätze</translation>
    </message>
    <message>
        <location filename="../src/funds/RecordImport.cpp" line="822"/>
        <source>Records per fund:</source>
        <translation>Datensätze je Fonds:</translation>
    </message>
    <message>
        <location filename="../src/funds/RecordImport.cpp" line="829"/>
        <source> (new fund)</source>
        <translation> (neuer Fonds)</translation>
    </message>
    <message>
        <location filename="../src/funds/RecordImport.cpp" line="832"/>
        <source>Funds to create: none</source>
        <translation>Anzulegende Fonds: keine</translation>
    </message>
    <message>
        <location filename="../src/funds/RecordImport.cpp" line="834"/>
        <source>Funds to create: %1</source>
        <translation>Anzulegende Fonds: %1</translation>
    </message>
    <message>
        <location filename="../src/funds/RecordImport.cpp" line="841"/>
        <location filename="../src/funds/RecordImport.cpp" line="994"/>
        <source>Lines skipped: none</source>
        <translation>Übersprungene Zeilen: keine</translation>
    </message>
    <message>
        <location filename="../src/funds/RecordImport.cpp" line="843"/>
        <location filename="../src/funds/RecordImport.cpp" line="996"/>
        <source>Lines skipped: %1</source>
        <translation>Übersprungene Zeilen: %1</translation>
    </message>
    <message>
        <location filename="../src/funds/RecordImport.cpp" line="845"/>
        <location filename="../src/funds/RecordImport.cpp" line="990"/>
        <location filename="../src/funds/RecordImport.cpp" line="998"/>
        <source>   Line %1: %2</source>
        <translation>   Zeile %1: %2</translation>
    </message>
    <message>
        <location filename="../src/funds/RecordImport.cpp" line="849"/>
        <source>Only the first %1 rows of the file were read.</source>
        <translation>Nur die ersten %1 Zeilen der Datei wurden gelesen.</translation>
    </message>
    <message>
        <location filename="../src/funds/RecordImport.cpp" line="899"/>
        <source>Added %1 %2 to %3 %4 (%5 new).</source>
        <translation>%1 %2 zu %3 %4 hinzugefügt (%5 neu).</translation>
    </message>
    <message>
        <location filename="../src/funds/RecordImport.cpp" line="904"/>
        <source>fund</source>
        <translation>Fonds</translation>
    </message>
    <message>
        <location filename="../src/funds/RecordImport.cpp" line="905"/>
        <source>funds</source>
        <translation>Fonds</translation>
    </message>
    <message>
        <location filename="../src/funds/RecordImport.cpp" line="933"/>
        <source>no price</source>
        <translation>kein Preis</translation>
    </message>
    <message>
        <location filename="../src/funds/RecordImport.cpp" line="941"/>
        <source>a price must be above 0</source>
        <translation>ein Preis muss über 0 liegen</translation>
    </message>
    <message>
        <location filename="../src/funds/RecordImport.cpp" line="977"/>
        <source>No line of the file gives the price of a fund in the book.</source>
        <translation>Keine Zeile der Datei nennt den Preis eines Fonds im Buch.</translation>
    </message>
    <message>
        <location filename="../src/funds/RecordImport.cpp" line="980"/>
        <source>Prices to set: %1</source>
        <translation>Zu setzende Preise: %1</translation>
    </message>
    <message>
        <location filename="../src/funds/RecordImport.cpp" line="986"/>
        <source>Names that match no fund: none</source>
        <translation>Namen ohne passenden Fonds: keine</translation>
    </message>
    <message>
        <location filename="../src/funds/RecordImport.cpp" line="988"/>
        <source>Names that match no fund: %1</source>
        <translation>Namen ohne passenden Fonds: %1</translation>
    </message>
    <message>
        <location filename="../src/funds/RecordImport.cpp" line="1002"/>
        <source>Funds the file gives no price for: %1</source>
        <translation>Fonds, für die die Datei keinen Preis nennt: %1</translation>
    </message>
</context>
<context>
    <name>CurrValue</name>
    <message>
        <source>Select Current Price cell by clicking on it or by using arrow keys to move around. Selected cell will have dotted lines around it.

Cell will only accept input from number and comma or decimal keys. Delete entries with Backspace key.

For DtaSampl enter 20,00 for all Current Price inputs. </source>
        <translation>Wählen Sie eine Zelle für den aktuellen Preis per Klick oder mit den Pfeiltasten. Die gewählte Zelle ist gepunktet umrandet.

Die Zelle nimmt nur Ziffern und das Komma oder das Dezimalzeichen an. Eingaben löschen Sie mit der Rücktaste.

Für DtaSampl geben Sie bei allen aktuellen Preisen 20,00 ein. </translation>
    </message>
    <message>
        <location filename="../src/funds/CurrValue.cpp" line="24"/>
        <source>Current Prices</source>
        <translation>Aktuelle Preise</translation>
    </message>
    <message>
        <location filename="../src/funds/CurrValue.cpp" line="33"/>
        <source>Enter the current price per share for each Fund</source>
        <translation>Geben Sie für jeden Fonds den aktuellen Preis je Anteil ein</translation>
    </message>
    <message>
        <location filename="../src/funds/CurrValue.cpp" line="38"/>
        <source>Import &amp;Prices
from CSV...</source>
        <translation>&amp;Preise aus
CSV importieren...</translation>
    </message>
    <message>
        <location filename="../src/funds/CurrValue.cpp" line="44"/>
        <source>E&amp;xit to Menu</source>
        <translation>&amp;Zurück zum Menü</translation>
    </message>
    <message>
        <location filename="../src/funds/CurrValue.cpp" line="45"/>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <location filename="../src/funds/CurrValue.cpp" line="46"/>
        <source>&amp;Calculate</source>
        <translation>&amp;Berechnen</translation>
    </message>
    <message>
        <location filename="../src/funds/CurrValue.cpp" line="65"/>
        <source>            Name of Fund/Company</source>
        <translation>            Name von Fonds/Firma</translation>
    </message>
    <message>
        <location filename="../src/funds/CurrValue.cpp" line="66"/>
        <source>  Current Price</source>
        <translation>  Aktueller Preis</translation>
    </message>
    <message>
        <location filename="../src/funds/CurrValue.cpp" line="130"/>
        <location filename="../src/funds/CurrValue.cpp" line="166"/>
        <location filename="../src/funds/CurrValue.cpp" line="198"/>
        <location filename="../src/funds/CurrValue.cpp" line="219"/>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <location filename="../src/funds/CurrValue.cpp" line="193"/>
        <source>Select Current Price cell by clicking on it or by using arrow keys to move around. Selected cell will have dotted lines around it.

Cell will only accept input from number and period or decimal keys. Delete entries with Backspace key.

For DtaSampl enter 20.00 for all Current Price inputs. </source>
        <translation>Wählen Sie eine Zelle für den aktuellen Preis per Klick oder mit den Pfeiltasten. Die gewählte Zelle ist gepunktet umrandet.

Die Zelle nimmt nur Ziffern und den Punkt oder das Dezimalzeichen an. Eingaben löschen Sie mit der Rücktaste.

Für DtaSampl geben Sie bei allen aktuellen Preisen 20.00 ein. </translation>
    </message>
    <message>
        <location filename="../src/funds/CurrValue.cpp" line="219"/>
        <source>Wrong entry, try again</source>
        <translation>Falsche Eingabe, bitte erneut versuchen</translation>
    </message>
</context>
<context>
    <name>DispNet</name>
    <message>
        <source> Column two accepts only figures, and the comma as the decimal separator.</source>
        <translation> Spalte zwei nimmt nur Ziffern an, und das Komma als Dezimaltrennzeichen.</translation>
    </message>
    <message>
        <location filename="../src/networth/DispNet.cpp" line="48"/>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <location filename="../src/networth/DispNet.cpp" line="53"/>
        <source>Close &amp;Help</source>
        <translation>&amp;Hilfe schließen</translation>
    </message>
    <message>
        <location filename="../src/networth/DispNet.cpp" line="67"/>
        <location filename="../src/networth/DispNet.cpp" line="623"/>
        <source>Net Worth Statement</source>
        <translation>Vermögensaufstellung</translation>
    </message>
    <message>
        <location filename="../src/networth/DispNet.cpp" line="88"/>
        <source>&amp;Insert blank line</source>
        <translation>Leerzeile &amp;einfügen</translation>
    </message>
    <message>
        <location filename="../src/networth/DispNet.cpp" line="91"/>
        <source>Insert &amp;blank line</source>
        <translation>Leer&amp;zeile einfügen</translation>
    </message>
    <message>
        <location filename="../src/networth/DispNet.cpp" line="96"/>
        <source> Net Worth  =</source>
        <translation> Vermögen  =</translation>
    </message>
    <message>
        <location filename="../src/networth/DispNet.cpp" line="103"/>
        <source>Changes made, Calculate</source>
        <translation>Geändert, bitte berechnen</translation>
    </message>
    <message>
        <location filename="../src/networth/DispNet.cpp" line="116"/>
        <source>E&amp;xit to Menu</source>
        <translation>Zurück zum &amp;Menü</translation>
    </message>
    <message>
        <location filename="../src/networth/DispNet.cpp" line="117"/>
        <source>To &amp;Printer</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <location filename="../src/networth/DispNet.cpp" line="119"/>
        <source>&amp;Open File</source>
        <translation>Datei ö&amp;ffnen</translation>
    </message>
    <message>
        <location filename="../src/networth/DispNet.cpp" line="120"/>
        <source>&amp;Save File</source>
        <translation>Datei &amp;speichern</translation>
    </message>
    <message>
        <location filename="../src/networth/DispNet.cpp" line="121"/>
        <source>&amp;Calculate</source>
        <translation>&amp;Berechnen</translation>
    </message>
    <message>
        <location filename="../src/networth/DispNet.cpp" line="124"/>
        <source>Open R&amp;ecent File</source>
        <translation>&amp;Letzte Datei öffnen</translation>
    </message>
    <message>
        <location filename="../src/networth/DispNet.cpp" line="127"/>
        <source>Restore an Earlier &amp;Version</source>
        <translation>Frühere &amp;Version wiederherstellen</translation>
    </message>
    <message>
        <location filename="../src/networth/DispNet.cpp" line="202"/>
        <source>Wrong entry, try again</source>
        <translation>Falsche Eingabe, bitte erneut versuchen</translation>
    </message>
    <message>
        <location filename="../src/networth/DispNet.cpp" line="202"/>
        <location filename="../src/networth/DispNet.cpp" line="282"/>
        <location filename="../src/networth/DispNet.cpp" line="523"/>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <location filename="../src/networth/DispNet.cpp" line="282"/>
        <source>30 Row limit.</source>
        <translation>Höchstens 30 Zeilen.</translation>
    </message>
    <message>
        <location filename="../src/networth/DispNet.cpp" line="429"/>
        <source> file in memory will be erased. Do you want to go back and save it to Disk?.</source>
        <translation> im Speicher wird gelöscht. Möchten Sie zurückgehen und die Datei speichern?</translation>
    </message>
    <message>
        <location filename="../src/networth/DispNet.cpp" line="468"/>
        <source>File not found or wrong format. Check Filename and/or Directory.</source>
        <translation>Datei nicht gefunden oder falsches Format. Prüfen Sie Dateiname und/oder Ordner.</translation>
    </message>
    <message>
        <location filename="../src/networth/DispNet.cpp" line="469"/>
        <source>Loading Error</source>
        <translation>Fehler beim Laden</translation>
    </message>
    <message>
        <location filename="../src/networth/DispNet.cpp" line="523"/>
        <source>No Records to Save</source>
        <translation>Keine Daten zum Speichern</translation>
    </message>
    <message>
        <location filename="../src/networth/DispNet.cpp" line="584"/>
        <source> Bad Filename. Must be in the form MYFILE.KZW</source>
        <translation> Ungültiger Dateiname. Er muss die Form MYFILE.KZW haben</translation>
    </message>
    <message>
        <location filename="../src/networth/DispNet.cpp" line="585"/>
        <location filename="../src/networth/DispNet.cpp" line="587"/>
        <source>Saving Error</source>
        <translation>Fehler beim Speichern</translation>
    </message>
    <message>
        <location filename="../src/networth/DispNet.cpp" line="621"/>
        <source> Enter Printout Header</source>
        <translation> Überschrift des Ausdrucks</translation>
    </message>
    <message>
        <location filename="../src/networth/NetWorth.cpp" line="173"/>
        <source> Assets</source>
        <translation> Aktiva</translation>
    </message>
    <message>
        <location filename="../src/networth/NetWorth.cpp" line="174"/>
        <source> Liabilities</source>
        <translation> Passiva</translation>
    </message>
    <message>
        <location filename="../src/networth/NetWorth.cpp" line="193"/>
        <source>Total Assets</source>
        <translation>Summe Aktiva</translation>
    </message>
    <message>
        <location filename="../src/networth/NetWorth.cpp" line="194"/>
        <source>Total Liabilities</source>
        <translation>Summe Passiva</translation>
    </message>
    <message>
        <location filename="../src/networth/NetWorth.cpp" line="307"/>
        <source> Open a statement file from disk, or start a new one. There is a sample statement in the package called NetSampl.KZW: open it and try out all the features.</source>
        <translation> Öffnen Sie eine Aufstellung von der Festplatte oder beginnen Sie eine neue. Dem Programm liegt die Beispielaufstellung NetSampl.KZW bei: öffnen Sie sie und probieren Sie alle Funktionen aus.</translation>
    </message>
    <message>
        <location filename="../src/networth/NetWorth.cpp" line="310"/>
        <source> To start a new statement, click either sheet and choose a cell by clicking on it or by moving to it with the arrow keys, then type.</source>
        <translation> Für eine neue Aufstellung klicken Sie in eine der Tabellen, wählen eine Zelle per Klick oder mit den Pfeiltasten und tippen dann.</translation>
    </message>
    <message>
        <location filename="../src/networth/NetWorth.cpp" line="313"/>
        <source> Category names go in the first column, their values in the second column.</source>
        <translation> Bezeichnungen stehen in der ersten Spalte, ihre Werte in der zweiten.</translation>
    </message>
    <message>
        <location filename="../src/networth/NetWorth.cpp" line="315"/>
        <source> Delete an entry with the Backspace key.</source>
        <translation> Einen Eintrag löschen Sie mit der Rücktaste.</translation>
    </message>
    <message>
        <location filename="../src/networth/NetWorth.cpp" line="316"/>
        <source> Enter the exact words Sub Total in first column at the end of each group where you want it to appear.</source>
        <translation> Geben Sie am Ende jeder Gruppe, wo eine Zwischensumme stehen soll, genau die Wörter Sub Total in die erste Spalte ein.</translation>
    </message>
    <message>
        <location filename="../src/networth/NetWorth.cpp" line="319"/>
        <source> Empty rows are not allowed. To make a blank row, type a space in column one. To remove a row, delete all of its entries and Calculate.</source>
        <translation> Leere Zeilen sind nicht erlaubt. Für eine Leerzeile tippen Sie ein Leerzeichen in Spalte eins. Um eine Zeile zu entfernen, löschen Sie alle ihre Einträge und berechnen.</translation>
    </message>
    <message>
        <location filename="../src/networth/NetWorth.cpp" line="322"/>
        <source> Column two accepts only figures, and the period as the decimal separator.</source>
        <translation> Spalte zwei nimmt nur Ziffern an, und den Punkt als Dezimaltrennzeichen.</translation>
    </message>
    <message>
        <location filename="../src/networth/NetWorth.cpp" line="324"/>
        <source> To insert a row, click the row where it is required, then click the Insert blank line button under that sheet, type the row number shown in the dialog and click OK.</source>
        <translation> Um eine Zeile einzufügen, klicken Sie auf die Zeile, wo sie hin soll, dann auf Leerzeile einfügen unter dieser Tabelle, geben die im Dialog gezeigte Zeilennummer ein und klicken auf OK.</translation>
    </message>
    <message>
        <location filename="../src/networth/NetWorth.cpp" line="328"/>
        <source> You must Calculate after any changes, to reformat the spreadsheet and Totals.</source>
        <translation> Nach jeder Änderung müssen Sie berechnen, damit Tabelle und Summen neu aufbereitet werden.</translation>
    </message>
</context>
<context>
    <name>FunChose</name>
    <message>
        <location filename="../src/funds/FunChose.cpp" line="19"/>
        <source>Select Fund to Display</source>
        <translation>Fonds zur Anzeige wählen</translation>
    </message>
    <message>
        <location filename="../src/funds/FunChose.cpp" line="34"/>
        <source> Double click a Fund name to show its     records or All Records for complete list.</source>
        <translation> Doppelklicken Sie einen Fondsnamen, um seine Datensätze zu sehen, oder Alle Datensätze für die ganze Liste.</translation>
    </message>
    <message>
        <location filename="../src/funds/FunChose.cpp" line="38"/>
        <source>&amp;All Records</source>
        <translation>&amp;Alle Datensätze</translation>
    </message>
    <message>
        <location filename="../src/funds/FunChose.cpp" line="39"/>
        <source>&amp;Cancel</source>
        <translation>Abb&amp;rechen</translation>
    </message>
</context>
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
        <location filename="../src/funds/FundMenu.cpp" line="71"/>
        <source>Restore an Earlier &amp;Version</source>
        <translation>Frühere &amp;Version wiederherstellen</translation>
    </message>
    <message>
        <location filename="../src/funds/FundMenu.cpp" line="73"/>
        <source>Expor&amp;t Records as CSV</source>
        <translation>Als CSV e&amp;xportieren</translation>
    </message>
    <message>
        <location filename="../src/funds/FundMenu.cpp" line="74"/>
        <source>&amp;Performance</source>
        <translation>Wert&amp;entwicklung</translation>
    </message>
    <message>
        <location filename="../src/funds/FundMenu.cpp" line="76"/>
        <source>&amp;Import Records from CSV...</source>
        <translation>Aus CSV &amp;importieren...</translation>
    </message>
    <message>
        <location filename="../src/funds/FundMenu.cpp" line="81"/>
        <source>   Information</source>
        <translation>   Information</translation>
    </message>
    <message>
        <location filename="../src/funds/FundMenu.cpp" line="153"/>
        <source>(read-only) </source>
        <translation>(schreibgeschützt) </translation>
    </message>
    <message>
        <location filename="../src/funds/FundMenu.cpp" line="174"/>
        <source>Cannot sort file</source>
        <translation>Datei kann nicht sortiert werden</translation>
    </message>
    <message>
        <location filename="../src/funds/FundMenu.cpp" line="174"/>
        <location filename="../src/funds/FundMenu.cpp" line="273"/>
        <location filename="../src/funds/FundMenu.cpp" line="364"/>
        <location filename="../src/funds/FundMenu.cpp" line="394"/>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <location filename="../src/funds/FundMenu.cpp" line="185"/>
        <source> file in memory will be erased. Do you want to go back and Save Current File to Disk?.</source>
        <translation> im Speicher wird gelöscht. Möchten Sie zurückgehen und die Datei speichern?</translation>
    </message>
    <message>
        <location filename="../src/funds/FundMenu.cpp" line="223"/>
        <source>File not found or wrong format. Check Filename and/or Directory</source>
        <translation>Datei nicht gefunden oder falsches Format. Prüfen Sie Dateiname und/oder Ordner</translation>
    </message>
    <message>
        <location filename="../src/funds/FundMenu.cpp" line="224"/>
        <source>Load File</source>
        <translation>Datei laden</translation>
    </message>
    <message>
        <location filename="../src/funds/FundMenu.cpp" line="273"/>
        <source>No Records to Save</source>
        <translation>Keine Datensätze zum Speichern</translation>
    </message>
    <message>
        <location filename="../src/funds/FundMenu.cpp" line="300"/>
        <source> Bad filename, must be in the form MYFILE.KZS</source>
        <translation> Ungültiger Dateiname, er muss die Form MYFILE.KZS haben</translation>
    </message>
    <message>
        <location filename="../src/funds/FundMenu.cpp" line="301"/>
        <location filename="../src/funds/FundMenu.cpp" line="303"/>
        <source>Saving Error</source>
        <translation>Fehler beim Speichern</translation>
    </message>
    <message>
        <location filename="../src/funds/FundMenu.cpp" line="347"/>
        <source> Sorting Funds and Records. </source>
        <translation> Fonds und Datensätze werden sortiert. </translation>
    </message>
    <message>
        <location filename="../src/funds/FundMenu.cpp" line="364"/>
        <source>No Records in Memory</source>
        <translation>Keine Datensätze im Speicher</translation>
    </message>
    <message>
        <location filename="../src/funds/FundMenu.cpp" line="390"/>
        <source>To use all commands you must have a file in memory.

Go to Add and Edit Records to start new file or Open a File from Disk.

There is a sample file in the package called Dtasampl.KZS. Load it and try all the various features.</source>
        <translation>Um alle Befehle zu nutzen, muss eine Datei im Speicher sein.

Beginnen Sie mit „Datensätze bearbeiten“ eine neue Datei oder öffnen Sie eine Datei.

Dem Programm liegt die Beispieldatei Dtasampl.KZS bei. Laden Sie sie und probieren Sie alle Funktionen aus.</translation>
    </message>
</context>
<context>
    <name>FundTableScreen</name>
    <message>
        <location filename="../src/funds/CurrentValueCalc.cpp" line="19"/>
        <source>You have Added a Fund Name but have not entered a record in it. Either delete the Fund name or add a record. I cannot work with an empty Fund.</source>
        <translation>Sie haben einen Fondsnamen angelegt, aber keinen Datensatz dazu eingegeben. Löschen Sie den Fondsnamen oder fügen Sie einen Datensatz hinzu. Mit einem leeren Fonds kann ich nicht rechnen.</translation>
    </message>
    <message>
        <location filename="../src/funds/CurrentValueCalc.cpp" line="27"/>
        <source>Check missing entry</source>
        <translation>Fehlende Eingabe prüfen</translation>
    </message>
    <message>
        <location filename="../src/funds/CurrentValueCalc.cpp" line="32"/>
        <source>Entry Error</source>
        <translation>Eingabefehler</translation>
    </message>
    <message>
        <location filename="../src/funds/CurrentValueCalc.cpp" line="37"/>
        <source>30 Row limit.</source>
        <translation>Höchstens 30 Zeilen.</translation>
    </message>
    <message>
        <location filename="../src/funds/CurrentValueCalc.cpp" line="42"/>
        <location filename="../src/funds/RecordsPrintout.cpp" line="17"/>
        <source>Current Value of all Funds</source>
        <translation>Aktueller Wert aller Fonds</translation>
    </message>
    <message>
        <location filename="../src/funds/CurrentValueCalc.cpp" line="131"/>
        <source>    Name of      Fund/Company</source>
        <translation>    Name von     Fonds/Firma</translation>
    </message>
    <message>
        <location filename="../src/funds/CurrentValueCalc.cpp" line="132"/>
        <location filename="../src/funds/RecordsDisplayCalc.cpp" line="33"/>
        <source>Number of Shares</source>
        <translation>Anzahl Anteile</translation>
    </message>
    <message>
        <location filename="../src/funds/CurrentValueCalc.cpp" line="133"/>
        <source>   Book     Cost </source>
        <translation>   Buch-    wert </translation>
    </message>
    <message>
        <location filename="../src/funds/CurrentValueCalc.cpp" line="134"/>
        <source>  Current     Price </source>
        <translation>  Aktueller   Preis </translation>
    </message>
    <message>
        <location filename="../src/funds/CurrentValueCalc.cpp" line="135"/>
        <source>Current   Total </source>
        <translation>Aktueller Wert </translation>
    </message>
    <message>
        <location filename="../src/funds/CurrentValueCalc.cpp" line="136"/>
        <source>Gain or  Loss </source>
        <translation>Gewinn/  Verlust </translation>
    </message>
    <message>
        <location filename="../src/funds/CurrentValueCalc.cpp" line="137"/>
        <source>Gain or   Loss %</source>
        <translation>Gewinn/   Verlust %</translation>
    </message>
    <message>
        <location filename="../src/funds/CurrentValueCalc.cpp" line="174"/>
        <location filename="../src/funds/RecordsDisplayCalc.cpp" line="88"/>
        <source>Total:</source>
        <translation>Summe:</translation>
    </message>
    <message>
        <location filename="../src/funds/FundDisplay.cpp" line="27"/>
        <source> has no records to display.</source>
        <translation> hat keine Datensätze zum Anzeigen.</translation>
    </message>
    <message>
        <location filename="../src/funds/FundDisplay.cpp" line="38"/>
        <location filename="../src/funds/FundDisplay.cpp" line="52"/>
        <location filename="../src/funds/FundTableScreen.cpp" line="91"/>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <location filename="../src/funds/FundTableScreen.cpp" line="47"/>
        <source>E&amp;xit to Menu</source>
        <translation>&amp;Zurück zum Menü</translation>
    </message>
    <message>
        <location filename="../src/funds/FundTableScreen.cpp" line="49"/>
        <source>&amp;Show Graph</source>
        <translation>&amp;Grafik zeigen</translation>
    </message>
    <message>
        <location filename="../src/funds/FundTableScreen.cpp" line="51"/>
        <source>To &amp;Printer</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <location filename="../src/funds/FundTableScreen.cpp" line="63"/>
        <location filename="../src/funds/FundTableScreen.cpp" line="127"/>
        <source>&amp;Current Value</source>
        <translation>&amp;Aktueller Wert</translation>
    </message>
    <message>
        <location filename="../src/funds/FundTableScreen.cpp" line="91"/>
        <source>Wrong entry, try again</source>
        <translation>Falsche Eingabe, bitte erneut versuchen</translation>
    </message>
    <message>
        <location filename="../src/funds/FundTableScreen.cpp" line="144"/>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <location filename="../src/funds/RecordsDisplayCalc.cpp" line="19"/>
        <source>Cannot calculate.</source>
        <translation>Berechnung nicht möglich.</translation>
    </message>
    <message>
        <location filename="../src/funds/RecordsDisplayCalc.cpp" line="30"/>
        <source>Type of Transaction</source>
        <translation>Art der Transaktion</translation>
    </message>
    <message>
        <location filename="../src/funds/RecordsDisplayCalc.cpp" line="31"/>
        <source>Date of Transaction</source>
        <translation>Datum der Transaktion</translation>
    </message>
    <message>
        <location filename="../src/funds/RecordsDisplayCalc.cpp" line="32"/>
        <source>Price of Each Share</source>
        <translation>Preis je Anteil</translation>
    </message>
    <message>
        <location filename="../src/funds/RecordsDisplayCalc.cpp" line="34"/>
        <source>Commission or Fees</source>
        <translation>Provision oder Gebühren</translation>
    </message>
    <message>
        <location filename="../src/funds/RecordsDisplayCalc.cpp" line="35"/>
        <source>Div. Shares Value</source>
        <translation>Wert Div.-Anteile</translation>
    </message>
    <message>
        <location filename="../src/funds/RecordsDisplayCalc.cpp" line="36"/>
        <source>Cash Dividend</source>
        <translation>Bardividende</translation>
    </message>
    <message>
        <location filename="../src/funds/RecordsDisplayCalc.cpp" line="37"/>
        <source>   Book    Value</source>
        <translation>   Buch-   wert</translation>
    </message>
    <message>
        <location filename="../src/funds/RecordsDisplayCalc.cpp" line="93"/>
        <source>Average per</source>
        <translation>Durchschnitt</translation>
    </message>
    <message>
        <location filename="../src/funds/RecordsDisplayCalc.cpp" line="94"/>
        <source>share cost = </source>
        <translation>je Anteil = </translation>
    </message>
    <message>
        <location filename="../src/funds/RecordsDisplayCalc.cpp" line="133"/>
        <source>Current   </source>
        <translation>Aktueller </translation>
    </message>
    <message>
        <location filename="../src/funds/RecordsDisplayCalc.cpp" line="134"/>
        <source>Total      </source>
        <translation>Gesamt-    </translation>
    </message>
    <message>
        <location filename="../src/funds/RecordsDisplayCalc.cpp" line="135"/>
        <location filename="../src/funds/RecordsDisplayCalc.cpp" line="136"/>
        <source>Gain or   </source>
        <translation>Gewinn/   </translation>
    </message>
    <message>
        <location filename="../src/funds/RecordsDisplayCalc.cpp" line="137"/>
        <source>Price   </source>
        <translation>Preis   </translation>
    </message>
    <message>
        <location filename="../src/funds/RecordsDisplayCalc.cpp" line="138"/>
        <source>Value    </source>
        <translation>wert     </translation>
    </message>
    <message>
        <location filename="../src/funds/RecordsDisplayCalc.cpp" line="139"/>
        <source>Loss </source>
        <translation>Verl. </translation>
    </message>
    <message>
        <location filename="../src/funds/RecordsDisplayCalc.cpp" line="140"/>
        <source>Loss %   </source>
        <translation>Verl. %  </translation>
    </message>
    <message>
        <location filename="../src/funds/RecordsDisplayCalc.cpp" line="150"/>
        <source> Current Price                   Value                Gain $            Gain %</source>
        <translation> Akt.Preis                        Wert              Gewinn $          Gewinn %</translation>
    </message>
    <message>
        <location filename="../src/funds/RecordsPrintout.cpp" line="15"/>
        <source> Enter Printout Header</source>
        <translation> Überschrift des Ausdrucks</translation>
    </message>
    <message>
        <location filename="../src/funds/TransactionCodes.cpp" line="27"/>
        <source>Bought  </source>
        <translation>Kauf    </translation>
    </message>
    <message>
        <location filename="../src/funds/TransactionCodes.cpp" line="27"/>
        <source>Sold    </source>
        <translation>Verkauf </translation>
    </message>
    <message>
        <location filename="../src/funds/TransactionCodes.cpp" line="28"/>
        <source>Div. Shares</source>
        <translation>Div.-Ant.</translation>
    </message>
    <message>
        <location filename="../src/funds/TransactionCodes.cpp" line="28"/>
        <source>Cash Div.</source>
        <translation>Bardiv.</translation>
    </message>
    <message>
        <location filename="../src/funds/TransactionCodes.cpp" line="29"/>
        <source>Fee Cash</source>
        <translation>Gebühr</translation>
    </message>
    <message>
        <location filename="../src/funds/TransactionCodes.cpp" line="29"/>
        <source>Unit Fee</source>
        <translation>Ant.-Geb.</translation>
    </message>
</context>
<context>
    <name>NetWorthReport</name>
    <message>
        <location filename="../src/networth/NetWorthReport.cpp" line="36"/>
        <source>NET WORTH STATEMENT</source>
        <translation>VERMÖGENSAUFSTELLUNG</translation>
    </message>
    <message>
        <location filename="../src/networth/NetWorthReport.cpp" line="40"/>
        <source>ASSETS</source>
        <translation>AKTIVA</translation>
    </message>
    <message>
        <location filename="../src/networth/NetWorthReport.cpp" line="41"/>
        <source>LIABILITIES</source>
        <translation>PASSIVA</translation>
    </message>
    <message>
        <location filename="../src/networth/NetWorthReport.cpp" line="73"/>
        <source>Total Assets</source>
        <translation>Summe Aktiva</translation>
    </message>
    <message>
        <location filename="../src/networth/NetWorthReport.cpp" line="75"/>
        <source>Total Liabilities</source>
        <translation>Summe Passiva</translation>
    </message>
    <message>
        <location filename="../src/networth/NetWorthReport.cpp" line="90"/>
        <source>Net Worth =</source>
        <translation>Vermögen =</translation>
    </message>
</context>
<context>
    <name>PerformanceReport</name>
    <message>
        <location filename="../src/funds/PerformanceReport.cpp" line="69"/>
        <source> on </source>
        <translation> am </translation>
    </message>
    <message>
        <location filename="../src/funds/PerformanceReport.cpp" line="73"/>
        <source>Name of</source>
        <translation>Fonds-</translation>
    </message>
    <message>
        <location filename="../src/funds/PerformanceReport.cpp" line="74"/>
        <location filename="../src/funds/PerformanceReport.cpp" line="75"/>
        <source>Money</source>
        <translation>Geld</translation>
    </message>
    <message>
        <location filename="../src/funds/PerformanceReport.cpp" line="76"/>
        <source>Current</source>
        <translation>Aktueller</translation>
    </message>
    <message>
        <location filename="../src/funds/PerformanceReport.cpp" line="77"/>
        <source>Total</source>
        <translation>Gesamt-</translation>
    </message>
    <message>
        <location filename="../src/funds/PerformanceReport.cpp" line="78"/>
        <source>Gain %</source>
        <translation>Gewinn %</translation>
    </message>
    <message>
        <location filename="../src/funds/PerformanceReport.cpp" line="80"/>
        <source>Fund</source>
        <translation>name</translation>
    </message>
    <message>
        <location filename="../src/funds/PerformanceReport.cpp" line="81"/>
        <source>Put In</source>
        <translation>eingezahlt</translation>
    </message>
    <message>
        <location filename="../src/funds/PerformanceReport.cpp" line="82"/>
        <source>Taken Out</source>
        <translation>entnommen</translation>
    </message>
    <message>
        <location filename="../src/funds/PerformanceReport.cpp" line="83"/>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <location filename="../src/funds/PerformanceReport.cpp" line="84"/>
        <source>Gain</source>
        <translation>gewinn</translation>
    </message>
    <message>
        <location filename="../src/funds/PerformanceReport.cpp" line="85"/>
        <source>of Money In</source>
        <translation>der Einlage</translation>
    </message>
    <message>
        <location filename="../src/funds/PerformanceReport.cpp" line="87"/>
        <source>Return a year:</source>
        <translation>Rendite p.a.:</translation>
    </message>
    <message>
        <location filename="../src/funds/PerformanceReport.cpp" line="89"/>
        <source>Money-Weighted</source>
        <translation>Kapitalgewichtet</translation>
    </message>
    <message>
        <location filename="../src/funds/PerformanceReport.cpp" line="91"/>
        <source>Time-Weighted</source>
        <translation>Zeitgewichtet</translation>
    </message>
</context>
<context>
    <name>PerformanceScreen</name>
    <message>
        <location filename="../src/funds/Performance.cpp" line="18"/>
        <location filename="../src/funds/Performance.cpp" line="561"/>
        <source>Money-Weighted Return a Year</source>
        <translation>Kapitalgewichtete Rendite p.a.</translation>
    </message>
    <message>
        <location filename="../src/funds/Performance.cpp" line="23"/>
        <source>Performance of all Funds</source>
        <translation>Wertentwicklung aller Fonds</translation>
    </message>
    <message>
        <location filename="../src/funds/Performance.cpp" line="476"/>
        <source>Type the valuation date as a date, for example </source>
        <translation>Geben Sie den Bewertungstag als Datum ein, zum Beispiel </translation>
    </message>
    <message>
        <location filename="../src/funds/Performance.cpp" line="480"/>
        <source>The valuation date cannot be before the date of the last record, </source>
        <translation>Der Bewertungstag darf nicht vor dem Datum des letzten Datensatzes liegen, </translation>
    </message>
    <message>
        <location filename="../src/funds/Performance.cpp" line="482"/>
        <source>. Type that date or a later one.</source>
        <translation>. Geben Sie dieses oder ein späteres Datum ein.</translation>
    </message>
    <message>
        <location filename="../src/funds/Performance.cpp" line="500"/>
        <source>Total:</source>
        <translation>Summe:</translation>
    </message>
    <message>
        <location filename="../src/funds/Performance.cpp" line="523"/>
        <source>n/a: nothing back yet</source>
        <translation>k.A.: noch nichts zurück</translation>
    </message>
    <message>
        <location filename="../src/funds/Performance.cpp" line="525"/>
        <source>n/a: no money put in</source>
        <translation>k.A.: nichts eingezahlt</translation>
    </message>
    <message>
        <location filename="../src/funds/Performance.cpp" line="527"/>
        <source>n/a: all on one day</source>
        <translation>k.A.: alles an einem Tag</translation>
    </message>
    <message>
        <location filename="../src/funds/Performance.cpp" line="529"/>
        <source>n/a: several rates fit</source>
        <translation>k.A.: mehrere Sätze passen</translation>
    </message>
    <message>
        <location filename="../src/funds/Performance.cpp" line="531"/>
        <source>n/a: no rate fits</source>
        <translation>k.A.: kein Satz passt</translation>
    </message>
    <message>
        <location filename="../src/funds/Performance.cpp" line="533"/>
        <source>n/a: over 100,000 %</source>
        <translation>k.A.: über 100,000 %</translation>
    </message>
    <message>
        <location filename="../src/funds/Performance.cpp" line="535"/>
        <source>n/a: under -99.99 %</source>
        <translation>k.A.: unter -99.99 %</translation>
    </message>
    <message>
        <location filename="../src/funds/Performance.cpp" line="537"/>
        <source>n/a: shares below 0</source>
        <translation>k.A.: Anteile unter 0</translation>
    </message>
    <message>
        <location filename="../src/funds/Performance.cpp" line="539"/>
        <source>n/a: money out first</source>
        <translation>k.A.: zuerst Geld heraus</translation>
    </message>
    <message>
        <location filename="../src/funds/Performance.cpp" line="541"/>
        <source>n/a: per fund only</source>
        <translation>k.A.: nur je Fonds</translation>
    </message>
    <message>
        <location filename="../src/funds/Performance.cpp" line="555"/>
        <source>Name of Fund/Company</source>
        <translation>Name von Fonds/Firma</translation>
    </message>
    <message>
        <location filename="../src/funds/Performance.cpp" line="556"/>
        <source>Money Put In</source>
        <translation>Eingezahlt</translation>
    </message>
    <message>
        <location filename="../src/funds/Performance.cpp" line="557"/>
        <source>Money Taken Out</source>
        <translation>Entnommen</translation>
    </message>
    <message>
        <location filename="../src/funds/Performance.cpp" line="558"/>
        <source>Current Value</source>
        <translation>Aktueller Wert</translation>
    </message>
    <message>
        <location filename="../src/funds/Performance.cpp" line="559"/>
        <source>Total Gain</source>
        <translation>Gesamtgewinn</translation>
    </message>
    <message>
        <location filename="../src/funds/Performance.cpp" line="560"/>
        <source>Gain % of Money In</source>
        <translation>Gewinn % der Einlage</translation>
    </message>
    <message>
        <location filename="../src/funds/Performance.cpp" line="562"/>
        <source>Time-Weighted Return a Year</source>
        <translation>Zeitgewichtete Rendite p.a.</translation>
    </message>
    <message>
        <location filename="../src/funds/PerformanceScreen.cpp" line="64"/>
        <location filename="../src/funds/PerformanceScreen.cpp" line="173"/>
        <location filename="../src/funds/PerformanceScreen.cpp" line="213"/>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <location filename="../src/funds/PerformanceScreen.cpp" line="77"/>
        <source>Valuation Date</source>
        <translation>Bewertungstag</translation>
    </message>
    <message>
        <location filename="../src/funds/PerformanceScreen.cpp" line="81"/>
        <source>Valuation date</source>
        <translation>Bewertungstag</translation>
    </message>
    <message>
        <location filename="../src/funds/PerformanceScreen.cpp" line="84"/>
        <source>&amp;Calculate</source>
        <translation>&amp;Berechnen</translation>
    </message>
    <message>
        <location filename="../src/funds/PerformanceScreen.cpp" line="92"/>
        <source>E&amp;xit to Menu</source>
        <translation>&amp;Zurück zum Menü</translation>
    </message>
    <message>
        <location filename="../src/funds/PerformanceScreen.cpp" line="94"/>
        <source>Current P&amp;rices</source>
        <translation>Aktuelle &amp;Preise</translation>
    </message>
    <message>
        <location filename="../src/funds/PerformanceScreen.cpp" line="96"/>
        <source>&amp;Show Graph</source>
        <translation>&amp;Grafik zeigen</translation>
    </message>
    <message>
        <location filename="../src/funds/PerformanceScreen.cpp" line="98"/>
        <source>To &amp;Printer</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <location filename="../src/funds/PerformanceScreen.cpp" line="137"/>
        <source> At the current prices; not before </source>
        <translation> Zu aktuellen Preisen; nicht vor </translation>
    </message>
    <message>
        <location filename="../src/funds/PerformanceScreen.cpp" line="158"/>
        <source>The date of record %1 does not read as a date. Correct it on the Edit Funds screen.</source>
        <translation>Das Datum von Datensatz %1 ist kein gültiges Datum. Korrigieren Sie es unter Fonds bearbeiten.</translation>
    </message>
    <message>
        <location filename="../src/funds/PerformanceScreen.cpp" line="173"/>
        <source>Wrong entry, try again</source>
        <translation>Falsche Eingabe, bitte erneut versuchen</translation>
    </message>
    <message>
        <location filename="../src/funds/PerformanceScreen.cpp" line="202"/>
        <source>No Data to work with. Calculate.</source>
        <translation>Keine Daten vorhanden. Bitte berechnen.</translation>
    </message>
    <message>
        <location filename="../src/funds/PerformanceScreen.cpp" line="202"/>
        <source>Advisory</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <location filename="../src/funds/PerformanceScreen.cpp" line="213"/>
        <source>No data to print. Calculate.</source>
        <translation>Keine Daten zum Drucken. Bitte berechnen.</translation>
    </message>
    <message>
        <location filename="../src/funds/PerformanceScreen.cpp" line="218"/>
        <source> Enter Printout Header</source>
        <translation> Überschrift des Ausdrucks</translation>
    </message>
    <message>
        <location filename="../src/funds/PerformanceScreen.cpp" line="251"/>
        <source>How each fund, and the whole book, has done up to the valuation date, at the current prices typed on the price screen.

Money Put In: what you paid into the fund: purchases with their commissions, cash fees, and any sale whose commission was more than it brought.
Money Taken Out: what the fund paid you: sales after their commissions, and cash dividends.
Current Value: the shares held times the current price per share.
Total Gain: the current value plus the money taken out less the money put in.
Gain % of Money In: the total gain in percent of the money put in.
Money-Weighted Return a Year: the rate a year at which the money you put in, on the days you put it in, grows into the money taken out and the current value on their days (days counted as they fall, 365 to the year), so it shows how your own buying and selling worked out.
Time-Weighted Return a Year: the rate a year of the fund&apos;s own course, chained from record to record at each record&apos;s price and at the current price on the valuation date, so that how much you bought or sold, and when, does not count; the total row has none, since one fund&apos;s records give no prices for the others.

Dividend shares and unit fees change the shares held but move no cash. A cash dividend or fee after everything was sold counts with the holding that ended; a fee before the first purchase counts with that purchase.

Where there is no figure the cell says why:
n/a: nothing back yet - every cash flow so far was money put in.
n/a: no money put in - the fund was never paid into.
n/a: all on one day - everything happened on one day (bought and sold the same day, or valued on the day of purchase), so no rate a year exists.
n/a: several rates fit - more than one rate balances the cash flows, so none of them is the return.
n/a: no rate fits - no rate balances them.
n/a: over 100,000 % or under -99.99 % - the rate lies beyond what is shown (a few days&apos; gain made a rate a year, or everything lost).
n/a: shares below 0 - more shares went out than came in.
n/a: money out first - money or shares came back before any money went in.

The valuation date is today when the screen opens (the last record&apos;s date when a record lies after today). Type another date in your short date form, not before the last record&apos;s date, and press Enter or Calculate.

Current Prices opens the price screen; its Calculate brings you back here with the new prices. Show Graph charts each fund&apos;s money-weighted return a year (a fund without one is drawn at 0). To Printer prints the table. Right-click the table to copy it or to save it as a CSV file.

For DtaSampl enter 20.00 for all Current Price inputs: Blue Ridge Growth Fund, for example, had </source>
        <translation>Wie sich jeder Fonds und das ganze Buch bis zum Bewertungstag entwickelt haben, zu den aktuellen Preisen aus der Preismaske.

Eingezahlt: was Sie in den Fonds gezahlt haben: Käufe mit ihren Provisionen, Gebühren bar und jeder Verkauf, dessen Provision höher war als sein Erlös.
Entnommen: was der Fonds Ihnen gezahlt hat: Verkäufe nach ihren Provisionen und Bardividenden.
Aktueller Wert: die gehaltenen Anteile mal dem aktuellen Preis je Anteil.
Gesamtgewinn: der aktuelle Wert plus das Entnommene abzüglich des Eingezahlten.
Gewinn % der Einlage: der Gesamtgewinn in Prozent des Eingezahlten.
Kapitalgewichtete Rendite p.a.: der Jahressatz, zu dem das eingezahlte Geld, an den Tagen der Einzahlung, zum entnommenen Geld und zum aktuellen Wert an deren Tagen wächst (Tage wie sie fallen, 365 je Jahr); er zeigt, wie Ihre eigenen Käufe und Verkäufe ausgefallen sind.
Zeitgewichtete Rendite p.a.: der Jahressatz des Fondsverlaufs selbst, von Datensatz zu Datensatz zum Preis jedes Datensatzes und am Bewertungstag zum aktuellen Preis verkettet, so dass nicht zählt, wie viel und wann Sie gekauft oder verkauft haben; die Summenzeile hat keine, da die Datensätze eines Fonds keine Preise für die anderen liefern.

Dividendenanteile und Anteilsgebühren ändern die gehaltenen Anteile, bewegen aber kein Geld. Eine Bardividende oder Gebühr, nachdem alles verkauft war, zählt zum beendeten Bestand; eine Gebühr vor dem ersten Kauf zählt zu diesem Kauf.

Wo keine Zahl steht, sagt die Zelle warum:
k.A.: noch nichts zurück - jeder Zahlungsfluss war bisher eine Einzahlung.
k.A.: nichts eingezahlt - in den Fonds wurde nie eingezahlt.
k.A.: alles an einem Tag - alles geschah an einem Tag (am selben Tag gekauft und verkauft oder am Kauftag bewertet), daher gibt es keinen Jahressatz.
k.A.: mehrere Sätze passen - mehr als ein Satz gleicht die Zahlungsflüsse aus, daher ist keiner davon die Rendite.
k.A.: kein Satz passt - kein Satz gleicht sie aus.
k.A.: über 100,000 % oder unter -99.99 % - der Satz liegt jenseits des Anzeigbaren (der Gewinn weniger Tage aufs Jahr gerechnet, oder alles verloren).
k.A.: Anteile unter 0 - mehr Anteile gingen hinaus als herein.
k.A.: zuerst Geld heraus - Geld oder Anteile kamen zurück, bevor Geld eingezahlt wurde.

Der Bewertungstag ist beim Öffnen heute (das Datum des letzten Datensatzes, wenn einer nach heute liegt). Geben Sie ein anderes Datum in Ihrer kurzen Datumsform ein, nicht vor dem Datum des letzten Datensatzes, und drücken Sie die Eingabetaste oder Berechnen.

Aktuelle Preise öffnet die Preismaske; deren Berechnen bringt Sie mit den neuen Preisen hierher zurück. Grafik zeigen stellt die kapitalgewichtete Rendite p.a. jedes Fonds dar (ein Fonds ohne sie steht bei 0). Drucken druckt die Tabelle. Mit einem Rechtsklick auf die Tabelle kopieren Sie sie oder speichern sie als CSV-Datei.

Für DtaSampl geben Sie bei allen aktuellen Preisen 20.00 ein: Blue Ridge Growth Fund zum Beispiel hatte </translation>
    </message>
    <message>
        <location filename="../src/funds/PerformanceScreen.cpp" line="289"/>
        <source>6,750.00 put in and is worth </source>
        <translation>6,750.00 eingezahlt und ist heute </translation>
    </message>
    <message>
        <location filename="../src/funds/PerformanceScreen.cpp" line="290"/>
        <source>10,388.00, a gain of 53.90%.</source>
        <translation>10,388.00 wert, ein Gewinn von 53.90%.</translation>
    </message>
    <message>
        <location filename="../src/funds/PerformanceScreen.cpp" line="290"/>
        <source>End</source>
        <translation>Ende</translation>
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
        <location filename="../src/funds/RecordEntry.cpp" line="71"/>
        <source>Edit Funds</source>
        <translation>Fonds bearbeiten</translation>
    </message>
    <message>
        <location filename="../src/funds/RecordEntry.cpp" line="79"/>
        <source>  Funds   =</source>
        <translation>  Fonds   =</translation>
    </message>
    <message>
        <location filename="../src/funds/RecordEntry.cpp" line="83"/>
        <source>Records   =  </source>
        <translation>Datensätze =  </translation>
    </message>
    <message>
        <location filename="../src/funds/RecordEntry.cpp" line="103"/>
        <source> Name of Fund</source>
        <translation> Fondsname</translation>
    </message>
    <message>
        <location filename="../src/funds/RecordEntry.cpp" line="107"/>
        <source> B= Bought             S=Sold          D=Dividend Shares   C=Cash Dividend   F=Fee Cash    U=Unit/Share Fee</source>
        <translation> B= Kauf               S=Verkauf       D=Dividendenanteile C=Bardividende    F=Gebühr bar  U=Anteilsgebühr</translation>
    </message>
    <message>
        <location filename="../src/funds/RecordEntry.cpp" line="111"/>
        <location filename="../src/funds/RecordEntryKeys.cpp" line="269"/>
        <source> Transaction Type.</source>
        <translation> Transaktionsart.</translation>
    </message>
    <message>
        <location filename="../src/funds/RecordEntry.cpp" line="117"/>
        <source> Price of each Share.</source>
        <translation> Preis je Anteil.</translation>
    </message>
    <message>
        <location filename="../src/funds/RecordEntry.cpp" line="119"/>
        <source> Number of Shares.</source>
        <translation> Anzahl Anteile.</translation>
    </message>
    <message>
        <location filename="../src/funds/RecordEntry.cpp" line="121"/>
        <source> Total Commission or Fees.</source>
        <translation> Provision oder Gebühren.</translation>
    </message>
    <message>
        <location filename="../src/funds/RecordEntry.cpp" line="123"/>
        <source> Total of Cash Dividends.</source>
        <translation> Summe der Bardividenden.</translation>
    </message>
    <message>
        <location filename="../src/funds/RecordEntry.cpp" line="125"/>
        <source> Book Value.</source>
        <translation> Buchwert.</translation>
    </message>
    <message>
        <location filename="../src/funds/RecordEntry.cpp" line="131"/>
        <source> Record  Number</source>
        <translation> Datensatz Nr.</translation>
    </message>
    <message>
        <location filename="../src/funds/RecordEntry.cpp" line="140"/>
        <source>    Entry Help                             PgDn to End</source>
        <translation>    Eingabehilfe                           Bild ab: zum Ende</translation>
    </message>
    <message>
        <location filename="../src/funds/RecordEntry.cpp" line="146"/>
        <source>E&amp;xit to Menu</source>
        <translation>&amp;Zurück zum Menü</translation>
    </message>
    <message>
        <location filename="../src/funds/RecordEntry.cpp" line="147"/>
        <source>Add New &amp;Fund</source>
        <translation>Neuer &amp;Fonds</translation>
    </message>
    <message>
        <location filename="../src/funds/RecordEntry.cpp" line="149"/>
        <source>&amp;Delete Record</source>
        <translation>Datensatz &amp;löschen</translation>
    </message>
    <message>
        <location filename="../src/funds/RecordEntry.cpp" line="150"/>
        <source>&amp;Correct Record</source>
        <translation>Datensatz &amp;korrigieren</translation>
    </message>
    <message>
        <location filename="../src/funds/RecordEntry.cpp" line="190"/>
        <source> Transaction Date.</source>
        <translation> Transaktionsdatum.</translation>
    </message>
    <message>
        <location filename="../src/funds/RecordEntry.cpp" line="386"/>
        <source>Save Record before changing Fund.</source>
        <translation>Speichern Sie den Datensatz, bevor Sie den Fonds wechseln.</translation>
    </message>
    <message>
        <location filename="../src/funds/RecordEntry.cpp" line="386"/>
        <location filename="../src/funds/RecordEntry.cpp" line="537"/>
        <location filename="../src/funds/RecordEntry.cpp" line="585"/>
        <location filename="../src/funds/RecordEntry.cpp" line="593"/>
        <location filename="../src/funds/RecordEntry.cpp" line="618"/>
        <location filename="../src/funds/RecordEntryKeys.cpp" line="54"/>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <location filename="../src/funds/RecordEntry.cpp" line="448"/>
        <source>No Record selected. See Entry Help.</source>
        <translation>Kein Datensatz gewählt. Siehe Eingabehilfe.</translation>
    </message>
    <message>
        <location filename="../src/funds/RecordEntry.cpp" line="448"/>
        <location filename="../src/funds/RecordEntry.cpp" line="456"/>
        <source>Correct Record</source>
        <translation>Datensatz korrigieren</translation>
    </message>
    <message>
        <location filename="../src/funds/RecordEntry.cpp" line="450"/>
        <source>No Fund selected. See Entry Help.</source>
        <translation>Kein Fonds gewählt. Siehe Eingabehilfe.</translation>
    </message>
    <message>
        <location filename="../src/funds/RecordEntry.cpp" line="450"/>
        <source>Add Record</source>
        <translation>Datensatz hinzufügen</translation>
    </message>
    <message>
        <location filename="../src/funds/RecordEntry.cpp" line="456"/>
        <source>No Record to Correct.</source>
        <translation>Kein Datensatz zum Korrigieren.</translation>
    </message>
    <message>
        <location filename="../src/funds/RecordEntry.cpp" line="510"/>
        <source>Record not saved. Must have a date.</source>
        <translation>Datensatz nicht gespeichert. Ein Datum fehlt.</translation>
    </message>
    <message>
        <location filename="../src/funds/RecordEntry.cpp" line="510"/>
        <location filename="../src/funds/RecordEntry.cpp" line="515"/>
        <location filename="../src/funds/RecordEntry.cpp" line="524"/>
        <location filename="../src/funds/RecordEntry.cpp" line="548"/>
        <source>Entry Error</source>
        <translation>Eingabefehler</translation>
    </message>
    <message>
        <location filename="../src/funds/RecordEntry.cpp" line="512"/>
        <location filename="../src/funds/RecordEntryKeys.cpp" line="99"/>
        <source>Correct date format is </source>
        <translation>Richtiges Datumsformat: </translation>
    </message>
    <message>
        <location filename="../src/funds/RecordEntry.cpp" line="512"/>
        <location filename="../src/funds/RecordEntryKeys.cpp" line="99"/>
        <source>Invalid Date</source>
        <translation>Ungültiges Datum</translation>
    </message>
    <message>
        <location filename="../src/funds/RecordEntry.cpp" line="515"/>
        <location filename="../src/funds/RecordEntry.cpp" line="548"/>
        <location filename="../src/funds/RecordEntry.cpp" line="593"/>
        <source>Wrong entry, try again</source>
        <translation>Falsche Eingabe, bitte erneut versuchen</translation>
    </message>
    <message>
        <location filename="../src/funds/RecordEntry.cpp" line="519"/>
        <source>Record not Saved.</source>
        <translation>Datensatz nicht gespeichert.</translation>
    </message>
    <message>
        <location filename="../src/funds/RecordEntry.cpp" line="519"/>
        <source>Record not Corrected.</source>
        <translation>Datensatz nicht korrigiert.</translation>
    </message>
    <message>
        <location filename="../src/funds/RecordEntry.cpp" line="522"/>
        <source> Entries must be exactly
as shown in Entry Help. Select it,
then Pg/Dn to your transaction type.</source>
        <translation> Eingaben müssen genau
wie in der Eingabehilfe sein. Wählen Sie sie,
dann mit Bild ab zu Ihrer Transaktionsart.</translation>
    </message>
    <message>
        <location filename="../src/funds/RecordEntry.cpp" line="537"/>
        <source>Files are limited to 1000 records
You will have to start a new
File.</source>
        <translation>Dateien fassen höchstens 1000 Datensätze
Sie müssen eine neue
Datei beginnen.</translation>
    </message>
    <message>
        <location filename="../src/funds/RecordEntry.cpp" line="585"/>
        <source>Funds are limited to 30. 
You will have to start a new
 File.</source>
        <translation>Höchstens 30 Fonds. 
Sie müssen eine neue
 Datei beginnen.</translation>
    </message>
    <message>
        <location filename="../src/funds/RecordEntry.cpp" line="614"/>
        <location filename="../src/funds/RecordEntry.cpp" line="641"/>
        <source>No Record Selected. See Entry Help.</source>
        <translation>Kein Datensatz gewählt. Siehe Eingabehilfe.</translation>
    </message>
    <message>
        <location filename="../src/funds/RecordEntry.cpp" line="614"/>
        <location filename="../src/funds/RecordEntry.cpp" line="641"/>
        <source>Delete Record</source>
        <translation>Datensatz löschen</translation>
    </message>
    <message>
        <location filename="../src/funds/RecordEntry.cpp" line="618"/>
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
        <location filename="../src/funds/RecordEntryHelp.cpp" line="40"/>
        <source> 50.00 or 0</source>
        <translation> 50.00 oder 0</translation>
    </message>
    <message>
        <location filename="../src/funds/RecordEntryHelp.cpp" line="39"/>
        <source> Shows data entry for shares Sold. </source>
        <translation> Eingabe für verkaufte Anteile. </translation>
    </message>
    <message>
        <location filename="../src/funds/RecordEntryHelp.cpp" line="41"/>
        <source> Shows data entry for total Cash Dividends.</source>
        <translation> Eingabe für die Summe der Bardividenden.</translation>
    </message>
    <message>
        <location filename="../src/funds/RecordEntryHelp.cpp" line="43"/>
        <source> Shows data entry for shares received as</source>
        <translation> Eingabe für Anteile, die als Dividende</translation>
    </message>
    <message>
        <location filename="../src/funds/RecordEntryHelp.cpp" line="43"/>
        <source> Dividends. (Mainly used by Mutual Funds).</source>
        <translation> gutgeschrieben wurden. (Meist bei Investmentfonds).</translation>
    </message>
    <message>
        <location filename="../src/funds/RecordEntryHelp.cpp" line="45"/>
        <source> Shows data entry for a cash Fee charged</source>
        <translation> Eingabe für eine bar berechnete Gebühr,</translation>
    </message>
    <message>
        <location filename="../src/funds/RecordEntryHelp.cpp" line="45"/>
        <source> that was not part of a trade.</source>
        <translation> die nicht zu einem Handel gehörte.</translation>
    </message>
    <message>
        <location filename="../src/funds/RecordEntryHelp.cpp" line="47"/>
        <source> Shows data entry for Units/Shares sold to</source>
        <translation> Eingabe für Anteile, die zur Zahlung der</translation>
    </message>
    <message>
        <location filename="../src/funds/RecordEntryHelp.cpp" line="47"/>
        <source> pay Management Fee. (Mutual Funds).</source>
        <translation> Verwaltungsgebühr verkauft wurden. (Investmentfonds).</translation>
    </message>
    <message>
        <location filename="../src/funds/RecordEntryHelp.cpp" line="60"/>
        <source>Record: Clicking &lt;&lt; or &gt;&gt; buttons will scroll through the selected Fund and show its records and number.</source>
        <translation>Datensatz: Mit den Schaltflächen &lt;&lt; und &gt;&gt; blättern Sie durch den gewählten Fonds und sehen seine Datensätze und ihre Nummer.</translation>
    </message>
    <message>
        <location filename="../src/funds/RecordEntryHelp.cpp" line="62"/>
        <source>To correct a record, display it and click Correct Record. Only cells used by that transaction type code will be active. Make the changes and click Save Record. Name or Type Code cannot be changed. Click Delete Record to delete record shown.</source>
        <translation>Um einen Datensatz zu korrigieren, zeigen Sie ihn an und klicken auf Datensatz korrigieren. Nur die Felder seines Transaktionscodes sind aktiv. Ändern Sie sie und klicken Sie auf Datensatz speichern. Name und Code lassen sich nicht ändern. Datensatz löschen löscht den gezeigten Datensatz.</translation>
    </message>
    <message>
        <location filename="../src/funds/RecordEntryHelp.cpp" line="65"/>
        <source>To Delete a Fund Name all records in Fund must be deleted first. With no records left in Fund, Delete Record will delete the Fund Name from File.</source>
        <translation>Um einen Fonds zu löschen, müssen erst alle seine Datensätze gelöscht sein. Hat der Fonds keine Datensätze mehr, löscht Datensatz löschen den Fondsnamen aus der Datei.</translation>
    </message>
    <message>
        <location filename="../src/funds/RecordEntryHelp.cpp" line="67"/>
        <source>Book Value: A positive figure represents cash paid out by you, a negative figure cash received.</source>
        <translation>Buchwert: Ein positiver Betrag ist von Ihnen gezahltes Geld, ein negativer erhaltenes Geld.</translation>
    </message>
    <message>
        <location filename="../src/funds/RecordEntryHelp.cpp" line="69"/>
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
<context>
    <name>RecordsReport</name>
    <message>
        <location filename="../src/funds/RecordsReport.cpp" line="73"/>
        <source>Current Value of all Funds.</source>
        <translation>Aktueller Wert aller Fonds.</translation>
    </message>
    <message>
        <location filename="../src/funds/RecordsReport.cpp" line="77"/>
        <source>  Name of     Number         Book    Current      Current       Gain/    Gain/</source>
        <translation>  Name        Anzahl        Buch-  Aktueller    Aktueller     Gewinn/  Gewinn/</translation>
    </message>
    <message>
        <location filename="../src/funds/RecordsReport.cpp" line="81"/>
        <source>     Fund     Shares         Cost      Price        Total      Loss </source>
        <translation>     Fonds   Anteile         wert      Preis         Wert   Verlust </translation>
    </message>
    <message>
        <location filename="../src/funds/RecordsReport.cpp" line="83"/>
        <source>   Loss %</source>
        <translation>  Verl. %</translation>
    </message>
    <message>
        <location filename="../src/funds/RecordsReport.cpp" line="104"/>
        <location filename="../src/funds/RecordsReport.cpp" line="196"/>
        <source>Total:</source>
        <translation>Summe:</translation>
    </message>
    <message>
        <location filename="../src/funds/RecordsReport.cpp" line="149"/>
        <source>Trans-           Trade    Share   Number     Comm     Div.    Cash        Book</source>
        <translation>Trans-        Handels-    Preis   Anzahl   Provi-    Div.-    Bar-       Buch-</translation>
    </message>
    <message>
        <location filename="../src/funds/RecordsReport.cpp" line="153"/>
        <source>action            Date    Price   Shares     Fees   Shares    Div.       Value</source>
        <translation>aktion           datum   Anteil  Anteile     sion  Anteile    div.        wert</translation>
    </message>
    <message>
        <location filename="../src/funds/RecordsReport.cpp" line="222"/>
        <source>Average Cost per Share   =</source>
        <translation>Mittl. Kosten je Anteil  =</translation>
    </message>
</context>
</TS>
