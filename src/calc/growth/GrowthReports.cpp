#include "calc/growth/GrowthReports.h"

#include "common/NumberFormat.h"
#include "common/PrintPages.h"
#include "common/SharedState.h"
#include "common/TextPrinter.h"

namespace {
const QString kYearHeading = QStringLiteral("Year        Annual Investment      Interest/Growth         Current Value");

QString Amount(Currency v, const QString& pattern, int width)
{
    return RightJustify(State().CurrSym + Format(v, pattern), width);
}

QString Percent(Currency v)
{
    return RightJustify(Format(v, QStringLiteral("###.00")), 14) + QLatin1Char('%');
}

// The heading that opens the year table and every page after a break.
void YearTableHeading(TextPrinter& p)
{
    p.printAt(2, kYearHeading);
    p.endLine();
    p.printAt(2, Rule(72));
    p.endLine();
    p.endLine();
}

void RepeatedYearHeading(TextPrinter& p)
{
    p.endLine();
    p.endLine();
    p.endLine();
    YearTableHeading(p);
}

// The year rows, the closing rule and the total line.
void YearTable(TextPrinter& p, const PeriodTable& t, int counterStart)
{
    PageCounter counter(p, counterStart, 6, RepeatedYearHeading);
    const QString money = QStringLiteral("####,,###.00");
    for (const PeriodRow& y : t.rows) {
        p.printAt(2, RightJustify(Format(Currency::fromInt(y.number), QStringLiteral("###")), 3));
        p.printAt(17, RightJustify(Format(y.paidIn, money), 14));
        p.printAt(39, RightJustify(Format(y.interest, money), 13));
        p.printAt(61, RightJustify(Format(y.balance, money), 13));
        p.endLine();
        counter.lineDone();
    }
    p.printAt(2, Rule(72));
    p.endLine();
    p.endLine();
    p.printAt(2, QStringLiteral("Total:"));
    p.printAt(17, Amount(t.total.paidIn, money, 14));
    p.printAt(39, Amount(t.total.interest, money, 13));
    p.printAt(61, Amount(t.total.balance, money, 13));
    p.endLine();
}

// The report's title at `column`, after the set-up's empty line and one more.
void Title(TextPrinter& p, int column, const QString& title)
{
    SetupPrinter(p);
    p.endLine();
    p.printAt(column, title);
    p.endLine();
    p.endLine();
    p.endLine();
}
} // namespace

void WriteSavingsReport(TextPrinter& p, const Savings::Input& in, const CalcResult& result)
{
    Title(p, 25, QStringLiteral("Investment Growth Calculation"));
    PrintInputLine(p, QStringLiteral("Amount of Lump Sum Invested at Start"), 52,
                   Amount(in.lumpSum, QStringLiteral("##,,###.00"), 14));
    PrintInputLine(p, QStringLiteral("Annual Amount Invested each Year"), 52,
                   Amount(in.firstAmount, QStringLiteral("##,,###.00"), 14));
    PrintInputLine(p, QStringLiteral("Increase the annual Investment Rate by"), 52, Percent(in.increase));
    PrintInputLine(p, QStringLiteral("Annual Interest/Growth Rate(%)"), 52, Percent(in.rate));
    PrintInputLine(p, QStringLiteral("Time in Years"), 52, RightJustify(Format(in.years, QStringLiteral("###")), 14));
    PrintInputLine(p, QStringLiteral("Adjust for Annual Inflation Rate(%)"), 52, Percent(in.inflation));
    p.endLine();
    YearTableHeading(p);
    YearTable(p, result.periods, 22);
    EndPrintout(p);
}

void WriteCapitalReport(TextPrinter& p, const Capital::Input& in, const CalcResult& result)
{
    Title(p, 22, QStringLiteral("Amount of Annual Investment Required"));
    PrintInputLine(p, QStringLiteral("Amount of Capital I want on Retirement."), 52,
                   Amount(in.capital, QStringLiteral("##,,###.00"), 14));
    PrintInputLine(p, QStringLiteral("Annual Interest/Growth Rate(%)."), 53,
                   RightJustify(Format(in.rate.toDouble() / 100, QStringLiteral("###.00%")), 14));
    PrintInputLine(p, QStringLiteral("At the end of how many Years."), 52,
                   RightJustify(Format(in.years, QStringLiteral("###")), 14));
    p.endLine();
    YearTableHeading(p);
    YearTable(p, result.periods, 15);
    EndPrintout(p);
}

void WriteSavingsComparisons(TextPrinter& p, const QList<Savings::ComparisonEntry>& comparisons)
{
    const QList<Savings::ComparisonEntry> firstPage = comparisons.mid(0, Savings::FirstPageComparisons);
    const QList<Savings::ComparisonEntry> secondPage = comparisons.mid(Savings::FirstPageComparisons);
    Title(p, 30, QStringLiteral("Investment Growth Comparisons"));
    p.printAt(2, QStringLiteral("Year Lump Sum   Annual     Interest Salary   Inflation   Total       Current"));
    p.endLine();
    p.printAt(2, QStringLiteral("End  Investment Investment /Growth  Increase Rate(%)     Invested    Value"));
    p.endLine();
    p.printAt(2, Rule(77));
    p.endLine();
    p.endLine();
    for (const Savings::ComparisonEntry& c : firstPage)
        p.print(Savings::ComparisonPrintLine(c));
    p.endLine();
    if (!secondPage.isEmpty()) {
        p.newPage();
        SetupPrinter(p);
        p.endLine();
        p.endLine();
        p.printAt(2, Rule(77));
        p.endLine();
        p.endLine();
        for (const Savings::ComparisonEntry& c : secondPage)
            p.print(Savings::ComparisonPrintLine(c));
    }
    EndPrintout(p);
}

void WriteCompoundComparisons(TextPrinter& p, const QList<CompoundEntry>& entries)
{
    QString firstPage, secondPage;
    for (const CompoundEntry& e : entries)
        (e.printElement == 1 ? firstPage : secondPage) += e.printBlock;
    Title(p, 27, QStringLiteral("Annual Compounding Comparisons"));
    p.printAt(2, QStringLiteral("Term in          Cost of         Current or      Compounded at   Total Rate(%)"));
    p.endLine();
    p.printAt(2, QStringLiteral(" Years        Investment       Future Value     Annual Rate(%)     over Period"));
    p.endLine();
    p.printAt(2, Rule(78));
    p.endLine();
    p.print(firstPage);
    p.endLine();
    if (!secondPage.isEmpty()) {
        p.newPage();
        SetupPrinter(p);
        p.endLine();
        p.endLine();
        p.endLine();
        p.print(secondPage);
        p.endLine();
    }
    EndPrintout(p);
}
