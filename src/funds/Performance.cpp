#include "funds/Performance.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include "common/Dates.h"
#include "common/NumberFormat.h"
#include "common/SharedState.h"
#include "funds/BookColumns.h"
#include "funds/FundBook.h"
#include "funds/FundView.h"

namespace Performance {

QString ChartTitle()
{
    return QCoreApplication::translate("PerformanceScreen", "Money-Weighted Return a Year");
}

QString Caption()
{
    return QCoreApplication::translate("PerformanceScreen", "Performance of all Funds");
}

const QString ScreenName = QStringLiteral("PerfTable");

namespace {

constexpr double DaysPerYear = 365.0;
constexpr double Tolerance = 1e-10;
constexpr int MaxSteps = 200;
// Where the bracket is searched for rates when more than one may fit: the
// steps in ln(1 + r) are about 4 % of 1 + r apart, so two rates further
// apart than that (10 % and 20 %, say) are always told apart.
constexpr int ScanSteps = 400;

const double LowestX = std::log1p(LowestRate);
const double HighestX = std::log1p(HighestRate);

// A day's flow, `t` years after the first day.
struct TimedFlow {
    double t;
    double amount;
};

int Sign(double v)
{
    return v > 0 ? 1 : (v < 0 ? -1 : 0);
}

// The flows' sum at x = ln(1 + r), each discounted by e^(-x t), and its
// slope in x. Both are scaled by e^(x tMax) below x = 0 so that no term
// overflows however far apart the flows lie; the scale keeps the sign of the
// sum and the ratio of sum to slope, which is all the solver uses.
struct Npv {
    double value;
    double slope;
};

Npv Evaluate(const QVector<TimedFlow>& flows, double x, double tMax)
{
    const double shift = x < 0 ? tMax : 0.0;
    double v = 0, d = 0;
    for (const TimedFlow& f : flows) {
        const double term = f.amount * std::exp(x * (shift - f.t));
        v += term;
        d -= f.t * term;
    }
    return {v, d};
}

// A root of the sum between a and b, whose sums have opposite signs.
double Solve(const QVector<TimedFlow>& flows, double a, double b, double tMax)
{
    const int signA = Sign(Evaluate(flows, a, tMax).value);
    double x = 0.5 * (a + b);
    // A rate near 0 is where most books lie: the first step starts there.
    if (a < 0 && b > 0)
        x = 0;
    double lastStep = b - a;
    for (int i = 0; i < MaxSteps; ++i) {
        const Npv e = Evaluate(flows, x, tMax);
        if (e.value == 0)
            return x;
        if (Sign(e.value) == signA)
            a = x;
        else
            b = x;
        double next = e.slope != 0 ? x - e.value / e.slope : a;
        // A Newton step that leaves the bracket, or does not halve the step
        // before it, gives way to bisection.
        if (!(next > a && next < b) || std::abs(next - x) > 0.5 * lastStep)
            next = 0.5 * (a + b);
        lastStep = std::abs(next - x);
        x = next;
        if (lastStep <= Tolerance || b - a <= Tolerance)
            return x;
    }
    return x;
}

// How many times the partial sums of `terms` change sign (in their order),
// sums within `zero` of 0 skipped.
int SignChanges(const QVector<double>& terms, bool backwards, double zero)
{
    int changes = 0, last = 0;
    double sum = 0;
    const int n = int(terms.size());
    for (int k = 0; k < n; ++k) {
        sum += terms[backwards ? n - 1 - k : k];
        const int s = std::abs(sum) <= zero ? 0 : Sign(sum);
        if (s == 0)
            continue;
        if (last != 0 && s != last)
            ++changes;
        last = s;
    }
    return changes;
}

// How many more roots the sum may have beside the root x, above it and
// below it, among all rates above -100 %. The flows discounted at x are the
// coefficients of a sum of powers of u = (1 + x's rate) / (1 + r); by
// Laguerre's rule of signs the number of roots with u in (0, 1), the rates
// above x, is at most the number of sign changes of the partial sums in time
// order, and the rates below x are bounded by those summed from the last
// flow back. No change either way: no other root.
struct OtherRoots {
    int above;
    int below;
};

OtherRoots OtherRootsAt(const QVector<TimedFlow>& flows, double x, double tMax)
{
    const double shift = x < 0 ? tMax : 0.0;
    QVector<double> discounted;
    discounted.reserve(flows.size());
    double size = 0;
    for (const TimedFlow& f : flows) {
        discounted.append(f.amount * std::exp(x * (shift - f.t)));
        size += std::abs(discounted.last());
    }
    const double zero = size * 1e-9;
    return {SignChanges(discounted, false, zero), SignChanges(discounted, true, zero)};
}

// Sign changes of the sum at the points from, from + h, ... (n + 1 points);
// the first interval with one is kept in [a, b]. The points are taken from
// the one nearest to x = 0 outwards, each flow's term made from the one
// before by one factor (the scale of Evaluate, so the terms only shrink):
// one exponential a flow instead of one a flow and a point.
int ScanSigns(const QVector<TimedFlow>& flows, double tMax, double from, double h, int n, double& a, double& b)
{
    QVector<int> signs(n + 1, 0);
    QVector<double> terms(flows.size()), factors(flows.size());
    int k0 = 0; // the first point at or above 0
    while (k0 <= n && from + k0 * h < 0)
        ++k0;
    auto pass = [&](int first, int last, int step, double shift) {
        const double x0 = from + first * h;
        for (int i = 0; i < flows.size(); ++i) {
            terms[i] = flows[i].amount * std::exp(x0 * (shift - flows[i].t));
            factors[i] = std::exp(step * h * (shift - flows[i].t));
        }
        const int count = int(flows.size());
        for (int k = first;; k += step) {
            // Four sums side by side, which the processor adds at once.
            double v[4] = {0, 0, 0, 0};
            int i = 0;
            for (; i + 4 <= count; i += 4)
                for (int j = 0; j < 4; ++j) {
                    v[j] += terms[i + j];
                    terms[i + j] *= factors[i + j];
                }
            for (; i < count; ++i) {
                v[0] += terms[i];
                terms[i] *= factors[i];
            }
            signs[k] = Sign((v[0] + v[1]) + (v[2] + v[3]));
            if (k == last)
                break;
        }
    };
    if (k0 <= n)
        pass(k0, n, 1, 0.0);
    if (k0 > 0)
        pass(k0 - 1, 0, -1, tMax);
    int changes = 0, prev = 0, prevK = 0;
    for (int k = 0; k <= n; ++k) {
        if (signs[k] == 0)
            continue;
        if (prev != 0 && signs[k] != prev) {
            if (changes == 0) {
                a = from + prevK * h;
                b = from + k * h;
            }
            ++changes;
        }
        prev = signs[k];
        prevK = k;
    }
    return changes;
}

// Sign changes of the sum between `from` and `to`, at points about 4 % of
// 1 + r apart.
int ScanBracket(const QVector<TimedFlow>& flows, double tMax, double from, double to, double& a, double& b)
{
    const double step = (HighestX - LowestX) / ScanSteps;
    const int n = std::max(1, int(std::ceil((to - from) / step)));
    return ScanSigns(flows, tMax, from, (to - from) / n, n, a, b);
}

Rate Fails(NoRate why)
{
    return Rate{0, why};
}

// A chained growth over `days` made a rate a year, within the range given a figure.
Rate Annualised(double growth, qint64 days)
{
    if (days <= 0)
        return Fails(NoRate::OneDay);
    if (!(growth > 0))
        return Fails(NoRate::BelowRange);
    const double r = std::expm1(std::log(growth) * DaysPerYear / double(days));
    if (!(r >= LowestRate))
        return Fails(NoRate::BelowRange);
    if (!(r <= HighestRate))
        return Fails(NoRate::AboveRange);
    return Rate{r, NoRate::None};
}

Currency PriceOf(int fund)
{
    const SharedState& s = State();
    if (!s.FundTotals.inBounds(Col::Value::Price, fund))
        return Currency();
    return s.FundTotals(Col::Value::Price, fund);
}

// Each fund's records (funds 1..RowCount), in the book's order.
QVector<QVector<Record>> RecordsByFund()
{
    const SharedState& s = State();
    QVector<QVector<Record>> byFund(std::max(0, int(s.RowCount)) + 1);
    for (int r = 1; r <= s.RecCount; ++r) {
        const int i = FundView::FundOf(r);
        if (i < 1 || i > s.RowCount)
            continue;
        byFund[i].append(Record{RecordDate(r), s.ValTable(Col::Rec::Price, r), s.ValTable(Col::Rec::Shares, r),
                                s.ValTable(Col::Rec::BookValue, r)});
    }
    return byFund;
}

Rate PartOf(Currency gain, Currency moneyIn)
{
    if (!(moneyIn > Currency()))
        return Fails(NoRate::NothingIn);
    return Rate{gain.toDouble() / moneyIn.toDouble(), NoRate::None};
}

void AddFlows(QVector<Flow>& flows, const QVector<Record>& records)
{
    for (const Record& r : records)
        if (!r.bookValue.isZero())
            flows.append(Flow{r.date, -r.bookValue.toDouble()});
}

} // namespace

Rate MoneyWeightedRate(const QVector<Flow>& given)
{
    QVector<Flow> flows;
    for (const Flow& f : given)
        if (f.amount != 0 && f.date.isValid())
            flows.append(f);
    const auto in = [](const Flow& f) { return f.amount < 0; };
    const auto back = [](const Flow& f) { return f.amount > 0; };
    if (!std::any_of(flows.begin(), flows.end(), in))
        return Fails(NoRate::NothingIn);
    if (!std::any_of(flows.begin(), flows.end(), back))
        return Fails(NoRate::NothingBack);
    std::stable_sort(flows.begin(), flows.end(), [](const Flow& a, const Flow& b) { return a.date < b.date; });
    if (flows.first().date == flows.last().date)
        return Fails(NoRate::OneDay);

    // One flow a day, in time order.
    const QDate first = flows.first().date;
    QVector<TimedFlow> days;
    for (int i = 0; i < flows.size();) {
        const QDate d = flows[i].date;
        double sum = 0;
        for (; i < flows.size() && flows[i].date == d; ++i)
            sum += flows[i].amount;
        if (sum != 0)
            days.append(TimedFlow{double(first.daysTo(d)) / DaysPerYear, sum});
    }
    if (days.isEmpty())
        return Fails(NoRate::SeveralRates); // what went in came out the same day, each time: any rate fits
    // Days on which more went in than came back (or the other way) may
    // leave only one kind of flow.
    if (!std::any_of(days.begin(), days.end(), [](const TimedFlow& f) { return f.amount < 0; }))
        return Fails(NoRate::NothingIn);
    if (!std::any_of(days.begin(), days.end(), [](const TimedFlow& f) { return f.amount > 0; }))
        return Fails(NoRate::NothingBack);
    // The first day's flow can have cancelled out: time counts from the first that did not.
    const double t0 = days.first().t;
    for (TimedFlow& f : days)
        f.t -= t0;
    const double tMax = days.last().t;
    if (tMax <= 0)
        return Fails(NoRate::OneDay);

    const int signLow = Sign(Evaluate(days, LowestX, tMax).value);
    const int signHigh = Sign(Evaluate(days, HighestX, tMax).value);
    if (signLow == 0)
        return Rate{LowestRate, NoRate::None};
    if (signHigh == 0)
        return Rate{HighestRate, NoRate::None};
    double a = LowestX, b = HighestX;
    if (signLow == signHigh) {
        const int changes = ScanBracket(days, tMax, LowestX, HighestX, a, b);
        if (changes >= 2)
            return Fails(NoRate::SeveralRates);
        if (changes == 0) {
            // Far above every rate the first flow outweighs the rest, far
            // below them the last: a root lies beyond the end whose sign
            // differs from that flow's.
            if (signHigh != Sign(days.first().amount))
                return Fails(NoRate::AboveRange);
            if (signLow != Sign(days.last().amount))
                return Fails(NoRate::BelowRange);
            return Fails(NoRate::NoneFits);
        }
    }
    const double x = Solve(days, a, b, tMax);
    // Where the rule of signs leaves room for another root, the bracket is
    // searched on that side, from just beyond this one.
    const OtherRoots others = OtherRootsAt(days, x, tMax);
    const double beyond = 1e-6;
    double sa, sb;
    if (others.above > 0 && x + beyond < HighestX && ScanBracket(days, tMax, x + beyond, HighestX, sa, sb) > 0)
        return Fails(NoRate::SeveralRates);
    if (others.below > 0 && x - beyond > LowestX && ScanBracket(days, tMax, LowestX, x - beyond, sa, sb) > 0)
        return Fails(NoRate::SeveralRates);
    return Rate{std::clamp(std::expm1(x), LowestRate, HighestRate), NoRate::None};
}

Rate TimeWeightedRate(QVector<Record> records, Currency currentPrice, const QDate& valuationDate)
{
    std::stable_sort(records.begin(), records.end(),
                     [](const Record& a, const Record& b) { return a.date < b.date; });
    if (records.isEmpty())
        return Fails(NoRate::NothingIn);
    Currency units;
    double price = 0;        // the fund's price as last known
    double growth = 1;       // the value chained so far
    double valueAfter = 0;   // the holding after the record before
    bool started = false;    // a holding has been bought
    double waitingFee = 0;   // fees before the first purchase
    // The last record's step, for what follows it while nothing is held.
    double growthBefore = 1, stepBase = 0, stepEnd = 0;
    for (const Record& r : records) {
        if (r.price > Currency())
            price = r.price.toDouble();
        const double before = units.toDouble() * price;
        if (valueAfter > 0)
            growth *= before / valueAfter; // the market between two records
        units += r.shares;
        if (units < Currency())
            return Fails(NoRate::SharesBelowZero);
        const double after = units.toDouble() * price;
        const double cash = r.bookValue.toDouble();
        const double paid = std::max(cash, 0.0), received = std::max(-cash, 0.0);
        if (before > 0 || (paid > 0 && after > 0)) {
            // The holding before it plus what the user paid became the
            // holding after it plus what the user received.
            const double base = before + paid + (started ? 0.0 : waitingFee);
            growthBefore = growth;
            stepBase = base;
            stepEnd = after + received;
            growth *= stepEnd / base;
            started = true;
            waitingFee = 0;
        } else if (const double result = after - cash; result != 0) {
            // Nothing was held: a dividend or fee after everything was sold
            // belongs to the holding that ended.
            if (started) {
                stepEnd += result;
                if (stepEnd < 0)
                    return Fails(NoRate::BelowRange);
                growth = growthBefore * stepEnd / stepBase;
            } else if (result < 0) {
                waitingFee -= result;
            } else {
                return Fails(NoRate::OutBeforeIn);
            }
        }
        valueAfter = after;
    }
    if (!started)
        return Fails(waitingFee > 0 ? NoRate::NothingBack : NoRate::NothingIn);
    const bool held = units > Currency();
    if (held && valueAfter > 0)
        growth *= units.toDouble() * currentPrice.toDouble() / valueAfter;
    const QDate end = held ? valuationDate : records.last().date;
    return Annualised(growth, records.first().date.daysTo(end));
}

Figures FundFigures(const QString& name, const QVector<Record>& records, Currency currentPrice,
                    const QDate& valuationDate)
{
    Figures f;
    f.name = name;
    Currency shares;
    for (const Record& r : records) {
        if (r.bookValue > Currency())
            f.moneyIn += r.bookValue;
        else
            f.moneyOut -= r.bookValue;
        shares += r.shares;
    }
    f.value = Product(shares, currentPrice);
    f.gain = f.value + f.moneyOut - f.moneyIn;
    f.gainPart = PartOf(f.gain, f.moneyIn);
    QVector<Flow> flows;
    AddFlows(flows, records);
    flows.append(Flow{valuationDate, f.value.toDouble()});
    f.moneyWeighted = MoneyWeightedRate(flows);
    f.timeWeighted = TimeWeightedRate(records, currentPrice, valuationDate);
    return f;
}

int RecordWithoutDate()
{
    const SharedState& s = State();
    for (int r = 1; r <= s.RecCount; ++r)
        if (!RecordDate(r).isValid())
            return r;
    return 0;
}

QDate LastRecordDate()
{
    const SharedState& s = State();
    QDate last;
    for (int r = 1; r <= s.RecCount; ++r) {
        const QDate d = RecordDate(r);
        if (d.isValid() && (!last.isValid() || d > last))
            last = d;
    }
    return last;
}

int FundWithoutPrice()
{
    const SharedState& s = State();
    QVector<Currency> held(std::max(0, int(s.RowCount)) + 1);
    for (int r = 1; r <= s.RecCount; ++r) {
        const int i = FundView::FundOf(r);
        if (i >= 1 && i <= s.RowCount)
            held[i] += s.ValTable(Col::Rec::Shares, r);
    }
    for (int i = 1; i <= s.RowCount; ++i)
        if (!s.NameTable(Col::Fund::Name, i).isEmpty() && !held[i].isZero() && !(PriceOf(i) > Currency()))
            return i;
    return 0;
}

QString ValuationDateProblem(const QDate& date)
{
    if (!date.isValid())
        return QCoreApplication::translate("PerformanceScreen", "Type the valuation date as a date, for example ")
            + ShortDate(QDate::currentDate()) + QLatin1Char('.');
    const QDate last = LastRecordDate();
    if (last.isValid() && date < last)
        return QCoreApplication::translate("PerformanceScreen",
                                           "The valuation date cannot be before the date of the last record, ")
            + ShortDate(last) + QCoreApplication::translate("PerformanceScreen", ". Type that date or a later one.");
    return QString();
}

QDate DefaultValuationDate(const QDate& today)
{
    const QDate last = LastRecordDate();
    return last.isValid() && last > today ? last : today;
}

Table Compute(const QDate& valuationDate)
{
    const SharedState& s = State();
    Table t;
    t.valuationDate = valuationDate;
    const QVector<QVector<Record>> byFund = RecordsByFund();
    QVector<Flow> bookFlows;
    Figures& total = t.total;
    total.name = QCoreApplication::translate("PerformanceScreen", "Total:");
    for (int i = 1; i <= s.RowCount; ++i) {
        const Figures f = FundFigures(s.NameTable(Col::Fund::Name, i), byFund[i], PriceOf(i), valuationDate);
        total.moneyIn += f.moneyIn;
        total.moneyOut += f.moneyOut;
        total.value += f.value;
        AddFlows(bookFlows, byFund[i]);
        t.funds.append(f);
    }
    total.gain = total.value + total.moneyOut - total.moneyIn;
    total.gainPart = PartOf(total.gain, total.moneyIn);
    bookFlows.append(Flow{valuationDate, total.value.toDouble()});
    total.moneyWeighted = MoneyWeightedRate(bookFlows);
    total.timeWeighted = Fails(NoRate::PerFundOnly);
    return t;
}

QString NoRateText(NoRate why)
{
    switch (why) {
    case NoRate::None:
        return QString();
    case NoRate::NothingBack:
        return QCoreApplication::translate("PerformanceScreen", "n/a: nothing back yet");
    case NoRate::NothingIn:
        return QCoreApplication::translate("PerformanceScreen", "n/a: no money put in");
    case NoRate::OneDay:
        return QCoreApplication::translate("PerformanceScreen", "n/a: all on one day");
    case NoRate::SeveralRates:
        return QCoreApplication::translate("PerformanceScreen", "n/a: several rates fit");
    case NoRate::NoneFits:
        return QCoreApplication::translate("PerformanceScreen", "n/a: no rate fits");
    case NoRate::AboveRange:
        return QCoreApplication::translate("PerformanceScreen", "n/a: over 100,000 %");
    case NoRate::BelowRange:
        return QCoreApplication::translate("PerformanceScreen", "n/a: under -99.99 %");
    case NoRate::SharesBelowZero:
        return QCoreApplication::translate("PerformanceScreen", "n/a: shares below 0");
    case NoRate::OutBeforeIn:
        return QCoreApplication::translate("PerformanceScreen", "n/a: money out first");
    case NoRate::PerFundOnly:
        return QCoreApplication::translate("PerformanceScreen", "n/a: per fund only");
    }
    return QString();
}

QString RateText(const Rate& r)
{
    if (!r.exists())
        return NoRateText(r.why);
    return Format(r.value, QStringLiteral("#,,###.00%"));
}

QStringList Headings()
{
    return {QCoreApplication::translate("PerformanceScreen", "Name of Fund/Company"),
            QCoreApplication::translate("PerformanceScreen", "Money Put In"),
            QCoreApplication::translate("PerformanceScreen", "Money Taken Out"),
            QCoreApplication::translate("PerformanceScreen", "Current Value"),
            QCoreApplication::translate("PerformanceScreen", "Total Gain"),
            QCoreApplication::translate("PerformanceScreen", "Gain % of Money In"),
            QCoreApplication::translate("PerformanceScreen", "Money-Weighted Return a Year"),
            QCoreApplication::translate("PerformanceScreen", "Time-Weighted Return a Year")};
}

namespace {
QStringList RowTexts(const Figures& f, const QString& prefix)
{
    const QString money = QStringLiteral("####,,###.00");
    return {f.name,
            prefix + Format(f.moneyIn, money),
            prefix + Format(f.moneyOut, money),
            prefix + Format(f.value, money),
            prefix + Format(f.gain, money),
            RateText(f.gainPart),
            RateText(f.moneyWeighted),
            RateText(f.timeWeighted)};
}
} // namespace

QVector<QStringList> GridRows(const Table& t, const QString& currSym)
{
    QVector<QStringList> rows;
    for (const Figures& f : t.funds)
        rows.append(RowTexts(f, QString()));
    rows.append(QStringList());
    rows.append(QStringList());
    rows.append(RowTexts(t.total, currSym));
    return rows;
}

int TotalsGridRow(int funds)
{
    return funds + 3;
}

ChartPoints ChartOf(const Table& t)
{
    ChartPoints p;
    p.title = ChartTitle();
    for (const Figures& f : t.funds) {
        p.labels << f.name;
        p.values << (f.moneyWeighted.exists() ? Currency::fromDouble(f.moneyWeighted.value * 100.0) : Currency());
    }
    return p;
}

} // namespace Performance
