#include "calc/retire/LoanSolve.h"

#include <algorithm>
#include <cmath>

namespace LoanSolve {

namespace {

bool Finite(double v)
{
    return std::isfinite(v);
}

// Below this rate the factor and its slope come from their series: the
// closed forms lose their digits to cancellation there.
constexpr double kSmallRate = 1e-7;

// The slope of AnnuityFactor in i.
double AnnuityFactorSlope(double i, int n)
{
    const double N = n;
    if (std::abs(i) < kSmallRate)
        return -N * (N + 1) / 2 + N * (N + 1) * (N + 2) / 3 * i;
    const double v = std::exp(-N * std::log1p(i)); // (1 + i) ^ -n
    return (N * v * i / (1 + i) - (1 - v)) / (i * i);
}

} // namespace

double MonthlyRate(double annual, int g, int e)
{
    return std::pow(1.0 + annual / g, 1.0 / e) - 1.0;
}

double AnnualRate(double monthly, int g, int e)
{
    return g * (std::pow(1.0 + monthly, e) - 1.0);
}

double AnnuityFactor(double i, int n)
{
    const double N = n;
    if (i == 0)
        return N;
    if (std::abs(i) < kSmallRate)
        return N - N * (N + 1) / 2 * i + N * (N + 1) * (N + 2) / 6 * i * i;
    return -std::expm1(-N * std::log1p(i)) / i;
}

double Payment(double amount, double i, int n)
{
    return amount / AnnuityFactor(i, n);
}

double Amount(double payment, double i, int n)
{
    return payment * AnnuityFactor(i, n);
}

std::optional<double> Months(double amount, double i, double payment)
{
    if (payment <= 0)
        return std::nullopt;
    if (i == 0)
        return amount / payment;
    const double share = amount * i / payment; // the first month's interest over the payment
    if (share >= 1)
        return std::nullopt;
    return -std::log1p(-share) / std::log1p(i);
}

std::optional<Root> FindRoot(const std::function<double(double)>& f, const std::function<double(double)>& df, double lo,
                             double hi, double tol, int maxIterations)
{
    const double flo = f(lo), fhi = f(hi);
    if (!Finite(flo) || !Finite(fhi))
        return std::nullopt;
    if (flo == 0)
        return Root{lo, 0};
    if (fhi == 0)
        return Root{hi, 0};
    if ((flo < 0) == (fhi < 0))
        return std::nullopt;
    // below: the end where f is negative; above: where it is positive.
    double below = flo < 0 ? lo : hi;
    double above = flo < 0 ? hi : lo;
    double x = 0.5 * (lo + hi);
    double step = std::abs(hi - lo);
    double stepBefore = step;
    double fx = f(x), dfx = df(x);
    for (int it = 1; it <= maxIterations; ++it) {
        if (!Finite(fx))
            return std::nullopt;
        if (fx == 0)
            return Root{x, it};
        if (fx < 0)
            below = x;
        else
            above = x;
        // The Newton point, taken only when it lies strictly inside the
        // bracket and the step is less than half the step before last: a
        // slow or wild step gives way to halving the bracket.
        const double newton = Finite(dfx) && dfx != 0 ? x - fx / dfx : NAN;
        const double inLo = std::min(below, above), inHi = std::max(below, above);
        const bool newtonOk = Finite(newton) && newton > inLo && newton < inHi
            && std::abs(newton - x) < 0.5 * std::abs(stepBefore);
        stepBefore = step;
        const double next = newtonOk ? newton : 0.5 * (below + above);
        step = next - x;
        if (next == x)
            return Root{x, it};
        x = next;
        if (std::abs(step) < tol || inHi - inLo < tol)
            return Root{x, it};
        fx = f(x);
        dfx = df(x);
    }
    return std::nullopt;
}

std::optional<double> AnnualRateFor(double amount, double payment, int n, int g, int e, int* iterations)
{
    if (iterations)
        *iterations = 0;
    if (!(amount > 0) || !(payment > 0) || n <= 0 || !Finite(amount) || !Finite(payment))
        return std::nullopt;
    // The amount n payments repay falls as the rate rises: at a rate of 0 it
    // is the payments' sum, and at a monthly rate of payment / amount the
    // interest alone takes the whole payment, so the amount repaid is below
    // `amount`: the root lies between.
    const double atZero = payment * n - amount;
    if (atZero < -PaidOff)
        return std::nullopt;
    if (atZero <= PaidOff)
        return 0.0;
    auto f = [&](double j) { return Amount(payment, MonthlyRate(j, g, e), n) - amount; };
    auto df = [&](double j) {
        // d/dj of payment * a(i(j)): the factor's slope times di/dj.
        const double di = std::pow(1.0 + j / g, 1.0 / e - 1.0) / (double(g) * e);
        return payment * AnnuityFactorSlope(MonthlyRate(j, g, e), n) * di;
    };
    const double hi = AnnualRate(payment / amount, g, e);
    const std::optional<Root> r = FindRoot(f, df, 0.0, hi, RateTolerance);
    if (!r)
        return std::nullopt;
    if (iterations)
        *iterations = r->iterations;
    return r->x;
}

bool ExtraPlan::any() const
{
    if (monthly > 0)
        return true;
    return std::any_of(oneOffs.cbegin(), oneOffs.cend(), [](const OneOff& o) { return o.amount > 0; });
}

double ExtraPlan::at(int month) const
{
    double x = month >= from ? monthly : 0.0;
    for (const OneOff& o : oneOffs)
        if (o.month == month)
            x += o.amount;
    return x;
}

QVector<Month> Schedule(double amount, double i, double payment, const ExtraPlan& extras, int lastMonth, int maxMonths)
{
    QVector<Month> months;
    double b = amount;
    if (b <= PaidOff)
        return months;
    months.reserve(std::min(maxMonths, 1000));
    for (int m = 1; m <= maxMonths; ++m) {
        Month r;
        r.interest = b * i;
        r.principal = std::min(payment - r.interest, b);
        r.extra = std::clamp(extras.at(m), 0.0, std::max(0.0, b - r.principal));
        double left = b - r.principal - r.extra;
        // The last payment takes what is left: the whole rest in the term's
        // last month, or the dust below the smallest amount.
        if (left <= PaidOff || m == lastMonth) {
            r.principal += left;
            left = 0;
        }
        r.balance = left;
        months.append(r);
        b = left;
        if (b == 0)
            break;
    }
    return months;
}

} // namespace LoanSolve
