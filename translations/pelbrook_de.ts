<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>AccessibleNames</name>
    <message>
        <source>Previous</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>%1 table</source>
        <translation>%1, Tabelle</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
</context>
<context>
    <name>AppNavigator</name>
    <message>
        <source>The chart cannot be shown: the program&apos;s chart module (%1) is missing or damaged.

Install Pelbrook again to restore it. Your entries and results are kept.</source>
        <translation>Das Diagramm kann nicht angezeigt werden: das Diagrammmodul des Programms (%1) fehlt oder ist beschädigt.

Installieren Sie Pelbrook erneut, um es wiederherzustellen. Ihre Eingaben und Ergebnisse bleiben erhalten.</translation>
    </message>
    <message>
        <source>Charts Not Available</source>
        <translation>Diagramme nicht verfügbar</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>Wrong entry, try again</source>
        <translation>Falsche Eingabe, bitte erneut versuchen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
</context>
<context>
    <name>ChartScreen</name>
    <message>
        <source>Drawing 3D chart...</source>
        <translation>3D-Diagramm wird gezeichnet...</translation>
    </message>
    <message>
        <source>Current Value </source>
        <translation>Aktueller Wert </translation>
    </message>
    <message>
        <source>Gain %</source>
        <translation>Gewinn %</translation>
    </message>
    <message>
        <source>Distribution</source>
        <translation>Verteilung</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>PNG-Bild (*.png)</translation>
    </message>
    <message>
        <source>SVG image (*.svg)</source>
        <translation>SVG-Bild (*.svg)</translation>
    </message>
    <message>
        <source>Save Image</source>
        <translation>Bild speichern</translation>
    </message>
    <message>
        <source>Charts</source>
        <translation>Diagramme</translation>
    </message>
    <message>
        <source>E&amp;xit to Menu</source>
        <translation>&amp;Zurück zum Menü</translation>
    </message>
    <message>
        <source>&amp;To Printer</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>&amp;Gain/Loss %</source>
        <translation>&amp;Gewinn/Verlust %</translation>
    </message>
    <message>
        <source>&amp;Value of each fund</source>
        <translation>&amp;Wert je Fonds</translation>
    </message>
    <message>
        <source>&amp;2D of Chart shown</source>
        <translation>&amp;2D des Diagramms</translation>
    </message>
    <message>
        <source>&amp;3D of Chart shown</source>
        <translation>&amp;3D des Diagramms</translation>
    </message>
    <message>
        <source>Save Image...</source>
        <translation>Bild speichern...</translation>
    </message>
    <message>
        <source>Copy Image</source>
        <translation>Bild kopieren</translation>
    </message>
    <message>
        <source>Only the 2D charts can be saved as SVG pictures. Save this chart as PNG.</source>
        <translation>Nur die 2D-Diagramme lassen sich als SVG-Bilder speichern. Speichern Sie dieses Diagramm als PNG.</translation>
    </message>
    <message>
        <source>The picture could not be saved as
%1

%2</source>
        <translation>Das Bild konnte nicht gespeichert werden als
%1

%2</translation>
    </message>
    <message>
        <source>Saving Error</source>
        <translation>Fehler beim Speichern</translation>
    </message>
    <message>
        <source>Print in Color.</source>
        <translation>In Farbe drucken?</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Drucker</translation>
    </message>
</context>
<context>
    <name>DocumentFiles</name>
    <message>
        <source>%1 cannot be written</source>
        <translation>%1 kann nicht beschrieben werden</translation>
    </message>
    <message>
        <source>an unknown user</source>
        <translation>ein unbekannter Benutzer</translation>
    </message>
    <message>
        <source>an unknown computer</source>
        <translation>einem unbekannten Computer</translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <translation>%1 auf %2</translation>
    </message>
    <message>
        <source> (process %1)</source>
        <translation> (Prozess %1)</translation>
    </message>
    <message>
        <source> since %1</source>
        <translation> seit %1</translation>
    </message>
</context>
<context>
    <name>DocumentGuard</name>
    <message>
        <source>Save &amp;As Another Name</source>
        <translation>Unter anderem &amp;Namen speichern</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>Ü&amp;berschreiben</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>%1&apos;s folder cannot be written</source>
        <translation>Der Ordner von %1 kann nicht beschrieben werden</translation>
    </message>
    <message>
        <source>%1. It is opened read-only: changes can be saved under another name.</source>
        <translation>%1. Die Datei wird schreibgeschützt geöffnet: Änderungen können unter einem anderen Namen gespeichert werden.</translation>
    </message>
    <message>
        <source>Read-Only File</source>
        <translation>Schreibgeschützte Datei</translation>
    </message>
    <message>
        <source>%1 is open in another copy of the program: %2.

Open it read-only (changes can be saved under another name), open it anyway, or cancel?</source>
        <translation>%1 ist in einer anderen Kopie des Programms geöffnet: %2.

Schreibgeschützt öffnen (Änderungen können unter einem anderen Namen gespeichert werden), trotzdem öffnen oder abbrechen?</translation>
    </message>
    <message>
        <source>File in Use</source>
        <translation>Datei in Gebrauch</translation>
    </message>
    <message>
        <source>Open &amp;Read-Only</source>
        <translation>&amp;Schreibgeschützt öffnen</translation>
    </message>
    <message>
        <source>Open &amp;Anyway</source>
        <translation>&amp;Trotzdem öffnen</translation>
    </message>
    <message>
        <source>%1 is open read-only. Save the changes under another name; the file on disk is unchanged.</source>
        <translation>%1 ist schreibgeschützt geöffnet. Speichern Sie die Änderungen unter einem anderen Namen; die Datei auf dem Datenträger bleibt unverändert.</translation>
    </message>
    <message>
        <source>%1 was changed on disk by another program or another copy of the program since it was opened or saved here.

Save your version under another name, overwrite the other change, or cancel? Nothing has been written yet.</source>
        <translation>%1 wurde auf dem Datenträger von einem anderen Programm oder einer anderen Kopie des Programms geändert, seit die Datei hier geöffnet oder gespeichert wurde.

Ihre Version unter einem anderen Namen speichern, die andere Änderung überschreiben oder abbrechen? Noch wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>Changed on Disk</source>
        <translation>Auf dem Datenträger geändert</translation>
    </message>
    <message>
        <source>%1 is open in another copy of the program: %2.

Save under another name, overwrite it, or cancel? Nothing has been written yet.</source>
        <translation>%1 ist in einer anderen Kopie des Programms geöffnet: %2.

Unter einem anderen Namen speichern, die Datei überschreiben oder abbrechen? Noch wurde nichts geschrieben.</translation>
    </message>
</context>
<context>
    <name>FileChoosers</name>
    <message numerus="yes">
        <source>%n record</source>
        <translation>
            <numerusform>%n Datensatz</numerusform>
            <numerusform>%n Datensätze</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n records</source>
        <translation>
            <numerusform>%n Datensatz</numerusform>
            <numerusform>%n Datensätze</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n line</source>
        <translation>
            <numerusform>%n Zeile</numerusform>
            <numerusform>%n Zeilen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lines</source>
        <translation>
            <numerusform>%n Zeile</numerusform>
            <numerusform>%n Zeilen</numerusform>
        </translation>
    </message>
    <message>
        <source>Recent Files</source>
        <translation>Zuletzt verwendete Dateien</translation>
    </message>
    <message>
        <source>Recently &amp;used files:</source>
        <translation>&amp;Zuletzt verwendete Dateien:</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
        <source>&amp;Remove from List</source>
        <translation>Aus der Liste &amp;entfernen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>%1   (not found)</source>
        <translation>%1   (nicht gefunden)</translation>
    </message>
    <message>
        <source>(no recent files)</source>
        <translation>(keine zuletzt verwendeten Dateien)</translation>
    </message>
    <message>
        <source>Restore an Earlier Version</source>
        <translation>Frühere Version wiederherstellen</translation>
    </message>
    <message>
        <source>Earlier &amp;versions of %1:</source>
        <translation>Frühere &amp;Versionen von %1:</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>The statement in memory has not been opened from or saved to a file, so there are no earlier versions of it.</source>
        <translation>Die Aufstellung im Speicher wurde weder aus einer Datei geöffnet noch in eine gespeichert; es gibt daher keine früheren Versionen von ihr.</translation>
    </message>
    <message>
        <source>The book in memory has not been opened from or saved to a file, so there are no earlier versions of it.</source>
        <translation>Das Buch im Speicher wurde weder aus einer Datei geöffnet noch in eine gespeichert; es gibt daher keine früheren Versionen von ihm.</translation>
    </message>
    <message>
        <source>There are no earlier versions of %1: a copy is kept each time a save replaces the file.</source>
        <translation>Es gibt keine früheren Versionen von %1: eine Kopie wird jedes Mal aufbewahrt, wenn das Speichern die Datei ersetzt.</translation>
    </message>
    <message>
        <source>The earlier version is in memory now, marked changed. %1 on disk is unchanged until you save.</source>
        <translation>Die frühere Version ist jetzt im Speicher und als geändert markiert. %1 auf dem Datenträger bleibt unverändert, bis Sie speichern.</translation>
    </message>
    <message>
        <source>That earlier version cannot be read. The statement in memory is unchanged.</source>
        <translation>Diese frühere Version kann nicht gelesen werden. Die Aufstellung im Speicher ist unverändert.</translation>
    </message>
    <message>
        <source>That earlier version cannot be read. The book in memory is unchanged.</source>
        <translation>Diese frühere Version kann nicht gelesen werden. Das Buch im Speicher ist unverändert.</translation>
    </message>
</context>
<context>
    <name>FileDialogs</name>
    <message>
        <source>Investment Manager Database (*.kzs)</source>
        <translation>Datenbank der Fondsverwaltung (*.kzs)</translation>
    </message>
    <message>
        <source>Net Worth Database (*.kzw)</source>
        <translation>Datenbank des Nettovermögens (*.kzw)</translation>
    </message>
    <message>
        <source>CSV files (*.csv *.CSV *.txt *.TXT)</source>
        <translation>CSV-Dateien (*.csv *.CSV *.txt *.TXT)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>Directories - Folders</source>
        <translation>Verzeichnisse - Ordner</translation>
    </message>
</context>
<context>
    <name>GridExport</name>
    <message>
        <source>Table</source>
        <translation>Tabelle</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>Als CSV exportieren</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>Copy Table</source>
        <translation>Tabelle kopieren</translation>
    </message>
    <message>
        <source>Export CSV...</source>
        <translation>Als CSV exportieren...</translation>
    </message>
    <message>
        <source>No file can be made at that name.</source>
        <translation>Unter diesem Namen lässt sich keine Datei anlegen.</translation>
    </message>
    <message>
        <source>The table could not be saved as
%1

%2</source>
        <translation>Die Tabelle konnte nicht gespeichert werden als
%1

%2</translation>
    </message>
    <message>
        <source>Saving Error</source>
        <translation>Fehler beim Speichern</translation>
    </message>
</context>
<context>
    <name>HelpToggle</name>
    <message>
        <source>Close &amp;Help</source>
        <translation>&amp;Hilfe schließen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
</context>
<context>
    <name>InCurVal</name>
    <message>
        <source>Input </source>
        <translation>Eingabe </translation>
    </message>
    <message>
        <source>   Insert a blank line       at line number %1 ?</source>
        <translation>   Leerzeile einfügen        an Zeile Nummer %1 ?</translation>
    </message>
    <message>
        <source>   Current Price per         Share</source>
        <translation>   Aktueller Preis je        Anteil</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>MenuMain</name>
    <message>
        <source>Planning your &amp;Savings</source>
        <translation>&amp;Sparen planen</translation>
    </message>
    <message>
        <source>Planning your &amp;401(k)</source>
        <translation>&amp;401(k)-Plan planen</translation>
    </message>
    <message>
        <source>Planning your &amp;Retirement</source>
        <translation>&amp;Ruhestand planen</translation>
    </message>
    <message>
        <source>Sa&amp;vings Comparisons</source>
        <translation>Sparver&amp;gleiche</translation>
    </message>
    <message>
        <source>Amount of &amp;Capital Required</source>
        <translation>Benötigtes &amp;Kapital</translation>
    </message>
    <message>
        <source>&amp;Payment on a Loan</source>
        <translation>&amp;Darlehensrate</translation>
    </message>
    <message>
        <source>&amp;Mortgages</source>
        <translation>&amp;Hypotheken</translation>
    </message>
    <message>
        <source>&amp;Investment Manager</source>
        <translation>&amp;Fondsverwaltung</translation>
    </message>
    <message>
        <source>&amp;Net Worth</source>
        <translation>&amp;Nettovermögen</translation>
    </message>
    <message>
        <source>&amp;Find Annual Compound Growth</source>
        <translation>&amp;Jährliche Wachstumsrate finden</translation>
    </message>
    <message>
        <source>How to &amp;Get Rich and Stay Rich</source>
        <translation>Wie man reich &amp;wird und bleibt</translation>
    </message>
    <message>
        <source>&amp;How to Use the Program</source>
        <translation>&amp;Bedienung des Programms</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Info...</translation>
    </message>
    <message>
        <source>Persona&amp;lize Settings</source>
        <translation>&amp;Einstellungen</translation>
    </message>
    <message>
        <source>E&amp;xit Pelbrook</source>
        <translation>Pelbrook &amp;verlassen</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Changed File in Memory</source>
        <translation>Geänderte Datei im Speicher</translation>
    </message>
</context>
<context>
    <name>NamInput</name>
    <message>
        <source>Input</source>
        <translation>Eingabe</translation>
    </message>
    <message>
        <source> Type in new Fund or Company Name</source>
        <translation> Neuen Fonds- oder Firmennamen eingeben</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
</context>
<context>
    <name>PrintPages</name>
    <message>
        <source>Page</source>
        <translation>Seite</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>Printer</source>
        <translation>Drucker</translation>
    </message>
    <message>
        <source>The printer did not respond. The printout was not completed.</source>
        <translation>Der Drucker hat nicht geantwortet. Der Ausdruck wurde nicht fertiggestellt.</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Druckvorschau</translation>
    </message>
    <message>
        <source>No printer is installed. The printout was saved as a PDF file:
%1</source>
        <translation>Es ist kein Drucker installiert. Der Ausdruck wurde als PDF-Datei gespeichert:
%1</translation>
    </message>
    <message>
        <source>Continue with Printout.</source>
        <translation>Mit dem Ausdruck fortfahren?</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Folder</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Laufwerk</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Look in:</source>
        <translation>Suchen in:</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>Datei&amp;name:</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>Dateityp:</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 existiert bereits.
Soll die Datei ersetzt werden?</translation>
    </message>
    <message>
        <source>%1
File not found.
Please verify the correct file name was given.</source>
        <translation>%1
Datei nicht gefunden.
Bitte prüfen Sie, ob der Dateiname richtig ist.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Vor</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>Übergeordnetes Verzeichnis</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>Neuen Ordner erstellen</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>Liste</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Neuer Ordner</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Umbenennen</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>&amp;Versteckte Dateien anzeigen</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>&amp;Neuer Ordner</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Änderungsdatum</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nein</translation>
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
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>QPrintPreviewDialog</name>
    <message>
        <source>Next page</source>
        <translation>Nächste Seite</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Vorige Seite</translation>
    </message>
    <message>
        <source>First page</source>
        <translation>Erste Seite</translation>
    </message>
    <message>
        <source>Last page</source>
        <translation>Letzte Seite</translation>
    </message>
    <message>
        <source>Fit width</source>
        <translation>An Breite anpassen</translation>
    </message>
    <message>
        <source>Fit page</source>
        <translation>An Seite anpassen</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Hochformat</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Querformat</translation>
    </message>
    <message>
        <source>Show single page</source>
        <translation>Einzelne Seite anzeigen</translation>
    </message>
    <message>
        <source>Show facing pages</source>
        <translation>Gegenüberliegende Seiten anzeigen</translation>
    </message>
    <message>
        <source>Show overview of all pages</source>
        <translation>Übersicht aller Seiten anzeigen</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Page setup</source>
        <translation>Seite einrichten</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>SafeSave</name>
    <message>
        <source>Unknown error</source>
        <translation>Unbekannter Fehler</translation>
    </message>
    <message>
        <source>%1 belongs to another user</source>
        <translation>%1 gehört einem anderen Benutzer</translation>
    </message>
    <message>
        <source>%1 is read-only</source>
        <translation>%1 ist schreibgeschützt</translation>
    </message>
    <message>
        <source>%1 could not be written: %2. The file on disk is unchanged.</source>
        <translation>%1 konnte nicht geschrieben werden: %2. Die Datei auf dem Datenträger ist unverändert.</translation>
    </message>
    <message>
        <source>%1 was written, but the folder could not be synced: %2. The save may not survive a power cut.</source>
        <translation>%1 wurde geschrieben, aber der Ordner konnte nicht synchronisiert werden: %2. Bei einem Stromausfall kann das Gespeicherte verloren gehen.</translation>
    </message>
</context>
<context>
    <name>SymbolFonts</name>
    <message>
        <source>The program speaks %1 from its next start.</source>
        <translation>Das Programm spricht %1 ab seinem nächsten Start.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Personalize</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Change Printer Font</source>
        <translation>Druckerschrift ändern</translation>
    </message>
    <message>
        <source>Standard Printer Font</source>
        <translation>Standard-Druckerschrift</translation>
    </message>
    <message>
        <source>Courier New 10 point font</source>
        <translation>Courier New, 10 Punkt</translation>
    </message>
    <message>
        <source>Courier New 11 point font</source>
        <translation>Courier New, 11 Punkt</translation>
    </message>
    <message>
        <source>Courier New 12 point font</source>
        <translation>Courier New, 12 Punkt</translation>
    </message>
    <message>
        <source>  Change Currency Symbol.</source>
        <translation>  Währungssymbol ändern.</translation>
    </message>
    <message>
        <source>Type in your name</source>
        <translation>Ihr Name</translation>
    </message>
    <message>
        <source>&amp;Number Style</source>
        <translation>&amp;Zahlenformat</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Sprache</translation>
    </message>
    <message>
        <source>As the system</source>
        <translation>Wie das System</translation>
    </message>
    <message>
        <source>E&amp;xit to Menu</source>
        <translation>Zurück zum &amp;Menü</translation>
    </message>
</context>
</TS>
