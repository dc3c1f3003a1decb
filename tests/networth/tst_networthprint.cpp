// The printed statement: both lists side by side, the totals, the net worth.
#include <QTest>
#include "common/NumberFormat.h"
#include "common/SharedState.h"
#include "common/TextPrinter.h"
#include "networth/NetWorth.h"
#include "PrintedFigures.h"
#include "TestCore.h"

using NetWorth::List;

namespace {


// The grid is addressed as (column, row): column 0 holds the description, column 1 the amount.
// Leaving out `amount` stores an invalid QVariant, which is how the "Sub Total" rows and "Boat"
// are entered below.
void Put(List list, int row, const QString& desc, const QVariant& amount = QVariant())
{
    NetWorth::Rows(list)(0, row) = desc;
    NetWorth::Rows(list)(1, row) = amount;
}

} // namespace

// QtTest calls init() before each test function and each data row, so no case relies on what
// another left in the shared state. A typical case fills the lists with Put(), takes the totals
// from RecalcStatement() and writes the report into a RecordingPrinter, whose lines are then
// compared.
class TestNetWorthPrint : public QObject {
    Q_OBJECT
private slots:
    void init();
    void threeAssetsFiveLiabilities();
    void longerAssetList();
    void emptyStatement();
    void wideFigures();
    void figuresInEachStyle_data();
    void figuresInEachStyle();
};

void TestNetWorthPrint::init()
{
    FreshState();
    NetWorth::ResetStatement();
}

Q_DECLARE_METATYPE(NumberStyle)

void TestNetWorthPrint::figuresInEachStyle_data()
{
    QTest::addColumn<NumberStyle>("style");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("totals");
    QTest::addColumn<QString>("net");
    // The three rows expect the same sums: 150000 + 20500.50 = 170500.50, less 1234.56 gives
    // 169265.94. Item amounts take 12 characters from column 28 and totals 13 from column 27, so
    // both end in column 39; on the liability side both end in 79.
    QTest::newRow("en") << NumberStyle::English
                        << Cols({{2, "House"}, {28, "  150,000.00"}, {42, "Visa"}, {68, "    1,234.56"}})
                        << Cols({{2, "Total Assets"}, {27, "  $170,500.50"}, {42, "Total Liabilities"},
                                 {67, "    $1,234.56"}})
                        << Cols({{30, "Net Worth = "}, {42, "   $169,265.94"}});
    QTest::newRow("dot") << NumberStyle::DotComma
                         << Cols({{2, "House"}, {28, "  150.000,00"}, {42, "Visa"}, {68, "    1.234,56"}})
                         << Cols({{2, "Total Assets"}, {27, "  $170.500,50"}, {42, "Total Liabilities"},
                                  {67, "    $1.234,56"}})
                         << Cols({{30, "Net Worth = "}, {42, "   $169.265,94"}});
    QTest::newRow("blank") << NumberStyle::BlankComma
                           << Cols({{2, "House"}, {28, "  150 000,00"}, {42, "Visa"}, {68, "    1 234,56"}})
                           << Cols({{2, "Total Assets"}, {27, "  $170 500,50"}, {42, "Total Liabilities"},
                                    {67, "    $1 234,56"}})
                           << Cols({{30, "Net Worth = "}, {42, "   $169 265,94"}});
}

void TestNetWorthPrint::figuresInEachStyle()
{
    QFETCH(NumberStyle, style);
    SetNumberStyle(style);
    Put(List::Assets, 1, QStringLiteral("House"), 150000.0);
    Put(List::Assets, 2, QStringLiteral("Savings"), 20500.5);
    Put(List::Liabilities, 1, QStringLiteral("Visa"), 1234.56);
    const NetWorth::RecalcResult r = NetWorth::RecalcStatement();
    RecordingPrinter p;
    NetWorth::WriteStatementReport(p, QString(), r.totals);
    // English is put back before the checks, because a failing QVERIFY2 returns from the function
    // at once and would skip a restore placed after it.
    SetNumberStyle(NumberStyle::English);
    const QStringList lines = p.allLines();
    QFETCH(QString, first);
    QFETCH(QString, totals);
    QFETCH(QString, net);
    for (const QString& line : {first, totals, net})
        QVERIFY2(lines.contains(line), qPrintable(line + QStringLiteral("\n---\n") + lines.join(QLatin1Char('\n'))));
}

void TestNetWorthPrint::threeAssetsFiveLiabilities()
{
    Put(List::Assets, 1, QStringLiteral("House"), 150000.0);
    Put(List::Assets, 2, QStringLiteral("Retirement savings plan at the credit union"), 20500.5);
    // Entered without an amount: RecalcStatement() supplies the figure, here 150000 + 20500.50 =
    // 170500.50. Total Assets is the same 170500.50, so the subtotal is not added in again.
    Put(List::Assets, 3, QStringLiteral("Sub Total"));
    Put(List::Liabilities, 1, QStringLiteral("Mortgage"), 98000.0);
    Put(List::Liabilities, 2, QStringLiteral("BlankLine"), 0.0);
    Put(List::Liabilities, 3, QStringLiteral("Car Loan"), 6250.0);
    Put(List::Liabilities, 4, QStringLiteral("Sub Total"));
    Put(List::Liabilities, 5, QStringLiteral("Visa"), 1234.56);
    const NetWorth::RecalcResult r = NetWorth::RecalcStatement();
    RecordingPrinter p;
    NetWorth::WriteStatementReport(p, QStringLiteral("Family statement, June"), r.totals);
    // With five liabilities against three assets, the last two item lines have an empty left half
    // and start at column 42. The liability subtotal is 98000 + 0 + 6250 = 104250; Visa follows
    // it, so the total is 104250 + 1234.56 = 105484.56 and the net worth 170500.50 - 105484.56 =
    // 65015.94.
    const QStringList expected{
        "",
        "",
        " Family statement, June",
        "",
        "",
        Cols({{32, "NET WORTH STATEMENT"}}),
        "",
        "",
        Cols({{2, "ASSETS"}, {42, "LIABILITIES"}}),
        Cols({{2, "______"}, {42, "___________"}}),
        "",
        Cols({{2, "House"}, {28, "  150,000.00"}, {42, "Mortgage"}, {68, "   98,000.00"}}),
        // Cut to 25 characters in print.
        Cols({{2, "Retirement savings plan a"}, {28, "   20,500.50"}, {42, "BlankLine"}, {68, "         .00"}}),
        Cols({{2, "Sub Total"}, {28, "  170,500.50"}, {42, "Car Loan"}, {68, "    6,250.00"}}),
        Cols({{42, "Sub Total"}, {68, "  104,250.00"}}),
        Cols({{42, "Visa"}, {68, "    1,234.56"}}),
        "",
        "",
        "",
        Cols({{2, "Total Assets"}, {27, "  $170,500.50"}, {42, "Total Liabilities"}, {67, "  $105,484.56"}}),
        "",
        "",
        Cols({{30, "Net Worth = "}, {42, "    $65,015.94"}}),
    };
    QCOMPARE(p.pages().size(), 1);
    QCOMPARE(p.allLines(), expected);
    QCOMPARE(p.docsEnded(), 1);
}

void TestNetWorthPrint::longerAssetList()
{
    // An empty amount prints nothing; the lines are the lists as they are,
    // the totals those given.
    Put(List::Assets, 1, QStringLiteral("Boat"));
    Put(List::Assets, 2, QStringLiteral("Cash"), 12.0);
    Put(List::Liabilities, 1, QStringLiteral("Loan"), 15.0);
    // RecalcStatement() is not called in this test, so the row counts are set by hand to match the
    // Put() calls above.
    State().AssetCount = 2;
    State().LiabCount = 1;
    State().CurrSym = QStringLiteral("£");
    NetWorth::Totals t;
    t.assets = Currency::fromInt(12);
    t.liabilities = Currency::fromInt(15);
    t.netWorth = Currency::fromInt(-3);
    RecordingPrinter p;
    NetWorth::WriteStatementReport(p, QString(), t);
    const QStringList lines = p.allLines();
    // The heading takes indexes 0 to 10, so index 11 is the first item line. The six lines taken
    // are two items, three blank lines and the totals.
    QCOMPARE(lines.mid(11, 6),
             (QStringList{Cols({{2, "Boat"}, {42, "Loan"}, {68, "       15.00"}}),
                          Cols({{2, "Cash"}, {28, "       12.00"}}), "", "", "",
                          Cols({{2, "Total Assets"}, {27, "       £12.00"}, {42, "Total Liabilities"},
                                {67, "       £15.00"}})}));
    // The minus sign stands between the currency symbol and the digits, and the field keeps its 14
    // characters, ending in column 55.
    QCOMPARE(lines.last(), Cols({{30, "Net Worth = "}, {42, "        £-3.00"}}));
    QCOMPARE(lines.value(2).trimmed(), QString()); // no header
}

void TestNetWorthPrint::emptyStatement()
{
    NetWorth::RecalcStatement();
    RecordingPrinter p;
    NetWorth::WriteStatementReport(p, QString(), NetWorth::Totals());
    const QStringList lines = p.allLines();
    // 11 heading lines, no items, 3 blank lines, the totals at index 14, 2 blank lines and the net
    // worth at index 17 make 18.
    QCOMPARE(lines.size(), 18);
    QCOMPARE(lines[10], QString());
    QCOMPARE(lines[14], Cols({{2, "Total Assets"}, {27, "         $.00"}, {42, "Total Liabilities"}, {67, "         $.00"}}));
    QCOMPARE(lines[17], Cols({{30, "Net Worth = "}, {42, "          $.00"}}));
}

// Figures wider than their column end at its right edge, as the figures above
// and below them do, with a blank before them; where the room before a
// column is too small, it widens and what follows moves right.
void TestNetWorthPrint::wideFigures()
{
    using namespace PrintedFigures;
    Put(List::Assets, 1, QStringLiteral("House"), 150000.0);
    Put(List::Assets, 2, QStringLiteral("Retirement savings plan at the credit union"), 1e9);
    Put(List::Liabilities, 1, QStringLiteral("Mortgage"), 98000.0);
    Put(List::Liabilities, 2, QStringLiteral("Loan"), 2e8);
    const NetWorth::RecalcResult r = NetWorth::RecalcStatement();
    RecordingPrinter p;
    NetWorth::WriteStatementReport(p, QString(), r.totals);
    const QStringList lines = p.allLines();
    // Two item lines from index 11 and three blank lines put the totals at 16 and the net worth at
    // 19.
    const QString house = lines[11], plan = lines[12], totals = lines[16], net = lines[19];
    QCOMPARE(Words(house), (QStringList{"House", "150,000.00", "Mortgage", "98,000.00"}));
    QCOMPARE(Words(plan),
             (QStringList{"Retirement", "savings", "plan", "a", "1,000,000,000.00", "Loan", "200,000,000.00"}));
    QCOMPARE(Words(totals), (QStringList{"Total", "Assets", "$1,000,150,000.00", "Total", "Liabilities",
                                         "$200,098,000.00"}));
    // The asset amounts end in one column, the liability descriptions start
    // in one and their amounts end in one.
    const int assetEnd = Ends(plan).at(4);
    // An amount's index depends on the words before it: the description cut to 25 characters gives
    // four, hence at(4) above, while "House" gives one and "Total Assets" two.
    QCOMPARE(Ends(house).at(1), assetEnd);
    QCOMPARE(Ends(totals).at(2), assetEnd);
    // indexOf() counts from 0 and Ends() from 1, so starts are compared only with starts and ends
    // with ends.
    const int liabilityStart = int(plan.indexOf(QStringLiteral("Loan")));
    QCOMPARE(house.indexOf(QStringLiteral("Mortgage")), liabilityStart);
    QCOMPARE(totals.indexOf(QStringLiteral("Total Liabilities")), liabilityStart);
    QCOMPARE(Ends(house).last(), Ends(plan).last());
    QCOMPARE(Ends(totals).last(), Ends(plan).last());
    QCOMPARE(Words(net), (QStringList{"Net", "Worth", "=", "$800,052,000.00"}));
}

QTEST_GUILESS_MAIN(TestNetWorthPrint)
#include "tst_networthprint.moc"
