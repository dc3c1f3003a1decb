/*
 * Prints the retirement income, 401(k) and mortgage or loan reports into a RecordingPrinter and
 * compares the pages line by line. Helpers put inputs, table rows and RowCount straight into
 * State(), because the reports read them from there when they run; so a screen helper must
 * allocate the arrays before rows are filled in, and both must come before printing. The mortgage
 * report also takes the result boxes' texts as an argument. The line height given to the printer
 * decides how many lines fit on a page. The last tests go through the functions behind the Print
 * buttons, with a test printer installed.
 */
#include <QComboBox>
#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTest>
#include "calc/retire/MortgageCalc.h"
#include "calc/retire/RetirePrintouts.h"
#include "common/NumberFormat.h"
#include "common/QtTextPrinter.h"
#include "common/Printing.h"
#include "common/SharedState.h"
#include "common/TextPrinter.h"
#include "TestSupport.h"

namespace {
using Pages = RecordingPrinter::Document;



// Returns the year or month numbers of the table lines on a page, in printed order. A table line
// is one space, a number right-justified to three characters, at least four spaces and then a
// figure. Titles, headings and totals have letters in the number's place and the opening-balance
// line has blanks there, so they don't match.
QList<int> RowsOn(const QStringList& page)
{
    static const QRegularExpression row(QStringLiteral("^ ([ \\d]{2}\\d) {4,}\\S"));
    QList<int> rows;
    for (const QString& l : page)
        if (const auto m = row.match(l); m.hasMatch())
            rows << m.captured(1).trimmed().toInt();
    return rows;
}

// Both ends are included; the list is empty when from is greater than to.
QList<int> Range(int from, int to)
{
    QList<int> r;
    for (int i = from; i <= to; ++i)
        r << i;
    return r;
}

Currency C(double v)
{
    return Currency::fromDouble(v);
}

// Table rows (column 1..4) from row 1, then the total row.
void FillRows(std::initializer_list<std::array<double, 4>> rows)
{
    // Column 0 is left alone and RowCount is not set. The caller sets RowCount to one less than
    // the number of rows passed, since the last of them is the total.
    int r = 1;
    for (const auto& row : rows) {
        for (int c = 0; c < 4; ++c)
            State().ValTable(c + 1, r) = C(row[size_t(c)]);
        ++r;
    }
}

// n synthetic rows and a total row.
void FillSynthetic(int n)
{
    // The table must already be allocated with at least n + 1 rows. Each figure follows from its
    // row number, so a printed line can be traced: row 13 gives 32.50, 113.00 and 98,700.00.
    SharedState& s = State();
    for (int k = 1; k <= n; ++k) {
        s.ValTable(0, k) = C(1000 + k);
        s.ValTable(1, k) = C(k);
        s.ValTable(2, k) = C(k * 2.5);
        s.ValTable(3, k) = C(100 + k);
        s.ValTable(4, k) = C(100000 - k * 100);
    }
    // These totals are made up and are not sums of the rows above, so a report that prints
    // 12,345.67 has taken it from the table and not added it up.
    s.ValTable(1, n + 1) = C(n);
    s.ValTable(2, n + 1) = C(12345.67);
    s.ValTable(3, n + 1) = C(100000);
    s.ValTable(4, n + 1) = C(0);
    s.RowCount = int16_t(n);
}

// Option 2 selects the fixed amount, and anything else the percentage. Rows and RowCount are left
// to the caller.
void IncomeScreen(int option)
{
    SharedState& s = State();
    s.InVals.allocate(5);
    s.ValTable.allocate(5, 362);
    s.ScreenMode = option == 2 ? ScreenVariant::IncomeFixedAmount : ScreenVariant::IncomePercentage;
}

// "Percentage": 100.00 at 20% withdrawing 15% for 3 years.
void PercentageExample()
{
    IncomeScreen(0);
    SharedState& s = State();
    s.InVals(1) = C(100);
    s.InVals(2) = C(20);
    s.InVals(3) = C(15);
    s.InVals(4) = C(3);
    // Growth and withdrawal both come from the value at the start of the year: 100 + 20 - 15 =
    // 105, then 105 + 21 - 15.75 = 110.25. The total row repeats the last year number and the last
    // value.
    FillRows({{1, 20, 15, 105}, {2, 21, 15.75, 110.25}, {3, 22.05, 16.53, 115.76}, {3, 63.05, 47.28, 115.76}});
    s.RowCount = 3;
}

// "Fixed Amount": 500.00 at 10% withdrawing 10.00 a month; the capital is
// gone in year 6. The hidden term field still holds its 20.
void FixedExample()
{
    IncomeScreen(2);
    SharedState& s = State();
    s.InVals(1) = C(500);
    s.InVals(2) = C(10);
    s.InVals(3) = C(10);
    s.InVals(4) = C(20);
    // A full year withdraws 12 x 10 = 120: 500 + 44.75 - 120 = 424.75. Year 6 can pay out just
    // what is left, 40.26 + .82 = 41.08, which brings the value to 0.
    FillRows({{1, 44.75, 120, 424.75},
              {2, 37.53, 120, 342.28},
              {3, 29.24, 120, 251.52},
              {4, 20.05, 120, 151.57},
              {5, 9.69, 120, 40.26},
              {6, .82, 41.08, 0},
              {6, 141.08, 641.08, 0}});
    s.RowCount = 6;
}

const QString kIncomeHeading =
    QStringLiteral("Year         Interest/Growth         Annual Income         Current Value");
// As wide as the heading above it, 72 characters.
const QString kRule72 = QString(72, QLatin1Char('_'));

// Sets inputs and the opening balance but no year rows and no RowCount, so the caller fills those
// in. Salary and rates are fixed, since the tests vary just the balance, inflation and years.
void PlanKScreen(double balance, double inflation, int years)
{
    SharedState& s = State();
    s.InVals.allocate(8);
    s.ValTable.allocate(5, 101);
    s.InVals(1) = C(balance);
    s.InVals(2) = C(500);
    s.InVals(3) = C(5);
    s.InVals(4) = C(4);
    s.InVals(5) = C(4);
    s.InVals(6) = C(10);
    s.InVals(7) = C(inflation);
    s.InVals(8) = C(years);
    // The calculation leaves the opening balance in row 0 as well, so the table looks here as it
    // does after a real run.
    s.ValTable(4, 0) = C(balance);
}

const QString kPlanKHeading =
    QStringLiteral(" Year   Annual Salary   Contributions   Interest/Growth    Current Value");
// The rule begins with a blank because the heading does; both are 72 characters wide.
const QString kPlanKRule = QLatin1Char(' ') + QString(71, QLatin1Char('_'));

// Mode 2 is a loan with its term in months; any other mode is a mortgage with its term in years.
// The 500 rows leave room for 480 months and a total.
void MortgageScreen(int mode, double amount, double rate, int term)
{
    SharedState& s = State();
    s.ScreenMode = mode == 2 ? ScreenVariant::Loan : ScreenVariant::Mortgage;
    s.InVals.allocate(5);
    s.ValTable.allocate(5, 500);
    s.InVals(1) = C(amount);
    s.InVals(2) = C(rate);
    s.InVals(3) = C(term);
}

const QString kRule75 = QString(75, QLatin1Char('_'));

// Runs one report on a printer of its own and returns the pages. Nothing is passed in but the
// printer, so State() has to be complete before the call. A height of 240 gives 58 lines a page,
// 417 gives 30.
Pages Print(void (*report)(TextPrinter&), double lineHeight = 240)
{
    RecordingPrinter p;
    p.setTextHeight(lineHeight);
    report(p);
    return p.pages();
}

// Separate from Print because this report also needs the texts of the screen's result boxes.
Pages PrintMortgage(const MortgageScreenTexts& texts, double lineHeight = 240)
{
    RecordingPrinter p;
    p.setTextHeight(lineHeight);
    WriteMortgageReport(p, texts);
    return p.pages();
}
} // namespace

class TestRetirePrintouts : public QObject {
    Q_OBJECT
private slots:
    void init() { FreshState(); }
    // Tests install a printer that lives on their own stack. Clearing the pointer after each test,
    // failed ones included, keeps later code from printing to a destroyed object.
    void cleanup() { SetTestPrinter(nullptr); }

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
    void bigMortgageEveryDigit();
    void mortgageTextsFromScreen();
    void entryPoints();
};

void TestRetirePrintouts::percentageReportLines()
{
    PercentageExample();
    const Pages pages = Print(WriteIncomeReport);
    QCOMPARE(pages.size(), 1);
    // The numbers line up on their last digit: amounts start in column 51 and rates in column 52,
    // both 14 characters wide, so the percent sign hangs one place further right.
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

void TestRetirePrintouts::fixedAmountReportLines()
{
    FixedExample();
    const Pages pages = Print(WriteIncomeReport);
    QCOMPARE(pages.size(), 1);
    const QStringList& p = pages.at(0);
    // The term line is left out for a fixed amount, so the head is 15 lines instead of the 17 of
    // the percentage report, and year 1 is at index 15.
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
    QCOMPARE(RowsOn(p), Range(1, 6));
    QCOMPARE(p.at(20), Cols({{2, QStringLiteral("  6")}, {17, QStringLiteral("          .82")},
                             {39, QStringLiteral("         41.08")}, {61, QStringLiteral("          .00")}}));
    // A total of zero prints as $.00, without a digit before the point.
    QCOMPARE(p.last(), Cols({{2, QStringLiteral("Total:")}, {17, QStringLiteral("      $141.08")},
                             {39, QStringLiteral("       $641.08")}, {61, QStringLiteral("         $.00")}}));
}

void TestRetirePrintouts::percentagePageBreak_data()
{
    QTest::addColumn<double>("lineHeight");
    QTest::addColumn<QList<int>>("firstPage");
    // The head takes 17 lines and the 25 rows bring the counter to 42, below the 58 lines of the
    // page.
    QTest::newRow("58 lines: counter ends at 42") << 240.0 << Range(1, 25);
    // 17 + 13 = 30, so the page is full after row 13 and the other twelve rows move to page 2.
    QTest::newRow("30 lines: breaks after row 13") << 417.0 << Range(1, 13);
}

void TestRetirePrintouts::percentagePageBreak()
{
    QFETCH(double, lineHeight);
    QFETCH(QList<int>, firstPage);
    IncomeScreen(0);
    State().InVals(1) = C(500000);
    State().InVals(2) = C(10);
    State().InVals(3) = C(8);
    State().InVals(4) = C(25);
    FillSynthetic(25);
    const Pages pages = Print(WriteIncomeReport, lineHeight);
    QCOMPARE(RowsOn(pages.at(0)), firstPage);
    // The case that fits on one page ends here: it has no second page to look at, and its single
    // page carries no page number.
    if (firstPage.size() == 25) {
        QCOMPARE(pages.size(), 1);
        QVERIFY(!pages.at(0).join(QLatin1Char('\n')).contains(QStringLiteral("Page")));
        return;
    }
    // Printing leaves the number of lines a page holds in the shared state.
    QCOMPARE(int(State().PageLines), 30);
    QCOMPARE(pages.size(), 2);
    const QStringList& p1 = pages.at(0);
    // A full page closes with two blank lines and the numbered footer. They come after the 30th
    // line and so are not part of the count that triggers the break.
    QCOMPARE(p1.mid(p1.size() - 4), (QStringList{Cols({{2, QStringLiteral(" 13")}, {17, QStringLiteral("        32.50")},
                                                       {39, QStringLiteral("        113.00")},
                                                       {61, QStringLiteral("    98,700.00")}}),
                                                 QString(), QString(), Footer(1)}));
    // Later pages repeat the heading and rule but not the title or inputs. These seven lines are
    // where the counter starts again.
    const QStringList top{QString(), QString(), QString(), QString(), Cols({{2, kIncomeHeading}}), Cols({{2, kRule72}}),
                          QString()};
    QCOMPARE(pages.at(1).mid(0, 7), top);
    QCOMPARE(RowsOn(pages.at(1)), Range(14, 25));
    // The last page ends with the total line and has no footer.
    QVERIFY(pages.at(1).last().startsWith(QStringLiteral(" Total:")));
}

void TestRetirePrintouts::planKReportLines()
{
    // 100.00 balance, salary 500.00, 5% and 4%, raise 4%, return 10%, 3% inflation shown as 3.00%.
    PlanKScreen(100, 3, 3);
    SharedState& s = State();
    // Columns as the table keeps them: salary, year, contributions, growth, value. The report
    // prints the year first, so its order differs from the storage order. The last row is the
    // total, whose salary stays 0 and isn't printed.
    const double rows[4][5] = {{500, 1, 45, 14.5, 154.72},
                               {520, 2, 46.8, 20.15, 215.92},
                               {540.8, 3, 48.67, 26.46, 281.36},
                               {0, 3, 240.47, 40.89, 281.36}};
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 5; ++c)
            s.ValTable(c, r + 1) = C(rows[r][c]);
    s.RowCount = 3;
    const Pages pages = Print(WritePlanKReport);
    QCOMPARE(pages.size(), 1);
    // The opening balance has a line of its own before year 1, with nothing but the value column
    // filled. Amounts start in column 52 and rates in column 53, which again puts their last
    // digits in line.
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

void TestRetirePrintouts::planKWithoutOpeningBalance()
{
    // A balance of 1 or less has no opening-balance line.
    for (double balance : {0.0, 1.0}) {
        PlanKScreen(balance, 0, 2);
        FillSynthetic(2);
        const QStringList p = Print(WritePlanKReport).at(0);
        // The head takes 25 lines, so index 25 is the first one after it. It must be year 1 here;
        // an opening-balance line would have no year number and RowsOn would return an empty list.
        QCOMPARE(p.at(23), Cols({{2, kPlanKRule}}));
        QCOMPARE(p.at(24), QString());
        QCOMPARE(RowsOn({p.at(25)}), QList<int>{1});
    }
}

void TestRetirePrintouts::planKCounterStart_data()
{
    QTest::addColumn<double>("balance");
    QTest::addColumn<int>("rowsOnPageOne");
    // The counter stands at 25 after the head, and 25 + 33 = 58 fills the page.
    QTest::newRow("no opening line: counter from 25") << 0.0 << 33;
    // The opening line takes one place more, so one year fewer fits: 26 + 32 = 58.
    QTest::newRow("opening line: counter from 26") << 10000.0 << 32;
}

void TestRetirePrintouts::planKCounterStart()
{
    QFETCH(double, balance);
    QFETCH(int, rowsOnPageOne);
    PlanKScreen(balance, 0, 50);
    FillSynthetic(50);
    const Pages pages = Print(WritePlanKReport);
    QCOMPARE(pages.size(), 2);
    QCOMPARE(RowsOn(pages.at(0)), Range(1, rowsOnPageOne));
    QCOMPARE(pages.at(0).last(), Footer(1));
    QCOMPARE(pages.at(1).mid(0, 7), (QStringList{QString(), QString(), QString(), QString(), Cols({{2, kPlanKHeading}}),
                                                 Cols({{2, kPlanKRule}}), QString()}));
    // The remaining years follow without a gap or a repeat: 34 to 50 in the first case, 33 to 50
    // in the second.
    QCOMPARE(RowsOn(pages.at(1)), Range(rowsOnPageOne + 1, 50));
}

void TestRetirePrintouts::mortgageReportLines()
{
    // Mode 1: 500.00 at 10% over 2 years, compounded monthly.
    MortgageScreen(1, 500, 10, 2);
    // The amounts carry four decimals on purpose: 262.4405 has to print as 262.44, and the last
    // balance is just below zero. The third row is the total.
    FillRows({{1, 39.31, 237.56, 262.44}, {2, 14.43, 262.4405, -0.0005}, {2, 53.74, 500, 0}});
    State().RowCount = 2;
    // The box texts come in with the screen's own padding, up to 13 characters wide; the report
    // right-justifies them again to 14. The last one is principal plus interest, 500 + 53.74.
    const Pages pages =
        PrintMortgage({QStringLiteral("      Monthly"), QStringLiteral("      $23.07"), QStringLiteral("     $276.84"),
                       QStringLiteral("     $553.74")});
    QCOMPARE(pages.size(), 1);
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

void TestRetirePrintouts::loanReportPages()
{
    // 480 months with 58 lines a page: 36 rows on page 1 (counter 22 to 58),
    // then 51 on each full page (counter 7 to 58).
    MortgageScreen(2, 100000, 10, 480);
    FillSynthetic(480);
    const Pages pages = PrintMortgage({QStringLiteral("      Monthly"), QStringLiteral("     $848.14"),
                                       QStringLiteral("  $10,177.68"), QStringLiteral(" $407,107.20")});
    // Page 1 holds 36 rows and pages 2 to 9 hold 8 x 51 = 408, which makes 444; the last 36 months
    // go on page 10.
    QCOMPARE(pages.size(), 10);
    QCOMPARE(pages.at(0).at(2), Cols({{28, QStringLiteral("Monthly Payments on a Loan")}}));
    QCOMPARE(pages.at(0).at(4), Cols({{2, QStringLiteral("Principal Amount of Loan")}, {47, QStringLiteral("   $100,000.00")}}));
    QCOMPARE(pages.at(0).at(8), Cols({{2, QStringLiteral("Term in Months")}, {47, QStringLiteral("           480")}}));
    QCOMPARE(RowsOn(pages.at(0)), Range(1, 36));
    // Month expected at the top of the next page. Page 2 runs from 37 to 87 and page 9 from 394 to
    // 444.
    int first = 37;
    // Stops before page 10, which is not full and ends with the total line instead of a footer.
    for (int i = 1; i < 9; ++i) {
        QCOMPARE(RowsOn(pages.at(i)), Range(first, first + 50));
        QCOMPARE(pages.at(i).mid(0, 7),
                 (QStringList{QString(), QString(), QString(), QString(),
                              Cols({{2, QStringLiteral("Month         Interest Paid           Principal Paid                Balance")}}),
                              Cols({{2, kRule75}}), QString()}));
        QCOMPARE(pages.at(i).last(), Footer(i + 1));
        first += 51;
    }
    QCOMPARE(RowsOn(pages.at(9)), Range(445, 480));
    // The interest total is FillSynthetic's fixed figure, so it shows the stored total row being
    // printed after ten pages.
    QCOMPARE(pages.at(9).last(), Cols({{2, QStringLiteral("Total:")}, {15, QStringLiteral("    $12,345.67")},
                                       {40, QStringLiteral("   $100,000.00")}, {63, QStringLiteral("          $.00")}}));
}

// A 12.5 million mortgage over 40 years: its results are wider than the
// report's fields. Every digit is printed, on the lines and in the columns
// the report has, and the widest line still lies on the paper.
void TestRetirePrintouts::bigMortgageEveryDigit()
{
    MortgageScreen(1, 12500000, 10, 40);
    State().CurrSym = QStringLiteral("$");
    State().PtrFont = 3; // bold 12-point "Courier New": 80 columns on the page
    // Here the real calculation fills the table and the result boxes, where the other tests use
    // figures set by hand.
    const CalcResult r =
        Mortgage::Calculate({Mortgage::Mortgages, C(12500000), C(10), C(40), QStringLiteral(" SemiAnnually"), "$"}, State());
    QCOMPARE(r.message, QString());
    QCOMPARE(State().RowCount, int16_t(40));
    const SharedState& s = State();
    // Row 41 is the total after 40 years, and column 5 holds the sum of all payments.
    const QString all = QStringLiteral("$") + Format(s.ValTable(5, 41), QStringLiteral("###,,###.00"));
    // Guards the example itself: with a total of 13 characters or fewer the test would no longer
    // try an overlong figure.
    QVERIFY(all.size() > 13);
    // The result box shows the whole total.
    QCOMPARE(r.boxes.value(Mortgage::AllPaymentsBox).trimmed(), all);

    // The report gets the very strings the boxes show, so a figure cut short there would be cut
    // short on paper too.
    const MortgageScreenTexts texts{QStringLiteral(" SemiAnnually"), r.boxes.value(Mortgage::MonthPIBox), r.boxes.value(Mortgage::TotYearBox), r.boxes.value(Mortgage::AllPaymentsBox)};
    // Joins the pages into one list, so the head can be reached by index and the total line as the
    // last entry, wherever the page breaks fall.
    const QStringList lines = [&] {
        QStringList l;
        for (const QStringList& page : PrintMortgage(texts))
            l += page;
        return l;
    }();
    // With its currency sign this amount is exactly 14 characters and fills the field without
    // padding.
    QCOMPARE(lines.at(4), Cols({{2, QStringLiteral("Amount of Mortgate")}, {47, QStringLiteral("$12,500,000.00")}}));
    QCOMPARE(lines.at(16), Cols({{2, QStringLiteral("Total of All Payments")}, {47, all}}));
    // Index 46 is column 47, where the value begins. Trimming removes the padding on both sides,
    // so the digits are compared and not the width.
    QCOMPARE(lines.at(12).mid(46).trimmed(), r.boxes.value(Mortgage::MonthPIBox).trimmed());
    QCOMPARE(lines.at(14).mid(46).trimmed(), r.boxes.value(Mortgage::TotYearBox).trimmed());
    // Year 1 and the total line: each amount whole, each in its column.
    auto money = [&](int col, int row) { return Format(s.ValTable(col, row), QStringLiteral("####,,###.00")); };
    const QString year1 = Cols({{2, QStringLiteral("  1")}, {15, RightJustify(money(2, 1), 14)},
                                {40, RightJustify(money(3, 1), 14)}, {63, RightJustify(money(4, 1), 14)}});
    QVERIFY2(lines.contains(year1), qPrintable(year1));
    // The currency sign is added before justifying, so it sits directly in front of the first
    // digit and counts towards the 14 characters.
    const QString total = Cols({{2, QStringLiteral("Total:")}, {15, RightJustify("$" + money(2, 41), 14)},
                                {40, QStringLiteral("$12,500,000.00")}, {63, QStringLiteral("          $.00")}});
    QCOMPARE(lines.last(), total);

    // On paper: the PDF holds every figure, and nothing is drawn past the margin.
    QTemporaryDir dir;
    // The folder and the PDF in it are removed when dir goes out of scope at the end of the test.
    const QString pdf = dir.filePath(QStringLiteral("mortgage.pdf"));
    // Used twice below, once to measure the widest line and once to draw, so both passes see the
    // same report.
    const auto body = [&texts](TextPrinter& p) { WriteMortgageReport(p, texts); };
    {
        // Kept in a block of its own so that the printer is gone before the PDF is read back.
        QtTextPrinter printer(PdfTarget(pdf, QStringLiteral("Mortgage Table")));
        // Has to come before drawing, as the fit depends on the widest line of the whole report.
        printer.fitColumns(WidestLine(body));
        body(printer);
        // The lower bound makes the next check meaningful: a page left empty or drawn much too
        // small would also stay inside the margin.
        QVERIFY(printer.rightmostDrawn() > printer.pageWidth() * 0.8);
        QVERIFY2(printer.rightmostDrawn() <= printer.pageWidth(),
                 qPrintable(QStringLiteral("%1 > %2").arg(printer.rightmostDrawn()).arg(printer.pageWidth())));
    }
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    // The tool is optional. Without it the text check is skipped and the test still passes on the
    // measurements above.
    if (!tool.isEmpty()) {
        QProcess run;
        // The layout option keeps figures of one line together, and the dash sends the text to
        // standard output instead of a file.
        run.start(tool, {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        QVERIFY(run.waitForFinished(60000));
        const QString text = QString::fromUtf8(run.readAllStandardOutput());
        // Looks for each figure as one unbroken piece of text, so a number with a lost digit or a
        // gap inside would be missed and fail.
        for (const QString& figure : {all, QStringLiteral("$12,500,000.00"), "$" + money(2, 41), money(2, 1),
                                      money(3, 1), money(4, 1), r.boxes.value(Mortgage::MonthPIBox).trimmed(), r.boxes.value(Mortgage::TotYearBox).trimmed()})
            QVERIFY2(text.contains(figure), qPrintable(figure));
    }
}

void TestRetirePrintouts::mortgageEmptyResultBoxes()
{
    MortgageScreen(1, 500, 10, 2);
    FillSynthetic(2);
    // Empty boxes are allowed. Each prints as 14 blanks after its label, so the line keeps its
    // full width and the lines below stay where they were.
    const QStringList p = PrintMortgage({QStringLiteral(" SemiAnnually"), QString(), QString(), QString()}).at(0);
    QCOMPARE(p.at(10), Cols({{2, QStringLiteral("Compounding Periods")}, {47, QStringLiteral("  SemiAnnually")}}));
    QCOMPARE(p.at(12), Cols({{2, QStringLiteral("Monthly Principal and Interest Payment")}, {47, QString(14, QLatin1Char(' '))}}));
    QCOMPARE(p.at(14), Cols({{2, QStringLiteral("Total of Monthly Payments over One Year")}, {47, QString(14, QLatin1Char(' '))}}));
    QCOMPARE(p.at(16), Cols({{2, QStringLiteral("Total of All Payments")}, {47, QString(14, QLatin1Char(' '))}}));
}

void TestRetirePrintouts::mortgageTextsFromScreen()
{
    // A small window with the object names the reader looks for takes the place of the real
    // screen. The child widgets belong to it and are deleted with it.
    QWidget screen;
    screen.setObjectName(QStringLiteral("CdnMort"));
    auto* period = new QComboBox(&screen);
    period->setObjectName(QStringLiteral("Comperiod"));
    period->addItems({QStringLiteral("      Monthly"), QStringLiteral("    Quarterly")});
    // Selects the second entry, so a reader that took the first one regardless would be noticed.
    period->setCurrentIndex(1);
    auto* payment = new QLineEdit(QStringLiteral("      $23.04"), &screen);
    payment->setObjectName(QStringLiteral("InMonthPI"));
    // A label where the other two results are line edits, so the reader has to cope with both
    // kinds.
    auto* year = new QLabel(QStringLiteral("     $276.48"), &screen);
    year->setObjectName(QStringLiteral("TotYear"));
    auto* all = new QLineEdit(QStringLiteral("     $552.96"), &screen);
    all->setObjectName(QStringLiteral("AllPayments"));
    // Has no children of its own; passing it shows that the boxes are found starting from a mere
    // child of the window.
    auto* button = new QWidget(&screen);

    const MortgageScreenTexts t = ReadMortgageScreen(button);
    QCOMPARE(t.comperiod, QStringLiteral("    Quarterly"));
    QCOMPARE(t.monthPI, QStringLiteral("      $23.04"));
    QCOMPARE(t.totYear, QStringLiteral("     $276.48"));
    QCOMPARE(t.allPayments, QStringLiteral("     $552.96"));

    // Through the button: the printout shows the boxes as they stand.
    MortgageScreen(1, 500, 10, 2);
    // The report still takes its inputs and rows from State(), so these must be set as well as the
    // boxes.
    FillSynthetic(2);
    MessageRecorder messages;
    RecordingPrinter p;
    p.setTextHeight(240);
    // Printing goes to p from here on; cleanup takes it out again.
    SetTestPrinter(&p);
    PrintMortgageReport(&screen);
    // The one message is the question before printing. No answer was queued for it, and the
    // recorder's default lets the printout go ahead.
    QCOMPARE(messages.count(), 1);
    QCOMPARE(p.pages().at(0).at(10), Cols({{2, QStringLiteral("Compounding Periods")}, {47, QStringLiteral("     Quarterly")}}));
    QCOMPARE(p.pages().at(0).at(12), Cols({{2, QStringLiteral("Monthly Principal and Interest Payment")},
                                           {47, QStringLiteral("        $23.04")}}));
}

void TestRetirePrintouts::entryPoints()
{
    // Pairs each way of filling the state with the function behind the button and the report it
    // should print. Plain function pointers are enough, because the lambda used for the 401(k)
    // captures nothing.
    struct Case {
        const char* name;
        void (*fill)();
        void (*entry)(QWidget*);
        void (*report)(TextPrinter&);
    };
    const Case cases[] = {
        {"percentage", PercentageExample, PrintIncomeReport, WriteIncomeReport},
        {"fixed", FixedExample, PrintIncomeReport, WriteIncomeReport},
        {"401k", [] { PlanKScreen(0, 0, 5); FillSynthetic(5); }, PrintPlanKReport, WritePlanKReport},
    };
    for (const Case& c : cases) {
        // init runs once for the whole test function, so each case has to clear the state left by
        // the one before.
        FreshState();
        c.fill();
        MessageRecorder messages;
        RecordingPrinter p;
        p.setTextHeight(240);
        SetTestPrinter(&p);
        // Applies to the next question alone: the first call is refused and must leave no
        // document, the second goes through on the default answer.
        messages.answerNext(MsgAnswer::No);
        // No parent widget is needed for these two reports, unlike the mortgage one, which reads
        // its boxes from the screen.
        c.entry(nullptr);
        QVERIFY2(p.documents().isEmpty(), c.name);
        QCOMPARE(messages.last().text, QStringLiteral("Continue with Printout."));
        QCOMPARE(messages.last().title, QStringLiteral("Printer"));
        c.entry(nullptr);
        QCOMPARE(p.docsEnded(), 1);
        // The report is run a second time directly and must give the same pages, which also shows
        // that the first printout left its data in State() intact.
        QCOMPARE(p.pages(), Print(c.report));
        // Printing changes nothing the screen shows.
        QCOMPARE(int(State().RowCount), RowsOn(p.allLines()).size());
    }
}

// The tests create widgets, so a QApplication is needed and not just a console application object.
QTEST_MAIN(TestRetirePrintouts)
#include "tst_retireprintouts.moc"
