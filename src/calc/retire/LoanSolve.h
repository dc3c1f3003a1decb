#pragma once
// Loan arithmetic in double precision: the monthly rate of a nominal annual
// rate, the level payment, the amount a payment repays, the months it takes,
// the rate that makes a payment repay an amount, and the month-by-month
// schedule with extra payments, ending in the month the balance reaches zero.
// The rate is found by a bracketed search (Newton steps kept inside the
// bracket by bisection); where no answer exists the functions say so rather
// than give a figure. Plain C++ with QtCore containers; no widgets.
#include <functional>
#include <optional>
#include <QList>
#include <QVector>

namespace LoanSolve {

// A balance at or below this is paid: half of the smallest amount an amount
// holds (1/10000).
constexpr double PaidOff = 0.00005;
// The rate search stops once the annual rate (a fraction) is known to this.
constexpr double RateTolerance = 1e-10;

// The monthly rate equivalent to the nominal annual rate `annual` (a
// fraction: 0.06 for 6 %) compounded g times a year, a period being e months
// (g * e = 12): (1 + annual / g) ^ (1 / e) - 1.
double MonthlyRate(double annual, int g, int e);
// The inverse: the nominal annual rate of a monthly rate, g * ((1 + i) ^ e - 1).
double AnnualRate(double monthly, int g, int e);

// The present value of n payments of 1 at the rate i a month, paid at each
// month's end: (1 - (1 + i) ^ -n) / i, and n at a rate of 0.
double AnnuityFactor(double i, int n);
// The level payment that repays `amount` in n months (a spreadsheet's PMT).
double Payment(double amount, double i, int n);
// The amount n payments repay (a spreadsheet's PV).
double Amount(double payment, double i, int n);
// The months, as a fraction, `payment` takes to repay `amount` (a
// spreadsheet's NPER); nothing when the payment does not exceed the first
// month's interest, so that the balance never falls.
std::optional<double> Months(double amount, double i, double payment);

// A root of f on [lo, hi] where f(lo) and f(hi) have opposite signs (or one
// of them is 0): Newton steps from the derivative df, each one kept inside
// the bracket, which every evaluation narrows; a step that would leave it,
// or that does not halve the bracket's width, is replaced by bisection.
// Stops when the step or the bracket is below `tol`. Nothing when the ends
// do not bracket a root or a value is not a finite number.
struct Root {
    double x = 0;
    int iterations = 0;
};
std::optional<Root> FindRoot(const std::function<double(double)>& f, const std::function<double(double)>& df, double lo,
                             double hi, double tol, int maxIterations = 200);

// The nominal annual rate (a fraction, compounded g times a year, e months a
// period) at which n payments of `payment` repay `amount` exactly (a
// spreadsheet's RATE, turned into the annual rate), to RateTolerance.
// Nothing when no rate of 0 or more fits: the payments do not even add up to
// the amount. Nothing also for an amount, payment or term of 0 or less.
// `iterations`, when given, receives the steps the search took.
std::optional<double> AnnualRateFor(double amount, double payment, int n, int g, int e, int* iterations = nullptr);

// Extra payments on top of the level payment: `monthly` each month from
// month `from` on, and single amounts in given months (several in one month
// add up).
struct OneOff {
    int month = 0;
    double amount = 0;
};
struct ExtraPlan {
    double monthly = 0;
    int from = 1;
    QList<OneOff> oneOffs;
    bool any() const;
    // The extra paid with month m's payment (months count from 1).
    double at(int month) const;
};

// One month of a schedule: the interest charged, the principal the level
// payment repaid, the extra paid, and the balance left.
struct Month {
    double interest = 0;
    double principal = 0;
    double extra = 0;
    double balance = 0;
};

// The schedule of `amount` at the rate i a month with the level payment
// `payment` and the extras, month by month: each month the interest on the
// balance is charged, the payment covers it and repays principal, then the
// extra repays more. The month the balance reaches zero is the last, its
// payment (and extra) only what is left: its balance is exactly 0. In month
// `lastMonth` (the term, when there is one; 0 for none) whatever is left is
// repaid with the payment. The schedule stops after `maxMonths` months
// with a balance still left when it has not reached zero by then.
QVector<Month> Schedule(double amount, double i, double payment, const ExtraPlan& extras, int lastMonth, int maxMonths);

} // namespace LoanSolve
