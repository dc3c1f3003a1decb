/*
 * Checks the mortgage and loan calculation without a window, one Calculate call at a time. In
 * builds the input; the result brings the texts of the boxes and grid rows, and State() receives
 * RowCount and ValTable. The mode decides what a row stands for: a year for Mortgages, a month for
 * Loan. With a term of n, the rows are texts[0] to texts[n - 1], then a blank row, then the total
 * in texts[n + 1], while the table keeps its total directly after the last row.
 */
#include <QRegularExpression>
#include <QTest>
#include "TestCore.h"
#include "calc/retire/MortgageCalc.h"
#include "common/NumberFormat.h"
#include "common/SharedState.h"

using namespace Mortgage;

// Makes Mode known to Qt's meta type system so that it can be a column type for addColumn and
// QFETCH. The macro has to stand outside the namespace and name the type in full.
Q_DECLARE_METATYPE(Mortgage::Mode)

// The mortgage and loan arithmetic, checked against hand-worked schedules:
// the result box texts, the grid texts and the stored table.
class TestMortgageCalc : public QObject {
    Q_OBJECT
private slots:
    void init();
    void worked_data();
    void worked();
    void monthlyRate_data();
    void monthlyRate();
    void storedTable();
    void lastBalanceDriftShowsAsZero();
    void termLimits_data();
    void termLimits();
    void hugeTermIsRefusedWithoutAHugeGrid();
    void wrongEntry_data();
    void wrongEntry();
    void failureKeepsRowsAlreadyWritten();
    void zeroAmountGivesZeros();
    void gridRows_data();
    void gridRows();
    void currencySymbolOnTotals();
    void helpText_data();
    void helpText();
};

// comp is the list text with its leading blanks, 13 characters in all, and the tests pass it in
// that form. The currency symbol travels in the input, not through State(), so
// currencySymbolOnTotals can change it after this call.
static Input In(Mode m, double amount, double rate, double term, const QString& comp)
{
    Input in;
    in.mode = m;
    in.principal = Currency::fromDouble(amount);
    in.rate = Currency::fromDouble(rate);
    in.term = Currency::fromDouble(term);
    in.compounding = comp;
    in.currSym = QStringLiteral("$");
    return in;
}

// The longest loan accepted has 480 months and its total takes row 481, so 500 rows leave room for
// both.
void TestMortgageCalc::init()
{
    FreshState();
    State().ValTable.allocate(5, 500);
}

// Each row is worked with 500.00 at 10 %. The yearly figure is 12 times the payment as shown: 12 x
// 23.07 = 276.84. The schedule itself keeps the unrounded payment, so interest and principal of
// year 1 add up to 276.87. All payments together are the total interest plus the amount: 53.74 +
// 500.00 = 553.74.
void TestMortgageCalc::worked_data()
{
    QTest::addColumn<Mode>("mode");
    QTest::addColumn<double>("term");
    QTest::addColumn<QString>("comp");
    QTest::addColumn<QString>("monthPI");
    QTest::addColumn<QString>("totYear");
    QTest::addColumn<QStringList>("row1");
    QTest::addColumn<QStringList>("total");
    QTest::addColumn<QString>("allPayments");

    QTest::newRow("mortgage monthly") << Mortgages << 2.0 << "      Monthly" << "      $23.07" << "     $276.84"
                                      << QStringList{"1", "39.31", "237.56", "262.44"}
                                      << QStringList{"Total:", "$53.74", "$500.00", "$.00"} << "     $553.74";
    QTest::newRow("mortgage semi-annual") << Mortgages << 2.0 << " SemiAnnually" << "      $23.03" << "     $276.36"
                                          << QStringList{"1", "38.50", "237.81", "262.19"}
                                          << QStringList{"Total:", "$52.62", "$500.00", "$.00"} << "     $552.62";
    QTest::newRow("mortgage quarterly") << Mortgages << 2.0 << "    Quarterly" << "      $23.04" << "     $276.48"
                                        << QStringList{"1", "38.82", "237.71", "262.29"}
                                        << QStringList{"Total:", "$53.06", "$500.00", "$.00"} << "     $553.06";
    QTest::newRow("loan bimonthly") << Loan << 6.0 << "    BiMonthly" << "      $85.77" << "   $1,029.24"
                                    << QStringList{"1", "4.15", "81.62", "418.38"}
                                    << QStringList{"Total:", "$14.62", "$500.00", "$.00"} << "     $514.62";
}

void TestMortgageCalc::worked()
{
    QFETCH(Mode, mode);
    QFETCH(double, term);
    QFETCH(QString, comp);
    const CalcResult r = Calculate(In(mode, 500, 10, term, comp), State());
    QCOMPARE(r.message, QString());
    QTEST(r.boxes.value(MonthPIBox), "monthPI");
    QTEST(r.boxes.value(TotYearBox), "totYear");
    QTEST(r.texts.value(0), "row1");
    const int K = int(term);
    QCOMPARE(int(State().RowCount), K);
    // The size is checked before the indexing below, because a failed QCOMPARE returns from the
    // test and so keeps texts[K + 1] from going past the end.
    QCOMPARE(r.texts.size(), K + 2);
    QCOMPARE(r.texts[K], QStringList(4)); // the row after the last data row stays empty
    QTEST(r.texts[K + 1], "total");
    QTEST(r.boxes.value(AllPaymentsBox), "allPayments");
}

// The rate per month is the one that compounds to the rate of a whole period. Semi-annually, 10 %
// a year is 5 % in six months, and 1.05^(1/6) - 1 = 0.0081648.
void TestMortgageCalc::monthlyRate_data()
{
    QTest::addColumn<QString>("comp");
    QTest::addColumn<double>("rate");
    QTest::newRow("monthly") << "      Monthly" << 0.0083333;
    QTest::newRow("bimonthly") << "    BiMonthly" << 0.0082989;
    QTest::newRow("quarterly is 3 periods of 4 months") << "    Quarterly" << 0.0082311;
    QTest::newRow("semi-annual") << " SemiAnnually" << 0.0081648;
    QTest::newRow("annual") << "     Annually" << 0.0079741;
}

void TestMortgageCalc::monthlyRate()
{
    QFETCH(QString, comp);
    QFETCH(double, rate);
    QCOMPARE(QString::number(MonthlyRate(In(Mortgages, 500, 10, 2, comp)), 'f', 7), QString::number(rate, 'f', 7));
}

void TestMortgageCalc::storedTable()
{
    // The loan's month rows and the total row as the chart and the printout read them.
    const CalcResult r = Calculate(In(Loan, 500, 10, 6, "    BiMonthly"), State());
    QCOMPARE(int(State().RowCount), 6);
    // The columns are number, interest, principal, balance and, in the total row, the sum of all
    // payments. Month 1 pays 4.1494 interest and 81.6211 principal, which leaves 500 - 81.6211 =
    // 418.3789. Row 7 is the total, directly after six months, and its first column holds the
    // count of 6.
    const CurrencyTable2& t = State().ValTable;
    QCOMPARE(PlainText(t(1, 1)), QString("1"));
    QCOMPARE(PlainText(t(2, 1)), QString("4.1494"));
    QCOMPARE(PlainText(t(3, 1)), QString("81.6211"));
    QCOMPARE(PlainText(t(4, 1)), QString("418.3789"));
    QCOMPARE(PlainText(t(1, 6)), QString("6"));
    QCOMPARE(PlainText(t(1, 7)), QString("6"));
    QCOMPARE(Format(t(2, 7), "##0.00"), QString("14.62"));
    QCOMPARE(PlainText(t(3, 7)), QString("500")); // replaced by the amount borrowed
    QCOMPARE(PlainText(t(4, 7)), QString("0"));
    QCOMPARE(Format(t(5, 7), "##0.00"), QString("514.62"));
    QCOMPARE(t(5, 7), t(2, 7) + t(3, 7));
    QCOMPARE(t(1, 8), Currency()); // nothing written past the total row
}

// The last balance is stored as it comes out, slightly below zero, but its text is .00 without a
// minus sign. Whoever reads ValTable directly must expect such a small negative value.
void TestMortgageCalc::lastBalanceDriftShowsAsZero()
{
    const CalcResult r = Calculate(In(Mortgages, 500, 10, 2, "      Monthly"), State());
    QCOMPARE(PlainText(State().ValTable(4, 2)), QString("-0.0005"));
    QCOMPARE(r.texts[1], (QStringList{"2", "14.43", "262.44", ".00"}));
}

// The limits are counted in the unit of the mode: 50 years for Mortgages and 480 months, which is
// 40 years, for Loan. Each is tried at the limit and one above it.
void TestMortgageCalc::termLimits_data()
{
    QTest::addColumn<Mode>("mode");
    QTest::addColumn<double>("term");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("lastRow");
    // The single-precision discount factor leaves the last balance a little below zero.
    QTest::newRow("50 years") << Mortgages << 50.0 << true << "" << ""
                              << QStringList{"50", "524.81", "9,544.46", "-.48"};
    QTest::newRow("51 years") << Mortgages << 51.0 << false << "Wrong entry, 50 Years limit." << "Mortgage Tables"
                              << QStringList();
    QTest::newRow("480 months") << Loan << 480.0 << true << "" << "" << QStringList{"480", "7.01", "842.13", "-.39"};
    QTest::newRow("481 months") << Loan << 481.0 << false << "Wrong entry, 40 Years limit."
                                << "Monthly Payments on a Loan" << QStringList();
}

void TestMortgageCalc::termLimits()
{
    QFETCH(Mode, mode);
    QFETCH(double, term);
    QFETCH(bool, accepted);
    const CalcResult r = Calculate(In(mode, 100000, 10, term, "      Monthly"), State());
    // The terms here are all above 21, so the minimum of 25 rows plays no part. The size is given
    // for a refused term as well: 51 years give 55.
    QCOMPARE(r.gridRows, int(term) + 4);
    if (accepted) {
        QCOMPARE(r.message, QString());
        QCOMPARE(int(State().RowCount), int(term));
        QCOMPARE(r.texts.size(), int(term) + 2);
        QCOMPARE(r.texts.last().value(0), QString("Total:"));
        QCOMPARE(r.texts.last().value(2), QString("$100,000.00"));
        QTEST(r.texts[int(term) - 1], "lastRow");
        return;
    }
    QCOMPARE(r.message, TermLimitMessage(mode));
    QTEST(r.message, "message");
    QTEST(r.title, "title");
    QCOMPARE(int(State().RowCount), 0);
    QVERIFY(r.texts.isEmpty());
    QVERIFY(r.boxes.value(MonthPIBox).isEmpty());
    QVERIFY(r.boxes.value(AllPaymentsBox).isEmpty());
}

// The term is cut to one above the limit before the grid is sized: a loan gets 481 + 4 = 485 rows
// and a mortgage 51 + 4 = 55. Without that, a mistyped term of 900,000,000 months would ask for as
// many rows before being refused.
void TestMortgageCalc::hugeTermIsRefusedWithoutAHugeGrid()
{
    const CalcResult r = Calculate(In(Loan, 1000, 10, 900000000, "      Monthly"), State());
    QCOMPARE(r.message, TermLimitMessage(Loan));
    QCOMPARE(r.gridRows, 485);
    const CalcResult y = Calculate(In(Mortgages, 1000, 10, 60, "      Monthly"), State());
    QCOMPARE(y.message, TermLimitMessage(Mortgages));
    QCOMPARE(y.gridRows, 55);
}

// In the annuity formula the payment is divided by 1 - (1 + rate)^-months, which is 0 when the
// rate or the term is 0, so no payment can be worked out. An amount of 0 is accepted by itself, as
// zeroAmountGivesZeros shows, but not together with a rate of 0.
void TestMortgageCalc::wrongEntry_data()
{
    QTest::addColumn<Mode>("mode");
    QTest::addColumn<double>("amount");
    QTest::addColumn<double>("rate");
    QTest::addColumn<double>("term");
    QTest::newRow("rate 0") << Mortgages << 500.0 << 0.0 << 2.0;
    QTest::newRow("term 0") << Mortgages << 500.0 << 10.0 << 0.0;
    QTest::newRow("loan rate 0") << Loan << 500.0 << 0.0 << 6.0;
    QTest::newRow("loan term 0") << Loan << 500.0 << 10.0 << 0.0;
    QTest::newRow("amount and rate 0") << Mortgages << 0.0 << 0.0 << 2.0;
}

void TestMortgageCalc::wrongEntry()
{
    QFETCH(Mode, mode);
    QFETCH(double, amount);
    QFETCH(double, rate);
    QFETCH(double, term);
    const CalcResult r = Calculate(In(mode, amount, rate, term, "      Monthly"), State());
    QCOMPARE(r.message, QString("Wrong entry, try again"));
    QCOMPARE(r.message, QString("Wrong entry, try again"));
    QCOMPARE(r.title, QString("Help"));
    QCOMPARE(int(State().RowCount), 0);
    QVERIFY(r.boxes.value(MonthPIBox).isEmpty());
    QVERIFY(r.texts.isEmpty());
}

void TestMortgageCalc::failureKeepsRowsAlreadyWritten()
{
    // An amount near the top of the range: the payment and the rows fit,
    // the total of all payments overflows when it is stored.
    const CalcResult r = Calculate(In(Mortgages, 900000000000000.0, 10, 2, "      Monthly"), State());
    // The message is what marks the failure. Both rows and the payment box are already filled at
    // that point, so texts or boxes being present does not mean success. By the proportions of the
    // worked example, all payments would come to 553.74 / 500 of the amount, about 997 trillion.
    QCOMPARE(r.message, QString("Wrong entry, try again"));
    QCOMPARE(int(State().RowCount), 0);
    QCOMPARE(r.texts.size(), 2);
    QCOMPARE(r.texts[0].value(0), QString("1"));
    QVERIFY(!r.boxes.value(MonthPIBox).isEmpty());
    QVERIFY(r.boxes.value(AllPaymentsBox).isEmpty());
}

// A zero amount runs through the whole schedule and gives zeros throughout. For 2 years the total
// is in texts[3], which is row 3 of the table.
void TestMortgageCalc::zeroAmountGivesZeros()
{
    const CalcResult r = Calculate(In(Mortgages, 0, 10, 2, "      Monthly"), State());
    QCOMPARE(r.message, QString());
    QCOMPARE(r.boxes.value(MonthPIBox), QString("        $.00"));
    QCOMPARE(r.boxes.value(TotYearBox), QString("        $.00"));
    QCOMPARE(r.texts[0], (QStringList{"1", ".00", ".00", ".00"}));
    QCOMPARE(r.texts[3], (QStringList{"Total:", "$.00", "$.00", "$.00"}));
    QCOMPARE(State().ValTable(3, 3), Currency()); // total principal not replaced by the amount
    QCOMPARE(r.boxes.value(AllPaymentsBox), QString("        $.00"));
}

// The grid takes the term plus 4 rows, with 25 as the minimum: 20 would need 24 and still gets 25,
// 22 gets 26. The same rule serves years and months.
void TestMortgageCalc::gridRows_data()
{
    QTest::addColumn<Mode>("mode");
    QTest::addColumn<double>("term");
    QTest::addColumn<int>("rows");
    QTest::newRow("2 years") << Mortgages << 2.0 << 25;
    QTest::newRow("20 years") << Mortgages << 20.0 << 25;
    QTest::newRow("21 years") << Mortgages << 21.0 << 25;
    QTest::newRow("22 years") << Mortgages << 22.0 << 26;
    QTest::newRow("30 years") << Mortgages << 30.0 << 34;
    QTest::newRow("20 months") << Loan << 20.0 << 25;
    QTest::newRow("48 months") << Loan << 48.0 << 52;
    QTest::newRow("480 months") << Loan << 480.0 << 484;
}

void TestMortgageCalc::gridRows()
{
    QFETCH(Mode, mode);
    QFETCH(double, term);
    const CalcResult r = Calculate(In(mode, 10000, 10, term, "      Monthly"), State());
    QTEST(r.gridRows, "rows");
    // The total row always fits below the data rows.
    QVERIFY(r.texts.size() <= r.gridRows - 1);
}

// The boxes are right-aligned to 12 characters, symbol included, so the longer DM leaves less
// padding and the last sum fills the box completely. mid(1) skips the "Total:" label. The sums
// agree: 168,345.98 + 100,000.00 = 268,345.98.
void TestMortgageCalc::currencySymbolOnTotals()
{
    Input in = In(Mortgages, 100000, 10, 25, " SemiAnnually");
    in.currSym = QStringLiteral("DM");
    const CalcResult r = Calculate(in, State());
    QCOMPARE(r.boxes.value(MonthPIBox), QString("    DM894.49"));
    QCOMPARE(r.boxes.value(TotYearBox), QString(" DM10,733.88"));
    QCOMPARE(r.texts.last().mid(1), (QStringList{"DM168,345.98", "DM100,000.00", "DM.00"}));
    QCOMPARE(r.boxes.value(AllPaymentsBox), QString("DM268,345.98"));
}

void TestMortgageCalc::helpText_data()
{
    QTest::addColumn<Mode>("mode");
    QTest::addColumn<QStringList>("facing"); // lines 4, 8, 12, 16, 20, 21
    QTest::newRow("mortgage") << Mortgages
                              << QStringList{"100,000.00", "         10%", "         25", " SemiAnnually",
                                             " Table shows at the end of each year the Interest and Principal paid and",
                                             " the remaining Balance of the Mortgage."};
    QTest::newRow("loan") << Loan
                          << QStringList{"10,000.00", "        10%", "        48", " BiMonthly",
                                         " Table shows at the end of each Month the Interest and Principal paid and",
                                         " the remaining Balance of the Loan or Mortgage."};
}

void TestMortgageCalc::helpText()
{
    QFETCH(Mode, mode);
    QFETCH(QStringList, facing);
    const QString text = HelpText(mode);
    // Each line feed has to follow a carriage return; a bare one would escape the split below and
    // shift the line numbers.
    QVERIFY(!text.contains(QRegularExpression("[^\r]\n")));
    const QStringList lines = text.split("\r\n");
    QCOMPARE(lines.size(), 29);
    QCOMPARE(lines[3], facing[0]);
    QCOMPARE(lines[7], facing[1]);
    QCOMPARE(lines[11], facing[2]);
    QCOMPARE(lines[15], facing[3]);
    QCOMPARE(lines[19], facing[4]);
    QCOMPARE(lines[20], facing[5]);
    QCOMPARE(lines[22], QString(" Click Interest Compounding Periods for different periods. Read How to use"));
    QCOMPARE(lines[23], QString(" Programs for details of compounding periods used in different countries."));
    QCOMPARE(lines[25], QString(" American = Monthly.  Canadian = SemiAnnually."));
    QCOMPARE(lines[28], QString(50, ' ') + "End");
    // These indexes and the ten lines compared above make up all 29 lines, so text appearing in a
    // line meant to be blank is caught as well.
    for (int n : {0, 1, 2, 4, 5, 6, 8, 9, 10, 12, 13, 14, 16, 17, 18, 21, 24, 26, 27})
        QVERIFY2(lines[n].isEmpty(), qPrintable(QString("line %1").arg(n + 1)));
}

QTEST_GUILESS_MAIN(TestMortgageCalc)
#include "tst_mortgagecalc.moc"
