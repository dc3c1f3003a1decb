// Tidying and totalling the statement, its grid texts, and inserting lines.
#include <QTest>
#include "common/SharedState.h"
#include "networth/NetWorth.h"
#include "TestCore.h"

using NetWorth::List;

namespace {

// Lines written as "description|amount" from row 1 on; an empty amount is
// nothing stored, "-" alone an empty row.
void Fill(List list, const QStringList& lines)
{
    MixedTable2& rows = NetWorth::Rows(list);
    for (int i = 0; i < lines.size(); ++i) {
        const QString& l = lines[i];
        if (l == QLatin1String("-"))
            continue;
        // Split at the first bar only. Without a bar the whole text is the description and no
        // amount is stored; "|75" gives an empty description and the amount 75.
        const int bar = l.indexOf(QLatin1Char('|'));
        const QString desc = bar < 0 ? l : l.left(bar);
        const QString amount = bar < 0 ? QString() : l.mid(bar + 1);
        // Empty parts are skipped, not stored, so those cells keep whatever they held. Fill
        // therefore depends on init() having reset the statement first.
        if (!desc.isEmpty())
            rows(0, i + 1) = desc;
        if (!amount.isEmpty())
            rows(1, i + 1) = amount.toDouble();
    }
}

// Grid rows 1..count+3 of a list as "description|amount".
QStringList Shown(List list, Currency total)
{
    const QVector<QStringList> t = NetWorth::GridTexts(list, total);
    QStringList out;
    // Under the counted lines the grid shows two blank rows and then the total, hence the 3: four
    // lines give seven texts, with the total at index 6.
    const int n = NetWorth::Count(list) + 3;
    for (int r = 0; r < n && r < t.size(); ++r)
        out << t[r].join(QLatin1Char('|'));
    return out;
}

// Lists the stored rows as "row:description|amount", leaving out rows where both cells are empty.
// The row number makes gaps and moved lines visible. A stored zero is marked "=0", so
// "BlankLine|0=0" holds the number 0 while "BlankLine|" holds no amount at all.
QStringList Lines(List list)
{
    QStringList out;
    const MixedTable2& rows = NetWorth::Rows(list);
    // Runs through LastRow, which is row 31, one past the last usable line, so that leftovers
    // there show up as well.
    for (int i = 1; i <= NetWorth::LastRow; ++i) {
        if (NetWorth::IsEmpty(rows(0, i)) && NetWorth::IsEmpty(rows(1, i)))
            continue;
        out << QString::number(i) + QLatin1Char(':') + NetWorth::Text(rows(0, i)) + QLatin1Char('|')
                   + (rows(1, i).isValid() ? NetWorth::Text(rows(1, i)) + (rows(1, i).toDouble() == 0 ? QStringLiteral("=0") : QString())
                                           : QString());
    }
    return out;
}

} // namespace

// Qt Test runs init() before each test function and again before each data row, so no row sees the
// lists of the one before. A slot ending in _data supplies the rows for the slot with the same
// name.
class TestNetWorthCalc : public QObject {
    Q_OBJECT
private slots:
    void init();
    void recalc_data();
    void recalc();
    void tidyMovesLinesUpAndEmptiesTheRest();
    void tooLargeAnAmount();
    void insert_data();
    void insert();
    void insertKeepsLinesTypedBelowTheCount();
};

void TestNetWorthCalc::init()
{
    FreshState();
    NetWorth::ResetStatement();
}

// The expected grids include the two blank rows and the total row, so recalc() can derive the
// expected line count as the size less 3.
void TestNetWorthCalc::recalc_data()
{
    QTest::addColumn<QStringList>("assets");
    QTest::addColumn<QStringList>("liabilities");
    QTest::addColumn<QStringList>("assetGrid");
    QTest::addColumn<QStringList>("liabilityGrid");
    QTest::addColumn<QString>("netWorth");

    // The subtotal shows 150 + 120 = 270, but the total is 150 + 120 + 50 = 320. Adding the
    // subtotal line as well would give 590.
    QTest::newRow("subtotal of the lines before it, not added twice")
        << QStringList{"House|150", "Car|120", "Sub Total", "Savings|50"} << QStringList{}
        << QStringList{"House|150.00", "Car|120.00", "Sub Total|270.00", "Savings|50.00", "|", "|",
                       "Total Assets|$320.00"}
        << QStringList{"|", "|", "Total Liabilities|$0.00"} << "$320.00";
    // Each subtotal starts again from the line after the previous one, so the second shows 5.25
    // and not 35.25. The net worth is 35.25 - 1000 = -964.75, with the minus sign after the
    // currency symbol.
    QTest::newRow("second subtotal covers the lines after the first; any letter case")
        << QStringList{"A|10", "B|20", "sub total", "C|5.25", "SUB TOTAL"} << QStringList{"Loan|1000"}
        << QStringList{"A|10.00", "B|20.00", "sub total|30.00", "C|5.25", "SUB TOTAL|5.25", "|", "|",
                       "Total Assets|$35.25"}
        << QStringList{"Loan|1,000.00", "|", "|", "Total Liabilities|$1,000.00"} << "$-964.75";
    // Apart from letter case the words must match exactly. With the trailing blank the line counts
    // as an ordinary amount: 10 + 7 = 17.
    QTest::newRow("the words with a blank after them are a plain line")
        << QStringList{"A|10", "Sub Total |7"} << QStringList{}
        << QStringList{"A|10.00", "Sub Total |7.00", "|", "|", "Total Assets|$17.00"}
        << QStringList{"|", "|", "Total Liabilities|$0.00"} << "$17.00";
    // The typed 99 is overwritten by the computed 10, and the total stays at 10 instead of 109.
    QTest::newRow("an amount typed on a subtotal line is discarded")
        << QStringList{"A|10", "Sub Total|99"} << QStringList{}
        << QStringList{"A|10.00", "Sub Total|10.00", "|", "|", "Total Assets|$10.00"}
        << QStringList{"|", "|", "Total Liabilities|$0.00"} << "$10.00";
    // A single blank counts as a description, so " |20" stays and is added: 150 + 20 = 170. The 75
    // goes with its line. Boat stays although it has no amount, and Mortgage moves from row 3 up
    // to row 1.
    QTest::newRow("lines without a description are removed with their amount")
        << QStringList{"House|150", "|75", "-", " |20", "Boat"} << QStringList{"-", "-", "Mortgage|80.5"}
        << QStringList{"House|150.00", " |20.00", "Boat|", "|", "|", "Total Assets|$170.00"}
        << QStringList{"Mortgage|80.50", "|", "|", "Total Liabilities|$80.50"} << "$89.50";
    QTest::newRow("negative net worth")
        << QStringList{"Car|1000"} << QStringList{"Loan|1500"}
        << QStringList{"Car|1,000.00", "|", "|", "Total Assets|$1,000.00"}
        << QStringList{"Loan|1,500.00", "|", "|", "Total Liabilities|$1,500.00"} << "$-500.00";
    // A zero stays blank; a negative amount (only a file can hold one) is
    // shown, since it counts in the total.
    QTest::newRow("zero and negative amounts")
        << QStringList{"Shares|-200", "Cash|0", "Sub Total"} << QStringList{"BlankLine|0"}
        << QStringList{"Shares|-200.00", "Cash|", "Sub Total|-200.00", "|", "|", "Total Assets|$-200.00"}
        << QStringList{"BlankLine|", "|", "|", "Total Liabilities|$0.00"} << "$-200.00";
    // With no lines above it the subtotal is zero, and like other zero amounts in the grid it
    // shows as blank.
    QTest::newRow("a subtotal first counts nothing")
        << QStringList{"Sub Total", "A|1.5"} << QStringList{}
        << QStringList{"Sub Total|", "A|1.50", "|", "|", "Total Assets|$1.50"}
        << QStringList{"|", "|", "Total Liabilities|$0.00"} << "$1.50";
    // The two zero formats differ: a zero total in the grid reads "$0.00", while NetWorthText
    // gives "$.00" without a leading digit.
    QTest::newRow("empty statement") << QStringList{} << QStringList{}
                                     << QStringList{"|", "|", "Total Assets|$0.00"}
                                     << QStringList{"|", "|", "Total Liabilities|$0.00"} << "$.00";
    // The sum is 0.1 + 0.2 + 1234567.891 = 1234568.191, rounded to cents only when shown. Amounts
    // below one have no leading zero in the grid.
    QTest::newRow("amounts kept to four decimals in the totals")
        << QStringList{"A|0.1", "B|0.2", "Sub Total", "C|1234567.891"} << QStringList{}
        << QStringList{"A|.10", "B|.20", "Sub Total|.30", "C|1,234,567.89", "|", "|", "Total Assets|$1,234,568.19"}
        << QStringList{"|", "|", "Total Liabilities|$0.00"} << "$1,234,568.19";
}

void TestNetWorthCalc::recalc()
{
    QFETCH(QStringList, assets);
    QFETCH(QStringList, liabilities);
    QFETCH(QStringList, assetGrid);
    QFETCH(QStringList, liabilityGrid);
    QFETCH(QString, netWorth);
    Fill(List::Assets, assets);
    Fill(List::Liabilities, liabilities);
    // The calculation must come before Shown(), since it moves the lines up and sets the count
    // that Shown() uses.
    const NetWorth::RecalcResult r = NetWorth::RecalcStatement();
    QVERIFY(!r.wrongEntry);
    QCOMPARE(Shown(List::Assets, r.totals.assets), assetGrid);
    QCOMPARE(Shown(List::Liabilities, r.totals.liabilities), liabilityGrid);
    QCOMPARE(NetWorth::NetWorthText(r.totals.netWorth), netWorth);
    QCOMPARE(int(State().AssetCount), assetGrid.size() - 3);
    QCOMPARE(int(State().LiabCount), liabilityGrid.size() - 3);
    // Calculating again changes nothing.
    const NetWorth::RecalcResult again = NetWorth::RecalcStatement();
    // The first run stored amounts on the subtotal lines. If the second run took those for
    // ordinary amounts, subtotals and totals would grow.
    QCOMPARE(Shown(List::Assets, again.totals.assets), assetGrid);
    QCOMPARE(again.totals.netWorth, r.totals.netWorth);
}

void TestNetWorthCalc::tidyMovesLinesUpAndEmptiesTheRest()
{
    MixedTable2& a = NetWorth::Rows(List::Assets);
    a(0, 10) = QStringLiteral("Boat");
    a(1, 10) = 12.5;
    a(1, 3) = 7.0;      // an amount without a description
    // Row 0 is the heading row and row 31 lies past the last line. Text in either must be cleared
    // and never counted as a line.
    a(0, 0) = QStringLiteral("typed over the heading");
    a(0, 31) = QStringLiteral("row 31 holds no line");
    NetWorth::RecalcStatement();
    QCOMPARE(State().AssetCount, int16_t(1));
    // Boat comes up from row 10 to row 1, and the lone amount in row 3 is gone. As Lines() also
    // reads row 31, this shows that the text there was cleared too.
    QCOMPARE(Lines(List::Assets), QStringList{"1:Boat|12.5"});
    QVERIFY(NetWorth::IsEmpty(a(0, 0)));
    // A long statement: the total stands below the 30th line, inside the grid.
    NetWorth::ResetStatement();
    QStringList thirty;
    for (int i = 1; i <= 30; ++i)
        thirty << QStringLiteral("L%1|%1").arg(i);
    Fill(List::Liabilities, thirty);
    const NetWorth::RecalcResult r = NetWorth::RecalcStatement();
    QCOMPARE(State().LiabCount, int16_t(30));
    const QVector<QStringList> t = NetWorth::GridTexts(List::Liabilities, r.totals.liabilities);
    // The texts begin with grid row 1, so there is one fewer than GridRows, and row n is found at
    // index n - 1.
    QCOMPARE(t.size(), NetWorth::GridRows - 1);
    QCOMPARE(t[29], (QStringList{"L30", "30.00"}));
    // Thirty lines put the total at index 30 + 2 = 32, and 1 + 2 + ... + 30 = 465.
    QCOMPARE(t[32], (QStringList{"Total Liabilities", "$465.00"}));
    QCOMPARE(t[33], (QStringList{"", ""}));
}

// The nearest double to 99999999999999999999 is 1e20, which is why the Rocket line reads back as a
// 1 with twenty zeros. The double can hold it; the conversion to Currency is what fails.
void TestNetWorthCalc::tooLargeAnAmount()
{
    // Twenty digits can be typed into an amount; no amount holds that.
    Fill(List::Assets, {"House|150", "Sub Total", "Rocket|99999999999999999999"});
    Fill(List::Liabilities, {"Loan|5"});
    const NetWorth::RecalcResult r = NetWorth::RecalcStatement();
    QVERIFY(r.wrongEntry);
    QCOMPARE(r.totals.assets, Currency());
    // One bad amount voids the whole result: the liabilities come back as zero too, although their
    // only line, 5, is valid.
    QCOMPARE(r.totals.liabilities, Currency());
    QCOMPARE(r.totals.netWorth, Currency());
    // Nothing is lost: the lines stay, the subtotal is left empty.
    QCOMPARE(Lines(List::Assets), (QStringList{"1:House|150", "2:Sub Total|", "3:Rocket|100000000000000000000"}));
    // The count is set even when the calculation fails, so the grid can still show the three
    // lines.
    QCOMPARE(State().AssetCount, int16_t(3));
    // Sums that grow too large fail the same way.
    NetWorth::ResetStatement();
    Fill(List::Liabilities, {"A|900000000000000", "B|900000000000000"});
    // The sum would be 1.8e15, twice the amount on either line.
    QVERIFY(NetWorth::RecalcStatement().wrongEntry);
}

// In the list column 0 stands for assets and 1 for liabilities. The answer is the text as typed,
// and "after" is in the form that Lines() returns.
void TestNetWorthCalc::insert_data()
{
    QTest::addColumn<int>("list");
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("inserted");
    QTest::addColumn<QStringList>("after");

    const QStringList five{"A|1", "B|2", "C|3", "D|4", "E|5"};
    QTest::newRow("at line 3 of five") << 0 << five << "3" << true
                                       << QStringList{"1:A|1", "2:B|2", "3:BlankLine|", "4:C|3", "5:D|4", "6:E|5"};
    QTest::newRow("liability placeholder holds 0") << 1 << five << "1" << true
                                                   << QStringList{"1:BlankLine|0=0", "2:A|1", "3:B|2", "4:C|3",
                                                                  "5:D|4", "6:E|5"};
    // Row 12 would leave a gap after two lines, so the placeholder goes to row 3.
    QTest::newRow("beyond the last line: added after it") << 0 << QStringList{"A|1", "B|2"} << "12" << true
                                                          << QStringList{"1:A|1", "2:B|2", "3:BlankLine|"};
    QTest::newRow("2.5 rounds to 2") << 0 << QStringList{"A|1", "B|2"} << "2.5" << true
                                     << QStringList{"1:A|1", "2:BlankLine|", "3:B|2"};
    QTest::newRow("28 is the last line offered") << 0 << QStringList{"A|1"} << "28" << true
                                                 << QStringList{"1:A|1", "2:BlankLine|"};
    // The limit on the answer is fixed and does not depend on the list: 28 is accepted with one
    // line in use, while 29 is refused even with just five.
    QTest::newRow("29 does nothing") << 0 << five << "29" << false
                                     << QStringList{"1:A|1", "2:B|2", "3:C|3", "4:D|4", "5:E|5"};
    // Rounding comes before the range check, otherwise 28.6 would pass as less than 29.
    QTest::newRow("28.6 rounds to 29: nothing") << 0 << five << "28.6" << false
                                                << QStringList{"1:A|1", "2:B|2", "3:C|3", "4:D|4", "5:E|5"};
    QTest::newRow("Cancel (empty) does nothing") << 0 << five << "" << false
                                                 << QStringList{"1:A|1", "2:B|2", "3:C|3", "4:D|4", "5:E|5"};
    // 0.4 rounds to 0, which is below the first line.
    QTest::newRow("0 does nothing") << 1 << five << "0.4" << false
                                    << QStringList{"1:A|1", "2:B|2", "3:C|3", "4:D|4", "5:E|5"};
    QStringList thirty;
    QStringList thirtyAfter;
    for (int i = 1; i <= 30; ++i) {
        thirty << QStringLiteral("L%1|%1").arg(i);
        thirtyAfter << QStringLiteral("%1:L%1|%1").arg(i);
    }
    QTest::newRow("a full list does nothing") << 0 << thirty << "3" << false << thirtyAfter;
}

void TestNetWorthCalc::insert()
{
    QFETCH(int, list);
    QFETCH(QStringList, before);
    QFETCH(QString, answer);
    QFETCH(bool, inserted);
    QFETCH(QStringList, after);
    const List l = list == 0 ? List::Assets : List::Liabilities;
    Fill(l, before);
    // The first calculation sets the count before the insertion. The second one recounts
    // afterwards, so that Count() can be compared with the expected lines.
    NetWorth::RecalcStatement();
    QCOMPARE(NetWorth::InsertBlankLine(l, answer), inserted);
    NetWorth::RecalcStatement();
    QCOMPARE(Lines(l), after);
    QCOMPARE(int(NetWorth::Count(l)), after.size());
}

void TestNetWorthCalc::insertKeepsLinesTypedBelowTheCount()
{
    Fill(List::Assets, {"A|1", "B|2"});
    NetWorth::RecalcStatement();
    // Typed after the calculation, right below the last counted line.
    NetWorth::Rows(List::Assets)(0, 3) = QStringLiteral("Boat");
    // The count is still 2 at this point, though row 3 is now in use.
    NetWorth::Rows(List::Assets)(1, 3) = 30.0;
    // Rows 2 and 3 both have to move. Shifting just the counted rows would push B into row 3 and
    // overwrite Boat.
    QVERIFY(NetWorth::InsertBlankLine(List::Assets, QStringLiteral("2")));
    NetWorth::RecalcStatement();
    QCOMPARE(Lines(List::Assets), (QStringList{"1:A|1", "2:BlankLine|", "3:B|2", "4:Boat|30"}));
    // Inserting at a row typed into moves that line down too.
    QVERIFY(NetWorth::InsertBlankLine(List::Assets, QStringLiteral("4")));
    NetWorth::RecalcStatement();
    QCOMPARE(Lines(List::Assets), (QStringList{"1:A|1", "2:BlankLine|", "3:B|2", "4:BlankLine|", "5:Boat|30"}));
    // Thirty rows in use, though only some were counted: no room.
    NetWorth::ResetStatement();
    for (int i = 1; i <= 30; ++i)
        NetWorth::Rows(List::Liabilities)(0, i) = QStringLiteral("L%1").arg(i);
    QCOMPARE(State().LiabCount, int16_t(0));
    // Room is judged by the rows that hold something, not by the count, which is still 0. Trusting
    // the count would push L30 out of the last usable row.
    QVERIFY(!NetWorth::InsertBlankLine(List::Liabilities, QStringLiteral("1")));
    QCOMPARE(NetWorth::Text(NetWorth::Rows(List::Liabilities)(0, 30)), QStringLiteral("L30"));
}

QTEST_GUILESS_MAIN(TestNetWorthCalc)
#include "tst_networthcalc.moc"
