<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>AppNavigator</name>
    <message>
        <source>The chart cannot be shown: the program&apos;s chart module (%1) is missing or damaged.

Install Pelbrook again to restore it. Your entries and results are kept.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Charts Not Available</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>Wrong entry, try again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChartScreen</name>
    <message>
        <source>Drawing 3D chart...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Value </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gain %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distribution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SVG image (*.svg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Charts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit to Menu</source>
        <translation type="unfinished">Zurück zum &amp;Menü</translation>
    </message>
    <message>
        <source>&amp;To Printer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Gain/Loss %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Value of each fund</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;2D of Chart shown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;3D of Chart shown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Image...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only the 2D charts can be saved as SVG pictures. Save this chart as PNG.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture could not be saved as
%1

%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saving Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print in Color.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printer</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DocumentFiles</name>
    <message>
        <source>%1 cannot be written</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DocumentGuard</name>
    <message>
        <source>Save &amp;As Another Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1&apos;s folder cannot be written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1. It is opened read-only: changes can be saved under another name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read-Only File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is open in another copy of the program: %2.

Open it read-only (changes can be saved under another name), open it anyway, or cancel?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File in Use</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open &amp;Read-Only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open &amp;Anyway</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is open read-only. Save the changes under another name; the file on disk is unchanged.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was changed on disk by another program or another copy of the program since it was opened or saved here.

Save your version under another name, overwrite the other change, or cancel? Nothing has been written yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Changed on Disk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is open in another copy of the program: %2.

Save under another name, overwrite it, or cancel? Nothing has been written yet.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileChoosers</name>
    <message numerus="yes">
        <source>%n record</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n records</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n line</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lines</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Recent Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recently &amp;used files:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Remove from List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1   (not found)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(no recent files)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore an Earlier Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Earlier &amp;versions of %1:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The statement in memory has not been opened from or saved to a file, so there are no earlier versions of it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The book in memory has not been opened from or saved to a file, so there are no earlier versions of it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are no earlier versions of %1: a copy is kept each time a save replaces the file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The earlier version is in memory now, marked changed. %1 on disk is unchanged until you save.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>That earlier version cannot be read. The statement in memory is unchanged.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>That earlier version cannot be read. The book in memory is unchanged.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileDialogs</name>
    <message>
        <source>Investment Manager Database (*.kzs)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Net Worth Database (*.kzw)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV files (*.csv *.CSV *.txt *.TXT)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Directories - Folders</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HelpToggle</name>
    <message>
        <source>Close &amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InCurVal</name>
    <message>
        <source>Input </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>   Insert a blank line       at line number %1 ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>   Current Price per         Share</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NamInput</name>
    <message>
        <source>Input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Type in new Fund or Company Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PrintPages</name>
    <message>
        <source>Page</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>Printer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The printer did not respond. The printout was not completed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No printer is installed. The printout was saved as a PDF file:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue with Printout.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Look in:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1
File not found.
Please verify the correct file name was given.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>&amp;Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SafeSave</name>
    <message>
        <source>Unknown error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 belongs to another user</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is read-only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 could not be written: %2. The file on disk is unchanged.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was written, but the folder could not be synced: %2. The save may not survive a power cut.</source>
        <translation type="unfinished"></translation>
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
</TS>
