/*
 * Works out year by year what becomes of a retirement capital while income is drawn from it.
 * CalculateIncome takes one of two paths: a yearly percentage over a given number of years, or a
 * fixed monthly amount until the money runs out or 50 years have passed. Both paths send their
 * rows through one helper into the result and the shared ValTable, then join again for the total
 * row, the grid texts and the chart. RowCount, ChartSource and ChartTitle are set only after that,
 * so a failure leaves them unchanged. The order of the conversions between double, float and
 * Currency decides the last digits.
 */
#include "calc/retire/IncomeCalc.h"

#include <QCoreApplication>

#include <cmath>
#include <limits>
#include "common/HelpText.h"
#include "common/NumberFormat.h"
#include "common/SharedState.h"
#include "calc/ResultTable.h"

namespace {

const QString kAmount = QStringLiteral("####,,###.00");
const QString kTotal = QStringLiteral("####,,##0.00");

// Amount cut down to whole cents, plus 0.0005: (Int(100 x v) + 0.05) / 100.
Currency CutToCents(double hundredTimes)
{
    // 1,234.567 comes in as 123456.7, is floored to 123456 and leaves as 1,234.5605. The floor
    // drops the fraction and never rounds a positive amount up.
    return Currency::fromDouble((std::floor(CheckedDouble(hundredTimes)) + 0.05) / 100.0);
}

CalcResult Failure(const QString& text, const QString& title, bool emptiesHelp = false)
{
    CalcResult r = CalcResult::Failure(text, title);
    // Only the two "Cannot withdraw" failures pass true; the other messages leave the help text
    // alone.
    r.emptiesHelpText = emptiesHelp;
    return r;
}

// The monthly rate is worked out in single precision, then used to four
// decimals wherever it multiplies an amount (10 % a year gives 0.0080).
Currency MonthlyRate(float yearly)
{
    const float onePlus = 1.0f + yearly;
    // Both arguments are float, so the power is taken in single precision too; a double here could
    // change the fourth decimal of the result.
    const float m = std::pow(onePlus, 0.083333336f) - 1.0f;
    return Currency::fromDouble(double(m));
}

} // namespace

Currency IncomeMonthlyRate(Currency yearlyPercent)
{
    // Narrows the rate to float just as CalculateIncome does, so both arrive at the same monthly
    // rate.
    return MonthlyRate(float(yearlyPercent.toDouble() / 100.0));
}

QString IncomeCaption()
{
    return QCoreApplication::translate("Income", "Retirement Income Calculation");
}

QStringList IncomeHeadings()
{
    // The order must match the cells CalculateIncome writes: number, growth, withdrawn, value.
    return {QCoreApplication::translate("Income", " Year Number"),
            QCoreApplication::translate("Income", "   Interest/Growth    Compounded"),
            QCoreApplication::translate("Income", "   Annual Income     Withdrawn"),
            QCoreApplication::translate("Income", "       Current         Value")};
}

CalcResult CalculateIncome(const IncomeInput& in, SharedState& s)
{
    const bool fixed = in.option == IncomeOption::FixedAmount;
    const QString wrongEntry = QCoreApplication::translate("Income", "Wrong entry, try again");
    const QString cannotWithdraw = QCoreApplication::translate(
        "Income", "Cannot withdraw Annually more than you have in Savings.");
    try {
        Currency v = in.capital;
        const float r = float(in.rate.toDouble() / 100.0);
        // The fixed option ignores the years entered; its n of 0 also passes the limit test below.
        const int n = fixed ? 0 : RoundToInt16(in.years);
        // A fraction of the value under the percentage option; the fixed path multiplies it by 100
        // again to get the monthly amount back.
        const double w = in.drawn.toDouble() / 100.0;
        if (n >= 51)
            return Failure(QCoreApplication::translate("Income", "Wrong entry, 50 Years limit."), IncomeCaption());

        Currency totalGrowth, totalDrawn, finalValue;
        PeriodTable years;
        years.start = in.capital;
        // Each year goes into the result's table and, as it is worked out, into ValTable.
        auto add = [&](const PeriodRow& r) {
            // Here r is the row and hides the rate r outside. Rows stored before a later failure
            // stay in ValTable.
            years.rows.append(r);
            ResultTable::Store(s.ValTable, r.number, r, ResultTable::Income);
        };

        if (!fixed) {
            // The growth column uses the rate at four decimals, the end value the float itself: at
            // 7.123 % that is 0.0712 against 0.07123.
            const Currency rate = Currency::fromDouble(double(r));
            for (int y = 1; y <= n; ++y) {
                // The year's withdrawal and the value at its end, each cut to cents.
                const Currency drawn = CutToCents((v * 100).toDouble() * w);
                if (drawn > v)
                    return Failure(cannotWithdraw, IncomeCaption(), true);
                // Growth and withdrawal both apply to the value at the start of the year. With
                // 100,000 at 20 % and 15 % drawn, the end value is 105,000.0005 and the withdrawal
                // 15,000.0005.
                const Currency end = CutToCents(100.0 * (v.toDouble() + v.toDouble() * (double(r) - w)));
                const Currency growth = Product(v, rate);
                add({.number = y, .interest = growth, .drawn = drawn, .balance = end});
                totalGrowth += growth;
                totalDrawn += drawn;
                v = end;
            }
            // With zero years there are no rows, and the total row shows a value of zero, not the
            // capital.
            finalValue = n == 0 ? Currency() : v;
        } else {
            const double monthly = w * 100.0;
            const double yearly = 12.0 * monthly;
            const Currency yearlyCur = Currency::fromDouble(yearly);
            const Currency rate = MonthlyRate(r);
            // Tested once, against the capital before any growth; a capital of exactly twelve
            // monthly amounts passes.
            if (yearly > v.toDouble())
                return Failure(cannotWithdraw, IncomeCaption(), true);

            double x = v.toDouble();
            // One month: growth is added first, then the amount is taken out. 100,000 at a rate of
            // 0.0080 with 1,000 drawn earns 800 and leaves 99,800. The next month starts from v,
            // which is x brought back to Currency.
            auto monthStep = [&](Currency& g) {
                const Currency i = Product(v, rate);
                x = v.toDouble() + i.toDouble() - monthly;
                g += i;
                totalGrowth += i;
                v = Currency::fromDouble(x);
            };
            int y = 0;
            bool ranOut = false;
            for (;;) {
                ++y;
                Currency g;
                for (int k = 0; k < 12; ++k)
                    monthStep(g);
                add({.number = y, .interest = g, .drawn = yearlyCur, .balance = Currency::fromDouble(x)});
                totalDrawn += yearlyCur;
                // Tested before the money left, so a partial year can only follow year 49 or
                // earlier and the table never passes 50 rows.
                if (y == 50)
                    break;
                // A full year needs more than twelve monthly amounts; exactly twelve goes to the
                // partial year.
                if (!(x > yearly)) {
                    ranOut = true;
                    break;
                }
            }
            if (!ranOut) {
                finalValue = Currency::fromDouble(x);
            } else {
                // The last, partial year: the whole monthly amounts that are
                // left, then all that remains with its growth is withdrawn.
                const double left = x;
                // At most twelve: x is not above twelve monthly amounts.
                const double whole = std::floor(CheckedDouble(x / monthly));
                Currency g;
                for (int k = 0; k < int(whole); ++k)
                    monthStep(g);
                // With 2,500 left, 1,000 a month and a rate of 0.0080, two steps earn 20.00 and
                // 12.16, so 2,532.16 is withdrawn: two monthly amounts and the last 532.16.
                const Currency drawn = Currency::fromDouble(left + g.toDouble());
                add({.number = y + 1,
                     .interest = g,
                     .drawn = drawn,
                     .balance = Currency::fromDouble(x - Currency::fromDouble(x).toDouble())});
                // monthStep has already added the growth to its total, so only the withdrawal is
                // added here.
                totalDrawn += drawn;
                finalValue = Currency();
            }
        }

        // The total row and the grid.
        const int t = int(years.rows.size()) + 1;
        years.total = {.number = t - 1, .interest = totalGrowth, .drawn = totalDrawn, .balance = finalValue};
        ResultTable::Store(s.ValTable, t, years.total, ResultTable::Income);

        // Up to t = 22 the grid has 25 rows; 50 years give t = 51 and 54 rows.
        CalcResult res = CalcResult::Table(t + 4 <= 25 ? 25 : t + 3, {});
        res.texts.fill(QStringList{QString(), QString(), QString(), QString()}, res.gridRows - 1);
        for (const PeriodRow& row : years.rows)
            res.texts[row.number - 1] = {PlainText(Currency::fromInt(row.number)), Format(row.interest, kAmount),
                                         Format(row.drawn, kAmount), Format(row.balance, kAmount)};
        // Year rows fill indexes 0 to t - 2, so index t - 1 stays blank between them and the
        // total.
        res.texts[t] = {
            QCoreApplication::translate("Income", "Total:"), in.currSym + Format(years.total.interest, kTotal),
            in.currSym + Format(years.total.drawn, kTotal), in.currSym + Format(years.total.balance, kTotal)};

        // Counts the year rows only; the total row stands in ValTable at RowCount + 1.
        s.RowCount = int16_t(t - 1);
        if (fixed) {
            s.ChartSource = ChartOrigin::IncomeStartOfYear;
            s.ChartTitle = QCoreApplication::translate("Income", "Retirement value at start of each Year");
        } else {
            s.ChartSource = ChartOrigin::IncomeEndOfYear;
            s.ChartTitle = QCoreApplication::translate("Income", "Retirement value at end of each Year");
        }
        res.periods = years;
        res.chart = PeriodChart(years, s.ChartTitle, fixed ? ChartedValue::StartOfPeriod : ChartedValue::EndOfPeriod);
        return res;
    } catch (const CalcError&) {
        // A calculation error from either path ends here, with the title "Help" instead of the
        // caption.
        return Failure(wrongEntry, QCoreApplication::translate("Income", "Help"));
    }
}

QString IncomeHelpText(IncomeOption option, const QString& currSym)
{
    const QString definitionIncome = QCoreApplication::translate(
        "Income",
        "Annual Income Withdrawn is defined as being made up of Annual Interest/Growth and the sale of "
        "some investments if neccessary to give the income you require.");
    const QString definitionCash = QCoreApplication::translate(
        "Income",
        "Annual Amount of Cash Withdrawn is defined as being made up of Annual Interest/Growth and the "
        "sale of some of your investments if neccessary to give the income you require.");
    QStringList lines;
    if (option == IncomeOption::Percentage) {
        // Lines are set by index and the rest stay empty, so changing an index moves the text up
        // or down. The size must exceed the highest index used.
        lines.fill(QString(), 24);
        lines[0] = QCoreApplication::translate("Income", "                    With Percentage Option highlighted.");
        lines[3] = QStringLiteral("100,000.00");
        lines[7] = QStringLiteral("         20%");
        lines[12] = QStringLiteral("        15%");
        lines[17] = QStringLiteral("          25");
        // The currency symbol is joined between two separately translated pieces, so it stays out
        // of the translated text.
        lines[19] = QCoreApplication::translate("Income", "Shows ") + currSym
            + QCoreApplication::translate("Income",
                                          "100,000.00 lump sum invested on retirement at 20% Interest/Growth rate "
                                          "compounded annually for 25 years and taking out 15% at the end of each "
                                          "year from the Current Value at the start of each Year. Notice that both "
                                          "the Annual Income and the Current Value each increase by 5% annually.");
        // The 5 % in the example is the 20 % growth less the 15 % drawn.
        lines[21] = definitionIncome;
        lines[23] = HelpEnd(50);
    } else {
        lines.fill(QString(), 23);
        lines[0] = QCoreApplication::translate("Income", "                   With Fixed Amount Option highlighted.");
        lines[3] = QStringLiteral("100,000.00");
        lines[7] = QStringLiteral("        10%");
        lines[12] = QStringLiteral("   1,000.00");
        lines[14] = QCoreApplication::translate(
            "Income",
            "Shows taking out a fixed amount monthly. If you are taking out more cash annually than is "
            "being generated by the Interest/Growth rate, shows number of years before Capital is gone.");
        // The 50 years named here must agree with the limit in CalculateIncome's yearly loop.
        lines[16] = QCoreApplication::translate(
            "Income",
            "If the Annual Income is less than the Interest/Growth rate then the calculation ends at 50 "
            "years. Table shows annual totals based on monthly calculation of Annual Income, "
            "Interest/Growth and Current Value.");
        lines[18] = definitionCash;
        lines[20] = QCoreApplication::translate("Income",
                                                "See 'How to use the Program' for more complex retirement planning.");
        lines[22] = HelpEnd(50);
    }
    return lines.join(QStringLiteral("\r\n"));
}
