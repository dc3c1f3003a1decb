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
    <name>SymbolFonts</name>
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
<context>
    <name>PrintPages</name>
    <message>
        <source>Page</source>
        <translation>Seite</translation>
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
</TS>
