/*
 * Drives AddCompoundEntry() and checks both what it returns and what it leaves in the shared
 * state: the row count, the row label, the chart value and the text blocks for the printout. A
 * test calls Open() first to set up the arrays, then Inputs() to fill g_in, and passes Named(),
 * which adds a name and the currency symbol of the moment. Entries add up in the shared state from
 * call to call, so a second or thirteenth entry is reached by calling again. A refused entry has
 * to leave that state as it was.
 */
#include <QTest>
#include "calc/growth/CompoundCalc.h"
#include "common/SharedState.h"
#include "TestCore.h"

namespace {

// The second index of NameTable and FundTotals is the entry's row, and 28 leaves room for the 22
// entries allowed. Inputs() and Named() come after this call, because Named() reads the currency
// symbol from the state set up here.
void Open()
{
    FreshState();
    SharedState& s = State();
    s.InVals.allocate(3);
    s.NameTable.allocate(1, 28);
    s.FundTotals.allocate(6, 28);
    s.PrintHeads.allocate(3);
    s.PrintTitles.allocate(3);
    s.ValTable.allocate(5, 101);
}

// The figures the next entry takes, as the screen's fields hold them.
Compound::Input g_in;

// Replaces g_in as a whole, so the name and the symbol fall back to their defaults; Named() sets
// those two on a copy.
void Inputs(double cost, double value, double term)
{
    g_in = {.cost = Currency::fromDouble(cost), .value = Currency::fromDouble(value), .term = Currency::fromDouble(term)};
}

// The entries with the figures set and `name` typed.
Compound::Input Named(const QString& name)
{
    // A copy, so g_in stays without a name and the same figures can be entered again under another
    // one, as pages() does.
    Compound::Input in = g_in;
    in.name = name;
    in.currSym = State().CurrSym;
    return in;
}

// The closing line break is part of the rule, as each block ends with it; printedBlock() chops
// those two characters off to compare the rule with a split line.
const QString Rule = QStringLiteral(" ") + QString(78, QLatin1Char('_')) + QStringLiteral(" \r\n");

} // namespace

class TestCompoundCalc : public QObject {
    Q_OBJECT
private slots:
    void entries_data();
    void entries();
    void printedBlock();
    void checks_data();
    void checks();
    void pages();
    void failedEntryLeavesNoTrace();
};

// The rates follow from (value / cost)^(1 / term) - 1 and (value - cost) / cost: 1000 to 2000 over
// 5 years gives 2^(1/5) - 1 = 14.8698% a year and 100% in total. The grid shows the yearly rate
// with three decimals, the printout and the chart value with four.
void TestCompoundCalc::entries_data()
{
    QTest::addColumn<double>("cost");
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("term");
    QTest::addColumn<QStringList>("gridRow");
    QTest::addColumn<QString>("figures");
    QTest::addColumn<QString>("chartValue");

    QTest::newRow("fund doubled in 5 years") << 1000.0 << 2000.0 << 5.0
        << QStringList{"", "5", "$1,000.00", "$2,000.00", "14.870%", "100.00%"}
        << "    5           $1,000.00          $2,000.00           14.8698%       100.0000%" << "14.8698";
    QTest::newRow("house over 20 years") << 25000.0 << 200000.0 << 20.0
        << QStringList{"", "20", "$25,000.00", "$200,000.00", "10.957%", "700.00%"}
        << "   20          $25,000.00        $200,000.00           10.9569%       700.0000%" << "10.9569";
    QTest::newRow("stripped bond over 6 years") << 500.0 << 1000.0 << 6.0
        << QStringList{"", "6", "$500.00", "$1,000.00", "12.246%", "100.00%"}
        << "    6             $500.00          $1,000.00           12.2462%       100.0000%" << "12.2462";
    // (1000 / 2000)^(1/5) - 1 = -0.129449, so the sign has to survive in the grid, the printout
    // and the chart value.
    QTest::newRow("a loss gives a negative rate") << 2000.0 << 1000.0 << 5.0
        << QStringList{"", "5", "$2,000.00", "$1,000.00", "-12.945%", "-50.00%"}
        << "    5           $2,000.00          $1,000.00          -12.9449%       -50.0000%" << "-12.9449";
    QTest::newRow("term 60 accepted") << 100.0 << 200.0 << 60.0
        << QStringList{"", "60", "$100.00", "$200.00", "1.162%", "100.00%"}
        << "   60             $100.00            $200.00            1.1619%       100.0000%" << "1.1619";
    // 1,000,000 / 0.50 - 1 = 1,999,999, which is 199,999,900%. With a term of one year the yearly
    // rate and the total rate are the same.
    QTest::newRow("cents and a large gain") << 0.5 << 1000000.0 << 1.0
        << QStringList{"", "1", "$.50", "$1,000,000.00", "199,999,900.000%", "199,999,900.00%"}
        // Wider than the printed columns: every digit stays, the annual rate
        // ends where its column does, the total rate keeps one blank before it.
        << "    1                $.50      $1,000,000.00  199,999,900.0000% 199,999,900.0000%" << "199999900";
}

void TestCompoundCalc::entries()
{
    QFETCH(double, cost);
    QFETCH(double, value);
    QFETCH(double, term);
    QFETCH(QStringList, gridRow);
    QFETCH(QString, figures);
    QFETCH(QString, chartValue);
    Open();
    Inputs(cost, value, term);
    const CalcResult res = AddCompoundEntry(Named(QString()), State());
    QCOMPARE(res.message, QString());
    QCOMPARE(res.firstRow, 1);
    QCOMPARE(res.texts, QVector<QStringList>{gridRow});
    const SharedState& s = State();
    QCOMPARE(s.RowCount, 1);
    QCOMPARE(s.NameTable(0, 1), QStringLiteral("Row  1"));
    // The chart value is kept in percent, not as a fraction: 14.8698 for the first case.
    QCOMPARE(s.FundTotals(5, 1), Currency::fromDouble(chartValue.toDouble()));
    // No name: no name line, just the figures and the rule.
    QCOMPARE(s.PrintHeads(1), QStringLiteral("\r\n") + figures + QStringLiteral("\r\n") + Rule);
    QCOMPARE(s.PrintHeads(2), QString());
}

void TestCompoundCalc::printedBlock()
{
    Open();
    Inputs(1000, 2000, 5);
    QVERIFY(AddCompoundEntry(Named(QString()), State()).ok());
    Inputs(500, 1000, 6);
    const CalcResult res = AddCompoundEntry(Named(QStringLiteral("Strip bond")), State());
    QCOMPARE(res.firstRow, 2);
    QCOMPARE(res.texts[0][0], QStringLiteral("Strip bond"));
    const SharedState& s = State();
    QCOMPARE(s.NameTable(0, 2), QStringLiteral("Row  2"));
    // Each block begins and ends with a line break, so the split gives an empty string at the
    // start, between the two blocks and at the end.
    const QStringList lines = s.PrintHeads(1).split(QStringLiteral("\r\n"));
    QCOMPARE(lines, (QStringList{
        "",
        "    5           $1,000.00          $2,000.00           14.8698%       100.0000%",
        Rule.chopped(2),
        "",
        " Strip bond",
        "    6             $500.00          $1,000.00           12.2462%       100.0000%",
        Rule.chopped(2),
        ""}));
}

// Several cases break two rules at once to pin the order of the checks: the term limit comes
// first, then the empty figures, then the number of entries. So 61 years with no cost reports the
// term.
void TestCompoundCalc::checks_data()
{
    QTest::addColumn<double>("cost");
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("term");
    QTest::addColumn<int>("entriesBefore");
    QTest::addColumn<QString>("message");

    QTest::newRow("61 years") << 100.0 << 200.0 << 61.0 << 0 << Compound::YearLimitMessage;
    QTest::newRow("61 years with the cost empty") << 0.0 << 200.0 << 61.0 << 0 << Compound::YearLimitMessage;
    QTest::newRow("61 years at the entry limit") << 100.0 << 200.0 << 61.0 << 22 << Compound::YearLimitMessage;
    QTest::newRow("cost empty") << 0.0 << 200.0 << 5.0 << 0 << Compound::MissingFiguresMessage;
    QTest::newRow("value empty") << 100.0 << 0.0 << 5.0 << 0 << Compound::MissingFiguresMessage;
    QTest::newRow("term empty") << 100.0 << 200.0 << 0.0 << 0 << Compound::MissingFiguresMessage;
    QTest::newRow("empty at the entry limit") << 0.0 << 0.0 << 0.0 << 22 << Compound::MissingFiguresMessage;
    QTest::newRow("22 entries made") << 100.0 << 200.0 << 5.0 << 22 << Compound::EntryLimitMessage;
    QTest::newRow("21 entries made") << 100.0 << 200.0 << 5.0 << 21 << QString();
}

void TestCompoundCalc::checks()
{
    QFETCH(double, cost);
    QFETCH(double, value);
    QFETCH(double, term);
    QFETCH(int, entriesBefore);
    QFETCH(QString, message);
    Open();
    Inputs(cost, value, term);
    // Only the count is set, without making the entries, which is enough to bring the entry limit
    // into play.
    State().RowCount = int16_t(entriesBefore);
    const QString headsBefore = State().PrintHeads(2);
    const CalcResult res = AddCompoundEntry(Named(QStringLiteral("x")), State());
    QCOMPARE(res.message, message);
    if (res.ok()) {
        QCOMPARE(State().RowCount, entriesBefore + 1);
        // The accepted case is entry 22, and entries from the thirteenth on go to the second block
        // of text.
        QVERIFY(!State().PrintHeads(2).isEmpty());
    } else {
        QCOMPARE(State().RowCount, entriesBefore);
        QCOMPARE(State().PrintHeads(2), headsBefore);
        QVERIFY(res.texts.isEmpty());
    }
}

void TestCompoundCalc::pages()
{
    Open();
    Inputs(1000, 2000, 5);
    // The call inside QCOMPARE is what makes the entry, so the loop leaves exactly twelve behind,
    // the number one page takes.
    for (int k = 1; k <= 12; ++k)
        QCOMPARE(AddCompoundEntry(Named(QString()), State()).firstRow, k);
    QCOMPARE(State().PrintHeads(1).count(QStringLiteral("14.8698%")), 12);
    QCOMPARE(State().PrintHeads(2), QString());
    QCOMPARE(AddCompoundEntry(Named(QStringLiteral("Thirteen")), State()).firstRow, 13);
    QCOMPARE(State().PrintHeads(1).count(QStringLiteral("14.8698%")), 12);
    QVERIFY(State().PrintHeads(2).startsWith(QStringLiteral("\r\n Thirteen\r\n    5 ")));
    QCOMPARE(State().NameTable(0, 13), QStringLiteral("Row  13"));
}

void TestCompoundCalc::failedEntryLeavesNoTrace()
{
    Open();
    Inputs(1000, 2000, 5);
    QCOMPARE(AddCompoundEntry(Named(QStringLiteral("first")), State()).firstRow, 1);
    const QString heads = State().PrintHeads(1);
    // A one-year rate far beyond what the chart value can hold.
    Inputs(0.01, 1e12, 1);
    // 1e12 / 0.01 is 1e14, so the rate is about 1e16 percent. It passes the checks on empty
    // figures and term and fails only while the entry is being worked out, when a partly written
    // row could be left behind.
    const CalcResult bad = AddCompoundEntry(Named(QStringLiteral("too big")), State());
    QCOMPARE(bad.message, Compound::WrongEntryMessage);
    QVERIFY(bad.texts.isEmpty());
    const SharedState& s = State();
    QCOMPARE(s.RowCount, 1);
    QCOMPARE(s.NameTable(0, 2), QString());
    QCOMPARE(s.FundTotals(5, 2), Currency());
    QCOMPARE(s.PrintHeads(1), heads);
    // The next good entry takes the number the failed one did not use.
    Inputs(500, 1000, 6);
    QCOMPARE(AddCompoundEntry(Named(QString()), State()).firstRow, 2);
    // s refers to the shared state itself, so it shows the entry just added. The rate is 2^(1/6) -
    // 1 = 12.2462%.
    QCOMPARE(s.NameTable(0, 2), QStringLiteral("Row  2"));
    QCOMPARE(s.FundTotals(5, 2), Currency::fromDouble(12.2462));
}

QTEST_GUILESS_MAIN(TestCompoundCalc)
#include "tst_compoundcalc.moc"
