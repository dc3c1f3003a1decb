#include <cmath>
#include <QTest>
#include "TestCore.h"
#include "calc/retire/LoanSolve.h"
#include "calc/retire/MortgageCalc.h"
#include "calc/retire/RetireReports.h"
#include "common/NumberFormat.h"
#include "common/SharedState.h"

using namespace Mortgage;

Q_DECLARE_METATYPE(Mortgage::Mode)
Q_DECLARE_METATYPE(Mortgage::Solve)

// Loan solving and extra payments, against figures worked out outside the
// program: spreadsheet functions and a month-by-month loop.
class TestLoanSolve : public QObject {
    Q_OBJECT
private slots:
    void init();
    void spreadsheetAnswers_data();
    void spreadsheetAnswers();
    void rootFinder_data();
    void rootFinder();
    void extrasAgainstALoop_data();
    void extrasAgainstALoop();
    void savingsAreTheTablesDifferences_data();
    void savingsAreTheTablesDifferences();
    void extrasChartBothBalances();
    void extrasOfNothingKeepTheTable();
    void extrasAfterThePayoffAreNotPaid();
    void noAnswer_data();
    void noAnswer();
    void zeroRate_data();
    void zeroRate();
    void solvedTermInYears();
    void largestAmounts_data();
    void largestAmounts();
    void reportWithExtras();
    void reportOfTheScreenAsItWas();
};

namespace {

Input In(Mode m, double amount, double rate, double term, const QString& comp)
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

Input Solving(Input in, Solve what, double payment)
{
    in.solve = what;
    in.payment = Currency::fromDouble(payment);
    return in;
}

QString Money(Currency v)
{
    return Format(v, QStringLiteral("####,,###.00"));
}

// The periods' balance reaches exactly 0, and the principal and the extras
// repay exactly the amount borrowed.
void CheckRepaid(const LoanResult& r)
{
    const PeriodTable& t = r.result.periods;
    QVERIFY(!t.rows.isEmpty());
    QCOMPARE(t.rows.last().balance, Currency());
    for (int k = 0; k + 1 < t.rows.size(); ++k)
        QVERIFY2(t.rows[k].balance > Currency(), qPrintable(QString::number(k + 1)));
    QCOMPARE(t.total.repaid + t.total.paidIn, r.solved.principal);
}

int g_g = 12, g_e = 1;

} // namespace

void TestLoanSolve::init()
{
    FreshState();
    State().ValTable.allocate(5, 500);
}

void TestLoanSolve::spreadsheetAnswers_data()
{
    QTest::addColumn<QString>("comp");
    QTest::addColumn<double>("amount");
    QTest::addColumn<double>("rate");
    QTest::addColumn<int>("months");
    QTest::addColumn<double>("pmt");
    QTest::addColumn<double>("payment"); // PMT to the cent: the payment PV and RATE are asked for
    QTest::addColumn<double>("pv");
    QTest::addColumn<double>("nperPayment");
    QTest::addColumn<double>("nper");
    QTest::addColumn<double>("annual"); // RATE, as the nominal annual rate in percent

    // Worked out by tests/calc/retire/loan_known_answers.py from the
    // spreadsheet functions' closed forms in 40-digit decimal arithmetic:
    // PMT(i, n, -P), PV(i, n, -M), NPER(i, -M', P) and RATE(n, -M, P) at the
    // monthly rate i = (1 + j / g) ^ (1 / e) - 1, RATE turned back into the
    // annual rate g * ((1 + i) ^ e - 1).
    struct Row {
        const char* name;
        const char* comp;
        double amount, rate;
        int months;
        double pmt, payment, pv, nperPayment, nper, annual;
    };
    const Row rows[] = {
        {"200,000 at 6%, monthly", "      Monthly", 200000, 6, 360, 1199.1010503055, 1199.10, 199999.8248178493, 1500,
         220.2713072636, 5.999991831743},
        {"200,000 at 6%, bimonthly", "    BiMonthly", 200000, 6, 360, 1197.1825509254, 1197.18, 199999.5738452107, 1500,
         219.8217295144, 5.999980048408},
        {"200,000 at 6%, quarterly", "    Quarterly", 200000, 6, 360, 1193.3873631415, 1193.39, 200000.4419115901, 1500,
         218.9393866860, 6.000020857495},
        {"200,000 at 6%, semi-annually", " SemiAnnually", 200000, 6, 360, 1189.6468405069, 1189.65, 200000.5311648789,
         1500, 218.0787223425, 6.000025272107},
        {"200,000 at 6%, annually", "     Annually", 200000, 6, 360, 1178.7408339831, 1178.74, 199999.8584959314, 1500,
         215.6185789335, 5.999993106280},
        {"100,000 at 10%, monthly", "      Monthly", 100000, 10, 300, 908.7007455401, 908.70, 99999.9179553814, 1000,
         215.9057769219, 9.999989424054},
        {"100,000 at 10%, bimonthly", "    BiMonthly", 100000, 10, 300, 905.7893537213, 905.79, 100000.0713497747, 1000,
         214.3234503573, 10.000009254313},
        {"100,000 at 10%, quarterly", "    Quarterly", 100000, 10, 300, 900.0709163189, 900.07, 99999.8981948082, 1000,
         211.3160171527, 9.999986633169},
        {"100,000 at 10%, semi-annually", " SemiAnnually", 100000, 10, 300, 894.4872249335, 894.49, 100000.3102410443,
         1000, 208.4998173440, 10.000041227648},
        {"100,000 at 10%, annually", "     Annually", 100000, 10, 300, 878.4956784248, 878.50, 100000.4919290186, 1000,
         201.0183180297, 10.000067709919},
        {"10,000 at 10%, monthly", "      Monthly", 10000, 10, 48, 253.6258343475, 253.63, 10000.1642440148, 300,
         39.2131742013, 10.000867398994},
        {"10,000 at 10%, bimonthly", "    BiMonthly", 10000, 10, 48, 253.4274290894, 253.43, 10000.1014456323, 300,
         39.1830600173, 10.000540026206},
        {"10,000 at 10%, quarterly", "    Quarterly", 10000, 10, 48, 253.0373468082, 253.04, 10000.1048537615, 300,
         39.1239915537, 10.000567002661},
        {"10,000 at 10%, semi-annually", " SemiAnnually", 10000, 10, 48, 252.6559578282, 252.66, 10000.1599871954, 300,
         39.0664163121, 10.000878613303},
        {"10,000 at 10%, annually", "     Annually", 10000, 10, 48, 251.5608489972, 251.56, 9999.9662508233, 300,
         38.9020586264, 9.999806135233},
    };
    for (const Row& r : rows)
        QTest::newRow(r.name) << r.comp << r.amount << r.rate << r.months << r.pmt << r.payment << r.pv
                              << r.nperPayment << r.nper << r.annual;
}

void TestLoanSolve::spreadsheetAnswers()
{
    QFETCH(QString, comp);
    QFETCH(double, amount);
    QFETCH(double, rate);
    QFETCH(int, months);
    QFETCH(double, pmt);
    QFETCH(double, payment);
    QFETCH(double, pv);
    QFETCH(double, nperPayment);
    QFETCH(double, nper);
    QFETCH(double, annual);
    int g = 12, e = 1;
    Compounding(comp, g, e);
    const double i = LoanSolve::MonthlyRate(rate / 100, g, e);

    // The closed forms.
    QVERIFY2(std::abs(LoanSolve::Payment(amount, i, months) - pmt) < 1e-8, "PMT");
    QVERIFY2(std::abs(LoanSolve::Amount(payment, i, months) - pv) < 1e-7, "PV");
    QVERIFY2(std::abs(*LoanSolve::Months(amount, i, nperPayment) - nper) < 1e-8, "NPER");
    int steps = 0;
    const std::optional<double> j = LoanSolve::AnnualRateFor(amount, payment, months, g, e, &steps);
    QVERIFY(j);
    // Newton's steps do the work: bisection alone would take some 30.
    QVERIFY2(steps <= 10, qPrintable(QString::number(steps)));
    QVERIFY2(std::abs(*j * 100 - annual) < 1e-8, qPrintable(QString::number(*j * 100, 'f', 12)));

    // The screen's figures: the payment box (its own rule, a hair off the
    // exact annuity, shows the spreadsheet's payment to the cent) ...
    const Input loan = In(Loan, amount, rate, months, comp);
    const LoanResult paid = CalculateLoan(loan, State());
    QCOMPARE(paid.result.boxes.value(MonthPIBox).trimmed(), "$" + Money(Currency::fromDouble(pmt)));

    // ... the amount for the payment to the cent, the table repaying it ...
    const LoanResult lent = CalculateLoan(Solving(loan, Solve::Amount, payment), State());
    QCOMPARE(lent.result.message, QString());
    QCOMPARE(Money(lent.solved.principal), Money(Currency::fromDouble(pv)));
    QCOMPARE(lent.result.boxes.value(MonthPIBox).trimmed(), "$" + Money(Currency::fromDouble(payment)));
    QCOMPARE(lent.result.periods.rows.size(), months);
    CheckRepaid(lent);

    // ... the months the other payment takes, the last paying only what is left ...
    const LoanResult term = CalculateLoan(Solving(loan, Solve::Term, nperPayment), State());
    QCOMPARE(term.result.message, QString());
    const int whole = int(std::ceil(nper));
    QCOMPARE(term.months, whole);
    QCOMPARE(term.solved.term, Currency::fromInt(whole));
    QCOMPARE(term.result.periods.rows.size(), whole);
    QCOMPARE(int(State().RowCount), whole);
    CheckRepaid(term);
    const PeriodRow& last = term.result.periods.rows.last();
    const double lastPaid = (last.interest + last.repaid).toDouble();
    QVERIFY2(lastPaid > 0 && lastPaid < nperPayment, qPrintable(QString::number(lastPaid)));

    // ... and the rate, shown to two decimals, its table repaying the loan
    // with the payment to the end (the last within a cent of it).
    const LoanResult found = CalculateLoan(Solving(loan, Solve::Rate, payment), State());
    QCOMPARE(found.result.message, QString());
    QCOMPARE(Format(found.solved.rate, QStringLiteral("###.00")),
             Format(Currency::fromDouble(annual), QStringLiteral("###.00")));
    QVERIFY(std::abs(found.monthlyRate - LoanSolve::MonthlyRate(annual / 100, g, e)) < 1e-11);
    CheckRepaid(found);
    const PeriodRow& end = found.result.periods.rows.last();
    QVERIFY2(std::abs((end.interest + end.repaid).toDouble() - payment) < 0.01,
             qPrintable(Money(end.interest + end.repaid)));
}

void TestLoanSolve::rootFinder_data()
{
    QTest::addColumn<int>("which");
    QTest::addColumn<double>("lo");
    QTest::addColumn<double>("hi");
    QTest::addColumn<bool>("found");
    QTest::addColumn<double>("root");
    QTest::newRow("x^2 - 2 on [0, 2]") << 0 << 0.0 << 2.0 << true << std::sqrt(2.0);
    QTest::newRow("x^2 - 2 on [2, 0]") << 0 << 2.0 << 0.0 << true << std::sqrt(2.0);
    QTest::newRow("x^2 - 2 not bracketed") << 0 << 2.0 << 3.0 << false << 0.0;
    // A flat derivative at the start: Newton would jump far outside.
    QTest::newRow("cos x - x from a flat start") << 1 << 0.0 << 3.0 << true << 0.7390851332151607;
    // Newton cycles on atan: bisection takes over.
    QTest::newRow("atan x, Newton would cycle") << 2 << -10.0 << 12.0 << true << 0.0;
    QTest::newRow("root at an end") << 3 << 2.0 << 5.0 << true << 2.0;
}

void TestLoanSolve::rootFinder()
{
    QFETCH(int, which);
    QFETCH(double, lo);
    QFETCH(double, hi);
    QFETCH(bool, found);
    QFETCH(double, root);
    const std::function<double(double)> f[] = {[](double x) { return x * x - 2; },
                                               [](double x) { return std::cos(x) - x; },
                                               [](double x) { return std::atan(x); },
                                               [](double x) { return x * x - 4; }};
    const std::function<double(double)> df[] = {[](double x) { return 2 * x; },
                                                [](double x) { return -std::sin(x) - 1; },
                                                [](double x) { return 1 / (1 + x * x); },
                                                [](double x) { return 2 * x; }};
    const std::optional<LoanSolve::Root> r = LoanSolve::FindRoot(f[which], df[which], lo, hi, 1e-12);
    QCOMPARE(bool(r), found);
    if (r) {
        QVERIFY2(std::abs(r->x - root) < 1e-12, qPrintable(QString::number(r->x, 'g', 17)));
        QVERIFY(r->iterations < 60);
    }
}

void TestLoanSolve::extrasAgainstALoop_data()
{
    QTest::addColumn<Mode>("mode");
    QTest::addColumn<double>("monthly");
    QTest::addColumn<int>("from");
    QTest::addColumn<double>("oneOff"); // in month 12
    QTest::addColumn<int>("months");
    QTest::addColumn<QString>("lastPayment");
    QTest::addColumn<QString>("interest");
    QTest::addColumn<QString>("saved");
    QTest::addColumn<QString>("paid");

    // 200,000 at 6 % over 360 months, monthly compounding, the screen's own
    // payment (1,199.1014...). Worked out by loan_known_answers.py in a
    // month-by-month loop (interest on the balance, the payment's principal,
    // the extra, the last payment only what is left); without extras the
    // screen's table pays 231,676.12 interest and 431,676.12 in all.
    QTest::newRow("200 a month from month 1") << Loan << 200.0 << 1 << 0.0 << 252 << "701.31" << "151,875.77"
                                              << "79,800.35" << "351,875.77";
    QTest::newRow("10,000 in month 12") << Loan << 0.0 << 1 << 10000.0 << 318 << "516.73" << "190,631.88"
                                        << "41,044.24" << "390,631.88";
    QTest::newRow("both") << Loan << 200.0 << 1 << 10000.0 << 230 << "190.76" << "130,584.99" << "101,091.13"
                          << "330,584.99";
    // The same mortgage over 30 years: the months gathered a year a row.
    QTest::newRow("both, mortgage") << Mortgages << 200.0 << 1 << 10000.0 << 230 << "190.76" << "130,584.99"
                                    << "101,091.13" << "330,584.99";
}

void TestLoanSolve::extrasAgainstALoop()
{
    QFETCH(Mode, mode);
    QFETCH(double, monthly);
    QFETCH(int, from);
    QFETCH(double, oneOff);
    QFETCH(int, months);
    QFETCH(QString, lastPayment);
    Input in = In(mode, 200000, 6, mode == Loan ? 360 : 30, "      Monthly");
    in.extras.monthly = Currency::fromDouble(monthly);
    in.extras.from = from;
    if (oneOff > 0)
        in.extras.oneOffs.append({12, Currency::fromDouble(oneOff)});
    const LoanResult r = CalculateLoan(in, State());
    QCOMPARE(r.result.message, QString());
    QVERIFY(r.hasExtras);
    QCOMPARE(r.result.boxes.value(MonthPIBox), QString("   $1,199.10")); // the payment stays
    QCOMPARE(r.savings.monthsWith, months);
    QCOMPARE(r.savings.monthsWithout, 360);
    QCOMPARE(r.savings.monthsSaved(), 360 - months);
    const int rows = mode == Loan ? months : (months + 11) / 12;
    QCOMPARE(int(State().RowCount), rows);
    QCOMPARE(r.result.periods.rows.size(), rows);
    CheckRepaid(r);

    // The grid: five columns, the extra beside the principal, then the
    // total row and the savings against the loan without extras.
    const QVector<QStringList>& t = r.result.texts;
    QCOMPARE(t.value(0).size(), 5);
    // The first row's extra: month 1's, or the first year's with the one-off of month 12.
    QCOMPARE(t.value(0).value(3), Money(Currency::fromDouble(mode == Loan ? monthly : 12 * monthly + oneOff)));
    if (mode == Loan) {
        QCOMPARE(t.value(11).value(3), Money(Currency::fromDouble(monthly + oneOff)));
        QCOMPARE(t.value(0), (QStringList{"1", "1,000.00", "199.10", Money(Currency::fromDouble(monthly)),
                                          Money(Currency::fromDouble(199800.8986 - monthly))}));
        const PeriodRow& last = r.result.periods.rows.last();
        QCOMPARE(Money(last.interest + last.repaid + last.paidIn), lastPayment);
    }
    QCOMPARE(t.value(rows - 1).value(4), QString(".00"));
    QCOMPARE(t.value(rows), QStringList(5));
    QCOMPARE(t.value(rows + 1).value(0), QString("Total:"));
    QFETCH(QString, interest);
    QFETCH(QString, saved);
    QFETCH(QString, paid);
    QCOMPARE(t.value(rows + 1).value(1), "$" + interest);
    QCOMPARE(t.value(rows + 1).value(4), QString("$.00"));
    QCOMPARE(t.value(rows + 2), QStringList(5));
    QCOMPARE(t.value(rows + 3), (QStringList{"", "With Extras", "Without", "Saved", ""}));
    QCOMPARE(t.value(rows + 4), (QStringList{"Months", QString::number(months), "360", QString::number(360 - months), ""}));
    QCOMPARE(t.value(rows + 5), (QStringList{"Interest", "$" + interest, "$231,676.12", "$" + saved, ""}));
    QCOMPARE(t.value(rows + 6), (QStringList{"Total Paid", "$" + paid, "$431,676.12", "$" + saved, ""}));
    QCOMPARE(t.size(), rows + 7);
    QCOMPARE(r.result.gridRows, std::max(25, rows + 9));
    QCOMPARE(r.result.boxes.value(AllPaymentsBox).trimmed(), "$" + paid);
}

void TestLoanSolve::savingsAreTheTablesDifferences_data()
{
    QTest::addColumn<Mode>("mode");
    QTest::addColumn<Solve>("solve");
    QTest::addColumn<QString>("comp");
    QTest::addColumn<double>("payment");
    QTest::newRow("loan, payment, monthly") << Loan << Solve::Payment << "      Monthly" << 0.0;
    QTest::newRow("mortgage, payment, semi-annually") << Mortgages << Solve::Payment << " SemiAnnually" << 0.0;
    QTest::newRow("loan, amount, quarterly") << Loan << Solve::Amount << "    Quarterly" << 1500.0;
    QTest::newRow("loan, term, bimonthly") << Loan << Solve::Term << "    BiMonthly" << 1500.0;
    QTest::newRow("mortgage, term, annually") << Mortgages << Solve::Term << "     Annually" << 1500.0;
    QTest::newRow("loan, rate, monthly") << Loan << Solve::Rate << "      Monthly" << 1300.0;
}

// Interest saved is the difference of the two tables' interest totals as
// the grid shows them, to the cent, and so is the total paid; the months
// saved are the difference of their months.
void TestLoanSolve::savingsAreTheTablesDifferences()
{
    QFETCH(Mode, mode);
    QFETCH(Solve, solve);
    QFETCH(QString, comp);
    QFETCH(double, payment);
    const Input plain = Solving(In(mode, 200000, 6.37, mode == Loan ? 360 : 30, comp), solve, payment);
    Input extra = plain;
    extra.extras.monthly = Currency::fromDouble(123.45);
    extra.extras.from = 7;
    extra.extras.oneOffs = {{30, Currency::fromDouble(5000.55)}, {2, Currency::fromDouble(777)},
                            {30, Currency::fromDouble(0.01)}};
    const LoanResult without = CalculateLoan(plain, State());
    const LoanResult with = CalculateLoan(extra, State());
    QCOMPARE(without.result.message, QString());
    QCOMPARE(with.result.message, QString());
    QCOMPARE(with.solved.principal, without.solved.principal);
    QCOMPARE(with.solved.rate, without.solved.rate);
    QCOMPARE(with.solved.term, without.solved.term);
    CheckRepaid(with);

    auto total = [](const LoanResult& r, int col) { return r.result.texts.value(r.result.periods.rows.size() + 1).value(col); };
    auto cents = [](const QString& shown) { return qRound64(ReadFieldNumber(shown, "$") * 100); };
    const int kW = int(with.result.periods.rows.size());
    const QVector<QStringList>& t = with.result.texts;
    const qint64 interestSaved = cents(total(without, 1)) - cents(total(with, 1));
    QCOMPARE(cents(t.value(kW + 5).value(3)), interestSaved);
    QCOMPARE(cents(t.value(kW + 5).value(1)), cents(total(with, 1)));
    QCOMPARE(cents(t.value(kW + 5).value(2)), cents(total(without, 1)));
    const qint64 paidSaved = cents(without.result.boxes.value(AllPaymentsBox)) - cents(with.result.boxes.value(AllPaymentsBox));
    QCOMPARE(cents(t.value(kW + 6).value(3)), paidSaved);
    QCOMPARE(paidSaved, interestSaved); // the same amount is repaid either way
    QCOMPARE(with.savings.monthsWithout, without.months);
    const int perRow = mode == Loan ? 1 : 12;
    QVERIFY(with.savings.monthsWith <= kW * perRow && with.savings.monthsWith > (kW - 1) * perRow);
    QVERIFY(with.savings.monthsSaved() > 0);
    // The total row: interest, principal and extras, which together repay the amount.
    QCOMPARE(cents(total(with, 2)) + cents(total(with, 3)), cents("$" + Money(with.solved.principal)));
}

void TestLoanSolve::extrasChartBothBalances()
{
    Input in = In(Loan, 200000, 6, 360, "      Monthly");
    in.extras.monthly = Currency::fromInt(200);
    const LoanResult r = CalculateLoan(in, State());
    const ChartPoints& c = r.result.chart;
    QCOMPARE(c.title, QString("Loan balance at start of each Month"));
    // Over the months of the loan without extras, each balance at the
    // start of its month; the extras' balance is 0 once it is repaid.
    QCOMPARE(c.labels.size(), 360);
    QCOMPARE(c.values.size(), 360);
    QCOMPARE(c.secondValues.size(), 360);
    QCOMPARE(c.labels.first(), QString("1"));
    QCOMPARE(c.labels.last(), QString("360"));
    QCOMPARE(c.values.first(), Currency::fromInt(200000));
    QCOMPARE(c.secondValues.first(), Currency::fromInt(200000));
    QCOMPARE(c.values[1], r.result.periods.rows[0].balance);
    QCOMPARE(c.values[251], r.result.periods.rows[250].balance);
    QVERIFY(c.values[251] > Currency());
    QCOMPARE(c.values[252], Currency());
    QCOMPARE(c.values.last(), Currency());
    QVERIFY(c.secondValues[252] > c.values[252]);
    // The balance at the start of month 360 of the loan without extras
    // (loan_known_answers.py replays the screen's table).
    QCOMPARE(Money(c.secondValues.last()), QString("1,192.74"));
    QCOMPARE(c.seriesName, QString("With extra payments"));
    QCOMPARE(c.secondName, QString("Without extra payments"));
    // Without extras the chart has one series.
    const LoanResult plain = CalculateLoan(In(Loan, 200000, 6, 360, "      Monthly"), State());
    QVERIFY(plain.result.chart.secondValues.isEmpty());
    QVERIFY(plain.result.chart.seriesName.isEmpty());
}

void TestLoanSolve::extrasOfNothingKeepTheTable()
{
    // One-off rows of no amount are no extras: the table is the plain one.
    Input in = In(Mortgages, 500, 10, 2, " SemiAnnually");
    const CalcResult plain = Calculate(in, State());
    in.extras.oneOffs = {{3, Currency()}};
    in.extras.from = 5;
    const LoanResult r = CalculateLoan(in, State());
    QVERIFY(!r.hasExtras);
    QCOMPARE(r.result.texts, plain.texts);
    QCOMPARE(r.result.boxes, plain.boxes);
    QCOMPARE(r.result.texts.value(0), (QStringList{"1", "38.50", "237.81", "262.19"}));
}

void TestLoanSolve::extrasAfterThePayoffAreNotPaid()
{
    // 1,000 over 6 months at 12 %: a one-off of 5,000 in month 2 pays only
    // what is left, and the one in month 5 never comes.
    Input in = In(Loan, 1000, 12, 6, "      Monthly");
    in.extras.oneOffs = {{2, Currency::fromInt(5000)}, {5, Currency::fromInt(100)}};
    const LoanResult r = CalculateLoan(in, State());
    QCOMPARE(r.result.message, QString());
    QCOMPARE(r.result.periods.rows.size(), 2);
    CheckRepaid(r);
    const QVector<QStringList>& t = r.result.texts;
    // Month 1: 10.00 interest, 162.55 of the 172.55 payment repaid; month 2
    // the payment repays 164.17, the extra the other 673.28.
    QCOMPARE(t.value(0), (QStringList{"1", "10.00", "162.55", ".00", "837.45"}));
    QCOMPARE(t.value(1), (QStringList{"2", "8.37", "164.17", "673.28", ".00"}));
    QCOMPARE(t.value(3), (QStringList{"Total:", "$18.37", "$326.72", "$673.28", "$.00"}));
    QCOMPARE(r.savings.monthsSaved(), 4);
}

void TestLoanSolve::noAnswer_data()
{
    QTest::addColumn<Mode>("mode");
    QTest::addColumn<Solve>("solve");
    QTest::addColumn<double>("amount");
    QTest::addColumn<double>("rate");
    QTest::addColumn<double>("term");
    QTest::addColumn<double>("payment");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("title");
    const QString never = NeverPaysOffMessage();
    // 200,000 at 6 %: the first month's interest is 1,000.00.
    QTest::newRow("payment below the first interest") << Loan << Solve::Term << 200000.0 << 6.0 << 0.0 << 999.99
                                                      << never << "Monthly Payments on a Loan";
    QTest::newRow("payment equal to the first interest")
        << Mortgages << Solve::Term << 200000.0 << 6.0 << 0.0 << 1000.0 << never << "Mortgage Tables";
    QTest::newRow("no payment") << Loan << Solve::Term << 200000.0 << 6.0 << 0.0 << 0.0 << "Wrong entry, try again"
                                << "Help";
    // 1,000.01 a month repays the loan, in 1,400 months and more.
    QTest::newRow("loan longer than 480 months") << Loan << Solve::Term << 200000.0 << 6.0 << 0.0 << 1000.01
                                                 << TooLongMessage(Loan) << "Monthly Payments on a Loan";
    QTest::newRow("mortgage longer than 50 years") << Mortgages << Solve::Term << 200000.0 << 6.0 << 0.0 << 1050.0
                                                   << TooLongMessage(Mortgages) << "Mortgage Tables";
    // 360 payments of 555.55 are less than 200,000.
    QTest::newRow("payments below the amount") << Loan << Solve::Rate << 200000.0 << 6.0 << 360.0 << 555.55
                                               << NoRateMessage() << "Monthly Payments on a Loan";
    QTest::newRow("rate without a payment") << Loan << Solve::Rate << 200000.0 << 6.0 << 360.0 << 0.0
                                            << "Wrong entry, try again" << "Help";
    QTest::newRow("amount of no term") << Loan << Solve::Amount << 0.0 << 6.0 << 0.0 << 500.0
                                       << "Wrong entry, try again" << "Help";
    QTest::newRow("amount over 481 months") << Loan << Solve::Amount << 0.0 << 6.0 << 481.0 << 500.0
                                            << "Wrong entry, 40 Years limit." << "Monthly Payments on a Loan";
    QTest::newRow("rate over 51 years") << Mortgages << Solve::Rate << 1000.0 << 0.0 << 51.0 << 500.0
                                        << "Wrong entry, 50 Years limit." << "Mortgage Tables";
}

void TestLoanSolve::noAnswer()
{
    QFETCH(Mode, mode);
    QFETCH(Solve, solve);
    QFETCH(double, amount);
    QFETCH(double, rate);
    QFETCH(double, term);
    QFETCH(double, payment);
    State().RowCount = 7;
    const LoanResult r = CalculateLoan(Solving(In(mode, amount, rate, term, "      Monthly"), solve, payment), State());
    QTEST(r.result.message, "message");
    QTEST(r.result.title, "title");
    QCOMPARE(int(State().RowCount), 0);
    QVERIFY(r.result.texts.isEmpty());
    QCOMPARE(r.result.boxes, QStringList(3));
    QVERIFY(r.result.periods.rows.isEmpty());
    QVERIFY(r.result.chart.values.isEmpty());
}

void TestLoanSolve::zeroRate_data()
{
    QTest::addColumn<Solve>("solve");
    QTest::addColumn<double>("amount");
    QTest::addColumn<double>("term");
    QTest::addColumn<double>("payment");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("solved");
    QTest::addColumn<int>("months");
    QTest::addColumn<QString>("lastRepaid");
    // Solving for the payment the rate of 0 is a wrong entry, as it has always been.
    QTest::newRow("payment") << Solve::Payment << 1200.0 << 12.0 << 0.0 << "Wrong entry, try again" << "" << 0 << "";
    QTest::newRow("amount: the payments' sum") << Solve::Amount << 0.0 << 12.0 << 100.5 << "" << "1,206.00" << 12
                                               << "100.50";
    QTest::newRow("term: the last payment what is left") << Solve::Term << 1000.0 << 0.0 << 300.0 << "" << "4" << 4
                                                         << "100.00";
    QTest::newRow("rate: the payments add up to the amount") << Solve::Rate << 1200.0 << 12.0 << 100.0 << ""
                                                             << ".00" << 12 << "100.00";
}

void TestLoanSolve::zeroRate()
{
    QFETCH(Solve, solve);
    QFETCH(double, amount);
    QFETCH(double, term);
    QFETCH(double, payment);
    QFETCH(int, months);
    const double rate = solve == Solve::Rate ? 8.0 : 0.0;
    const LoanResult r = CalculateLoan(Solving(In(Loan, amount, rate, term, "      Monthly"), solve, payment), State());
    QTEST(r.result.message, "message");
    if (months == 0)
        return;
    if (solve == Solve::Amount)
        QTEST(Money(r.solved.principal), "solved");
    else if (solve == Solve::Term)
        QTEST(PlainText(r.solved.term), "solved");
    else
        QTEST(Format(r.solved.rate, QStringLiteral("###.00")), "solved");
    QCOMPARE(r.result.periods.rows.size(), months);
    CheckRepaid(r);
    QCOMPARE(r.result.periods.total.interest, Currency());
    QTEST(Money(r.result.periods.rows.last().repaid), "lastRepaid");
}

void TestLoanSolve::solvedTermInYears()
{
    // 100,000 at 10 % monthly with 1,000 a month: 216 months (NPER
    // 215.9058), 18 years, the last with what is left; the months stand
    // below the total.
    const LoanResult r = CalculateLoan(Solving(In(Mortgages, 100000, 10, 25, "      Monthly"), Solve::Term, 1000),
                                       State());
    QCOMPARE(r.result.message, QString());
    QCOMPARE(r.months, 216);
    QCOMPARE(r.solved.term, Currency::fromInt(18));
    QCOMPARE(int(State().RowCount), 18);
    CheckRepaid(r);
    const QVector<QStringList>& t = r.result.texts;
    QCOMPARE(t.value(17).value(0), QString("18"));
    QCOMPARE(t.value(17).value(3), QString(".00"));
    QCOMPARE(t.value(19).value(0), QString("Total:"));
    QCOMPARE(t.value(19).value(2), QString("$100,000.00"));
    QCOMPARE(t.value(21), (QStringList{"Months:", "216", "", ""}));
    QCOMPARE(r.result.boxes.value(MonthPIBox), QString("   $1,000.00"));
    QCOMPARE(r.result.boxes.value(TotYearBox), QString("  $12,000.00"));
    // All payments: 215 full ones and the last.
    const PeriodRow& last = r.result.periods.rows.last();
    QVERIFY(last.interest + last.repaid < Currency::fromInt(12000));
    QCOMPARE(State().ValTable(4, 18), Currency());
    QCOMPARE(State().ValTable(3, 19), Currency::fromInt(100000));
}

void TestLoanSolve::largestAmounts_data()
{
    QTest::addColumn<Solve>("solve");
    QTest::addColumn<double>("amount");
    QTest::addColumn<double>("payment");
    QTest::addColumn<double>("extra");
    QTest::addColumn<bool>("answers");
    // The largest amount an entry holds (922,337,203,685,477.5807): its
    // interest alone goes beyond what an amount holds.
    const double largest = 922337203685477.0;
    QTest::newRow("payment for the largest amount") << Solve::Payment << largest << 0.0 << 0.0 << false;
    QTest::newRow("term for the largest amount") << Solve::Term << largest << largest << 0.0 << false;
    QTest::newRow("amount for the largest payment") << Solve::Amount << 0.0 << largest << 0.0 << false;
    QTest::newRow("rate for the largest amount") << Solve::Rate << largest << largest << 0.0 << false;
    // An amount whose total of all payments still fits: one trillion.
    QTest::newRow("payment for a trillion") << Solve::Payment << 1e12 << 0.0 << 0.0 << true;
    QTest::newRow("rate for a trillion") << Solve::Rate << 1e12 << 9e9 << 0.0 << true;
    QTest::newRow("term for a trillion") << Solve::Term << 1e12 << 9e9 << 0.0 << true;
    // The largest extra repays it all in the first month.
    QTest::newRow("largest extra") << Solve::Payment << 1e12 << 0.0 << largest << true;
}

// The largest figures the entry fields take either give the right answer
// or "Wrong entry, try again", never a wrong figure.
void TestLoanSolve::largestAmounts()
{
    QFETCH(Solve, solve);
    QFETCH(double, amount);
    QFETCH(double, payment);
    QFETCH(double, extra);
    QFETCH(bool, answers);
    Input in = Solving(In(Loan, amount, 10, 120, "      Monthly"), solve, payment);
    in.extras.monthly = Currency::fromDouble(extra);
    const LoanResult r = CalculateLoan(in, State());
    if (!answers) {
        QCOMPARE(r.result.message, QString("Wrong entry, try again"));
        QCOMPARE(int(State().RowCount), 0);
        return;
    }
    QCOMPARE(r.result.message, QString());
    if (solve != Solve::Payment || extra > 0)
        CheckRepaid(r);
    const double P = r.solved.principal.toDouble();
    const double i = LoanSolve::MonthlyRate(r.solved.rate.toDouble() / 100, g_g, g_e);
    if (solve == Solve::Rate)
        QVERIFY(std::abs(LoanSolve::Amount(payment, r.monthlyRate, 120) / P - 1) < 1e-12);
    if (solve == Solve::Term)
        QCOMPARE(r.months, int(std::ceil(*LoanSolve::Months(P, i, payment))));
    if (extra > 0) {
        // At a trillion a double's last digit is 1/10000: the month's two
        // parts are each within it of the exact figure.
        QCOMPARE(r.result.periods.rows.size(), 1);
        const PeriodRow& only = r.result.periods.rows[0];
        QVERIFY(std::abs((only.paidIn + only.repaid - r.solved.principal).raw()) <= 2);
    }
}

// The printout with extras: the extras among the entries, a column for them,
// and the savings below the total line, lined up with the amounts.
void TestLoanSolve::reportWithExtras()
{
    // 1,000.00 at 12 % over 6 months (172.55 a month, 1 % a month): 10.00 a
    // month from month 2, 5,000.00 in month 2 of which only the 673.28 left
    // is paid, 100.00 in month 5 which never comes. Without extras six
    // payments of 172.548... are 1,035.29, 35.29 of them interest.
    Input in = In(Loan, 1000, 12, 6, "      Monthly");
    in.extras.monthly = Currency::fromInt(10);
    in.extras.from = 2;
    in.extras.oneOffs = {{2, Currency::fromInt(5000)}, {5, Currency::fromInt(100)}};
    const LoanResult r = CalculateLoan(in, State());
    RecordingPrinter p;
    p.setTextHeight(240);
    WriteMortgageReport(p, r);
    const QString rule = QString(70, '_');
    const QStringList expected{
        QString(),
        QString(),
        Cols({{28, "Monthly Payments on a Loan"}}),
        QString(),
        Cols({{2, "Principal Amount of Loan"}, {47, "     $1,000.00"}}),
        QString(),
        Cols({{2, "Annual Interest Rate (%)"}, {47, "         12.00%"}}),
        QString(),
        Cols({{2, "Term in Months"}, {47, "             6"}}),
        QString(),
        Cols({{2, "Compounding Periods"}, {47, "       Monthly"}}),
        QString(),
        Cols({{2, "Monthly Principal and Interest Payment"}, {47, "       $172.55"}}),
        QString(),
        Cols({{2, "Total of Monthly Payments over One Year"}, {47, "     $2,070.60"}}),
        QString(),
        Cols({{2, "Total of All Payments"}, {47, "     $1,018.37"}}),
        QString(),
        Cols({{2, "Extra Payment each Month from Month 2"}, {47, "        $10.00"}}),
        QString(),
        Cols({{2, "Extra Payment in Month 2"}, {47, "     $5,000.00"}}),
        Cols({{2, "Extra Payment in Month 5"}, {47, "       $100.00"}}),
        QString(),
        QString(),
        Cols({{2, "Month   Interest Paid  Principal Paid      Extra Paid          Balance"}}),
        Cols({{2, rule}}),
        QString(),
        Cols({{2, "  1"}, {9, "         10.00"}, {25, "        162.55"}, {41, "           .00"}, {58, "        837.45"}}),
        Cols({{2, "  2"}, {9, "          8.37"}, {25, "        164.17"}, {41, "        673.28"}, {58, "           .00"}}),
        Cols({{2, rule}}),
        QString(),
        Cols({{2, "Total:"}, {9, "        $18.37"}, {25, "       $326.72"}, {41, "       $673.28"}, {58, "          $.00"}}),
        QString(),
        Cols({{2, "Against the same loan without extra payments:"}}),
        Cols({{25, "   With Extras"}, {41, "       Without"}, {58, "         Saved"}}),
        Cols({{2, "Months"}, {25, "             2"}, {41, "             6"}, {58, "             4"}}),
        Cols({{2, "Interest Paid"}, {25, "        $18.37"}, {41, "        $35.29"}, {58, "        $16.92"}}),
        Cols({{2, "Total Paid"}, {25, "     $1,018.37"}, {41, "     $1,035.29"}, {58, "        $16.92"}}),
    };
    QCOMPARE(p.pages().size(), 1);
    QCOMPARE(p.pages().at(0), expected);
}

// Without extras, solving for the payment, the report is the one the
// screen has always printed, page breaks and all.
void TestLoanSolve::reportOfTheScreenAsItWas()
{
    const Input in = In(Loan, 100000, 10, 480, "      Monthly");
    const LoanResult r = CalculateLoan(in, State());
    RecordingPrinter before, after;
    before.setTextHeight(240);
    after.setTextHeight(240);
    WriteMortgageReport(before, in, Calculate(in, State()));
    WriteMortgageReport(after, r);
    QCOMPARE(after.documents(), before.documents());
    QVERIFY(after.pages().size() > 8);
}

QTEST_APPLESS_MAIN(TestLoanSolve)
#include "tst_loansolve.moc"
