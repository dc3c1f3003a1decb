#include <QRegularExpression>
#include <QTest>
#include "GrowthReportFixtures.h"
#include "common/SharedState.h"
#include "TestCore.h"

// The growth calculators' reports as printed lines, written from the
// calculation the screen hands over.
namespace {
using namespace GrowthFixture;

const QString kHeading = QStringLiteral("Year        Annual Investment      Interest/Growth         Current Value");
const QString kRule72 = QString(72, QLatin1Char('_'));
const QString kRule77 = QString(77, QLatin1Char('_'));

// The years of the comparison lines of a page (they start at column 1).
QList<int> ComparisonsOn(const QStringList& page)
{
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
    void compoundThirteenthOnPageTwo();
};

void TestGrowthReports::init()
{
    FreshState();
}

void TestGrowthReports::savingsReportLines()
{
    Savings3Years();
    const Pages pages = PrintRecorded(SavingsReport);
    QCOMPARE(pages.size(), 1);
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

void TestGrowthReports::savingsPageBreaks_data()
{
    QTest::addColumn<int>("years");
    QTest::addColumn<QList<int>>("firstPage");
    QTest::addColumn<int>("pageCount");
    // Counter 22 + 25 = 47: no break.
    QTest::newRow("25 years") << 25 << Range(1, 25) << 1;
    // Counter 58 after year 36.
    QTest::newRow("36 years") << 36 << Range(1, 36) << 2;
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
    if (pageCount == 1) {
        QVERIFY(!pages.at(0).join(QLatin1Char('\n')).contains(QStringLiteral("Page")));
        QVERIFY(pages.at(0).last().startsWith(QStringLiteral(" Total:")));
        return;
    }
    // The footer of page 1: two empty lines, then "Page" and 1 at column 40.
    const QStringList& p1 = pages.at(0);
    QCOMPARE(p1.mid(p1.size() - 3), (QStringList{QString(), QString(), Footer(1)}));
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
    QCOMPARE(pages.at(1).at(7),
             Cols({{2, QStringLiteral(" 37")}, {17, QStringLiteral("      1,000.00")}, {39, QStringLiteral("       388.50")},
                   {61, QStringLiteral("    40,700.00")}}));
    const QStringList end{Cols({{2, kRule72}}), QString(),
                          Cols({{2, QStringLiteral("Total:")}, {17, QStringLiteral("    $50,000.00")},
                                {39, QStringLiteral("    $5,000.00")}, {61, QStringLiteral("   $55,000.00")}})};
    QCOMPARE(pages.at(1).mid(pages.at(1).size() - 3), end);
}

void TestGrowthReports::capitalReportLines()
{
    // The worked example: 364.10 at 10% over 3 years needs 100.00 a year.
    Savings3Years();
    CapitalInputs(364.1, 10, 3);
    const Pages pages = PrintRecorded(CapitalReport);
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
    FillYears(42);
    QCOMPARE(PrintRecorded(CapitalReport).size(), 1);
}

void TestGrowthReports::comparisonReportLines()
{
    FillComparisons(2);
    const Pages pages = PrintRecorded(SavingsComparisons);
    QCOMPARE(pages.size(), 1);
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

void TestGrowthReports::comparisonSixteenthAlone()
{
    FillComparisons(16);
    const Pages pages = PrintRecorded(SavingsComparisons);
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
    const Pages second = PrintRecorded(SavingsComparisons);
    QCOMPARE(second, first);
    QCOMPARE(ComparisonsOn(second.at(1)), QList<int>{16});
    // The comparisons stay, so the next one is printed after them.
    g_comparisons.append({17, Currency(), Currency::fromInt(500), Currency::fromInt(10), Currency(), Currency(),
                          Currency::fromInt(8500), Currency::fromInt(25000)});
    const Pages third = PrintRecorded(SavingsComparisons);
    QCOMPARE(third.at(0), first.at(0));
    QCOMPARE(ComparisonsOn(third.at(1)), (QList<int>{16, 17}));
}

void TestGrowthReports::compoundReportLines()
{
    // The worked examples: one named, one without a name.
    g_compound = {CompoundPrinted(1, CompoundBlock(QStringLiteral("Mutual fund"), 5, 1000, 2000)),
                  CompoundPrinted(2, CompoundBlock(QString(), 20, 25000, 200000))};
    const Pages pages = PrintRecorded(CompoundComparisons);
    QCOMPARE(pages.size(), 1);
    const QString rule = QLatin1Char(' ') + kRule78 + QLatin1Char(' ');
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

void TestGrowthReports::compoundThirteenthOnPageTwo()
{
    FillCompound(13);
    const Pages pages = PrintRecorded(CompoundComparisons);
    QCOMPARE(pages.size(), 2);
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
    QVERIFY(pages.at(1).at(5).startsWith(QStringLiteral("   13 ")));
    QVERIFY(!pages.at(1).join(QLatin1Char('\n')).contains(QStringLiteral("Annual Compounding")));
}

QTEST_GUILESS_MAIN(TestGrowthReports)
#include "tst_growthreports.moc"
