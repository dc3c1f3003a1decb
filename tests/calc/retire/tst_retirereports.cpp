/*
 * Compares the printed lines of the income, 401(k) and mortgage or loan reports with expected
 * pages, blanks and columns included. A test first fills the fixture's globals with inputs and
 * results, then PrintRecorded runs the report function and returns its pages as lists of lines.
 * Since most results are set by hand rather than calculated, the tests concern layout: fields,
 * page breaks, footers and column widths. Cols builds an expected line from pairs of position and
 * text, with positions counted from 1. The order is fixed: inputs and results have to be in place
 * before PrintRecorded is called.
 */
#include <QTest>
#include <QRegularExpression>
#include "PrintedFigures.h"
#include "RetireReportFixtures.h"
#include "common/NumberFormat.h"
#include "common/SharedState.h"
#include "TestCore.h"

// The retirement and loan calculators' reports as printed lines, written
// from the calculation the screen hands over.
namespace {
using namespace RetireFixture;

const QString kIncomeHeading =
    QStringLiteral("Year         Interest/Growth         Annual Income         Current Value");
// As long as the income heading, which has 72 characters, so the rule ends where the heading does.
const QString kRule72 = QString(72, QLatin1Char('_'));

const QString kPlanKHeading =
    QStringLiteral(" Year   Annual Salary   Contributions   Interest/Growth    Current Value");
// The heading begins with a blank, so the rule does too: one blank and 71 underscores make the
// same 72 characters.
const QString kPlanKRule = QLatin1Char(' ') + QString(71, QLatin1Char('_'));

// The width of the mortgage and loan headings, 75 characters from Year or Month to the end of
// Balance.
const QString kRule75 = QString(75, QLatin1Char('_'));
} // namespace

class TestRetireReports : public QObject {
    Q_OBJECT
private slots:
    void init() { FreshState(); }

    void percentageReportLines();
    void fixedAmountReportLines();
    void percentagePageBreak_data();
    void percentagePageBreak();
    void planKReportLines();
    void planKWithoutOpeningBalance();
    void planKCounterStart_data();
    void planKCounterStart();
    void mortgageReportLines();
    void loanReportPages();
    void mortgageEmptyResultBoxes();
    void wideFigures_data();
    void wideFigures();
};

void TestRetireReports::percentageReportLines()
{
    PercentageExample();
    const Pages pages = PrintRecorded(IncomeReport);
    QCOMPARE(pages.size(), 1);
    // The whole page, blank lines included. Amounts start at column 51 and percentages at 52, each
    // 14 characters wide, so the last digits stand below each other in column 64 and the % sign
    // sticks out into column 65. In the table, year 2 ends with 105.00 + 21.00 - 15.75 = 110.25.
    const QStringList expected{
        QString(),
        QString(),
        Cols({{27, QStringLiteral("Retirement Income Calculation")}}),
        QString(),
        QString(),
        Cols({{2, QStringLiteral("Current Value of your Investments on Retirement")}, {51, QStringLiteral("       $100.00")}}),
        QString(),
        Cols({{2, QStringLiteral("Annual Interest/Growth Rate (%)")}, {52, QStringLiteral("        20.00%")}}),
        QString(),
        Cols({{2, QStringLiteral("Annual Income Withdrawn as a (%) of Current Value")}, {52, QStringLiteral("        15.00%")}}),
        QString(),
        Cols({{2, QStringLiteral("Time in Years")}, {51, QStringLiteral("             3")}}),
        QString(),
        QString(),
        Cols({{2, kIncomeHeading}}),
        Cols({{2, kRule72}}),
        QString(),
        Cols({{2, QStringLiteral("  1")}, {17, QStringLiteral("        20.00")}, {39, QStringLiteral("         15.00")},
              {61, QStringLiteral("       105.00")}}),
        Cols({{2, QStringLiteral("  2")}, {17, QStringLiteral("        21.00")}, {39, QStringLiteral("         15.75")},
              {61, QStringLiteral("       110.25")}}),
        Cols({{2, QStringLiteral("  3")}, {17, QStringLiteral("        22.05")}, {39, QStringLiteral("         16.53")},
              {61, QStringLiteral("       115.76")}}),
        Cols({{2, kRule72}}),
        QString(),
        Cols({{2, QStringLiteral("Total:")}, {17, QStringLiteral("       $63.05")}, {39, QStringLiteral("        $47.28")},
              {61, QStringLiteral("      $115.76")}}),
    };
    QCOMPARE(pages.at(0), expected);
}

void TestRetireReports::fixedAmountReportLines()
{
    FixedExample();
    const Pages pages = PrintRecorded(IncomeReport);
    QCOMPARE(pages.size(), 1);
    const QStringList& p = pages.at(0);
    // One input line fewer than in the percentage report, as there is no Time in Years here: the
    // number of rows follows from how long the money lasts.
    const QStringList head{
        QString(),
        QString(),
        Cols({{27, QStringLiteral("Retirement Income Calculation")}}),
        QString(),
        QString(),
        Cols({{2, QStringLiteral("Current Value of your Investments on Retirement")}, {51, QStringLiteral("       $500.00")}}),
        QString(),
        Cols({{2, QStringLiteral("Annual Interest/Growth Rate (%)")}, {52, QStringLiteral("        10.00%")}}),
        QString(),
        Cols({{2, QStringLiteral("Monthly Amount of Cash Withdrawn")}, {51, QStringLiteral("        $10.00")}}),
        QString(),
        QString(),
        Cols({{2, kIncomeHeading}}),
        Cols({{2, kRule72}}),
        QString(),
    };
    QCOMPARE(p.mid(0, 15), head);
    // As many rows as the calculation made (RowCount), the partial year included.
    QCOMPARE(TableRowsOn(p), Range(1, 6));
    // The head takes indexes 0 to 14, so year 6 is at 20. It is the partial year: 41.08 is drawn
    // instead of 12 * 10.00, which uses up what was left and the .82 of growth.
    QCOMPARE(p.at(20), Cols({{2, QStringLiteral("  6")}, {17, QStringLiteral("          .82")},
                             {39, QStringLiteral("         41.08")}, {61, QStringLiteral("          .00")}}));
    // With nothing left, the total drawn is the capital and the growth: 500.00 + 141.08 = 641.08.
    QCOMPARE(p.last(), Cols({{2, QStringLiteral("Total:")}, {17, QStringLiteral("      $141.08")},
                             {39, QStringLiteral("       $641.08")}, {61, QStringLiteral("         $.00")}}));
}

void TestRetireReports::percentagePageBreak_data()
{
    QTest::addColumn<double>("lineHeight");
    QTest::addColumn<QList<int>>("firstPage");
    // 17 lines come before the first row. 25 rows bring the counter to 17 + 25 = 42, below 58,
    // while with 30 lines a page it is full after 13 rows, 17 + 13 = 30.
    QTest::newRow("58 lines: counter ends at 42") << 240.0 << Range(1, 25);
    QTest::newRow("30 lines: breaks after row 13") << 417.0 << Range(1, 13);
}

void TestRetireReports::percentagePageBreak()
{
    QFETCH(double, lineHeight);
    QFETCH(QList<int>, firstPage);
    g_income = {.option = IncomeOption::Percentage, .capital = C(500000), .rate = C(10), .drawn = C(8), .years = C(25)};
    FillSynthetic(IncomeAmounts, 25);
    const Pages pages = PrintRecorded(IncomeReport, lineHeight);
    QCOMPARE(TableRowsOn(pages.at(0)), firstPage);
    // The row with 58 lines ends here: a report of one page has no page number. The checks after
    // this block need a second page.
    if (firstPage.size() == 25) {
        QCOMPARE(pages.size(), 1);
        QVERIFY(!pages.at(0).join(QLatin1Char('\n')).contains(QStringLiteral("Page")));
        return;
    }
    // Confirms that a text height of 417 gives the 30 lines that the expected break after row 13
    // is based on.
    QCOMPARE(int(State().PageLines), 30);
    QCOMPARE(pages.size(), 2);
    const QStringList& p1 = pages.at(0);
    // A full page ends with its last row, two blank lines and the footer. No closing rule is
    // drawn, as the table goes on.
    QCOMPARE(p1.mid(p1.size() - 4), (QStringList{Cols({{2, QStringLiteral(" 13")}, {17, QStringLiteral("        32.50")},
                                                       {39, QStringLiteral("        113.00")},
                                                       {61, QStringLiteral("    98,700.00")}}),
                                                 QString(), QString(), Footer(1)}));
    // A following page repeats the table's heading and rule below four blank lines but not the
    // title or the inputs.
    const QStringList top{QString(), QString(), QString(), QString(), Cols({{2, kIncomeHeading}}), Cols({{2, kRule72}}),
                          QString()};
    QCOMPARE(pages.at(1).mid(0, 7), top);
    QCOMPARE(TableRowsOn(pages.at(1)), Range(14, 25));
    QVERIFY(pages.at(1).last().startsWith(QStringLiteral(" Total:")));
}

void TestRetireReports::planKReportLines()
{
    // 100.00 balance, salary 500.00, 5% and 4%, raise 4%, return 10%, 3% inflation shown as 3.00%.
    PlanKInputs(100, 3, 3);
    // The values in a row are year, contribution, interest and balance, and the last row is the
    // total. It counts the opening balance as paid in: 100 + 45 + 46.80 + 48.67 = 240.47.
    FillRows(PlanKAmounts, {{1, 45, 14.5, 154.72}, {2, 46.8, 20.15, 215.92}, {3, 48.67, 26.46, 281.36},
                            {3, 240.47, 40.89, 281.36}});
    // The rows above have no place for the salary, so it is added here. It rises by 4 % a year:
    // 500 * 1.04 = 520 and 520 * 1.04 = 540.80.
    const double salaries[] = {500, 520, 540.8};
    for (int y = 0; y < 3; ++y)
        g_result.periods.rows[y].salary = C(salaries[y]);
    // The opening-balance line needs this value; it is printed in the balance column, above year
    // 1.
    g_result.periods.start = C(100);
    const Pages pages = PrintRecorded(PlanKReport);
    QCOMPARE(pages.size(), 1);
    // Amounts start at column 52 and percentages at 53, so the digits line up and the % sign
    // stands one column further right. The total line leaves the salary column blank, because
    // salaries are not added up.
    const QStringList expected{
        QString(),
        QString(),
        Cols({{25, QStringLiteral("Investment Growth - 401K Plan")}}),
        QString(),
        QString(),
        Cols({{2, QStringLiteral("Current balance in your 401K account")}, {52, QStringLiteral("       $100.00")}}),
        QString(),
        Cols({{2, QStringLiteral("Your current annual salary")}, {52, QStringLiteral("       $500.00")}}),
        QString(),
        Cols({{2, QStringLiteral("Your annual 401K rate of contribution")}, {53, QStringLiteral("         5.00%")}}),
        QString(),
        Cols({{2, QStringLiteral("The company contribution rate")}, {53, QStringLiteral("         4.00%")}}),
        QString(),
        Cols({{2, QStringLiteral("Estimated rate of annual salary raises")}, {53, QStringLiteral("         4.00%")}}),
        QString(),
        Cols({{2, QStringLiteral("Annual rate of return on your 401K")}, {53, QStringLiteral("        10.00%")}}),
        QString(),
        Cols({{2, QStringLiteral("Estimated rate of annual inflation")}, {53, QStringLiteral("         3.00%")}}),
        QString(),
        Cols({{2, QStringLiteral("The number of years to retirement")}, {52, QStringLiteral("             3")}}),
        QString(),
        QString(),
        Cols({{2, kPlanKHeading}}),
        Cols({{2, kPlanKRule}}),
        QString(),
        Cols({{61, QStringLiteral("       100.00")}}),
        Cols({{2, QStringLiteral("  1")}, {11, QStringLiteral("      500.00")}, {24, QStringLiteral("         45.00")},
              {44, QStringLiteral("        14.50")}, {61, QStringLiteral("       154.72")}}),
        Cols({{2, QStringLiteral("  2")}, {11, QStringLiteral("      520.00")}, {24, QStringLiteral("         46.80")},
              {44, QStringLiteral("        20.15")}, {61, QStringLiteral("       215.92")}}),
        Cols({{2, QStringLiteral("  3")}, {11, QStringLiteral("      540.80")}, {24, QStringLiteral("         48.67")},
              {44, QStringLiteral("        26.46")}, {61, QStringLiteral("       281.36")}}),
        Cols({{2, kPlanKRule}}),
        QString(),
        Cols({{2, QStringLiteral("Total:")}, {24, QStringLiteral("       $240.47")}, {44, QStringLiteral("       $40.89")},
              {61, QStringLiteral("      $281.36")}}),
    };
    QCOMPARE(pages.at(0), expected);
}

void TestRetireReports::planKWithoutOpeningBalance()
{
    // A balance of 1 or less has no opening-balance line.
    for (double balance : {0.0, 1.0}) {
        PlanKInputs(balance, 0, 2);
        FillSynthetic(PlanKAmounts, 2);
        // The start value is set as well, so that the line is missing because of the limit and not
        // because there was no balance to print.
        g_result.periods.start = C(balance);
        const QStringList p = PrintRecorded(PlanKReport).at(0);
        // The rule, a blank line and then year 1 at index 25, the place the opening balance has in
        // planKReportLines.
        QCOMPARE(p.at(23), Cols({{2, kPlanKRule}}));
        QCOMPARE(p.at(24), QString());
        QCOMPARE(TableRowsOn({p.at(25)}), QList<int>{1});
    }
}

void TestRetireReports::planKCounterStart_data()
{
    QTest::addColumn<double>("balance");
    QTest::addColumn<int>("rowsOnPageOne");
    // A page holds 58 lines, and 25 are used before the first row: 58 - 25 = 33 rows. The
    // opening-balance line takes one more, which leaves 32.
    QTest::newRow("no opening line: counter from 25") << 0.0 << 33;
    QTest::newRow("opening line: counter from 26") << 10000.0 << 32;
}

void TestRetireReports::planKCounterStart()
{
    QFETCH(double, balance);
    QFETCH(int, rowsOnPageOne);
    PlanKInputs(balance, 0, 50);
    FillSynthetic(PlanKAmounts, 50);
    g_result.periods.start = C(balance);
    const Pages pages = PrintRecorded(PlanKReport);
    // The remaining 17 or 18 of the 50 rows fit on page 2, so there is no third page.
    QCOMPARE(pages.size(), 2);
    QCOMPARE(TableRowsOn(pages.at(0)), Range(1, rowsOnPageOne));
    QCOMPARE(pages.at(0).last(), Footer(1));
    // Seven lines stand above the rows on page 2, with no second opening balance.
    QCOMPARE(pages.at(1).mid(0, 7), (QStringList{QString(), QString(), QString(), QString(), Cols({{2, kPlanKHeading}}),
                                                 Cols({{2, kPlanKRule}}), QString()}));
    QCOMPARE(TableRowsOn(pages.at(1)), Range(rowsOnPageOne + 1, 50));
}

void TestRetireReports::mortgageReportLines()
{
    // Mode 1: 500.00 at 10% over 2 years, compounded monthly.
    MortgageInputs(Mortgage::Mortgages, 500, 10, 2, QStringLiteral("      Monthly"));
    // Year, interest, principal and balance, with the total last. Year 2 repays 262.4405 while
    // 262.44 is owed, which leaves -0.0005, so the test covers a balance just below zero.
    FillRows(LoanAmounts, {{1, 39.31, 237.56, 262.44}, {2, 14.43, 262.4405, -0.0005}, {2, 53.74, 500, 0}});
    // The report prints these texts as the screen has them. 12 * 23.07 = 276.84, but the last is
    // the principal with its interest, 500.00 + 53.74 = 553.74, and not 24 * 23.07.
    Boxes(QStringLiteral("      $23.07"), QStringLiteral("     $276.84"), QStringLiteral("     $553.74"));
    const Pages pages = PrintRecorded(MortgageReport);
    QCOMPARE(pages.size(), 1);
    // All values start at column 47. The percentage field is 15 characters wide instead of 14,
    // which puts its % sign after the right edge of the others and keeps the digits in line.
    const QStringList expected{
        QString(),
        QString(),
        Cols({{32, QStringLiteral(" Mortgage Table")}}),
        QString(),
        Cols({{2, QStringLiteral("Amount of Mortgate")}, {47, QStringLiteral("       $500.00")}}),
        QString(),
        Cols({{2, QStringLiteral("Annual Interest Rate (%)")}, {47, QStringLiteral("         10.00%")}}),
        QString(),
        Cols({{2, QStringLiteral("Term in Years")}, {47, QStringLiteral("             2")}}),
        QString(),
        Cols({{2, QStringLiteral("Compounding Periods")}, {47, QStringLiteral("       Monthly")}}),
        QString(),
        Cols({{2, QStringLiteral("Monthly Principal and Interest Payment")}, {47, QStringLiteral("        $23.07")}}),
        QString(),
        Cols({{2, QStringLiteral("Total of Monthly Payments over One Year")}, {47, QStringLiteral("       $276.84")}}),
        QString(),
        Cols({{2, QStringLiteral("Total of All Payments")}, {47, QStringLiteral("       $553.74")}}),
        QString(),
        QString(),
        Cols({{2, QStringLiteral("Year          Interest Paid           Principal Paid                Balance")}}),
        Cols({{2, kRule75}}),
        QString(),
        Cols({{2, QStringLiteral("  1")}, {15, QStringLiteral("         39.31")}, {40, QStringLiteral("        237.56")},
              {63, QStringLiteral("        262.44")}}),
        // A balance of -0.0005 shows as .00.
        Cols({{2, QStringLiteral("  2")}, {15, QStringLiteral("         14.43")}, {40, QStringLiteral("        262.44")},
              {63, QStringLiteral("           .00")}}),
        Cols({{2, kRule75}}),
        QString(),
        Cols({{2, QStringLiteral("Total:")}, {15, QStringLiteral("        $53.74")}, {40, QStringLiteral("       $500.00")},
              {63, QStringLiteral("          $.00")}}),
    };
    QCOMPARE(pages.at(0), expected);
}

void TestRetireReports::loanReportPages()
{
    // 480 months with 58 lines a page: 36 rows on page 1 (counter 22 to 58),
    // then 51 on each full page (counter 7 to 58).
    MortgageInputs(Mortgage::Loan, 100000, 10, 480, QStringLiteral("      Monthly"));
    FillSynthetic(LoanAmounts, 480);
    Boxes(QStringLiteral("     $848.14"), QStringLiteral("  $10,177.68"), QStringLiteral(" $407,107.20"));
    const Pages pages = PrintRecorded(MortgageReport);
    // 36 rows on page 1 and 51 on each of pages 2 to 9 make 36 + 8 * 51 = 444, so the last page
    // has the 36 rows from 445 to 480.
    QCOMPARE(pages.size(), 10);
    // Loan mode has its own title, calls the amount a principal and counts the term in months; the
    // places of the lines stay the same.
    QCOMPARE(pages.at(0).at(2), Cols({{28, QStringLiteral("Monthly Payments on a Loan")}}));
    QCOMPARE(pages.at(0).at(4), Cols({{2, QStringLiteral("Principal Amount of Loan")}, {47, QStringLiteral("   $100,000.00")}}));
    QCOMPARE(pages.at(0).at(8), Cols({{2, QStringLiteral("Term in Months")}, {47, QStringLiteral("           480")}}));
    QCOMPARE(TableRowsOn(pages.at(0)), Range(1, 36));
    int first = 37;
    // The index runs over the full pages 2 to 9, and the footer's number is one higher than the
    // index. The first and last pages are checked separately, as they have fewer rows.
    for (int i = 1; i < 9; ++i) {
        QCOMPARE(TableRowsOn(pages.at(i)), Range(first, first + 50));
        QCOMPARE(pages.at(i).mid(0, 7),
                 (QStringList{QString(), QString(), QString(), QString(),
                              Cols({{2, QStringLiteral("Month         Interest Paid           Principal Paid                Balance")}}),
                              Cols({{2, kRule75}}), QString()}));
        QCOMPARE(pages.at(i).last(), Footer(i + 1));
        first += 51;
    }
    QCOMPARE(TableRowsOn(pages.at(9)), Range(445, 480));
    // The last page closes with the total line and has no footer after it.
    QCOMPARE(pages.at(9).last(), Cols({{2, QStringLiteral("Total:")}, {15, QStringLiteral("    $12,345.67")},
                                       {40, QStringLiteral("   $100,000.00")}, {63, QStringLiteral("          $.00")}}));
}

void TestRetireReports::mortgageEmptyResultBoxes()
{
    MortgageInputs(Mortgage::Mortgages, 500, 10, 2, QStringLiteral(" SemiAnnually"));
    FillSynthetic(LoanAmounts, 2);
    // Without result texts the three lines are still printed, each with a blank field of 14
    // characters, so the lines below keep their places.
    Boxes(QString(), QString(), QString());
    const QStringList p = PrintRecorded(MortgageReport).at(0);
    // The text has 13 characters and is moved to the right edge of its 14-character field.
    QCOMPARE(p.at(10), Cols({{2, QStringLiteral("Compounding Periods")}, {47, QStringLiteral("  SemiAnnually")}}));
    QCOMPARE(p.at(12), Cols({{2, QStringLiteral("Monthly Principal and Interest Payment")}, {47, QString(14, QLatin1Char(' '))}}));
    QCOMPARE(p.at(14), Cols({{2, QStringLiteral("Total of Monthly Payments over One Year")}, {47, QString(14, QLatin1Char(' '))}}));
    QCOMPARE(p.at(16), Cols({{2, QStringLiteral("Total of All Payments")}, {47, QString(14, QLatin1Char(' '))}}));
}

// Names the report a data row is about; wideFigures chooses the report function from it. The
// declaration below lets a test data column hold the type.
enum class Report { Income, PlanK, Mortgage };
Q_DECLARE_METATYPE(Report)

// Figures wider than their column end at its right edge, as the figures above
// and below them do, with a blank before them; where the room before a
// column is too small, it widens and what follows moves right.
void TestRetireReports::wideFigures_data()
{
    // Each list in ends gives the columns, counted from 1, in which the year number and then the
    // amounts end. With figures that fit, these are the right edges of the normal fields: in the
    // income report, growth starts at 17 and is 13 wide, so it ends at 29.
    QTest::addColumn<Report>("report");
    QTest::addColumn<double>("amount"); // every amount of every year; the totals are 3 times it
    QTest::addColumn<QList<int>>("ends");
    QTest::newRow("income, fits") << Report::Income << 1000.0 << QList<int>{4, 29, 52, 73};
    QTest::newRow("income, 100 M") << Report::Income << 1e8 << QList<int>{4, 29, 52, 73};
    // 22 characters a year, 23 a total ("$" and 300 trillion).
    QTest::newRow("income, wider than the room") << Report::Income << 1e14 << QList<int>{4, 31, 55, 79};
    // Five ends instead of four, as this report also has a salary column.
    QTest::newRow("401(k), fits") << Report::PlanK << 1000.0 << QList<int>{4, 22, 37, 56, 73};
    // The tightest case without widening: between the salary's end at 22 and the next edge at 37
    // there are 15 places, just enough for a blank and the 14 characters of 100,000,000.00.
    QTest::newRow("401(k), 100 M") << Report::PlanK << 1e8 << QList<int>{4, 22, 37, 56, 73};
    // The salary has no total, so its column needs 4 + 1 + 22 = 27 and the next 27 + 1 + 22 = 50.
    // From there on the totals decide: 50 + 1 + 23 = 74 and 74 + 1 + 23 = 98.
    QTest::newRow("401(k), wider than the room") << Report::PlanK << 1e14 << QList<int>{4, 27, 50, 74, 98};
    QTest::newRow("mortgage, fits") << Report::Mortgage << 1000.0 << QList<int>{4, 28, 53, 76};
    QTest::newRow("mortgage, 100 M") << Report::Mortgage << 1e8 << QList<int>{4, 28, 53, 76};
    // The total line sets the first edge: Total: ends at 7, and 7 + 1 + 23 = 31, three more than
    // 28. The next column has room enough and simply moves along, 53 + 3 = 56. The last would come
    // to 79 but needs 56 + 1 + 23 = 80.
    QTest::newRow("mortgage, wider than the room") << Report::Mortgage << 1e14 << QList<int>{4, 31, 56, 80};
}

void TestRetireReports::wideFigures()
{
    using namespace PrintedFigures;
    QFETCH(Report, report);
    QFETCH(double, amount);
    QFETCH(QList<int>, ends);
    const Currency a = C(amount);
    const Currency t = C(3 * amount);
    // Starts from an empty result, as the rows are appended below.
    g_result = CalcResult();
    for (int y = 1; y <= 3; ++y)
        g_result.periods.rows.append(
            {.number = y, .salary = a, .paidIn = a, .interest = a, .drawn = a, .repaid = a, .balance = a});
    g_result.periods.total = {.number = 3, .salary = t, .paidIn = t, .interest = t, .drawn = t, .repaid = t, .balance = t};
    g_result.periods.start = a;
    // The inputs of all three reports are filled whichever is printed, which saves a case for
    // each. Only the 401(k) balance depends on the amount under test.
    g_income = {.option = IncomeOption::Percentage, .capital = C(100), .rate = C(20), .drawn = C(15), .years = C(3)};
    PlanKInputs(amount, 3, 3);
    MortgageInputs(Mortgage::Mortgages, 500, 10, 3, QStringLiteral("      Monthly"));
    Boxes(QStringLiteral("      $23.07"), QStringLiteral("     $276.84"), QStringLiteral("     $553.74"));
    auto write = report == Report::Income ? IncomeReport : report == Report::PlanK ? PlanKReport : MortgageReport;
    const QStringList lines = PrintRecorded(write).at(0);

    const QString figure = Format(a, QStringLiteral("####,,###.00"));
    const QString total = QLatin1Char('$') + Format(t, QStringLiteral("####,,###.00"));
    // The first entry of ends belongs to the year number, the rest to amounts.
    const int amounts = int(ends.size()) - 1;
    qsizetype first = -1;
    for (int y = 1; y <= 3; ++y) {
        // Three blanks stand before a one-digit year: the number is padded to three characters and
        // starts at column 2. The trailing .* is needed because indexOf matches the pattern
        // against a whole line.
        const qsizetype at = lines.indexOf(QRegularExpression(QStringLiteral("^   %1 .*").arg(y)));
        // A missing row gives -1. Zero is refused as well, so there is a line before the row,
        // which the opening-balance check at the end reads.
        QVERIFY2(at > 0, qPrintable(QString::number(y)));
        if (y == 1)
            first = at;
        // Words shows that each figure is whole and separated by a blank; Ends shows that it stops
        // at its column's right edge.
        QCOMPARE(Words(lines[at]), QStringList{QString::number(y)} + QStringList(amounts, figure));
        QCOMPARE(Ends(lines[at]), ends);
    }
    // The 401(k) total line has no salary.
    const int totals = report == Report::PlanK ? amounts - 1 : amounts;
    QCOMPARE(Words(lines.last()), QStringList{"Total:"} + QStringList(totals, total));
    // Total: covers columns 2 to 7, hence the 7. For the 401(k) report, taking the last three
    // edges leaves out the salary's, so the totals must stand below contributions, interest and
    // balance.
    QCOMPARE(Ends(lines.last()), QList<int>{7} + Last(ends, totals));
    if (report == Report::PlanK) {
        // The opening balance stands above the year-end balances.
        QCOMPARE(Words(lines[first - 1]), QStringList{figure});
        QCOMPARE(Ends(lines[first - 1]), QList<int>{ends.last()});
    }
}

// The reports are recorded as text without a window or a real printer, so no GUI application is
// needed.
QTEST_GUILESS_MAIN(TestRetireReports)
#include "tst_retirereports.moc"
