#pragma once
// The per-period annualiser: an amount invested every month, quarter or
// half-year at a yearly rate, turned into the amount reached at the end of
// the year (simple interest within the year), rounded to cents.
#include <QString>
#include "common/Currency.h"

namespace Annualiser {

// Periods per year of the three options.
enum Periods { Monthly = 12, Quarterly = 4, Semiannually = 2 };

struct Result {
    Currency yearAmount;   // 0 when the rate is 0
    bool computed = false; // false when the rate is 0: the result label stays as it was
};

// AnnualiseDeposits for the amount of each investment `deposit`, the yearly
// rate in percent `rate` and `periods` investments a year. An amount too
// large to hold throws CalcError.
Result AnnualiseDeposits(Currency deposit, Currency rate, int periods);

// What the result label shows: RightJustify(CurrSym + "####,,###.00", 13).
QString ResultText(Currency yearAmount, const QString& currSym);

} // namespace Annualiser
