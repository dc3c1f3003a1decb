#include "calc/growth/Annualiser.h"

#include <cmath>
#include "common/NumberFormat.h"

namespace Annualiser {

Result AnnualiseDeposits(Currency deposit, Currency rate, int periods)
{
    Result out;
    if (rate.isZero() || periods <= 0)
        return out;
    const double i = rate.toDouble() / 100.0 / periods;
    // The k-th deposit from the end of the year earns k periods.
    double S = 0;
    for (int k = 1; k <= periods; ++k)
        S += k * (i * deposit.toDouble());
    Currency amount = Currency::fromDouble(CheckedDouble((deposit * periods).toDouble() + S));
    // To cents, a half cent up.
    const double cents = std::floor((amount * 100).toDouble() + 0.5);
    amount = Currency::fromDouble(cents / 100.0);
    out.yearAmount = amount;
    out.computed = true;
    return out;
}

QString ResultText(Currency yearAmount, const QString& currSym)
{
    return RightJustify(currSym + Format(yearAmount, QStringLiteral("####,,###.00")), 13);
}

} // namespace Annualiser
