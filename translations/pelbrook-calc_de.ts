<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>CalCaptl</name>
    <message>
        <source> Amount of Capital I want  on Retirement.</source>
        <translation> Gewünschtes Kapital zum   Ruhestand.</translation>
    </message>
    <message>
        <source> Annual Interest/Growth    Rate (%).</source>
        <translation> Jährlicher Zins/Wachstum (%).</translation>
    </message>
    <message>
        <source> At the end of how many    Years.</source>
        <translation> Am Ende von wie vielen    Jahren.</translation>
    </message>
    <message>
        <source>Year Number</source>
        <translation>Jahr Nr.</translation>
    </message>
    <message>
        <source>     Annual       Investment</source>
        <translation>     Jährliche    Anlage</translation>
    </message>
    <message>
        <source>Interest/Growth Compounded</source>
        <translation>Zins/Wachstum aufgezinst</translation>
    </message>
    <message>
        <source>        Current           Value</source>
        <translation>        Aktueller         Wert</translation>
    </message>
    <message>
        <source>E&amp;xit to Menu</source>
        <translation>Zurück zum &amp;Menü</translation>
    </message>
    <message>
        <source>To &amp;Printer</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>&amp;Show Graph</source>
        <translation>&amp;Grafik zeigen</translation>
    </message>
    <message>
        <source>&amp;Calculate</source>
        <translation>&amp;Berechnen</translation>
    </message>
    <message>
        <source> Example. Will show how much annual savings are required to build your Capital
</source>
        <translation> Beispiel. Zeigt, wie viel jährlich gespart werden muss, um Ihr Kapital
</translation>
    </message>
    <message>
        <source> to </source>
        <translation> von </translation>
    </message>
    <message>
        <source>100,000.00 at 20% compounded over 25 Years.
</source>
        <translation>100,000.00 bei 20% über 25 Jahre aufzubauen.
</translation>
    </message>
    <message>
        <source>Amount of Annual Investment Required</source>
        <translation>Erforderliche jährliche Anlage</translation>
    </message>
    <message>
        <source>Amount of Capital I want on Retirement.</source>
        <translation>Gewünschtes Kapital zum Ruhestand.</translation>
    </message>
    <message>
        <source>Annual Interest/Growth Rate(%).</source>
        <translation>Jährlicher Zins/Wachstum (%).</translation>
    </message>
    <message>
        <source>Investment value at end of each Year</source>
        <translation>Anlagewert am Ende jedes Jahres</translation>
    </message>
    <message>
        <source>Wrong entry, 100 Years limit.</source>
        <translation>Falsche Eingabe, höchstens 100 Jahre.</translation>
    </message>
    <message>
        <source>Wrong entry, try again</source>
        <translation>Falsche Eingabe, bitte erneut versuchen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>Summe:</translation>
    </message>
    <message>
        <source>At the end of how many Years.</source>
        <translation>Am Ende von wie vielen Jahren.</translation>
    </message>
</context>
<context>
    <name>CalcInpt</name>
    <message>
        <source>Investment value at end of each Year</source>
        <translation>Anlagewert am Ende jedes Jahres</translation>
    </message>
    <message>
        <source>Savings Comparisons</source>
        <translation>Sparvergleiche</translation>
    </message>
    <message>
        <source>Investment Growth Calculation</source>
        <translation>Berechnung des Anlagewachstums</translation>
    </message>
    <message>
        <source>Investment Growth Comparisons</source>
        <translation>Vergleiche des Anlagewachstums</translation>
    </message>
    <message>
        <source>Amount of Lump Sum Invested at Start</source>
        <translation>Einmalbetrag, zu Beginn angelegt</translation>
    </message>
    <message>
        <source>Annual Amount Invested each Year</source>
        <translation>Jedes Jahr angelegter Betrag</translation>
    </message>
    <message>
        <source>Increase the annual Investment Rate by</source>
        <translation>Jährliche Anlage erhöhen um</translation>
    </message>
    <message>
        <source>Annual Interest/Growth Rate(%)</source>
        <translation>Jährlicher Zins/Wachstum (%)</translation>
    </message>
    <message>
        <source>Investment Growth Calculations</source>
        <translation>Berechnungen des Anlagewachstums</translation>
    </message>
    <message>
        <source>End Year</source>
        <translation>End- jahr</translation>
    </message>
    <message>
        <source>Lump Sum Investment</source>
        <translation>Einmal- anlage</translation>
    </message>
    <message>
        <source>Annual Investment</source>
        <translation>Jährliche Anlage</translation>
    </message>
    <message>
        <source>Interest/ Growth</source>
        <translation>Zins/ Wachstum</translation>
    </message>
    <message>
        <source>Increase Rate</source>
        <translation>Erhöhung</translation>
    </message>
    <message>
        <source>Inflation Rate</source>
        <translation>Inflations- rate</translation>
    </message>
    <message>
        <source>Total Invested</source>
        <translation>Gesamt angelegt</translation>
    </message>
    <message>
        <source>Current  Value</source>
        <translation>Aktueller  Wert</translation>
    </message>
    <message>
        <source> Year Number</source>
        <translation> Jahr Nr.</translation>
    </message>
    <message>
        <source>     Annual       Investment</source>
        <translation>     Jährliche    Anlage</translation>
    </message>
    <message>
        <source> Interest/Growth  Compounded</source>
        <translation> Zins/Wachstum  aufgezinst</translation>
    </message>
    <message>
        <source>        Current          Value</source>
        <translation>        Aktueller        Wert</translation>
    </message>
    <message>
        <source>Row </source>
        <translation>Zeile </translation>
    </message>
    <message>
        <source>Value </source>
        <translation>Wert </translation>
    </message>
    <message>
        <source>Limit is 22 entries</source>
        <translation>Höchstens 22 Einträge</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Wrong entry, try again</source>
        <translation>Falsche Eingabe, bitte erneut versuchen</translation>
    </message>
    <message>
        <source>Wrong entry, 50 Years limit.</source>
        <translation>Falsche Eingabe, höchstens 50 Jahre.</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>Summe:</translation>
    </message>
    <message>
        <source> Change entries in any Input Box and click Calculate for comparisions.</source>
        <translation> Ändern Sie Eingaben in einem Feld und klicken Sie Berechnen für Vergleiche.</translation>
    </message>
    <message>
        <source> Always PgDn to End to read all text.          For results click Calculate.</source>
        <translation> Mit Bild-ab bis zum Ende lesen.               Für Ergebnisse Berechnen klicken.</translation>
    </message>
    <message>
        <source> To change any number, click yellow box, delete and type in your own.</source>
        <translation> Um eine Zahl zu ändern, gelbes Feld anklicken, löschen und eigene eingeben.</translation>
    </message>
    <message>
        <source> The future value of %1 invested at the start of each year for 25 years at 20% a year.</source>
        <translation> Der künftige Wert von %1, zu Beginn jedes Jahres angelegt, 25 Jahre zu 20% im Jahr.</translation>
    </message>
    <message>
        <source>An amount invested every year</source>
        <translation>Ein Betrag, jedes Jahr angelegt</translation>
    </message>
    <message>
        <source> The future value of a lump sum of %1 invested once, for 25 years at 20% a year.</source>
        <translation> Der künftige Wert eines Einmalbetrags von %1, einmal angelegt, 25 Jahre zu 20% im Jahr.</translation>
    </message>
    <message>
        <source>A lump sum alone</source>
        <translation>Nur ein Einmalbetrag</translation>
    </message>
    <message>
        <source> %1 invested in the first year, the yearly amount increased by 5% each year, for 25 years at 20% a year.</source>
        <translation> %1 im ersten Jahr angelegt, der Jahresbetrag jedes Jahr um 5% erhöht, 25 Jahre zu 20% im Jahr.</translation>
    </message>
    <message>
        <source>A yearly amount that grows</source>
        <translation>Ein wachsender Jahresbetrag</translation>
    </message>
    <message>
        <source> A lump sum of %1 held for 25 years with 5% inflation a year: What its future purchasing power is compared to today.</source>
        <translation> Ein Einmalbetrag von %1, 25 Jahre gehalten bei 5% Inflation im Jahr: seine künftige Kaufkraft, verglichen mit heute.</translation>
    </message>
    <message>
        <source>Inflation</source>
        <translation>Inflation</translation>
    </message>
    <message>
        <source> A lump sum of %1 over 25 years with an inflation rate of -5%: What it would have to be worth in future to have the same buying power as today. Minus factor should be used only in this one calculation.</source>
        <translation> Ein Einmalbetrag von %1 über 25 Jahre mit einer Inflationsrate von -5%: was er künftig wert sein müsste, um dieselbe Kaufkraft wie heute zu haben. Ein negativer Faktor gehört nur in diese eine Berechnung.</translation>
    </message>
    <message>
        <source>Buying power kept</source>
        <translation>Kaufkraft erhalten</translation>
    </message>
    <message>
        <source> Example %1.  %2:
</source>
        <translation> Beispiel %1.  %2:
</translation>
    </message>
    <message>
        <source> Investments made monthly, quarterly or semi-annually: click the Year button, type the amount of each investment and the annual interest/growth rate, choose how often it is invested and click Calculate. The amount reached at the end of the year is shown. Click Insert to place it as the &quot;Annual Amount Invested each Year&quot;, then Exit.
</source>
        <translation> Monatliche, vierteljährliche oder halbjährliche Anlagen: Klicken Sie die Jahr-Schaltfläche, geben Sie den Betrag jeder Anlage und den jährlichen Zins/Wachstum ein, wählen Sie, wie oft angelegt wird, und klicken Sie Berechnen. Der Betrag am Jahresende wird gezeigt. Mit Einfügen wird er zum &quot;Jedes Jahr angelegten Betrag&quot;, dann Schließen.
</translation>
    </message>
    <message>
        <source> Irregular plans are calculated in steps. For an extra lump sum after 5 years of a 25 year plan, first calculate 5 years, add the extra lump sum to the &quot;Total Current Value&quot; and calculate the remaining 20 years with that figure as the lump sum.
</source>
        <translation> Unregelmäßige Pläne werden schrittweise berechnet. Für einen zusätzlichen Einmalbetrag nach 5 Jahren eines 25-Jahre-Plans zuerst 5 Jahre berechnen, den Betrag zum &quot;Aktuellen Gesamtwert&quot; addieren und die restlichen 20 Jahre mit dieser Zahl als Einmalbetrag berechnen.
</translation>
    </message>
    <message>
        <source> Where the amount invested changes from year to year, enter each year&apos;s amount as a lump sum and calculate for the remaining years (25, 24, ... 1).
</source>
        <translation> Ändert sich der angelegte Betrag von Jahr zu Jahr, geben Sie den Betrag jedes Jahres als Einmalbetrag ein und berechnen Sie die restlichen Jahre (25, 24, ... 1).
</translation>
    </message>
    <message>
        <source>Time in Years</source>
        <translation>Dauer in Jahren</translation>
    </message>
    <message>
        <source>Adjust for Annual Inflation Rate(%)</source>
        <translation>Bereinigt um jährliche Inflation (%)</translation>
    </message>
    <message>
        <source>Year Lump Sum   Annual     Interest Salary   Inflation   Total       Current</source>
        <translation>Jahr Einmal-    Jährl.     Zinsen   Gehalts- Inflation   Gesamt      Aktueller</translation>
    </message>
    <message>
        <source>End  Investment Investment /Growth  Increase Rate(%)     Invested    Value</source>
        <translation>Ende anlage     Anlage     /Wachst. erhöhung Rate(%)     angelegt    Wert</translation>
    </message>
    <message>
        <source> Amount of  Lump Sum      Invested at Start.</source>
        <translation> Einmalbetrag, zu Beginn angelegt.</translation>
    </message>
    <message>
        <source> Annual Amount Invested   each Year.</source>
        <translation> Jedes Jahr angelegter Betrag.</translation>
    </message>
    <message>
        <source> Increase the annual         Investment rate(%) by</source>
        <translation> Jährliche Anlage erhöhen um (%)</translation>
    </message>
    <message>
        <source> Annual Interest/Growth     Rate (%).</source>
        <translation> Jährlicher Zins/Wachstum (%).</translation>
    </message>
    <message>
        <source> Time in Years.</source>
        <translation> Dauer in Jahren.</translation>
    </message>
    <message>
        <source> Adjust for Annual             Inflation Rate (%).                        </source>
        <translation> Bereinigt um jährliche Inflationsrate (%). </translation>
    </message>
    <message>
        <source>E&amp;xit to Menu</source>
        <translation>Zurück zum &amp;Menü</translation>
    </message>
    <message>
        <source>To &amp;Printer</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>&amp;Show Graph</source>
        <translation>&amp;Grafik zeigen</translation>
    </message>
    <message>
        <source>&amp;Calculate</source>
        <translation>&amp;Berechnen</translation>
    </message>
    <message>
        <source> Calculate for Amounts      Invested throughout         each:</source>
        <translation> Für Anlagen im Laufe eines Jahres:</translation>
    </message>
    <message>
        <source>&amp;Year</source>
        <translation>&amp;Jahr</translation>
    </message>
</context>
<context>
    <name>CalculatorButtons</name>
    <message>
        <source>No Data to work with. Calculate.</source>
        <translation>Keine Daten zum Arbeiten. Berechnen Sie zuerst.</translation>
    </message>
    <message>
        <source>Advisory</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>No data to print. Calculate.</source>
        <translation>Nichts zu drucken. Berechnen Sie zuerst.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
</context>
<context>
    <name>CalculatorFrame</name>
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
    <name>Calcyear</name>
    <message>
        <source>Investments made during each Year</source>
        <translation>Anlagen im Laufe jedes Jahres</translation>
    </message>
    <message>
        <source> Amount of each Investment</source>
        <translation> Betrag jeder Anlage</translation>
    </message>
    <message>
        <source> Annual Interest/Growth (%)</source>
        <translation> Jährl. Zins/Wachstum (%)</translation>
    </message>
    <message>
        <source> Amount at end of Year</source>
        <translation> Betrag am Jahresende</translation>
    </message>
    <message>
        <source>       Invested</source>
        <translation>       Angelegt</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Monatlich</translation>
    </message>
    <message>
        <source>Quarterly</source>
        <translation>Vierteljährlich</translation>
    </message>
    <message>
        <source>Semiannually</source>
        <translation>Halbjährlich</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>&amp;Insert</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>&amp;Calculate</source>
        <translation>&amp;Berechnen</translation>
    </message>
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
    <name>CdnMort</name>
    <message>
        <source>Monthly Payments on a Loan</source>
        <translation>Monatliche Raten eines Darlehens</translation>
    </message>
    <message>
        <source>Mortgage Tables</source>
        <translation>Hypothekentabellen</translation>
    </message>
    <message>
        <source> Amount of Loan.</source>
        <translation> Darlehensbetrag.</translation>
    </message>
    <message>
        <source> Amount of Mortgage.</source>
        <translation> Hypothekenbetrag.</translation>
    </message>
    <message>
        <source> Term in Months.</source>
        <translation> Laufzeit (Monate).</translation>
    </message>
    <message>
        <source> Term in Years.</source>
        <translation> Laufzeit in Jahren.</translation>
    </message>
    <message>
        <source>Loan balance at start of each Month</source>
        <translation>Darlehensrest zu Beginn jedes Monats</translation>
    </message>
    <message>
        <source>Mortgage balance at start of each Year</source>
        <translation>Hypothekenrest zu Beginn jedes Jahres</translation>
    </message>
    <message>
        <source>Wrong entry, 40 Years limit.</source>
        <translation>Falsche Eingabe, höchstens 40 Jahre.</translation>
    </message>
    <message>
        <source>Wrong entry, 50 Years limit.</source>
        <translation>Falsche Eingabe, höchstens 50 Jahre.</translation>
    </message>
    <message>
        <source>Month Number</source>
        <translation>Monat Nr.</translation>
    </message>
    <message>
        <source>Year Number</source>
        <translation>Jahr Nr.</translation>
    </message>
    <message>
        <source>    Interest     Payment</source>
        <translation>    Zins-        zahlung</translation>
    </message>
    <message>
        <source>    Principal     Payment</source>
        <translation>    Tilgungs-     zahlung</translation>
    </message>
    <message>
        <source>  Remaining     Balance</source>
        <translation>  Rest-         schuld</translation>
    </message>
    <message>
        <source> Table shows at the end of each Month the Interest and Principal paid and</source>
        <translation> Die Tabelle zeigt am Ende jedes Monats die gezahlten Zinsen, die Tilgung</translation>
    </message>
    <message>
        <source> Table shows at the end of each year the Interest and Principal paid and</source>
        <translation> Die Tabelle zeigt am Ende jedes Jahres die gezahlten Zinsen, die Tilgung</translation>
    </message>
    <message>
        <source> the remaining Balance of the Loan or Mortgage.</source>
        <translation> und die Restschuld des Darlehens oder der Hypothek.</translation>
    </message>
    <message>
        <source> the remaining Balance of the Mortgage.</source>
        <translation> und die Restschuld der Hypothek.</translation>
    </message>
    <message>
        <source> Click Interest Compounding Periods for different periods. Read How to use</source>
        <translation> Andere Zinsperioden unter Zinsverrechnung wählen. Lesen Sie in der Anleitung</translation>
    </message>
    <message>
        <source> Programs for details of compounding periods used in different countries.</source>
        <translation> Näheres zu den in verschiedenen Ländern üblichen Zinsperioden.</translation>
    </message>
    <message>
        <source> American = Monthly.  Canadian = SemiAnnually.</source>
        <translation> Amerikanisch = Monatlich.  Kanadisch = Halbjährlich.</translation>
    </message>
    <message>
        <source>Wrong entry, try again</source>
        <translation>Falsche Eingabe, bitte erneut versuchen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>Summe:</translation>
    </message>
    <message>
        <source>With extra payments</source>
        <translation>Mit Sonderzahlungen</translation>
    </message>
    <message>
        <source>Without extra payments</source>
        <translation>Ohne Sonderzahlungen</translation>
    </message>
    <message>
        <source>This payment never pays off the loan: it does not even cover the first month&apos;s interest.</source>
        <translation>Diese Rate tilgt das Darlehen nie: Sie deckt nicht einmal die Zinsen des ersten Monats.</translation>
    </message>
    <message>
        <source>This payment takes more than 480 months to pay off the loan.</source>
        <translation>Mit dieser Rate dauert die Tilgung des Darlehens mehr als 480 Monate.</translation>
    </message>
    <message>
        <source>This payment takes more than 50 years to pay off the mortgage.</source>
        <translation>Mit dieser Rate dauert die Tilgung der Hypothek mehr als 50 Jahre.</translation>
    </message>
    <message>
        <source>No interest rate fits: the payments over the term add up to less than the amount borrowed.</source>
        <translation>Kein Zinssatz passt: Die Raten über die Laufzeit ergeben weniger als den geliehenen Betrag.</translation>
    </message>
    <message>
        <source>      Extra     Payment</source>
        <translation>      Sonder-   zahlung</translation>
    </message>
    <message>
        <source>With Extras</source>
        <translation>Mit Extras</translation>
    </message>
    <message>
        <source>Without</source>
        <translation>Ohne</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Gespart</translation>
    </message>
    <message>
        <source>Months</source>
        <translation>Monate</translation>
    </message>
    <message>
        <source>Interest</source>
        <translation>Zinsen</translation>
    </message>
    <message>
        <source>Total Paid</source>
        <translation>Gezahlt</translation>
    </message>
    <message>
        <source>Months:</source>
        <translation>Monate:</translation>
    </message>
    <message>
        <source> Annual Interest Rate (%).</source>
        <translation> Jährlicher Zinssatz (%).</translation>
    </message>
    <message>
        <source> Interest Compounding      Periods per Year.</source>
        <translation> Zinsverrechnung,          Perioden pro Jahr.</translation>
    </message>
    <message>
        <source> Monthly Principal Plus      Interest Payment.</source>
        <translation> Monatliche Tilgung plus    Zinszahlung.</translation>
    </message>
    <message>
        <source> Total of Monthly               Payments each Year.</source>
        <translation> Summe der Monatsraten          in jedem Jahr.</translation>
    </message>
    <message>
        <source> Total of all Payments.</source>
        <translation> Summe aller Zahlungen.</translation>
    </message>
    <message>
        <source>E&amp;xit to Menu</source>
        <translation>Zurück zum &amp;Menü</translation>
    </message>
    <message>
        <source> To &amp;Printer</source>
        <translation> &amp;Drucken</translation>
    </message>
    <message>
        <source>&amp;Show Graph</source>
        <translation>&amp;Grafik zeigen</translation>
    </message>
    <message>
        <source>&amp;Calculate</source>
        <translation>&amp;Berechnen</translation>
    </message>
    <message>
        <source>&amp;Extras...</source>
        <translation>&amp;Extras...</translation>
    </message>
    <message>
        <source>Extra payments, and what Calculate works out: the payment, the amount, the term or the rate.</source>
        <translation>Sonderzahlungen, und was Berechnen ermittelt: die Rate, den Betrag, die Laufzeit oder den Zinssatz.</translation>
    </message>
    <message>
        <source>Mortgage Table</source>
        <translation>Hypothekentabelle</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>Rate</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Betrag</translation>
    </message>
    <message>
        <source>Term</source>
        <translation>Laufzeit</translation>
    </message>
    <message>
        <source>Interest Rate</source>
        <translation>Zinssatz</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Monat</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>Month         Interest Paid           Principal Paid                Balance</source>
        <translation>Monat                Zinsen                  Tilgung             Restschuld</translation>
    </message>
    <message>
        <source>Year          Interest Paid           Principal Paid                Balance</source>
        <translation>Jahr                 Zinsen                  Tilgung             Restschuld</translation>
    </message>
    <message>
        <source>Interest Paid</source>
        <translation>Gezahlte Zinsen</translation>
    </message>
    <message>
        <source>Principal Paid</source>
        <translation>Tilgung</translation>
    </message>
    <message>
        <source>Extra Paid</source>
        <translation>Sondertilgung</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Restschuld</translation>
    </message>
    <message>
        <source> Mortgage Table</source>
        <translation> Hypothekentabelle</translation>
    </message>
    <message>
        <source>Principal Amount of Loan</source>
        <translation>Darlehensbetrag</translation>
    </message>
    <message>
        <source>Amount of Mortgate</source>
        <translation>Hypothekenbetrag</translation>
    </message>
    <message>
        <source>Annual Interest Rate (%)</source>
        <translation>Jährlicher Zinssatz (%)</translation>
    </message>
    <message>
        <source>Term in Months</source>
        <translation>Laufzeit in Monaten</translation>
    </message>
    <message>
        <source>Term in Years</source>
        <translation>Laufzeit in Jahren</translation>
    </message>
    <message>
        <source>Compounding Periods</source>
        <translation>Zinsperioden</translation>
    </message>
    <message>
        <source>Monthly Principal and Interest Payment</source>
        <translation>Monatliche Rate aus Tilgung und Zinsen</translation>
    </message>
    <message>
        <source>Total of Monthly Payments over One Year</source>
        <translation>Summe der Monatsraten eines Jahres</translation>
    </message>
    <message>
        <source>Total of All Payments</source>
        <translation>Summe aller Zahlungen</translation>
    </message>
    <message>
        <source>Worked out from the Monthly Payment</source>
        <translation>Aus der Monatsrate ermittelt</translation>
    </message>
    <message>
        <source>Extra Payment each Month from Month %1</source>
        <translation>Sonderzahlung monatlich ab Monat %1</translation>
    </message>
    <message>
        <source>Extra Payment in Month %1</source>
        <translation>Sonderzahlung im Monat %1</translation>
    </message>
    <message>
        <source>Against the same loan without extra payments:</source>
        <translation>Verglichen mit demselben Darlehen ohne Sonderzahlungen:</translation>
    </message>
    <message>
        <source>      Monthly</source>
        <translation>    Monatlich</translation>
    </message>
    <message>
        <source>    BiMonthly</source>
        <translation> Zweimonatlich</translation>
    </message>
    <message>
        <source>    Quarterly</source>
        <translation> Vierteljährl.</translation>
    </message>
    <message>
        <source> SemiAnnually</source>
        <translation> Halbjährlich</translation>
    </message>
    <message>
        <source>     Annually</source>
        <translation>     Jährlich</translation>
    </message>
    <message>
        <source> BiMonthly</source>
        <translation> Zweimonatlich</translation>
    </message>
</context>
<context>
    <name>CdnMortExtras</name>
    <message>
        <source>Monthly &amp;Payment</source>
        <translation>Monats&amp;rate</translation>
    </message>
    <message>
        <source>&amp;Amount of Loan</source>
        <translation>&amp;Darlehensbetrag</translation>
    </message>
    <message>
        <source>&amp;Amount of Mortgage</source>
        <translation>&amp;Hypothekenbetrag</translation>
    </message>
    <message>
        <source>&amp;Term in Months</source>
        <translation>&amp;Laufzeit in Monaten</translation>
    </message>
    <message>
        <source>&amp;Term in Years</source>
        <translation>&amp;Laufzeit in Jahren</translation>
    </message>
    <message>
        <source>Annual Interest &amp;Rate</source>
        <translation>&amp;Jahreszinssatz</translation>
    </message>
    <message>
        <source>Solve for: what Calculate works out. The monthly payment is worked out from the amount, the rate and the term, as always; any of the other three is worked out from the monthly payment you give, and shown in its box on the screen (a box worked out is green and takes no typing).<byte value="xd"/>
<byte value="xd"/>
Extra payments go with the monthly payment: an amount each month from the month you give, and up to 12 single amounts, each in its month (1 to %1, counted from the first payment). The monthly payment stays; the table ends in the month the balance reaches zero, the last payment only what is left, and shows below its total the months, the interest and the total paid against the same loan without the extras.<byte value="xd"/>
<byte value="xd"/>
Clear Extras empties every extra payment.</source>
        <translation>Auflösen nach: was Berechnen ermittelt. Die Monatsrate wird wie immer aus Betrag, Zinssatz und Laufzeit ermittelt; jeder der anderen drei Werte wird aus der Monatsrate ermittelt, die Sie angeben, und in seinem Feld auf dem Bildschirm gezeigt (ein ermitteltes Feld ist grün und nimmt keine Eingabe an).<byte value="xd"/>
<byte value="xd"/>
Sonderzahlungen kommen zur Monatsrate hinzu: ein Betrag jeden Monat ab dem angegebenen Monat und bis zu 12 Einmalbeträge, jeder in seinem Monat (1 bis %1, ab der ersten Zahlung gezählt). Die Monatsrate bleibt; die Tabelle endet in dem Monat, in dem die Restschuld null erreicht, die letzte Zahlung nur noch der Rest, und zeigt unter ihrer Summe die Monate, die Zinsen und die gesamte Zahlung im Vergleich zum selben Darlehen ohne die Extras.<byte value="xd"/>
<byte value="xd"/>
Extras leeren entfernt alle Sonderzahlungen.</translation>
    </message>
    <message>
        <source>Extras and Solving</source>
        <translation>Extras und Auflösen</translation>
    </message>
    <message>
        <source> Solve for</source>
        <translation> Auflösen nach</translation>
    </message>
    <message>
        <source>Work out the monthly payment from the amount, the rate and the term.</source>
        <translation>Die Monatsrate aus Betrag, Zinssatz und Laufzeit ermitteln.</translation>
    </message>
    <message>
        <source>Work out the amount the monthly payment repays at the rate over the term.</source>
        <translation>Den Betrag ermitteln, den die Monatsrate zum Zinssatz über die Laufzeit tilgt.</translation>
    </message>
    <message>
        <source>Work out the months the monthly payment takes to repay the amount.</source>
        <translation>Die Monate ermitteln, die die Monatsrate zur Tilgung des Betrags braucht.</translation>
    </message>
    <message>
        <source>Work out the rate at which the monthly payment repays the amount over the term.</source>
        <translation>Den Zinssatz ermitteln, zu dem die Monatsrate den Betrag über die Laufzeit tilgt.</translation>
    </message>
    <message>
        <source> &amp;Monthly Payment given</source>
        <translation> &amp;Vorgegebene Monatsrate</translation>
    </message>
    <message>
        <source>Monthly payment given</source>
        <translation>Vorgegebene Monatsrate</translation>
    </message>
    <message>
        <source>The monthly payment the amount, the term or the rate is worked out from.</source>
        <translation>Die Monatsrate, aus der Betrag, Laufzeit oder Zinssatz ermittelt werden.</translation>
    </message>
    <message>
        <source> Extra each Mont&amp;h</source>
        <translation> &amp;Sonderzahlung je Monat</translation>
    </message>
    <message>
        <source>Extra payment each month</source>
        <translation>Sonderzahlung je Monat</translation>
    </message>
    <message>
        <source>An amount paid on top of every monthly payment.</source>
        <translation>Ein Betrag, der zu jeder Monatsrate hinzu gezahlt wird.</translation>
    </message>
    <message>
        <source> &amp;From Month</source>
        <translation> A&amp;b Monat</translation>
    </message>
    <message>
        <source>Extra payments from month</source>
        <translation>Sonderzahlungen ab Monat</translation>
    </message>
    <message>
        <source>The first month the extra amount is paid (1 for the first).</source>
        <translation>Der erste Monat, in dem der Zusatzbetrag gezahlt wird (1 für den ersten).</translation>
    </message>
    <message>
        <source> O&amp;ne-off Payments: Month and Amount</source>
        <translation> &amp;Einmalzahlungen: Monat und Betrag</translation>
    </message>
    <message>
        <source>One-off payment %1, month</source>
        <translation>Einmalzahlung %1, Monat</translation>
    </message>
    <message>
        <source>One-off payment %1, amount</source>
        <translation>Einmalzahlung %1, Betrag</translation>
    </message>
    <message>
        <source>The month of single payment %1.</source>
        <translation>Der Monat der Einmalzahlung %1.</translation>
    </message>
    <message>
        <source>The amount of single payment %1.</source>
        <translation>Der Betrag der Einmalzahlung %1.</translation>
    </message>
    <message>
        <source>Help on extras and solving</source>
        <translation>Hilfe zu Extras und Auflösen</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>Abbre&amp;chen</translation>
    </message>
    <message>
        <source>C&amp;lear Extras</source>
        <translation>E&amp;xtras leeren</translation>
    </message>
    <message>
        <source>Empty every extra payment.</source>
        <translation>Alle Sonderzahlungen leeren.</translation>
    </message>
    <message>
        <source>Wrong entry, try again</source>
        <translation>Falsche Eingabe, bitte erneut versuchen</translation>
    </message>
    <message>
        <source>Extra payments are made in months 1 to %1.</source>
        <translation>Sonderzahlungen gibt es in den Monaten 1 bis %1.</translation>
    </message>
    <message>
        <source>Give the monthly payment to work from.</source>
        <translation>Geben Sie die Monatsrate an, von der ausgegangen wird.</translation>
    </message>
    <message>
        <source>Give each single payment its month.</source>
        <translation>Geben Sie jeder Einmalzahlung ihren Monat.</translation>
    </message>
</context>
<context>
    <name>FindComp</name>
    <message>
        <source>No data to print.</source>
        <translation>Nichts zu drucken.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Annual Compounding Comparisons</source>
        <translation>Vergleiche jährlicher Verzinsung</translation>
    </message>
    <message>
        <source>Find Annual Compound Rate</source>
        <translation>Jährlichen Zinseszinssatz finden</translation>
    </message>
    <message>
        <source>Annual compound growth comparisons</source>
        <translation>Vergleiche des jährlichen Zinseszinswachstums</translation>
    </message>
    <message>
        <source>Wrong entry, 60 Years limit.</source>
        <translation>Falsche Eingabe, höchstens 60 Jahre.</translation>
    </message>
    <message>
        <source>All three boxes must contain figures</source>
        <translation>Alle drei Felder müssen Zahlen enthalten</translation>
    </message>
    <message>
        <source>Limit of 22 entries</source>
        <translation>Höchstens 22 Einträge</translation>
    </message>
    <message>
        <source>Wrong entry, try again</source>
        <translation>Falsche Eingabe, bitte erneut versuchen</translation>
    </message>
    <message>
        <source>Row </source>
        <translation>Zeile </translation>
    </message>
    <message>
        <source>Gain %</source>
        <translation>Gewinn %</translation>
    </message>
    <message>
        <source>Term in          Cost of         Current or      Compounded at   Total Rate(%)</source>
        <translation>Laufzeit         Kosten der      Aktueller o.    Verzinst mit    Gesamtrate(%)</translation>
    </message>
    <message>
        <source> Years        Investment       Future Value     Annual Rate(%)     over Period</source>
        <translation> Jahre            Anlage       Zukunftswert      Jahresrate(%)   über Laufzeit</translation>
    </message>
    <message>
        <source> Purchase Cost of       your Investment.</source>
        <translation> Kaufpreis Ihrer Anlage.</translation>
    </message>
    <message>
        <source> Present or Future       Value.    </source>
        <translation> Heutiger oder künftiger Wert. </translation>
    </message>
    <message>
        <source> Term in Years.</source>
        <translation> Laufzeit in Jahren.</translation>
    </message>
    <message>
        <source> Optional: Name of      your Investment.</source>
        <translation> Wahlweise: Name Ihrer Anlage.</translation>
    </message>
    <message>
        <source>     Name of      Investment</source>
        <translation>     Name der     Anlage</translation>
    </message>
    <message>
        <source>Term in Years</source>
        <translation>Laufzeit in Jahren</translation>
    </message>
    <message>
        <source>   Cost of     Investment</source>
        <translation>   Kosten der  Anlage</translation>
    </message>
    <message>
        <source>  Current or    Future Value</source>
        <translation>  Heutiger o.   künftiger Wert</translation>
    </message>
    <message>
        <source>Annual Compound</source>
        <translation>Zinseszins jährlich</translation>
    </message>
    <message>
        <source>Total Gain/Loss</source>
        <translation>Gewinn/ Verlust gesamt</translation>
    </message>
    <message>
        <source>E&amp;xit to Menu</source>
        <translation>Zurück zum &amp;Menü</translation>
    </message>
    <message>
        <source>To &amp;Printer </source>
        <translation>&amp;Drucken </translation>
    </message>
    <message>
        <source>&amp;Show Graph</source>
        <translation>&amp;Grafik zeigen</translation>
    </message>
    <message>
        <source>&amp;Calculate</source>
        <translation>&amp;Berechnen</translation>
    </message>
    <message>
        <source> To compare different investments on an annual compound yield basis.

</source>
        <translation> Zum Vergleich verschiedener Anlagen nach ihrer jährlichen Zinseszinsrendite.

</translation>
    </message>
    <message>
        <source> Enter the Purchase Cost of your Investment, then its Present or Future Value and the Term in Years, and click Calculate. Change any entry and Calculate again to add the next investment.

</source>
        <translation> Geben Sie den Kaufpreis Ihrer Anlage ein, dann ihren heutigen oder künftigen Wert und die Laufzeit in Jahren, und klicken Sie Berechnen. Ändern Sie eine Eingabe und berechnen Sie erneut, um die nächste Anlage hinzuzufügen.

</translation>
    </message>
    <message>
        <source> Example 1. An amount of %1 invested in a mutual fund is worth %2 five years later, with all dividends and capital gains reinvested. The annual compound growth rate is 14.8698%.

</source>
        <translation> Beispiel 1. Ein Betrag von %1, in einem Investmentfonds angelegt, ist fünf Jahre später %2 wert, alle Dividenden und Kapitalgewinne wieder angelegt. Die jährliche Zinseszinsrate beträgt 14.8698%.

</translation>
    </message>
    <message>
        <source> Example 2. A house bought for %1 twenty years ago is now worth %2. The annual compound growth rate is 10.9569%.

</source>
        <translation> Beispiel 2. Ein Haus, vor zwanzig Jahren für %1 gekauft, ist heute %2 wert. Die jährliche Zinseszinsrate beträgt 10.9569%.

</translation>
    </message>
    <message>
        <source> Example 3. A stripped bond with a redemption value of %1 is bought for %2 six years before redemption. The annual compound growth rate is 12.2462%.

</source>
        <translation> Beispiel 3. Eine Nullkuponanleihe mit einem Rückzahlungswert von %1 wird sechs Jahre vor der Rückzahlung für %2 gekauft. Die jährliche Zinseszinsrate beträgt 12.2462%.

</translation>
    </message>
</context>
<context>
    <name>GrowthReports</name>
    <message>
        <source>Year        Annual Investment      Interest/Growth         Current Value</source>
        <translation>Jahr            Jährl. Anlage      Zinsen/Wachstum        Aktueller Wert</translation>
    </message>
</context>
<context>
    <name>Income</name>
    <message>
        <source>Retirement Income Calculation</source>
        <translation>Berechnung des Ruhestandseinkommens</translation>
    </message>
    <message>
        <source> Year Number</source>
        <translation> Jahr Nr.</translation>
    </message>
    <message>
        <source>   Interest/Growth    Compounded</source>
        <translation>   Zins/Wachstum      aufgezinst</translation>
    </message>
    <message>
        <source>   Annual Income     Withdrawn</source>
        <translation>   Jahres-           einkommen</translation>
    </message>
    <message>
        <source>       Current         Value</source>
        <translation>       Aktueller       Wert</translation>
    </message>
    <message>
        <source>Wrong entry, try again</source>
        <translation>Falsche Eingabe, bitte erneut versuchen</translation>
    </message>
    <message>
        <source>Cannot withdraw Annually more than you have in Savings.</source>
        <translation>Jährlich kann nicht mehr entnommen werden, als angespart ist.</translation>
    </message>
    <message>
        <source>Wrong entry, 50 Years limit.</source>
        <translation>Falsche Eingabe, höchstens 50 Jahre.</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>Summe:</translation>
    </message>
    <message>
        <source>Retirement value at start of each Year</source>
        <translation>Ruhestandswert zu Beginn jedes Jahres</translation>
    </message>
    <message>
        <source>Retirement value at end of each Year</source>
        <translation>Ruhestandswert am Ende jedes Jahres</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Annual Income Withdrawn is defined as being made up of Annual Interest/Growth and the sale of some investments if neccessary to give the income you require.</source>
        <translation>Das entnommene Jahreseinkommen besteht aus dem jährlichen Zins/Wachstum und, wenn nötig, dem Verkauf einiger Anlagen, um das benötigte Einkommen zu erzielen.</translation>
    </message>
    <message>
        <source>Annual Amount of Cash Withdrawn is defined as being made up of Annual Interest/Growth and the sale of some of your investments if neccessary to give the income you require.</source>
        <translation>Der jährlich entnommene Betrag besteht aus dem jährlichen Zins/Wachstum und, wenn nötig, dem Verkauf einiger Ihrer Anlagen, um das benötigte Einkommen zu erzielen.</translation>
    </message>
    <message>
        <source>                    With Percentage Option highlighted.</source>
        <translation>                    Mit gewählter Option Prozentsatz.</translation>
    </message>
    <message>
        <source>Shows </source>
        <translation>Zeigt </translation>
    </message>
    <message>
        <source>100,000.00 lump sum invested on retirement at 20% Interest/Growth rate compounded annually for 25 years and taking out 15% at the end of each year from the Current Value at the start of each Year. Notice that both the Annual Income and the Current Value each increase by 5% annually.</source>
        <translation>100,000.00 als Einmalbetrag zum Ruhestand angelegt, zu 20% Zins/Wachstum jährlich aufgezinst über 25 Jahre, mit Entnahme von 15% des aktuellen Werts zu Jahresbeginn am Ende jedes Jahres. Jahreseinkommen und aktueller Wert steigen dabei jährlich um 5%.</translation>
    </message>
    <message>
        <source>                   With Fixed Amount Option highlighted.</source>
        <translation>                   Mit gewählter Option Fester Betrag.</translation>
    </message>
    <message>
        <source>Shows taking out a fixed amount monthly. If you are taking out more cash annually than is being generated by the Interest/Growth rate, shows number of years before Capital is gone.</source>
        <translation>Zeigt die monatliche Entnahme eines festen Betrags. Wird jährlich mehr entnommen, als Zins/Wachstum erbringen, zeigt es, nach wie vielen Jahren das Kapital aufgebraucht ist.</translation>
    </message>
    <message>
        <source>If the Annual Income is less than the Interest/Growth rate then the calculation ends at 50 years. Table shows annual totals based on monthly calculation of Annual Income, Interest/Growth and Current Value.</source>
        <translation>Ist das Jahreseinkommen kleiner als Zins/Wachstum, endet die Berechnung nach 50 Jahren. Die Tabelle zeigt Jahressummen aus der monatlichen Berechnung von Jahreseinkommen, Zins/Wachstum und aktuellem Wert.</translation>
    </message>
    <message>
        <source>See &apos;How to use the Program&apos; for more complex retirement planning.</source>
        <translation>Siehe &apos;Anleitung zum Programm&apos; für eine umfassendere Ruhestandsplanung.</translation>
    </message>
    <message>
        <source> Current Value of your         Investment on Retirement</source>
        <translation> Aktueller Wert Ihrer           Anlagen zum Ruhestand</translation>
    </message>
    <message>
        <source> Annual Interest/Growth      Rate (%).</source>
        <translation> Jährlicher Zins/Wachstum    Satz (%).</translation>
    </message>
    <message>
        <source> Time in Years.</source>
        <translation> Dauer in Jahren.</translation>
    </message>
    <message>
        <source> Withdrawal choices:</source>
        <translation> Entnahmeart:</translation>
    </message>
    <message>
        <source>Percentage</source>
        <translation>Prozentsatz</translation>
    </message>
    <message>
        <source>Fixed Amount</source>
        <translation>Fester Betrag</translation>
    </message>
    <message>
        <source>E&amp;xit to Menu</source>
        <translation>Zurück zum &amp;Menü</translation>
    </message>
    <message>
        <source>To &amp;Printer</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>&amp;Show Graph</source>
        <translation>&amp;Grafik zeigen</translation>
    </message>
    <message>
        <source>&amp;Calculate</source>
        <translation>&amp;Berechnen</translation>
    </message>
    <message>
        <source> Annual Income Withdrawn  as a (%) of Current Value.</source>
        <translation> Jahresentnahme in (%)   des aktuellen Werts.</translation>
    </message>
    <message>
        <source> Monthly Amount of Cash     Withdrawn.</source>
        <translation> Monatlich entnommener      Betrag.</translation>
    </message>
    <message>
        <source>Year         Interest/Growth         Annual Income         Current Value</source>
        <translation>Jahr         Zinsen/Wachstum       Jahreseinkommen        Aktueller Wert</translation>
    </message>
    <message>
        <source>Current Value of your Investments on Retirement</source>
        <translation>Aktueller Wert Ihrer Anlagen zum Ruhestand</translation>
    </message>
    <message>
        <source>Annual Interest/Growth Rate (%)</source>
        <translation>Jährlicher Zins/Wachstum (%)</translation>
    </message>
    <message>
        <source>Monthly Amount of Cash Withdrawn</source>
        <translation>Monatlich entnommener Betrag</translation>
    </message>
    <message>
        <source>Annual Income Withdrawn as a (%) of Current Value</source>
        <translation>Jahresentnahme in (%) des aktuellen Werts</translation>
    </message>
    <message>
        <source>Time in Years</source>
        <translation>Dauer in Jahren</translation>
    </message>
</context>
<context>
    <name>PeriodReport</name>
    <message>
        <source>Total:</source>
        <translation>Summe:</translation>
    </message>
</context>
<context>
    <name>PlanK</name>
    <message>
        <source>Investment Growth - 401K Plan</source>
        <translation>Anlagewachstum - 401K-Plan</translation>
    </message>
    <message>
        <source>401(k) Investment Growth Calculations</source>
        <translation>401(k)-Berechnungen des Anlagewachstums</translation>
    </message>
    <message>
        <source>Year Number</source>
        <translation>Jahr Nr.</translation>
    </message>
    <message>
        <source>  Annual    Salary</source>
        <translation>  Jahres-   gehalt</translation>
    </message>
    <message>
        <source> Combined Contributions</source>
        <translation> Beiträge gesamt</translation>
    </message>
    <message>
        <source> Interest/Growth Compounded</source>
        <translation> Zins/Wachstum aufgezinst</translation>
    </message>
    <message>
        <source>      Current        Value</source>
        <translation>      Aktueller      Wert</translation>
    </message>
    <message>
        <source>Wrong entry, 50 Years limit.</source>
        <translation>Falsche Eingabe, höchstens 50 Jahre.</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>Summe:</translation>
    </message>
    <message>
        <source>Investment value at end of each Year</source>
        <translation>Anlagewert am Ende jedes Jahres</translation>
    </message>
    <message>
        <source>Wrong entry, try again</source>
        <translation>Falsche Eingabe, bitte erneut versuchen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source> For results click Calculate.</source>
        <translation> Für Ergebnisse Berechnen klicken.</translation>
    </message>
    <message>
        <source> Click any yellow box and type in your figures.</source>
        <translation> Ein gelbes Feld anklicken und eigene Zahlen eingeben.</translation>
    </message>
    <message>
        <source> If you have already have a plan, type the current balance. If none type 0.</source>
        <translation> Haben Sie schon einen Plan, den aktuellen Stand eingeben. Sonst 0 eingeben.</translation>
    </message>
    <message>
        <source> Type in your current annual salary.</source>
        <translation> Ihr aktuelles Jahresgehalt eingeben.</translation>
    </message>
    <message>
        <source> Type in your annual contribution rate.</source>
        <translation> Ihren jährlichen Beitragssatz eingeben.</translation>
    </message>
    <message>
        <source> Your company contribution rate. If none type 0.</source>
        <translation> Beitragssatz Ihrer Firma. Sonst 0 eingeben.</translation>
    </message>
    <message>
        <source> Type in the estimated percentage of annual salary increase.</source>
        <translation> Die geschätzte jährliche Gehaltserhöhung in % eingeben.</translation>
    </message>
    <message>
        <source> Type in the estimated annual income/growth rate of your plan.</source>
        <translation> Den geschätzten jährlichen Ertrag/Wachstum Ihres Plans eingeben.</translation>
    </message>
    <message>
        <source> Leave at 0 unless you want to see the purchasing power in today&apos;s dollars.</source>
        <translation> Auf 0 lassen, außer Sie wollen die Kaufkraft in heutigem Geld sehen.</translation>
    </message>
    <message>
        <source> Type in inflation rate. Current Value each year will be reduced at this rate.</source>
        <translation> Inflationsrate eingeben. Der aktuelle Wert sinkt jedes Jahr um diesen Satz.</translation>
    </message>
    <message>
        <source> Type in the estimated number of years to retirement.</source>
        <translation> Die geschätzte Zahl der Jahre bis zum Ruhestand eingeben.</translation>
    </message>
    <message>
        <source> Year   Annual Salary   Contributions   Interest/Growth    Current Value</source>
        <translation> Jahr    Jahresgehalt        Beiträge     Zins/Wachstum   Aktueller Wert</translation>
    </message>
    <message>
        <source>Current balance in your 401K account</source>
        <translation>Aktueller Stand Ihres 401K-Kontos</translation>
    </message>
    <message>
        <source>Your current annual salary</source>
        <translation>Ihr aktuelles Jahresgehalt</translation>
    </message>
    <message>
        <source>Your annual 401K rate of contribution</source>
        <translation>Ihr jährlicher 401K-Beitragssatz</translation>
    </message>
    <message>
        <source>The company contribution rate</source>
        <translation>Beitragssatz der Firma</translation>
    </message>
    <message>
        <source>Estimated rate of annual salary raises</source>
        <translation>Geschätzte jährliche Gehaltserhöhung</translation>
    </message>
    <message>
        <source>Annual rate of return on your 401K</source>
        <translation>Jährliche Rendite Ihres 401K</translation>
    </message>
    <message>
        <source>Estimated rate of annual inflation</source>
        <translation>Geschätzte jährliche Inflation</translation>
    </message>
    <message>
        <source>The number of years to retirement</source>
        <translation>Jahre bis zum Ruhestand</translation>
    </message>
    <message>
        <source> Current balance in the 401(k)  account.</source>
        <translation> Aktueller Stand des 401(k)-Kontos.</translation>
    </message>
    <message>
        <source> Your current annual salary.</source>
        <translation> Ihr aktuelles Jahresgehalt.</translation>
    </message>
    <message>
        <source> Your annual 401(k) rate(%) of  contribution.</source>
        <translation> Ihr jährlicher 401(k)-Beitragssatz (%).</translation>
    </message>
    <message>
        <source> The Company contribution      rate(%).</source>
        <translation> Beitragssatz der Firma (%).</translation>
    </message>
    <message>
        <source> Estimated rate(%) of annual    salary raise.</source>
        <translation> Geschätzte jährliche Gehaltserhöhung (%).</translation>
    </message>
    <message>
        <source> Annual rate(%)  of return on    your 401(k).</source>
        <translation> Jährliche Rendite (%) Ihres 401(k).</translation>
    </message>
    <message>
        <source> Estimated rate(%) of annual    inflation.</source>
        <translation> Geschätzte jährliche Inflation (%).</translation>
    </message>
    <message>
        <source> The number of years to          retirement.</source>
        <translation> Jahre bis zum Ruhestand.</translation>
    </message>
    <message>
        <source>E&amp;xit to Menu</source>
        <translation>Zurück zum &amp;Menü</translation>
    </message>
    <message>
        <source>To &amp;Printer</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>&amp;Show Graph</source>
        <translation>&amp;Grafik zeigen</translation>
    </message>
    <message>
        <source>&amp;Calculate</source>
        <translation>&amp;Berechnen</translation>
    </message>
</context>
</TS>
