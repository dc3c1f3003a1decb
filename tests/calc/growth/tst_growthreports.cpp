/*
 * Checks the growth reports line by line and column by column, as recorded by PrintRecorded().
 * Each test fills the fixtures' globals, passes one of the report functions, which read those
 * globals, and compares the pages that come back. The tests cover the full text of a small report,
 * the place where a page breaks and what the next page repeats, and figures too wide for their
 * column. Because the globals outlive a test, each test fills what its report reads before
 * printing.
 */
#include <QRegularExpression>
#include <QTest>
#include "GrowthReportFixtures.h"
#include "PrintedFigures.h"
#include "common/SharedState.h"
#include "TestCore.h"

// The growth calculators' reports as printed lines, written from the
// calculation the screen hands over.
namespace {
using namespace GrowthFixture;

// The two year reports share this heading and the rule of 72; the savings comparisons use the rule
// of 77 and the compound report one of 78.
const QString kHeading = QStringLiteral("Year        Annual Investment      Interest/Growth         Current Value");
const QString kRule72 = QString(72, QLatin1Char('_'));
const QString kRule77 = QString(77, QLatin1Char('_'));

// The years of the comparison lines of a page (they start at column 1).
QList<int> ComparisonsOn(const QStringList& page)
{
    // A comparison line starts with the year right-justified in three characters, then at least
    // two blanks and a figure: "  1   10,000.00 " gives 1 and " 16   10,000.00 " gives 16.
    // Headings and rules have no digit in the third column and drop out.
    static const QRegularExpression row(QStringLiteral("^([ \\d]{2}\\d) {2,}[\\d,.]+ "));
    QList<int> years;
    for (const QString& l : page) {
        const auto m = row.match(l);
        if (m.hasMatch())
            years << m.captured(1).trimmed().toInt();
    }
    return years;
}

} // namespace

class TestGrowthReports : public QObject {
    Q_OBJECT
private slots:
    void init();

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
    void compoundBlocksKept();
    void compoundThirteenthOnPageTwo();
    void yearReportsWideFigures_data();
    void yearReportsWideFigures();
    void comparisonWideFigures_data();
    void comparisonWideFigures();
    void compoundWideFigures_data();
    void compoundWideFigures();
};

void TestGrowthReports::init()
{
    FreshState();
}

void TestGrowthReports::savingsReportLines()
{
    // PlanningInputs() sets just the first amount, the rate and the term. The lump sum, the yearly
    // increase and the inflation rate keep their defaults, which is why they are expected as .00
    // below.
    Savings3Years();
    const Pages pages = PrintRecorded(SavingsReport);
    QCOMPARE(pages.size(), 1);
    // Cols() counts columns from 1, so column 2 means one blank in front. The amounts end at
    // column 65 (52 + 14 - 1) and the percent signs at 66, which puts the last digits under each
    // other.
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

// The counter stands at 22 before the first year and goes up by one a year; the page ends when it
// reaches 58, which is after year 58 - 22 = 36.
void TestGrowthReports::savingsPageBreaks_data()
{
    QTest::addColumn<int>("years");
    QTest::addColumn<QList<int>>("firstPage");
    QTest::addColumn<int>("pageCount");
    // Counter 22 + 25 = 47: no break.
    QTest::newRow("25 years") << 25 << Range(1, 25) << 1;
    // Counter 58 after year 36.
    QTest::newRow("36 years") << 36 << Range(1, 36) << 2;
    // Years 37 to 50 go to the second page, which has room for them and the total.
    QTest::newRow("50 years") << 50 << Range(1, 36) << 2;
}

void TestGrowthReports::savingsPageBreaks()
{
    QFETCH(int, years);
    QFETCH(QList<int>, firstPage);
    QFETCH(int, pageCount);
    PlanningInputs(years);
    FillYears(years);
    const Pages pages = PrintRecorded(SavingsReport);
    QCOMPARE(pages.size(), pageCount);
    QCOMPARE(TableRowsOn(pages.at(0)), firstPage);
    // A report of one page has no footer at all; the footer comes only with a break.
    if (pageCount == 1) {
        QVERIFY(!pages.at(0).join(QLatin1Char('\n')).contains(QStringLiteral("Page")));
        QVERIFY(pages.at(0).last().startsWith(QStringLiteral(" Total:")));
        return;
    }
    // The footer of page 1: two empty lines, then "Page" and 1 at column 40.
    const QStringList& p1 = pages.at(0);
    QCOMPARE(p1.mid(p1.size() - 3), (QStringList{QString(), QString(), Footer(1)}));
    // With 36 years nothing is left for the second page but the closing rule and the total, and
    // the expected Range(37, 36) has to be empty.
    QCOMPARE(TableRowsOn(pages.at(1)), Range(37, years));
    QVERIFY(pages.last().last().startsWith(QStringLiteral(" Total:")));
    QVERIFY(!pages.last().join(QLatin1Char('\n')).contains(QStringLiteral("Page")));
}

void TestGrowthReports::savingsRepeatedHeading()
{
    PlanningInputs(50);
    FillYears(50);
    const Pages pages = PrintRecorded(SavingsReport);
    QCOMPARE(pages.size(), 2);
    // The set-up's empty line, three empty lines, the heading, the rule, an empty line.
    const QStringList top{QString(), QString(), QString(), QString(), Cols({{2, kHeading}}), Cols({{2, kRule72}}),
                          QString()};
    QCOMPARE(pages.at(1).mid(0, 7), top);
    // FillYears() gives year 37 an interest of 37 * 10.5 = 388.50 and a balance of 37 * 1100 =
    // 40,700.00. The line comes at index 7, straight after the seven lines of the repeated top.
    QCOMPARE(pages.at(1).at(7),
             Cols({{2, QStringLiteral(" 37")}, {17, QStringLiteral("      1,000.00")}, {39, QStringLiteral("       388.50")},
                   {61, QStringLiteral("    40,700.00")}}));
    // The totals are set by FillYears() on their own (50 * 1000, 50 * 100 and 50 * 1100) and are
    // not the sums of the rows, so the report must print the total it is given rather than add up
    // the interest column.
    const QStringList end{Cols({{2, kRule72}}), QString(),
                          Cols({{2, QStringLiteral("Total:")}, {17, QStringLiteral("    $50,000.00")},
                                {39, QStringLiteral("    $5,000.00")}, {61, QStringLiteral("   $55,000.00")}})};
    QCOMPARE(pages.at(1).mid(pages.at(1).size() - 3), end);
}

void TestGrowthReports::capitalReportLines()
{
    // The worked example: 364.10 at 10% over 3 years needs 100.00 a year.
    Savings3Years();
    // Savings3Years() serves here for its g_result; the entries at the top of this report come
    // from g_capital.
    CapitalInputs(364.1, 10, 3);
    const Pages pages = PrintRecorded(CapitalReport);
    QCOMPARE(pages.size(), 1);
    // The rate starts at column 53, one further than the other entries: it has 14 characters as
    // they do, but the last is the percent sign, so its digits still end at column 65.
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
    // Only the top is compared in full; the year lines are checked by their numbers and the total
    // line by itself.
    QCOMPARE(pages.at(0).mid(0, 15), expected);
    QCOMPARE(TableRowsOn(pages.at(0)), Range(1, 3));
    QCOMPARE(pages.at(0).last(),
             Cols({{2, QStringLiteral("Total:")}, {17, QStringLiteral("       $300.00")}, {39, QStringLiteral("       $64.10")},
                   {61, QStringLiteral("      $364.10")}}));
}

void TestGrowthReports::capitalBreakAfterLastYear()
{
    // Counter 15 + 43 = 58: the break comes after the last year, so page 2
    // holds only the repeated heading, the closing rule and the total line.
    CapitalInputs(100000, 20, 43);
    // The totals expected on page 2 are 43 * 1000, 43 * 100 and 43 * 1100.
    FillYears(43);
    const Pages pages = PrintRecorded(CapitalReport);
    QCOMPARE(pages.size(), 2);
    QCOMPARE(TableRowsOn(pages.at(0)), Range(1, 43));
    QCOMPARE(pages.at(0).last(), Footer(1));
    const QStringList page2{QString(), QString(), QString(), QString(), Cols({{2, kHeading}}), Cols({{2, kRule72}}),
                            QString(), Cols({{2, kRule72}}), QString(),
                            Cols({{2, QStringLiteral("Total:")}, {17, QStringLiteral("    $43,000.00")},
                                  {39, QStringLiteral("    $4,300.00")}, {61, QStringLiteral("   $47,300.00")}})};
    QCOMPARE(pages.at(1), page2);

    // One year less fits on one page.
    CapitalInputs(100000, 20, 42);
    // 15 + 42 = 57 stays one short of the break at 58.
    FillYears(42);
    QCOMPARE(PrintRecorded(CapitalReport).size(), 1);
}

void TestGrowthReports::comparisonReportLines()
{
    FillComparisons(2);
    const Pages pages = PrintRecorded(SavingsComparisons);
    QCOMPARE(pages.size(), 1);
    // Nine lines come before the first comparison, and each comparison takes three: its figures, a
    // rule and an empty line. That puts the figures at index 9 and 12, which
    // comparisonWideFigures() relies on. FillComparisons() gives comparison 2 a total of 10000 + 2
    // * 1000 and a final value of 2 * 1000.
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
        QStringLiteral("  1   10,000.00    1,000.00  20.00%    .00%    .00%    11,000.00      1,000.00"),
        QLatin1Char(' ') + kRule77,
        QString(),
        QStringLiteral("  2   10,000.00    1,000.00  20.00%    .00%    .00%    12,000.00      2,000.00"),
        QLatin1Char(' ') + kRule77,
        QString(),
        QString(),
    };
    QCOMPARE(pages.at(0), expected);
}

// Fifteen comparisons fill a page, so sixteen is the smallest count that needs a second one.
void TestGrowthReports::comparisonSixteenthAlone()
{
    FillComparisons(16);
    const Pages pages = PrintRecorded(SavingsComparisons);
    QCOMPARE(pages.size(), 2);
    QCOMPARE(ComparisonsOn(pages.at(0)), Range(1, 15));
    // No page counter, no footer on this report.
    QVERIFY(!pages.at(0).join(QLatin1Char('\n')).contains(QStringLiteral("Page")));
    // The second page starts with a rule only; title and headings are not repeated. The total of
    // comparison 16 is 10000 + 16 * 1000 = 26,000.00.
    const QStringList page2{
        QString(),
        QString(),
        QString(),
        QLatin1Char(' ') + kRule77,
        QString(),
        QStringLiteral(" 16   10,000.00    1,000.00  20.00%    .00%    .00%    26,000.00     16,000.00"),
        QLatin1Char(' ') + kRule77,
        QString(),
    };
    QCOMPARE(pages.at(1), page2);
}

void TestGrowthReports::comparisonPrintedTwice()
{
    FillComparisons(16);
    const Pages first = PrintRecorded(SavingsComparisons);
    // Printing must neither use up the comparisons nor carry a line position over into the next
    // printout, or the second run would differ.
    const Pages second = PrintRecorded(SavingsComparisons);
    QCOMPARE(second, first);
    QCOMPARE(ComparisonsOn(second.at(1)), QList<int>{16});
    // The comparisons stay, so the next one is printed after them.
    g_comparisons.append({17, Currency(), Currency::fromInt(500), Currency::fromInt(10), Currency(), Currency(),
                          Currency::fromInt(8500), Currency::fromInt(25000)});
    const Pages third = PrintRecorded(SavingsComparisons);
    QCOMPARE(third.at(0), first.at(0));
    // Number 17 has a lump sum of zero, which still has to print as a figure, otherwise
    // ComparisonsOn() would not find its line.
    QCOMPARE(ComparisonsOn(third.at(1)), (QList<int>{16, 17}));
}

void TestGrowthReports::compoundReportLines()
{
    // The worked examples: one named, one without a name.
    g_compound = {CompoundPrinted(1, QStringLiteral("Mutual fund"), 5, 1000, 2000),
                  CompoundPrinted(2, QString(), 20, 25000, 200000)};
    const Pages pages = PrintRecorded(CompoundComparisons);
    QCOMPARE(pages.size(), 1);
    // The rule under each entry has a blank at its end, while the one under the headings has none;
    // the comparison is exact, so the two are kept apart.
    const QString rule = QLatin1Char(' ') + kRule78 + QLatin1Char(' ');
    // An entry with a name takes one line more than one without. The figures of the second are
    // 8^(1/20) - 1 = 10.9569% a year and 175,000 / 25,000 = 700% in total.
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

// The block each entry keeps for the printout (PrintHeads), entry by entry.
void TestGrowthReports::compoundBlocksKept()
{
    // CompoundBlock() works the rates out from cost, value and term itself, so the block is
    // checked against a second calculation and not against the code under test. The named and the
    // unnamed entry cover the line that is present only with a name.
    QCOMPARE(CompoundPrinted(1, QStringLiteral("Mutual fund"), 5, 1000, 2000).printBlock,
             CompoundBlock(QStringLiteral("Mutual fund"), 5, 1000, 2000));
    QCOMPARE(CompoundPrinted(2, QString(), 20, 25000, 200000).printBlock, CompoundBlock(QString(), 20, 25000, 200000));
}

void TestGrowthReports::compoundThirteenthOnPageTwo()
{
    FillCompound(13);
    const Pages pages = PrintRecorded(CompoundComparisons);
    QCOMPARE(pages.size(), 2);
    // The term is right-justified in five characters and followed by at least six blanks, so "
    // 1" has four blanks before it and "   13" three. The expression is static, which lets the
    // lambda below use it without a capture.
    static const QRegularExpression figures(QStringLiteral("^ {2,4}(\\d+) {6}"));
    auto terms = [](const QStringList& page) {
        QList<int> t;
        for (const QString& l : page)
            if (auto m = figures.match(l); m.hasMatch())
                t << m.captured(1).toInt();
        return t;
    };
    // FillCompound() gives entry k a term of k years, so the terms found on a page tell which
    // entries it holds: twelve on the first, the rest on the next.
    QCOMPARE(terms(pages.at(0)), Range(1, 12));
    QCOMPARE(terms(pages.at(1)), QList<int>{13});
    // Page 2: the set-up's empty line and three more, no title, no headings.
    QCOMPARE(pages.at(1).mid(0, 5), (QStringList{QString(), QString(), QString(), QString(), QString()}));
    QVERIFY(pages.at(1).at(5).startsWith(QStringLiteral("   13 ")));
    QVERIFY(!pages.at(1).join(QLatin1Char('\n')).contains(QStringLiteral("Annual Compounding")));
}

// Figures wider than their column end at its right edge, as the figures above
// and below them do, with a blank before them; where the room before a
// column is too small, it widens and what follows moves right.
void TestGrowthReports::yearReportsWideFigures_data()
{
    QTest::addColumn<double>("amount"); // every amount of every year; the totals are 3 times it
    // The column in which each figure of a year line ends, counted from 1. The normal values
    // follow from the start and width of the columns: 2 + 3 - 1 = 4, 17 + 14 - 1 = 30, 39 + 13 - 1
    // = 51 and 61 + 13 - 1 = 73.
    QTest::addColumn<QList<int>>("ends");
    QTest::newRow("fits") << 1000.0 << QList<int>{4, 30, 51, 73};
    // 100,000,000.00 has 14 characters, one more than the last two columns are wide. It takes a
    // blank from the gap before it, and the end of the column stays.
    QTest::newRow("table values from 100 M") << 1e8 << QList<int>{4, 30, 51, 73};
    // Here only the total line is too wide: 4,000,000.00 has 12 characters, but $12,000,000.00 has
    // 14.
    QTest::newRow("totals from 10 M") << 4e6 << QList<int>{4, 30, 51, 73};
    // 22 characters a year, 23 a total: "Total:" leaves 22 before column 30,
    // and each later column needs more than its room.
    QTest::newRow("wider than the room") << 1e14 << QList<int>{4, 31, 55, 79};
}

void TestGrowthReports::yearReportsWideFigures()
{
    using namespace PrintedFigures;
    QFETCH(double, amount);
    QFETCH(QList<int>, ends);
    const Currency a = Currency::fromDouble(amount);
    const Currency total = Currency::fromDouble(3 * amount);
    g_result = CalcResult();
    for (int y = 1; y <= 3; ++y)
        g_result.periods.rows.append({.number = y, .paidIn = a, .interest = a, .balance = a});
    g_result.periods.total = {.number = 3, .paidIn = total, .interest = total, .balance = total};
    PlanningInputs(3);
    // Puts the amount among the savings entries as well, so both reports show it once at the top
    // and the check at the end of the loop works for either.
    g_savings.lumpSum = a;
    CapitalInputs(amount, 10, 3);
    const QString figure = Format(a, QStringLiteral("####,,###.00"));
    const QString totalFigure = QLatin1Char('$') + Format(total, QStringLiteral("####,,###.00"));
    // The two reports lay out the year table alike, so one set of expected columns serves for
    // both.
    for (auto report : {SavingsReport, CapitalReport}) {
        const QStringList lines = PrintRecorded(report).at(0);
        QStringList rows;
        // A year line is known by its year in column 4 followed by a blank; the lines of the
        // entries start with text at column 2 and do not match.
        for (const QString& l : lines)
            if (QRegularExpression(QStringLiteral("^   [123] ")).match(l).hasMatch())
                rows << l;
        QCOMPARE(rows.size(), 3);
        for (int y = 1; y <= 3; ++y) {
            // Comparing the words shows that no figure is cut short or joined to its neighbour;
            // comparing the ends shows that the columns stay in line.
            QCOMPARE(Words(rows[y - 1]), (QStringList{QString::number(y), figure, figure, figure}));
            QCOMPARE(Ends(rows[y - 1]), ends);
        }
        QCOMPARE(Words(lines.last()), (QStringList{"Total:", totalFigure, totalFigure, totalFigure}));
        // With 1e14 a total has 23 characters. "Total:" ends at column 7, so after one blank the
        // first total runs from 9 to 31, the next from 33 to 55 and the last from 57 to 79. The
        // year lines end at the same columns although their figures are one character shorter.
        QCOMPARE(Ends(lines.last()), (QList<int>{7, ends[1], ends[2], ends[3]}));
        // The amount entered ends where the other entries do.
        const QString capital = QLatin1Char('$') + Format(a, QStringLiteral("##,,###.00"));
        for (const QString& l : lines) {
            if (l.endsWith(capital)) {
                QCOMPARE(Ends(l).last(), 65);
                QVERIFY2(Words(l).contains(capital), qPrintable(l));
            }
        }
        // Without this count the loop above would pass even if the amount appeared nowhere. The
        // totals are three times the amount and so do not match.
        QVERIFY(lines.filter(capital).size() == 1);
    }
}

void TestGrowthReports::comparisonWideFigures_data()
{
    QTest::addColumn<double>("lumpSum");
    QTest::addColumn<double>("invested");
    QTest::addColumn<double>("finalValue");
    QTest::addColumn<QList<int>>("ends");
    // These ends are those of the normal lines in comparisonReportLines(), such as 3 for the year,
    // 15 for the lump sum and 78 for the final value.
    QTest::newRow("fits") << 10000.0 << 11000.0 << 1000.0 << QList<int>{3, 15, 27, 35, 43, 51, 64, 78};
    // The printout seen: "2.00%30,199,216.83515,821,007.73".
    QTest::newRow("total of 13 characters, final value of 14")
        << 10000.0 << 30199216.83 << 515821007.73 << QList<int>{3, 15, 27, 35, 43, 51, 65, 80};
    // 1,000,000.00 has 12 characters: after the year in columns 1 to 3 and one blank it runs from
    // 5 to 16, one past the normal 15, and each column after it moves right by one.
    QTest::newRow("lump sum of 12 characters")
        << 1e6 << 11000.0 << 1000.0 << QList<int>{3, 16, 28, 36, 44, 52, 65, 79};
}

void TestGrowthReports::comparisonWideFigures()
{
    using namespace PrintedFigures;
    QFETCH(double, lumpSum);
    QFETCH(double, invested);
    QFETCH(double, finalValue);
    QFETCH(QList<int>, ends);
    const auto C = [](double v) { return Currency::fromDouble(v); };
    const Savings::ComparisonEntry wide{25, C(lumpSum), C(1000), C(2), C(2), C(2), C(invested), C(finalValue)};
    FillComparisons(1);
    g_comparisons.append(wide);
    const QStringList lines = PrintRecorded(SavingsComparisons).at(0);
    // Nine lines at the top, three for each of the two comparisons and one empty line at the end.
    QCOMPARE(lines.size(), 16);
    // The normal comparison and the wide one, one under the other.
    const QStringList figures{"25",
                              Format(C(lumpSum), QStringLiteral("###,,###.00")),
                              "1,000.00",
                              "2.00%",
                              "2.00%",
                              "2.00%",
                              Format(C(invested), QStringLiteral("####,,##0.00")),
                              Format(C(finalValue), QStringLiteral("####,,##0.00"))};
    QCOMPARE(Words(lines[12]), figures);
    // For the case with the wide total, 30,199,216.83 follows the rate ending at 51 and one blank,
    // so it runs from 53 to 65; 515,821,007.73 then runs from 67 to 80.
    QCOMPARE(Ends(lines[12]), ends);
    QCOMPARE(Words(lines[9]).size(), 8);
    // The normal comparison has to end at the same columns as the wide one, so the widths depend
    // on all the comparisons printed together and not on each line alone.
    QCOMPARE(Ends(lines[9]), ends);
    // The line kept for the printout has its figures apart too.
    QCOMPARE(Words(Savings::ComparisonPrintLine(wide).section(QStringLiteral("\r\n"), 0, 0)), figures);
}

void TestGrowthReports::compoundWideFigures_data()
{
    QTest::addColumn<double>("cost");
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("term");
    QTest::addColumn<QList<int>>("ends");
    // The ends add up from the blanks and widths of the block: 5, 5 + 6 + 14 = 25, 25 + 5 + 14 =
    // 44, 44 + 7 + 12 = 63 and 63 + 4 + 12 = 79.
    QTest::newRow("fits") << 25000.0 << 200000.0 << 20 << QList<int>{5, 25, 44, 63, 79};
    // $100,000,000.00 is one character wider than its column of 14, but six blanks come before the
    // column, so nothing moves.
    QTest::newRow("cost of 15 characters") << 1e8 << 2e8 << 20 << QList<int>{5, 25, 44, 63, 79};
    // A total rate of 14,999,900.0000%: 16 characters.
    QTest::newRow("total rate of 16 characters") << 1000.0 << 1.5e8 << 10 << QList<int>{5, 25, 44, 63, 80};
}

void TestGrowthReports::compoundWideFigures()
{
    using namespace PrintedFigures;
    QFETCH(double, cost);
    QFETCH(double, value);
    QFETCH(int, term);
    QFETCH(QList<int>, ends);
    const auto C = [](double v) { return Currency::fromDouble(v); };
    g_compound = {CompoundPrinted(1, QStringLiteral("Mutual fund"), 5, 1000, 2000),
                  CompoundPrinted(2, QString(), term, cost, value)};
    const QStringList lines = PrintRecorded(CompoundComparisons).at(0);
    // The nine lines at the top, four for the named entry and three for the other: the name is at
    // index 9 and the figures are at 10 and 13.
    QCOMPARE(lines.size(), 16);
    QCOMPARE(lines[9], QStringLiteral(" Mutual fund"));
    QCOMPARE(Words(lines[10]).size(), 5);
    // The narrow first entry must follow the wide second one. A total rate of 16 characters after
    // column 63 and one blank runs from 65 to 80, so the rate of the first entry has to end at 80
    // too.
    QCOMPARE(Ends(lines[10]), ends);
    const QStringList words = Words(lines[13]);
    QCOMPARE(words.size(), 5);
    // Only term, cost and value are compared as text; the two rates are checked by their count and
    // position.
    QCOMPARE(words.mid(0, 3), (QStringList{QString::number(term), "$" + Format(C(cost), QStringLiteral("####,,###.00")),
                                           "$" + Format(C(value), QStringLiteral("####,,###.00"))}));
    QCOMPARE(Ends(lines[13]), ends);
}

QTEST_GUILESS_MAIN(TestGrowthReports)
#include "tst_growthreports.moc"
