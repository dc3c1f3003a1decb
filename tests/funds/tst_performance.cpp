// The performance table's arithmetic and texts, against answers worked out
// apart from the program: the spreadsheet example of an annual internal
// return on irregular dates, closed forms, and the figures of
// performance_reference.py (mpmath at 50 digits, beside this file).
#include <QRegularExpression>
#include <QTest>
#include "TestCore.h"
#include "common/Dates.h"
#include "common/SharedState.h"
#include "common/TextPrinter.h"
#include "funds/BookColumns.h"
#include "funds/FundBook.h"
#include "funds/Performance.h"
#include "funds/PerformanceReport.h"

using Performance::Flow;
using Performance::NoRate;
using Performance::Record;

namespace {

Currency Amt(double v)
{
    return Currency::fromDouble(v);
}

// A record as record entry stores it: code, date, price, shares (negative
// out), commission, cash dividend; the book value follows from the code.
struct Entry {
    // The members after the date default to 0, so a row can stop at the last one it needs: a
    // purchase without commission ends at its shares, while a cash dividend has to spell out the
    // zeros before it.
    const char* code;
    QDate date;
    double price = 0;
    double shares = 0;
    double commission = 0;
    double cash = 0;
};

// Positive is money put in, negative is money taken out. A sale of 60 shares at 15 with a
// commission of 10 gives 15 * -60 + 10 = -890, a cash dividend of 30 gives -30 and a fee of 25
// gives 25. Any other code, such as "U", moves shares but no money and gives zero.
Currency BookValue(const Entry& e)
{
    const QString c = QString::fromLatin1(e.code);
    if (c == QLatin1String("B") || c == QLatin1String("S"))
        return Product(Amt(e.price), Amt(e.shares)) + Amt(e.commission);
    if (c == QLatin1String("C"))
        return -Amt(e.cash);
    if (c == QLatin1String("F"))
        return Amt(e.commission);
    return Currency();
}

// Keeps the order of the entries and touches no shared table, so FundFigures can be tested on its
// own.
QVector<Record> Records(const QVector<Entry>& entries)
{
    QVector<Record> out;
    for (const Entry& e : entries)
        out.append(Record{e.date, Amt(e.price), Amt(e.shares), BookValue(e)});
    return out;
}

// The book of `funds` (name and entries) in the shared tables, as the fund
// menu holds it, every fund at `price`.
void MakeBook(const QVector<QPair<QString, QVector<Entry>>>& funds, double price)
{
    CreateBookTables();
    SharedState& s = State();
    // Both counters start at 0 and are raised before use, so funds and records are numbered from
    // 1. Record numbers run on across funds rather than starting again for each.
    s.RowCount = 0;
    s.RecCount = 0;
    for (const auto& [name, entries] : funds) {
        const int n = ++s.RowCount;
        s.NameTable(Col::Fund::Name, n) = name;
        s.NameTable(Col::Fund::Number, n) = NumberWithBlank(n);
        s.FundTotals(Col::Value::Price, n) = Amt(price);
        for (const Entry& e : entries) {
            const int r = ++s.RecCount;
            // The sign of the shares is dropped here: the tables get a plain count, and the
            // transaction code carries the direction.
            StoreRecord(r, n, QString::fromLatin1(e.code), e.date, Amt(e.price), Amt(std::abs(e.shares)),
                        Amt(e.commission), Amt(e.cash));
        }
    }
}

// QFINDTESTDATA finds the sample book from the test's own location. Every fund is then priced at
// 20, and the expected values of the sample tests rest on that: 3,000.00 for Harbor Light
// Utilities is 150 shares at 20.
void LoadSample()
{
    QVERIFY(ReadFundBook(QFINDTESTDATA("../../data/Dtasampl.KZS")));
    for (int i = 1; i <= State().RowCount; ++i)
        State().FundTotals(Col::Value::Price, i) = Amt(20);
}

// Wraps one fund in a table of its own, since GridRows takes only whole tables; its first row is
// that fund's, starting with the name.
QStringList Row(const Performance::Figures& f)
{
    Performance::Table t;
    t.funds.append(f);
    return Performance::GridRows(t, QStringLiteral("$")).first();
}

} // namespace

// QTest keeps column values in QVariants, so each of these types has to be declared before
// addColumn or QFETCH uses it. The macro must stand outside any namespace.
Q_DECLARE_METATYPE(QVector<Flow>)
Q_DECLARE_METATYPE(QVector<Entry>)
Q_DECLARE_METATYPE(NoRate)

class TestPerformance : public QObject {
    Q_OBJECT
private slots:
    // Runs before every data row as well, so no book left in the shared tables reaches the next
    // one.
    void init() { FreshState(); }

    void moneyWeightedKnownAnswers_data();
    void moneyWeightedKnownAnswers();
    void moneyWeightedTakesFlowsInAnyOrder();
    void fundKnownAnswers_data();
    void fundKnownAnswers();
    void sampleBookAtTwenty();
    void sameAnswerEveryTime();
    void overflowIsReported();
    void valuationDate();
    void fundWithoutPrice();
    void chartPoints();
    void printout();
    void printoutKeepsBlocksWhole();
};

void TestPerformance::moneyWeightedKnownAnswers_data()
{
    QTest::addColumn<QVector<Flow>>("flows");
    QTest::addColumn<double>("rate"); // a year, when there is one
    QTest::addColumn<NoRate>("why");
    // Neither span holds a 29 February, so the flows lie exactly one and two years of 365 days
    // apart and the closed forms come out without a remainder.
    const QDate d0(2021, 3, 1), d1(2022, 3, 1), d2(2023, 3, 1); // 365 days apart
    QTest::newRow("spreadsheet example")
        << QVector<Flow>{{QDate(2008, 1, 1), -10000},
                         {QDate(2008, 3, 1), 2750},
                         {QDate(2008, 10, 30), 4250},
                         {QDate(2009, 2, 15), 3250},
                         {QDate(2009, 4, 1), 2750}}
        << 0.373362533519 << NoRate::None;
    QTest::newRow("one year") << QVector<Flow>{{d0, -1000}, {d1, 1100}} << 0.1 << NoRate::None;
    // 1000 * 1.1^2 = 1210, so the rate is the yearly one and not the 21 % of the whole span.
    QTest::newRow("two years") << QVector<Flow>{{d0, -1000}, {d2, 1210}} << 0.1 << NoRate::None;
    QTest::newRow("a loss") << QVector<Flow>{{d0, -1000}, {d1, 750}} << -0.25 << NoRate::None;
    QTest::newRow("flows of one day count as one")
        << QVector<Flow>{{d0, -600}, {d0, -400}, {d1, 500}, {d1, 600}} << 0.1 << NoRate::None;
    // Two centuries apart: no term may overflow either way of the rate.
    QTest::newRow("two centuries, a gain") << QVector<Flow>{{QDate(1900, 1, 1), -1000}, {QDate(2099, 12, 31), 2000}}
                                           << std::pow(2.0, 365.0 / 73048.0) - 1 << NoRate::None;
    // 73048 is the number of days between the two dates: 200 years of 365 days and 49 leap days,
    // less one because the last day is the end and not a full day more. 1900 had no leap day, 2000
    // had one.
    QTest::newRow("two centuries, a loss") << QVector<Flow>{{QDate(1900, 1, 1), -1000}, {QDate(2099, 12, 31), 1}}
                                           << std::pow(0.001, 365.0 / 73048.0) - 1 << NoRate::None;
    // -100, +230, -132 a year apart: both 10 % and 20 % fit.
    QTest::newRow("several rates") << QVector<Flow>{{d0, -100}, {d1, 230}, {d2, -132}} << 0.0
                                   << NoRate::SeveralRates;
    // (1.1 v - 1)(1.2 v - 1)(1.3 v - 1): 10 %, 20 % and 30 % all fit.
    QTest::newRow("three rates") << QVector<Flow>{{d0, -1000}, {d1, 3600}, {d2, -4310}, {d2.addDays(365), 1716}}
                                 << 0.0 << NoRate::SeveralRates;
    // 100 - 200 v + 150 v^2 has no root.
    QTest::newRow("no rate fits") << QVector<Flow>{{d0, 100}, {d1, -200}, {d2, 150}} << 0.0 << NoRate::NoneFits;
    // Money only goes in, so no rate can balance the flows; the two rows after this one have
    // nothing put in, and the empty list counts as that case.
    QTest::newRow("all put in") << QVector<Flow>{{d0, -100}, {d1, -50}} << 0.0 << NoRate::NothingBack;
    QTest::newRow("all taken out") << QVector<Flow>{{d0, 100}, {d1, 50}} << 0.0 << NoRate::NothingIn;
    QTest::newRow("nothing") << QVector<Flow>{} << 0.0 << NoRate::NothingIn;
    // With both flows on one date no time passes, and the 50 gained can't be turned into a yearly
    // rate.
    QTest::newRow("one day") << QVector<Flow>{{d0, -1000}, {d0, 1050}} << 0.0 << NoRate::OneDay;
    // A thousandfold in a single day, carried on for a year, is far beyond the upper limit of
    // 100,000 %.
    QTest::newRow("above the range") << QVector<Flow>{{d0, -1000}, {d0.addDays(1), 1000000}} << 0.0
                                     << NoRate::AboveRange;
    // 0.05 left of 1000 is a loss of 99.995 %, below the limit of -99.99 %. The 0.2 in the next
    // row is a loss of 99.98 % and must still give a rate. The two rows hold the limit from both
    // sides.
    QTest::newRow("below the range") << QVector<Flow>{{d0, -1000}, {d1, 0.05}} << 0.0 << NoRate::BelowRange;
    QTest::newRow("just inside the range") << QVector<Flow>{{d0, -1000}, {d1, 0.2}} << -0.9998 << NoRate::None;
}

void TestPerformance::moneyWeightedKnownAnswers()
{
    QFETCH(QVector<Flow>, flows);
    QFETCH(double, rate);
    QFETCH(NoRate, why);
    const Performance::Rate r = Performance::MoneyWeightedRate(flows);
    QCOMPARE(r.why, why);
    // The reason is compared first, and the value only when there is a rate; the 0.0 in the other
    // rows is a filler. The tolerance applies to the fraction, where 0.1 means 10 %.
    if (why == NoRate::None)
        QVERIFY2(std::abs(r.value - rate) < 1e-9, qPrintable(QString::number(r.value, 'g', 15)));
}

void TestPerformance::moneyWeightedTakesFlowsInAnyOrder()
{
    // The flows of the spreadsheet example, shuffled so that the investment is no longer first. A
    // calculation that took the first element as its starting date would miss the known rate.
    const QVector<Flow> flows{{QDate(2009, 4, 1), 2750},
                              {QDate(2008, 10, 30), 4250},
                              {QDate(2008, 1, 1), -10000},
                              {QDate(2009, 2, 15), 3250},
                              {QDate(2008, 3, 1), 2750}};
    const Performance::Rate r = Performance::MoneyWeightedRate(flows);
    QVERIFY(r.exists());
    QVERIFY(std::abs(r.value - 0.373362533519) < 1e-9);
    QCOMPARE(Performance::RateText(r), QStringLiteral("37.34%"));
}

void TestPerformance::fundKnownAnswers_data()
{
    QTest::addColumn<QVector<Entry>>("entries");
    QTest::addColumn<double>("price");
    QTest::addColumn<QDate>("valuation");
    // In order: money put in, money taken out, current value, gain, gain in percent of the money
    // put in, and the money-weighted and time-weighted returns a year. The last two appear again
    // below as fractions, to be checked beyond two decimals.
    QTest::addColumn<QStringList>("row"); // the grid's texts after the name
    QTest::addColumn<double>("moneyWeighted");
    QTest::addColumn<double>("timeWeighted");
    // Fills the rate columns of rows that expect no rate; the test doesn't read it there.
    const double none = 0;

    const QDate d0(2021, 3, 1), d1(2022, 3, 1), d2(2023, 3, 1);
    QTest::newRow("held one year") << QVector<Entry>{{"B", d0, 10, 100}} << 11.0 << d1
                                   << QStringList{"1,000.00", ".00", "1,100.00", "100.00", "10.00%", "10.00%", "10.00%"}
                                   << 0.1 << 0.1;
    // The gain column covers the whole holding, the returns are by the year: 1,210 on 1,000 is 21
    // %, and 1.1^2 = 1.21 makes 10 % a year.
    QTest::newRow("held two years") << QVector<Entry>{{"B", d0, 10, 100}} << 12.1 << d2
                                    << QStringList{"1,000.00", ".00", "1,210.00", "210.00", "21.00%", "10.00%",
                                                   "10.00%"}
                                    << 0.1 << 0.1;
    // Commissions, two cash dividends (the second valued at the sale's
    // price), a cash fee and a sale; 90 shares left at 14.
    QTest::newRow("purchases, a sale, cash dividends and a fee")
        << QVector<Entry>{{"B", QDate(2020, 1, 1), 10, 100, 10},
                          {"C", QDate(2020, 7, 1), 0, 0, 0, 50},
                          {"B", QDate(2021, 1, 1), 12, 50, 10},
                          {"F", QDate(2021, 6, 30), 0, 0, 25},
                          {"S", QDate(2022, 1, 3), 15, -60, 10},
                          {"C", QDate(2022, 7, 1), 0, 0, 0, 30}}
        << 14.0 << QDate(2023, 1, 2)
        << QStringList{"1,645.00", "970.00", "1,260.00", "585.00", "35.56%", "15.25%", "13.23%"} << 0.152517827348
        << 0.132326150034;
    // Ten shares at 100 double, then ten times as many are bought at 200
    // and fall to 150: the fund's own course gained, the money lost.
    // Money-weighted: 1000 y^2 + 20000 y = 16500 with y = 1 + r.
    QTest::newRow("a large purchase before a fall")
        << QVector<Entry>{{"B", QDate(2020, 1, 1), 100, 10}, {"B", QDate(2020, 12, 31), 200, 100}} << 150.0
        << QDate(2021, 12, 31)
        << QStringList{"21,000.00", ".00", "16,500.00", "-4,500.00", "-21.43%", "-20.65%", "22.47%"}
        << (std::sqrt(466e6) - 20000) / 2000 - 1 << std::sqrt(1.5) - 1;
    // Time-weighted, 1,150 back on 1,000 is spread over the 457 days from the purchase to the
    // dividend: 1.15^(365/457) - 1 = 11.81 %. With no shares left, the time ends at the last
    // payment and not at the valuation date.
    QTest::newRow("dividend after everything was sold")
        << QVector<Entry>{{"B", d0, 10, 100}, {"S", d1, 11, -100}, {"C", QDate(2022, 6, 1), 0, 0, 0, 50}} << 0.0
        << d2 << QStringList{"1,000.00", "1,150.00", ".00", "150.00", "15.00%", "14.83%", "11.81%"}
        << 0.148287415522 << 0.118094681029;
    // The fee counts as money put in and starts the clock. The time-weighted return is 1,100 /
    // 1,020 over the 393 days from 1 February 2021: 1.07843^(365/393) - 1 = 7.26 %. Starting at
    // the purchase would leave out 28 days.
    QTest::newRow("fee before the first purchase")
        << QVector<Entry>{{"F", QDate(2021, 2, 1), 0, 0, 20}, {"B", d0, 10, 100}} << 11.0 << d1
        << QStringList{"1,020.00", ".00", "1,100.00", "80.00", "7.84%", "7.83%", "7.26%"} << 0.0783087330407
        << 0.072645341894;
    // The valuation is a year later, but nothing is held by then, so all money still moved on one
    // day. The plain gain of 5 % needs no time and is shown.
    QTest::newRow("bought and sold the same day")
        << QVector<Entry>{{"B", d0, 10, 100}, {"S", d0, 10.5, -100}} << 0.0 << d1
        << QStringList{"1,000.00", "1,050.00", ".00", "50.00", "5.00%", "n/a: all on one day", "n/a: all on one day"}
        << none << none;
    QTest::newRow("valued on the day it was bought")
        << QVector<Entry>{{"B", d0, 10, 100}} << 11.0 << d0
        << QStringList{"1,000.00", ".00", "1,100.00", "100.00", "10.00%", "n/a: all on one day",
                       "n/a: all on one day"}
        << none << none;
    // Fees alone give a loss of 100 %, but without any money back there is no rate to find, so
    // both returns carry a reason in place of a number.
    QTest::newRow("only fees") << QVector<Entry>{{"F", d0, 0, 0, 25}, {"F", d1, 0, 0, 5}} << 0.0 << d2
                               << QStringList{"30.00", ".00", ".00", "-30.00", "-100.00%", "n/a: nothing back yet",
                                              "n/a: nothing back yet"}
                               << none << none;
    // The gain in percent would divide by the money put in, which is zero here, so that column
    // needs a reason as well.
    QTest::newRow("only cash dividends") << QVector<Entry>{{"C", d0, 0, 0, 0, 25}} << 0.0 << d2
                                         << QStringList{".00", "25.00", ".00", "25.00", "n/a: no money put in",
                                                        "n/a: no money put in", "n/a: money out first"}
                                         << none << none;
    // The unit fee has no book value, so the money columns show only the purchase while the shares
    // fall to 0. The two returns fail for different reasons: no money came back, and a fund course
    // that drops to nothing lies below the lowest rate.
    QTest::newRow("every share taken by a unit fee")
        << QVector<Entry>{{"B", d0, 10, 10}, {"U", d1, 5, -10}} << 0.0 << d2
        << QStringList{"100.00", ".00", ".00", "-100.00", "-100.00%", "n/a: nothing back yet", "n/a: under -99.99 %"}
        << none << none;
    // Ten shares bought for 100 are worth 100,000 a day later. The gain of 99,900 % is for that
    // day and is printed; only the yearly rates pass the limit.
    QTest::newRow("a rate beyond 100,000 %")
        << QVector<Entry>{{"B", d0, 10, 10}} << 10000.0 << d0.addDays(1)
        << QStringList{"100.00", ".00", "100,000.00", "99,900.00", "99,900.00%", "n/a: over 100,000 %",
                       "n/a: over 100,000 %"}
        << none << none;
    // A short sale: 100 received, 10 shares owed worth 100.
    QTest::newRow("more sold than held") << QVector<Entry>{{"S", d0, 10, -10}} << 10.0 << d1
                                         << QStringList{".00", "100.00", "-100.00", ".00", "n/a: no money put in",
                                                        ".00%", "n/a: shares below 0"}
                                         << 0.0 << none;
}

void TestPerformance::fundKnownAnswers()
{
    QFETCH(QVector<Entry>, entries);
    QFETCH(double, price);
    QFETCH(QDate, valuation);
    QFETCH(QStringList, row);
    QFETCH(double, moneyWeighted);
    QFETCH(double, timeWeighted);
    const Performance::Figures f =
        Performance::FundFigures(QStringLiteral("Fund"), Records(entries), Amt(price), valuation);
    // Comparing the texts also checks the reason behind each "n/a". A rate missing where a number
    // is expected already fails here, so the exists() conditions below can't hide it.
    QCOMPARE(Row(f), QStringList{"Fund"} + row);
    if (f.moneyWeighted.exists())
        QVERIFY2(std::abs(f.moneyWeighted.value - moneyWeighted) < 1e-9,
                 qPrintable(QString::number(f.moneyWeighted.value, 'g', 15)));
    if (f.timeWeighted.exists())
        QVERIFY2(std::abs(f.timeWeighted.value - timeWeighted) < 1e-9,
                 qPrintable(QString::number(f.timeWeighted.value, 'g', 15)));
}

void TestPerformance::sampleBookAtTwenty()
{
    LoadSample();
    const QDate valuation(1995, 12, 31);
    // The last record lies before the valuation date, which makes 31 December an allowed date for
    // this book.
    QCOMPARE(Performance::LastRecordDate(), QDate(1995, 11, 3));
    QCOMPARE(Performance::FundWithoutPrice(), 0);
    const Performance::Table t = Performance::Compute(valuation);
    const QVector<QStringList> rows = Performance::GridRows(t, QStringLiteral("$"));
    // Four funds, two empty rows and the total.
    QCOMPARE(rows.size(), 4 + 3);
    QCOMPARE(rows[0], (QStringList{"Blue Ridge Growth Fund", "6,750.00", ".00", "10,388.00", "3,638.00", "53.90%",
                                   "31.18%", "30.87%"}));
    QCOMPARE(rows[1], (QStringList{"Harbor Light Utilities", "3,685.00", "1,145.00", "3,000.00", "460.00", "12.48%",
                                   "7.09%", "5.80%"}));
    QCOMPARE(rows[2], (QStringList{"Northfield Tech Corp", "7,545.00", "2,160.00", "7,000.00", "1,615.00", "21.40%",
                                   "25.55%", "17.33%"}));
    QCOMPARE(rows[3], (QStringList{"Prairie Income Fund", "4,900.00", ".00", "10,535.00", "5,635.00", "115.00%",
                                   "62.16%", "62.16%"}));
    QVERIFY(rows[4].isEmpty() && rows[5].isEmpty());
    // The amounts are the sums of the columns above, 6,750 + 3,685 + 7,545 + 4,900 = 22,880 for
    // the first, and the percentage is taken anew from them: 11,348 / 22,880 = 49.60 %. Only this
    // row shows the currency symbol.
    QCOMPARE(rows[6], (QStringList{"Total:", "$22,880.00", "$3,305.00", "$30,923.00", "$11,348.00", "49.60%",
                                   "33.42%", "n/a: per fund only"}));
    // The figures behind the texts, to the reference's digits.
    const double mwr[] = {0.311837668274, 0.070946281836, 0.2555147485, 0.621551929651};
    const double twr[] = {0.308743339317, 0.0580221658414, 0.173282607408, 0.621551929651};
    for (int i = 0; i < 4; ++i) {
        QVERIFY(std::abs(t.funds[i].moneyWeighted.value - mwr[i]) < 1e-9);
        QVERIFY(std::abs(t.funds[i].timeWeighted.value - twr[i]) < 1e-9);
    }
    QVERIFY(std::abs(t.total.moneyWeighted.value - 0.33423886644) < 1e-9);
}

void TestPerformance::sameAnswerEveryTime()
{
    LoadSample();
    const QDate valuation(1995, 12, 31);
    const Performance::Table first = Performance::Compute(valuation);
    const Performance::Table again = Performance::Compute(valuation);
    // The same records entered in the opposite order.
    SharedState& s = State();
    // Swaps the records from both ends towards the middle; with an odd count the middle one stays.
    // A record's figures and its tags share one number in two tables, so both loops must run for
    // each pair, or dates would end up with another record's amounts.
    for (int r = 1, q = s.RecCount; r < q; ++r, --q) {
        for (int c = 0; c <= Col::Rec::BookValue; ++c)
            std::swap(s.ValTable(c, r), s.ValTable(c, q));
        for (int c = 0; c <= Col::Tag::Date; ++c)
            std::swap(s.RecTags(c, r), s.RecTags(c, q));
    }
    const Performance::Table sorted = Performance::Compute(valuation);
    for (const Performance::Table* t : {&again, &sorted})
        for (int i = 0; i < first.funds.size(); ++i) {
            // QCOMPARE on doubles allows a tiny relative difference, so this holds even if adding
            // in another order changes the last digits.
            QCOMPARE(t->funds[i].moneyWeighted.value, first.funds[i].moneyWeighted.value);
            QCOMPARE(t->funds[i].timeWeighted.value, first.funds[i].timeWeighted.value);
        }
    QCOMPARE(Performance::GridRows(sorted, "$"), Performance::GridRows(first, "$"));
}

void TestPerformance::overflowIsReported()
{
    // The price of 0 is only a start and is replaced below. Half the largest 64-bit number still
    // fits in a Currency, but a hundred shares at that price don't, so Compute has to throw
    // instead of wrapping round to a wrong value.
    MakeBook({{QStringLiteral("Big"), {{"B", QDate(2021, 3, 1), 10, 100}}}}, 0);
    // A price that makes the value too large for an amount.
    State().FundTotals(Col::Value::Price, 1) = Currency::fromRaw(std::numeric_limits<int64_t>::max() / 2);
    QVERIFY_THROWS_EXCEPTION(CalcError, Performance::Compute(QDate(2022, 3, 1)));
}

void TestPerformance::valuationDate()
{
    MakeBook({{QStringLiteral("A"), {{"B", QDate(2021, 3, 1), 10, 100}, {"S", QDate(2021, 9, 1), 12, -10}}}}, 11);
    // The date of the last record itself is still allowed; the day before it is the first one
    // refused. An empty string means that there is no problem.
    QCOMPARE(Performance::ValuationDateProblem(QDate(2021, 9, 1)), QString());
    QCOMPARE(Performance::ValuationDateProblem(QDate(2022, 1, 1)), QString());
    QCOMPARE(Performance::ValuationDateProblem(QDate(2021, 8, 31)),
             QStringLiteral("The valuation date cannot be before the date of the last record, ")
                 + ShortDate(QDate(2021, 9, 1)) + QStringLiteral(". Type that date or a later one."));
    // A default QDate is invalid, as text that can't be read as a date would be, and gets its own
    // message.
    QVERIFY(Performance::ValuationDateProblem(QDate()).startsWith(QStringLiteral("Type the valuation date as a date")));
    // Today, unless a record lies after it.
    QCOMPARE(Performance::DefaultValuationDate(QDate(2024, 5, 1)), QDate(2024, 5, 1));
    // The date passed in stands for today. When it lies before the last record, that record's date
    // is taken, so the default never falls into the range refused above.
    QCOMPARE(Performance::DefaultValuationDate(QDate(2021, 5, 1)), QDate(2021, 9, 1));
    QCOMPARE(Performance::RecordWithoutDate(), 0);
    // Overwrites the date of the second record with text that is no date. The function gives the
    // record's number counted from 1, so 0 is free to mean that every record has one.
    State().RecTags(Col::Tag::Date, 2) = QStringLiteral("no date");
    QCOMPARE(Performance::RecordWithoutDate(), 2);
}

void TestPerformance::fundWithoutPrice()
{
    // Both funds start with a price of 0, which counts as none. The first has sold all its shares
    // and is passed over, so the answer is the number of the second.
    MakeBook({{QStringLiteral("Sold"), {{"B", QDate(2021, 3, 1), 10, 100}, {"S", QDate(2021, 9, 1), 12, -100}}},
              {QStringLiteral("Held"), {{"B", QDate(2021, 3, 1), 10, 100}}}},
             0);
    // A fund whose shares were all sold needs no price.
    QCOMPARE(Performance::FundWithoutPrice(), 2);
    State().FundTotals(Col::Value::Price, 2) = Amt(12);
    QCOMPARE(Performance::FundWithoutPrice(), 0);
}

void TestPerformance::chartPoints()
{
    MakeBook({{QStringLiteral("Gains"), {{"B", QDate(2021, 3, 1), 10, 100}}},
              {QStringLiteral("Same day"), {{"B", QDate(2021, 3, 1), 10, 100}, {"S", QDate(2021, 3, 1), 10, -100}}},
              {QStringLiteral("Loses"), {{"B", QDate(2021, 3, 1), 10, 100}}}},
             0);
    // Prices of 11 and 7.5 against a purchase at 10 a year earlier give 10 % and -25 %. The second
    // fund keeps its price of 0, as it holds no shares.
    State().FundTotals(Col::Value::Price, 1) = Amt(11);
    State().FundTotals(Col::Value::Price, 3) = Amt(7.5);
    const ChartPoints p = Performance::ChartOf(Performance::Compute(QDate(2022, 3, 1)));
    QCOMPARE(p.labels, (QStringList{"Gains", "Same day", "Loses"}));
    // A fund without a return is drawn at 0.
    QCOMPARE(p.values, (QList<Currency>{Amt(10), Currency(), Amt(-25)}));
    QCOMPARE(p.title, QStringLiteral("Money-Weighted Return a Year"));
}

void TestPerformance::printout()
{
    LoadSample();
    const Performance::Table t = Performance::Compute(QDate(1995, 12, 31));
    RecordingPrinter p;
    Performance::WritePrintout(p, t, QStringLiteral("My funds"));
    QCOMPARE(p.docsEnded(), 1);
    QCOMPARE(p.pages().size(), 1);
    const QStringList lines = p.allLines();
    // A blank and 78 underscores, 79 characters in all, which stays within the width of 80 checked
    // at the end.
    const QString rule = QLatin1Char(' ') + QString(78, QLatin1Char('_'));
    // Each pair given to Cols is a column and the text that starts there. The figures carry their
    // own leading blanks, so a change in the padding fails as well as a change in a number. The
    // list runs from the title to the empty line that closes the first fund's block.
    const QStringList expected{
        "",
        " My funds",
        "",
        Cols({{22, "Performance of all Funds on " + ShortDate(QDate(1995, 12, 31)) + "."}}),
        "",
        Cols({{2, "Name of"}, {10, "       Money"}, {23, "       Money"}, {36, "     Current"}, {49, "       Total"},
              {62, "     Gain %"}}),
        Cols({{2, "Fund"}, {10, "      Put In"}, {23, "   Taken Out"}, {36, "       Value"}, {49, "        Gain"},
              {62, "of Money In"}}),
        Cols({{2, "Return a year:"}, {36, "        Money-Weighted"}, {58, "         Time-Weighted"}}),
        rule,
        "",
        " Blue Ridge Growth Fund",
        Cols({{10, "    6,750.00"}, {23, "         .00"}, {36, "   10,388.00"}, {49, "    3,638.00"},
              {62, "     53.90%"}}),
        Cols({{36, "                31.18%"}, {58, "                30.87%"}}),
        "",
    };
    QCOMPARE(lines.mid(0, expected.size()), expected);
    // The totals close the report, with the currency symbol.
    QCOMPARE(lines.mid(lines.size() - 4),
             (QStringList{rule, "",
                          Cols({{2, "Total:"}, {10, "  $22,880.00"}, {23, "   $3,305.00"}, {36, "  $30,923.00"},
                                {49, "  $11,348.00"}, {62, "     49.60%"}}),
                          Cols({{36, "                33.42%"}, {58, "    n/a: per fund only"}})}));
    QVERIFY(p.widestLine() <= 80);
}

void TestPerformance::printoutKeepsBlocksWhole()
{
    // 30 funds of one record: with 58 lines a page the first page holds 11
    // blocks, each later page 13, and every block starts with its name.
    QVector<QPair<QString, QVector<Entry>>> funds;
    // Each fund holds a different number of shares, but all are bought at 10 and valued at 11 a
    // year later. Every block therefore shows 10.00%, which the check of the last block on a page
    // relies on.
    for (int n = 1; n <= 30; ++n)
        funds.append({QStringLiteral("Fund %1").arg(n), {{"B", QDate(2021, 3, 1), 10, double(n)}}});
    MakeBook(funds, 11);
    RecordingPrinter p;
    p.setTextHeight(240); // 58 lines a page
    Performance::WritePrintout(p, Performance::Compute(QDate(2022, 3, 1)), QString());
    const RecordingPrinter::Document pages = p.pages();
    QCOMPARE(pages.size(), 3);
    auto blocks = [](const QStringList& page) {
        int n = 0;
        // The pattern needs digits right after "Fund" and then the end of the line, so the column
        // heading that also starts with "Fund" isn't counted as a block.
        static const QRegularExpression name(QStringLiteral("^ Fund \\d+$"));
        for (const QString& l : page)
            n += name.match(l).hasMatch() ? 1 : 0;
        return n;
    };
    QCOMPARE(blocks(pages[0]), 11);
    QCOMPARE(blocks(pages[1]), 13);
    // What is left of the 30 funds after 11 and 13. Together the three counts show that no block
    // was lost or printed twice at a page break.
    QCOMPARE(blocks(pages[2]), 6);
    // Only the first two pages are followed by another, so the checks on the footer and the block
    // before it stop there.
    for (int k = 0; k < 2; ++k) {
        QVERIFY(pages[k].size() <= 58);
        QCOMPARE(pages[k].last(), Footer(k + 1));
        // The block before the footer is whole: its returns line, then an empty line.
        const int footer = int(pages[k].size()) - 1;
        // On the second page the blocks start at index 3 and take 4 lines each, so 13 of them end
        // with the empty line at 54 and the returns line at 53. The footer stands at 57, three
        // lines after that empty one.
        QVERIFY(pages[k][footer - 3].isEmpty());
        QVERIFY(pages[k][footer - 4].contains(QLatin1String("10.00%")));
    }
    // Three lines stand above the first block of a later page, and the numbering goes on where the
    // 11 blocks of the first page stopped.
    QCOMPARE(pages[1][3], QStringLiteral(" Fund 12"));
}

// Creates no application object: the tests here work on tables, numbers and recorded text and open
// no window.
QTEST_APPLESS_MAIN(TestPerformance)
#include "tst_performance.moc"
