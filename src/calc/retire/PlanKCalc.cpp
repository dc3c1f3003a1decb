/*
 * Projects a 401(k) balance year by year and supplies the screen's caption, headings and help
 * text. CalculatePlanK sizes the grid, refuses terms over the limit, then works out each year from
 * the balance of the one before. Every year goes both into the result's period table and into the
 * shared ValTable; the grid's texts and the chart are made from the period table afterwards.
 * Working values are doubles, with growth and contributions rounded through Currency on the way,
 * so the order of the conversions affects the figures.
 */
#include "calc/retire/PlanKCalc.h"

#include <QCoreApplication>

#include "common/Currency.h"
#include "common/HelpText.h"
#include "common/NumberFormat.h"
#include "common/SharedState.h"
#include "calc/ResultTable.h"

namespace {
const QString kAmount = QStringLiteral("####,,###.00");
const QString kTotal = QStringLiteral("####,,##0.00");
} // namespace

QString PlanKCaption()
{
    return QCoreApplication::translate("PlanK", "401(k) Investment Growth Calculations");
}

QStringList PlanKHeadings()
{
    return {QCoreApplication::translate("PlanK", "Year Number"),
            QCoreApplication::translate("PlanK", "  Annual    Salary"),
            QCoreApplication::translate("PlanK", " Combined Contributions"),
            QCoreApplication::translate("PlanK", " Interest/Growth Compounded"),
            QCoreApplication::translate("PlanK", "      Current        Value")};
}

CalcResult CalculatePlanK(const PlanKInput& in, SharedState& s)
{
    CalcResult res;
    try {
        // The grid is sized for the years entered before they are checked.
        const Currency years = in.years;
        // Five rows beyond the years hold the heading, the starting balance, the empty row and the
        // total, with one to spare. Up to 20 years the grid keeps its 25 rows; 21 years give 26.
        res.gridRows = years + Currency::fromInt(5) <= Currency::fromInt(25)
            ? 25
            : RoundToInt16(years + Currency::fromInt(5));
        res.fillsGrid = true;

        const Currency b0 = in.balance;
        double salary = in.salary.toDouble();
        const double a = (in.ownRate + in.companyRate).toDouble() / 100.0;
        const double raise = in.raise.toDouble() / 100.0;
        // Held in single precision and widened again for each product, so 10% is really about
        // 0.1000000015. Making it a double can change the last digits of large balances.
        const float r = float(in.growth.toDouble() / 100.0);
        const double f = in.inflation.toDouble() / 100.0;
        const int n = RoundToInt16(years);
        // The grid size is already set by now, but nothing has been written to s, so the shared
        // table and title of an earlier calculation survive a refusal.
        if (n >= 51) {
            res.message = QCoreApplication::translate("PlanK", "Wrong entry, 50 Years limit.");
            res.title = PlanKCaption();
            return res;
        }

        // Year 1 is always made, whatever the number of years.
        PeriodTable& table = res.periods;
        table.start = b0;
        // With 10000 at the start, a salary of 50000 and rates of 5 and 4, contrib is 0.09 * 50000
        // = 4500 and base 14500. Growth of 10% adds 1450, making x 15950.
        double contrib = a * salary;
        double base = b0.toDouble() + contrib;
        Currency growth = Currency::fromDouble(base * double(r));
        double x = base + growth.toDouble();
        // Inflation is taken off the whole balance, not just the growth: at 3% the 15950 becomes
        // 15471.50, and the next year builds on that reduced figure.
        double balance = x - x * f;
        // Each year goes into the result's table and, as it is worked out, into ValTable.
        auto add = [&](int y) {
            table.rows.append({.number = y,
                               .salary = Currency::fromDouble(salary),
                               .paidIn = Currency::fromDouble(contrib),
                               .interest = growth,
                               .balance = Currency::fromDouble(balance)});
            ResultTable::Store(s.ValTable, y, table.rows.last(), ResultTable::PlanK);
        };
        add(1);
        s.ValTable(ResultTable::Balance, 0) = b0;
        double paidIn = b0.toDouble() + contrib;
        // The combined contribution is carried rounded: each year's grows
        // from the rounded one of the year before.
        contrib = Currency::fromDouble(contrib).toDouble();

        for (int y = 2; y <= n; ++y) {
            // The salary compounds unrounded and serves only the salary column from here on; the
            // contribution gets the same raise on its own instead of being taken from the salary
            // again. A 4% raise turns 50000 and 4500 into 52000 and 4680.
            salary = salary + salary * raise;
            contrib = Currency::fromDouble(contrib + contrib * raise).toDouble();
            base = balance + contrib;
            growth = Currency::fromDouble(base * double(r));
            x = base + growth.toDouble();
            balance = x - x * f;
            paidIn += contrib;
            add(y);
        }

        // For 0 years the table still holds year 1, so the total goes to row 2 and does not
        // overwrite it.
        const int m = n == 0 ? 1 : n;
        const int t = m + 1;
        const Currency finalBalance = Currency::fromDouble(balance);
        const Currency totalPaidIn = Currency::fromDouble(paidIn);
        // The starting balance counts as paid in, and interest is what remains of the final
        // balance. With inflation that is less than the interest column's sum: one year at 3%
        // gives 15471.50 - 14500 = 971.50, though its row shows 1450.
        table.total = {
            .number = m, .paidIn = totalPaidIn, .interest = finalBalance - totalPaidIn, .balance = finalBalance};
        ResultTable::Store(s.ValTable, t, table.total, ResultTable::PlanK);

        res.texts.fill(QStringList{QString(), QString(), QString(), QString(), QString()}, res.gridRows - 1);
        // Grid row 0 is the heading, so the texts of grid row 1 are at index 0. A row outside the
        // grid is dropped without an error.
        auto put = [&](int gridRow, const QStringList& texts) {
            if (gridRow >= 1 && gridRow < res.gridRows)
                res.texts[gridRow - 1] = texts;
        };
        int row = 1;
        // A starting balance of 1 or less gets no row of its own, and year 1 moves up to the first
        // row. With one, 25 years fill rows 2 to 26 and the total stands in row 28 of a 30-row
        // grid.
        if (b0 > Currency::fromInt(1)) {
            put(row, {QString(), QString(), QString(), QString(), Format(b0, kAmount)});
            ++row;
        }
        for (const PeriodRow& year : table.rows) {
            put(row,
                {PlainText(Currency::fromInt(year.number)), Format(year.salary, kAmount), Format(year.paidIn, kAmount),
                 Format(year.interest, kAmount), Format(year.balance, kAmount)});
            ++row;
        }
        ++row; // one row stays empty
        put(row,
            {QCoreApplication::translate("PlanK", "Total:"), QString(), in.currSym + Format(table.total.paidIn, kTotal),
             in.currSym + Format(table.total.interest, kTotal), in.currSym + Format(table.total.balance, kTotal)});

        s.RowCount = int16_t(n);
        s.ChartTitle = QCoreApplication::translate("PlanK", "Investment value at end of each Year");
        res.chart = PeriodChart(table, s.ChartTitle, ChartedValue::EndOfPeriod);
        return res;
    } catch (const CalcError&) {
        // The grid is emptied to the rows worked out for the years, if any.
        res.texts.clear();
        // Rows already stored in s.ValTable before the exception stay there; only the result's
        // texts are cleared.
        res.message = QCoreApplication::translate("PlanK", "Wrong entry, try again");
        res.title = QCoreApplication::translate("PlanK", "Help");
        return res;
    }
}

QString PlanKHelpText()
{
    QStringList lines;
    // Entries not assigned below stay empty and act as spacing that keeps each instruction near
    // its box. Adding or moving a line means changing the line numbers in PlanK's constructor as
    // well.
    lines.fill(QString(), 32);
    lines[0] = QCoreApplication::translate("PlanK", " For results click Calculate.")
        + QCoreApplication::translate("PlanK", " Click any yellow box and type in your figures.");
    lines[2] = QCoreApplication::translate(
        "PlanK", " If you have already have a plan, type the current balance. If none type 0.");
    lines[5] = QCoreApplication::translate("PlanK", " Type in your current annual salary.");
    lines[9] = QCoreApplication::translate("PlanK", " Type in your annual contribution rate.");
    lines[13] = QCoreApplication::translate("PlanK", " Your company contribution rate. If none type 0.");
    lines[17] = QCoreApplication::translate("PlanK", " Type in the estimated percentage of annual salary increase.");
    lines[20] = QCoreApplication::translate("PlanK", " Type in the estimated annual income/growth rate of your plan.");
    lines[23] = QCoreApplication::translate(
        "PlanK", " Leave at 0 unless you want to see the purchasing power in today's dollars.");
    lines[24] = QCoreApplication::translate(
        "PlanK", " Type in inflation rate. Current Value each year will be reduced at this rate.");
    lines[27] = QCoreApplication::translate("PlanK", " Type in the estimated number of years to retirement.");
    lines[31] = HelpEnd(50);
    return lines.join(QStringLiteral("\r\n"));
}
