/*
 * Checks the printed pages of the savings, capital, savings comparison and compound rate reports,
 * line by line and break by break. Helpers put inputs, year tables or ready-made print blocks into
 * the shared State(); a Write function then draws them on a RecordingPrinter, whose pages come
 * back as lists of lines. The layout tests call the Write functions directly through Print, while
 * the last two tests use the entry points that take a QWidget, with recorded message boxes and a
 * test printer. Since the data travels through State(), a test has to fill it before it prints.
 */
#include <QRegularExpression>
#include <QTest>
#include "calc/growth/GrowthPrintouts.h"
#include "common/NumberFormat.h"
#include "common/Printing.h"
#include "common/SharedState.h"
#include "common/TextPrinter.h"
#include "TestSupport.h"

namespace {
using Pages = RecordingPrinter::Document;



// Heading and rules are compared as whole strings, so a moved column or a missing underscore fails
// a test. The rule of 72 belongs to the year tables, 77 to the savings comparisons and 78 to the
// compound report.
const QString kHeading = QStringLiteral("Year        Annual Investment      Interest/Growth         Current Value");
const QString kRule72 = QString(72, QLatin1Char('_'));
const QString kRule77 = QString(77, QLatin1Char('_'));
const QString kRule78 = QString(78, QLatin1Char('_'));

// The year numbers of the table lines of a page.
QList<int> YearsOn(const QStringList& page)
{
    // A year line is one space, the year right-justified in three characters, then at least four
    // spaces, so "  37" followed by blanks yields 37. Headings, input lines and the total line
    // have no digit in column 4 and drop out.
    static const QRegularExpression row(QStringLiteral("^ ([ \\d]{2}\\d) {4,}\\S"));
    QList<int> years;
    for (const QString& l : page) {
        const auto m = row.match(l);
        if (m.hasMatch())
            years << m.captured(1).trimmed().toInt();
    }
    return years;
}

// The years of the comparison lines of a page (they start at column 1).
QList<int> ComparisonsOn(const QStringList& page)
{
    // The figure after the gap may begin with a point, so a lump sum of zero, printed as ".00",
    // still counts as a comparison line.
    static const QRegularExpression row(QStringLiteral("^([ \\d]{2}\\d) {2,}[\\d,.]+ "));
    QList<int> years;
    for (const QString& l : page) {
        const auto m = row.match(l);
        if (m.hasMatch())
            years << m.captured(1).trimmed().toInt();
    }
    return years;
}

// Both ends are included, and a start beyond the end gives an empty list. savingsPageBreaks relies
// on this: Range(37, 36) states that page 2 of the 36-year report has no year lines.
QList<int> Range(int from, int to)
{
    QList<int> r;
    for (int i = from; i <= to; ++i)
        r << i;
    return r;
}

// A year table of n rows as the savings and capital calculators leave it.
void FillYears(int n)
{
    // The first index of ValTable is the column (year, amount, growth, value) and the second the
    // row, both used from 1. Keep n at 100 or less, because the total needs row n + 1 in a table
    // allocated up to 101.
    SharedState& s = State();
    s.ValTable.allocate(5, 101);
    for (int y = 1; y <= n; ++y) {
        s.ValTable(1, y) = Currency::fromInt(y);
        s.ValTable(2, y) = Currency::fromInt(1000);
        s.ValTable(3, y) = Currency::fromDouble(y * 10.5);
        s.ValTable(4, y) = Currency::fromInt(y * 1100);
    }
    // The total row follows the last year directly. Its growth is 100 * n and not the sum of the
    // rows: for 50 years the rows add up to 13,387.50, but 5,000.00 is expected on paper, so the
    // report has to print the stored total.
    s.ValTable(1, n + 1) = Currency::fromInt(n);
    s.ValTable(2, n + 1) = Currency::fromInt(1000 * n);
    s.ValTable(3, n + 1) = Currency::fromInt(100 * n);
    s.ValTable(4, n + 1) = Currency::fromInt(1100 * n);
    // The total row is not counted: for 50 years RowCount is 50 while 51 rows are filled.
    s.RowCount = int16_t(n);
}

// The order is lump sum, yearly amount, rate, term, inflation, increase. The report prints the
// increase as its third line although it is stored in place 6, so line order and index order
// differ.
void PlanningInputs(int years)
{
    SharedState& s = State();
    s.InVals.allocate(8);
    s.ScreenMode = ScreenVariant::SavingsPlanning;
    s.InVals(1) = Currency::fromInt(0);
    s.InVals(2) = Currency::fromInt(100);
    s.InVals(3) = Currency::fromInt(10);
    s.InVals(4) = Currency::fromInt(years);
    s.InVals(5) = Currency::fromDouble(0);
    s.InVals(6) = Currency::fromDouble(0);
}

// The worked example: 100.00 a year at 10% for 3 years.
void Savings3Years()
{
    PlanningInputs(3);
    SharedState& s = State();
    s.ValTable.allocate(5, 101);
    // Each value is the previous one plus 100, grown by 10%: 110, then 210 * 1.1 = 231, then 331 *
    // 1.1 = 364.1. The fourth row is the total, with 300 paid in and 10 + 21 + 33.1 = 64.1 earned.
    const double rows[4][4] = {{1, 100, 10, 110}, {2, 100, 21, 231}, {3, 100, 33.1, 364.1}, {3, 300, 64.1, 364.1}};
    // The array counts from 0 and the table from 1, and the indexes swap places: the array has the
    // row first, ValTable the column.
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            s.ValTable(c + 1, r + 1) = Currency::fromDouble(rows[r][c]);
    s.RowCount = 3;
}

// Gives InVals 1 to 3 another meaning: capital, rate and years. When combined with Savings3Years
// it must run second, or the planning values would stand in these places.
void CapitalInputs(double capital, double rate, int years)
{
    SharedState& s = State();
    s.InVals.allocate(3);
    s.InVals(1) = Currency::fromDouble(capital);
    s.InVals(2) = Currency::fromDouble(rate);
    s.InVals(3) = Currency::fromInt(years);
}

// The comparison lines as Calculate appends them (three lines each).
struct Comparison {
    // The members follow the order of the printed columns, so an initialiser such as {17, 0, 500,
    // 10, 0, 0, 8500, 25000} reads like its line from left to right.
    int years;
    double lump, amount, rate, increase, inflation, invested, value;
};

QString ComparisonBlock(const Comparison& c)
{
    const QString crlf = QStringLiteral("\r\n");
    // The rates are held as percents, so the sign is added after formatting and 20 becomes
    // "20.00%". A percent sign inside the format multiplies by 100, which CompoundBlock uses for
    // its fractions.
    auto pct = [](double v) { return RightJustify(Format(v, QStringLiteral("##.00")) + QLatin1Char('%'), 7); };
    return RightJustify(Format(double(c.years), QStringLiteral("##")), 3)
           + RightJustify(Format(c.lump, QStringLiteral("###,,###.00")), 12)
           + RightJustify(Format(c.amount, QStringLiteral("###,,###.00")), 12) + pct(c.rate) + pct(c.increase)
           + pct(c.inflation) + RightJustify(Format(c.invested, QStringLiteral("####,,##0.00")), 13)
           + RightJustify(Format(c.value, QStringLiteral("####,,##0.00")), 14) + crlf + QLatin1Char(' ') + kRule77
           + crlf + crlf;
}

// k comparisons; comparison i has a term of i years and a final value of 1000 * i.
void FillComparisons(int count)
{
    // The blocks are appended to PrintHeads, so this needs a fresh state to start from.
    SharedState& s = State();
    s.ScreenMode = ScreenVariant::SavingsComparison;
    s.PrintTitles.allocate(2);
    s.PrintHeads.allocate(3);
    s.NameTable.allocate(1, 24);
    s.FundTotals.allocate(5, 24);
    for (int k = 1; k <= count; ++k) {
        const Comparison c{k, 10000, 1000, 20, 0, 0, 10000.0 + 1000.0 * k, 1000.0 * k};
        // Comparisons 1 to 15 go into the first string and later ones into the second. The two
        // strings land on separate pages, so number 16 opens page 2.
        s.PrintHeads(k <= 15 ? 1 : 2) += ComparisonBlock(c);
        s.NameTable(0, k) = QStringLiteral("Row ") + LabelNumber(k);
        s.FundTotals(5, k) = Currency::fromDouble(c.value);
    }
    s.RowCount = int16_t(count);
}

// The compound rate finder's printed block of one entry.
QString CompoundBlock(const QString& name, int term, double cost, double value)
{
    const QString crlf = QStringLiteral("\r\n");
    // The yearly rate is the term-th root of value / cost, less 1: from 1,000 to 2,000 in 5 years
    // it is 0.148698, printed as 14.8698%. The gain covers the whole term, here 1, printed as
    // 100.0000%. Cost and term must not be zero, and value / cost must be positive for the
    // logarithm.
    const double rate = std::exp(std::log(value / cost) / term) - 1;
    const double gain = (value - cost) / cost;
    QString b;
    // A nameless entry takes an empty line, the figures and the rule. A name adds one line between
    // the empty line and the figures.
    if (!name.isEmpty())
        b += crlf + QLatin1Char(' ') + name;
    b += crlf + RightJustify(Format(double(term), QStringLiteral("###")), 5) + QString(6, QLatin1Char(' '))
         + RightJustify(QStringLiteral("$") + Format(cost, QStringLiteral("####,,###.00")), 14)
         + QString(5, QLatin1Char(' '))
         + RightJustify(QStringLiteral("$") + Format(value, QStringLiteral("####,,###.00")), 14)
         + QString(7, QLatin1Char(' ')) + RightJustify(Format(rate, QStringLiteral("#,,###.0000%")), 12)
         + QString(4, QLatin1Char(' ')) + RightJustify(Format(gain, QStringLiteral("#,,###.0000%")), 12) + crlf;
    b += QLatin1Char(' ') + kRule78 + QLatin1Char(' ') + crlf;
    return b;
}

// A count of 0 leaves just the allocated tables and a RowCount of 0, which compoundNothingToPrint
// needs.
void FillCompound(int count)
{
    SharedState& s = State();
    s.InVals.allocate(3);
    s.PrintTitles.allocate(3);
    s.PrintHeads.allocate(3);
    s.NameTable.allocate(1, 28);
    s.FundTotals.allocate(6, 28);
    // The first string takes entries 1 to 12, the second those from 13 on. Entry k grows 1,000 to
    // 1,000 + 100 * k in k years, so its term also identifies it on the page.
    for (int k = 1; k <= count; ++k)
        s.PrintHeads(k < 13 ? 1 : 2) += CompoundBlock(QString(), k, 1000, 1000 + 100.0 * k);
    s.RowCount = int16_t(count);
}

// Runs a Write function on a printer of its own, with no message box and no test printer involved.
// Pages of two runs are comparable if both use the same line height, as in
// entryPointsPrintOnYesOnly with 240.
Pages Print(void (*report)(TextPrinter&), double lineHeight = 240)
{
    RecordingPrinter p;
    p.setTextHeight(lineHeight);
    report(p);
    return p.pages();
}
} // namespace

// Qt Test calls init before and cleanup after each test function, and again for each data row.
class TestGrowthPrintouts : public QObject {
    Q_OBJECT
private slots:
    void init();
    // The printers handed to SetTestPrinter are locals of the tests, so the pointer must not
    // outlive them. Clearing it here also covers a test that a failed check ends early.
    void cleanup() { SetTestPrinter(nullptr); }

    void savingsReportLines();
    void savingsPageBreaks_data();
    void savingsPageBreaks();
    void savingsRepeatedHeading();
    void capitalReportLines();
    void capitalBreakAfterLastYear();
    void comparisonReportLines();
    void comparisonSixteenthAlone();
    void comparisonPrintedTwice();
    void compoundReportLines();
    void compoundThirteenthOnPageTwo();
    void compoundNothingToPrint();
    void entryPointsPrintOnYesOnly();
};

void TestGrowthPrintouts::init()
{
    // Without the reset, text appended to PrintHeads in one test could run on into the next.
    FreshState();
}

void TestGrowthPrintouts::savingsReportLines()
{
    Savings3Years();
    const Pages pages = Print(WriteSavingsReport);
    QCOMPARE(pages.size(), 1);
    // Amounts are 14 characters wide from column 52 and percentages 15, so the last digit stands
    // in column 65 in both and the percent sign in 66.
    const QStringList expected{
        QString(),
        QString(),
        QStringLiteral("                        Investment Growth Calculation"),
        QString(),
        QString(),
        Cols({{2, QStringLiteral("Amount of Lump Sum Invested at Start")}, {52, QStringLiteral("          $.00")}}),
        QString(),
        Cols({{2, QStringLiteral("Annual Amount Invested each Year")}, {52, QStringLiteral("       $100.00")}}),
        QString(),
        Cols({{2, QStringLiteral("Increase the annual Investment Rate by")}, {52, QStringLiteral("           .00%")}}),
        QString(),
        Cols({{2, QStringLiteral("Annual Interest/Growth Rate(%)")}, {52, QStringLiteral("         10.00%")}}),
        QString(),
        Cols({{2, QStringLiteral("Time in Years")}, {52, QStringLiteral("             3")}}),
        QString(),
        Cols({{2, QStringLiteral("Adjust for Annual Inflation Rate(%)")}, {52, QStringLiteral("           .00%")}}),
        QString(),
        QString(),
        Cols({{2, kHeading}}),
        Cols({{2, kRule72}}),
        QString(),
        Cols({{2, QStringLiteral("  1")}, {17, QStringLiteral("        100.00")}, {39, QStringLiteral("        10.00")},
              {61, QStringLiteral("       110.00")}}),
        Cols({{2, QStringLiteral("  2")}, {17, QStringLiteral("        100.00")}, {39, QStringLiteral("        21.00")},
              {61, QStringLiteral("       231.00")}}),
        Cols({{2, QStringLiteral("  3")}, {17, QStringLiteral("        100.00")}, {39, QStringLiteral("        33.10")},
              {61, QStringLiteral("       364.10")}}),
        Cols({{2, kRule72}}),
        QString(),
        Cols({{2, QStringLiteral("Total:")}, {17, QStringLiteral("       $300.00")}, {39, QStringLiteral("       $64.10")},
              {61, QStringLiteral("      $364.10")}}),
    };
    QCOMPARE(pages.at(0), expected);
}

void TestGrowthPrintouts::savingsPageBreaks_data()
{
    // The columns are the term, the years expected on page 1 and the number of pages. 36 is the
    // boundary case: 22 + 36 = 58 is reached by the last year itself, so page 2 has no years and
    // still carries the total.
    QTest::addColumn<int>("years");
    QTest::addColumn<QList<int>>("firstPage");
    QTest::addColumn<int>("pageCount");
    // Counter 22 + 25 = 47: no break.
    QTest::newRow("25 years") << 25 << Range(1, 25) << 1;
    // Counter 58 after year 36.
    QTest::newRow("36 years") << 36 << Range(1, 36) << 2;
    // The limit is reached with 14 years left, so years 37 to 50 move to page 2 and no third page
    // is needed.
    QTest::newRow("50 years") << 50 << Range(1, 36) << 2;
}

void TestGrowthPrintouts::savingsPageBreaks()
{
    QFETCH(int, years);
    QFETCH(QList<int>, firstPage);
    QFETCH(int, pageCount);
    PlanningInputs(years);
    FillYears(years);
    const Pages pages = Print(WriteSavingsReport);
    QCOMPARE(pages.size(), pageCount);
    QCOMPARE(YearsOn(pages.at(0)), firstPage);
    // A report without a break has no page number and ends with the total. The test returns here
    // because the checks below read a second page.
    if (pageCount == 1) {
        QVERIFY(!pages.at(0).join(QLatin1Char('\n')).contains(QStringLiteral("Page")));
        QVERIFY(pages.at(0).last().startsWith(QStringLiteral(" Total:")));
        return;
    }
    // The footer of page 1: two empty lines, then "Page" and 1 at column 40.
    const QStringList& p1 = pages.at(0);
    QCOMPARE(p1.mid(p1.size() - 3), (QStringList{QString(), QString(), Footer(1)}));
    QCOMPARE(YearsOn(pages.at(1)), Range(37, years));
    QVERIFY(pages.last().last().startsWith(QStringLiteral(" Total:")));
    // The footer belongs to a break, so the last page ends with the total line and shows no
    // number.
    QVERIFY(!pages.last().join(QLatin1Char('\n')).contains(QStringLiteral("Page")));
}

void TestGrowthPrintouts::savingsRepeatedHeading()
{
    PlanningInputs(50);
    FillYears(50);
    const Pages pages = Print(WriteSavingsReport);
    QCOMPARE(pages.size(), 2);
    // The set-up's empty line, three empty lines, the heading, the rule, an empty line.
    const QStringList top{QString(), QString(), QString(), QString(), Cols({{2, kHeading}}), Cols({{2, kRule72}}),
                          QString()};
    QCOMPARE(pages.at(1).mid(0, 7), top);
    // Seven lines stand above it, so index 7 is the first year of page 2: 37 * 10.5 = 388.50 and
    // 37 * 1100 = 40,700.00.
    QCOMPARE(pages.at(1).at(7),
             Cols({{2, QStringLiteral(" 37")}, {17, QStringLiteral("      1,000.00")}, {39, QStringLiteral("       388.50")},
                   {61, QStringLiteral("    40,700.00")}}));
    const QStringList end{Cols({{2, kRule72}}), QString(),
                          Cols({{2, QStringLiteral("Total:")}, {17, QStringLiteral("    $50,000.00")},
                                {39, QStringLiteral("    $5,000.00")}, {61, QStringLiteral("   $55,000.00")}})};
    QCOMPARE(pages.at(1).mid(pages.at(1).size() - 3), end);
}

void TestGrowthPrintouts::capitalReportLines()
{
    // The worked example: 364.10 at 10% over 3 years needs 100.00 a year.
    Savings3Years();
    CapitalInputs(364.1, 10, 3);
    const Pages pages = Print(WriteCapitalReport);
    QCOMPARE(pages.size(), 1);
    const QStringList expected{
        QString(),
        QString(),
        Cols({{22, QStringLiteral("Amount of Annual Investment Required")}}),
        QString(),
        QString(),
        Cols({{2, QStringLiteral("Amount of Capital I want on Retirement.")}, {52, QStringLiteral("       $364.10")}}),
        QString(),
        Cols({{2, QStringLiteral("Annual Interest/Growth Rate(%).")}, {53, QStringLiteral("        10.00%")}}),
        QString(),
        Cols({{2, QStringLiteral("At the end of how many Years.")}, {52, QStringLiteral("             3")}}),
        QString(),
        QString(),
        Cols({{2, kHeading}}),
        Cols({{2, kRule72}}),
        QString(),
    };
    // The first 15 lines are compared literally; the year lines start after them and are checked
    // by number, the total line by its text.
    QCOMPARE(pages.at(0).mid(0, 15), expected);
    QCOMPARE(YearsOn(pages.at(0)), Range(1, 3));
    QCOMPARE(pages.at(0).last(),
             Cols({{2, QStringLiteral("Total:")}, {17, QStringLiteral("       $300.00")}, {39, QStringLiteral("       $64.10")},
                   {61, QStringLiteral("      $364.10")}}));
}

void TestGrowthPrintouts::capitalBreakAfterLastYear()
{
    // Counter 15 + 43 = 58: the break comes after the last year, so page 2
    // holds only the repeated heading, the closing rule and the total line.
    CapitalInputs(100000, 20, 43);
    FillYears(43);
    const Pages pages = Print(WriteCapitalReport);
    QCOMPARE(pages.size(), 2);
    QCOMPARE(YearsOn(pages.at(0)), Range(1, 43));
    QCOMPARE(pages.at(0).last(), Footer(1));
    const QStringList page2{QString(), QString(), QString(), QString(), Cols({{2, kHeading}}), Cols({{2, kRule72}}),
                            QString(), Cols({{2, kRule72}}), QString(),
                            Cols({{2, QStringLiteral("Total:")}, {17, QStringLiteral("    $43,000.00")},
                                  {39, QStringLiteral("    $4,300.00")}, {61, QStringLiteral("   $47,300.00")}})};
    QCOMPARE(pages.at(1), page2);

    // One year less fits on one page.
    CapitalInputs(100000, 20, 42);
    // 15 + 42 = 57 stays below 58. Row 43, which held a year before, now holds the total.
    FillYears(42);
    QCOMPARE(Print(WriteCapitalReport).size(), 1);
}

void TestGrowthPrintouts::comparisonReportLines()
{
    FillComparisons(2);
    const Pages pages = Print(WriteSavingsComparisons);
    QCOMPARE(pages.size(), 1);
    // The two line ends that close a block finish its rule and leave one empty line. Page 1 shows
    // a second empty line after the last block, while page 2 in comparisonSixteenthAlone shows
    // one.
    const QStringList expected{
        QString(),
        QString(),
        Cols({{30, QStringLiteral("Investment Growth Comparisons")}}),
        QString(),
        QString(),
        QStringLiteral(" Year Lump Sum   Annual     Interest Salary   Inflation   Total       Current"),
        QStringLiteral(" End  Investment Investment /Growth  Increase Rate(%)     Invested    Value"),
        QLatin1Char(' ') + kRule77,
        QString(),
        QStringLiteral("  1   10,000.00    1,000.00 20.00%   .00%   .00%    11,000.00      1,000.00"),
        QLatin1Char(' ') + kRule77,
        QString(),
        QStringLiteral("  2   10,000.00    1,000.00 20.00%   .00%   .00%    12,000.00      2,000.00"),
        QLatin1Char(' ') + kRule77,
        QString(),
        QString(),
    };
    QCOMPARE(pages.at(0), expected);
}

void TestGrowthPrintouts::comparisonSixteenthAlone()
{
    // 16 is the smallest count that fills the second string. Page 2 then repeats the rule, but
    // neither the title nor the column headings.
    FillComparisons(16);
    const Pages pages = Print(WriteSavingsComparisons);
    QCOMPARE(pages.size(), 2);
    QCOMPARE(ComparisonsOn(pages.at(0)), Range(1, 15));
    // No page counter, no footer on this report.
    QVERIFY(!pages.at(0).join(QLatin1Char('\n')).contains(QStringLiteral("Page")));
    const QStringList page2{
        QString(),
        QString(),
        QString(),
        QLatin1Char(' ') + kRule77,
        QString(),
        QStringLiteral(" 16   10,000.00    1,000.00 20.00%   .00%   .00%    26,000.00     16,000.00"),
        QLatin1Char(' ') + kRule77,
        QString(),
    };
    QCOMPARE(pages.at(1), page2);
}

void TestGrowthPrintouts::comparisonPrintedTwice()
{
    FillComparisons(16);
    // The strings are copied before the first print, so the comparison further down shows whether
    // printing changed them.
    const QString heads1 = State().PrintHeads(1);
    const QString heads2 = State().PrintHeads(2);
    const Pages first = Print(WriteSavingsComparisons);
    const Pages second = Print(WriteSavingsComparisons);
    QCOMPARE(second, first);
    QCOMPARE(ComparisonsOn(second.at(1)), QList<int>{16});
    // The collected lines stay, so the next comparison is added after them.
    QCOMPARE(State().PrintHeads(1), heads1);
    QCOMPARE(State().PrintHeads(2), heads2);
    // Number 17 is appended to the second string by hand, so page 1 must stay the same and page 2
    // must list 16 and 17.
    State().PrintHeads(2) += ComparisonBlock({17, 0, 500, 10, 0, 0, 8500, 25000});
    State().RowCount = 17;
    const Pages third = Print(WriteSavingsComparisons);
    QCOMPARE(third.at(0), first.at(0));
    QCOMPARE(ComparisonsOn(third.at(1)), (QList<int>{16, 17}));
}

void TestGrowthPrintouts::compoundReportLines()
{
    // This call prepares the tables; the string and the count are then set by hand, because
    // FillCompound makes nameless entries that cost 1,000.
    FillCompound(0);
    // The worked examples: one named, one without a name.
    State().PrintHeads(1) = CompoundBlock(QStringLiteral("Mutual fund"), 5, 1000, 2000)
                            + CompoundBlock(QString(), 20, 25000, 200000);
    State().RowCount = 2;
    const Pages pages = Print(WriteCompoundComparisons);
    QCOMPARE(pages.size(), 1);
    const QString rule = QLatin1Char(' ') + kRule78 + QLatin1Char(' ');
    // For the second entry 200,000 / 25,000 = 8, and the 20th root of 8 less 1 is 10.9569%; the
    // gain is 175,000 / 25,000 = 700%.
    const QStringList expected{
        QString(),
        QString(),
        Cols({{27, QStringLiteral("Annual Compounding Comparisons")}}),
        QString(),
        QString(),
        QStringLiteral(" Term in          Cost of         Current or      Compounded at   Total Rate(%)"),
        QStringLiteral("  Years        Investment       Future Value     Annual Rate(%)     over Period"),
        QLatin1Char(' ') + kRule78,
        QString(),
        QStringLiteral(" Mutual fund"),
        QStringLiteral("    5           $1,000.00          $2,000.00           14.8698%       100.0000%"),
        rule,
        QString(),
        QStringLiteral("   20          $25,000.00        $200,000.00           10.9569%       700.0000%"),
        rule,
        QString(),
    };
    QCOMPARE(pages.at(0), expected);
}

void TestGrowthPrintouts::compoundThirteenthOnPageTwo()
{
    FillCompound(13);
    const Pages pages = Print(WriteCompoundComparisons);
    QCOMPARE(pages.size(), 2);
    // The term is right-justified in five characters, so one to three digits leave four to two
    // spaces before it, and six spaces follow.
    static const QRegularExpression figures(QStringLiteral("^ {2,4}(\\d+) {6}"));
    auto terms = [](const QStringList& page) {
        QList<int> t;
        for (const QString& l : page)
            if (auto m = figures.match(l); m.hasMatch())
                t << m.captured(1).toInt();
        return t;
    };
    QCOMPARE(terms(pages.at(0)), Range(1, 12));
    QCOMPARE(terms(pages.at(1)), QList<int>{13});
    // Page 2: the set-up's empty line and three more, no title, no headings.
    QCOMPARE(pages.at(1).mid(0, 5), (QStringList{QString(), QString(), QString(), QString(), QString()}));
    // The fifth empty line is the line end that opens the block, so the figures of entry 13 stand
    // at index 5.
    QVERIFY(pages.at(1).at(5).startsWith(QStringLiteral("   13 ")));
    QVERIFY(!pages.at(1).join(QLatin1Char('\n')).contains(QStringLiteral("Annual Compounding")));
}

void TestGrowthPrintouts::compoundNothingToPrint()
{
    // With a RowCount of 0 the entry point has to stop at one plain message: no yes/no question
    // and no document begun.
    FillCompound(0);
    MessageRecorder messages;
    RecordingPrinter p;
    SetTestPrinter(&p);
    PrintComparisons(nullptr);
    QCOMPARE(messages.count(), 1);
    QCOMPARE(messages.last().text, QStringLiteral("No data to print."));
    QCOMPARE(messages.last().title, QStringLiteral("Help"));
    QVERIFY(!messages.last().yesNo);
    QVERIFY(p.documents().isEmpty());
}

void TestGrowthPrintouts::entryPointsPrintOnYesOnly()
{
    // The fill lambdas capture nothing, which is what lets them convert to plain function
    // pointers.
    struct Case {
        const char* name;
        void (*fill)();
        void (*entry)(QWidget*);
        void (*report)(TextPrinter&);
    };
    const Case cases[] = {
        {"planning", [] { Savings3Years(); }, PrintSavingsReport, WriteSavingsReport},
        {"capital", [] { Savings3Years(); CapitalInputs(364.1, 10, 3); },
         PrintCapitalReport, WriteCapitalReport},
        {"comparisons", [] { FillComparisons(3); }, PrintSavingsComparisons, WriteSavingsComparisons},
        {"compound", [] { FillCompound(3); }, PrintComparisons, WriteCompoundComparisons},
    };
    for (const Case& c : cases) {
        // init runs once for the whole function, so the loop has to reset the state for each case
        // itself.
        FreshState();
        c.fill();
        MessageRecorder messages;
        RecordingPrinter p;
        p.setTextHeight(240);
        // The printer lives for one pass of the loop, so it is set anew for each case.
        SetTestPrinter(&p);
        // The No applies to the next box alone. The second call gets the recorder's own answer,
        // which lets the report print.
        messages.answerNext(MsgAnswer::No);
        c.entry(nullptr);
        QVERIFY2(p.documents().isEmpty(), c.name);
        QCOMPARE(messages.count(), 1);
        QCOMPARE(messages.last().text, QStringLiteral("Continue with Printout."));
        QCOMPARE(messages.last().title, QStringLiteral("Printer"));
        c.entry(nullptr);
        QCOMPARE(p.docsEnded(), 1);
        // The report runs a second time here, so the pages agree only if the first run left its
        // data in State() unchanged.
        QCOMPARE(p.pages(), Print(c.report));
    }
}

// QTEST_MAIN provides the application object. The .moc file is included below because the Q_OBJECT
// class is defined in this .cpp file.
QTEST_MAIN(TestGrowthPrintouts)
#include "tst_growthprintouts.moc"
