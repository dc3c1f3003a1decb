#include "calc/retire/MortgageCalc.h"

#include <algorithm>
#include <cmath>
#include "common/HelpText.h"
#include "common/NumberFormat.h"
#include "common/SharedState.h"
#include "calc/ResultTable.h"

namespace Mortgage {

namespace {

const QString kAmountPattern = QStringLiteral("####,,###.00");
const QString kBoxPattern = QStringLiteral("###,,###.00");
const int kBoxWidth = 12;

struct Choice {
    const char* text;
    int g;
    int e;
};

// "Quarterly" is three periods of four months.
const Choice kChoices[] = {
    {"      Monthly", 12, 1}, {"    BiMonthly", 6, 2},  {"    Quarterly", 3, 4},
    {" SemiAnnually", 2, 6},  {"     Annually", 1, 12},
};

QString BoxText(const QString& sym, double v)
{
    return RightJustify(sym + Format(v, kBoxPattern), kBoxWidth);
}

} // namespace

QString Caption(Mode m)
{
    return m == Loan ? QStringLiteral("Monthly Payments on a Loan") : QStringLiteral("Mortgage Tables");
}

QString AmountLabel(Mode m)
{
    return m == Loan ? QStringLiteral(" Amount of Loan.") : QStringLiteral(" Amount of Mortgage.");
}

QString TermLabel(Mode m)
{
    return m == Loan ? QStringLiteral(" Term in Months.") : QStringLiteral(" Term in Years.");
}

QString ChartTitle(Mode m)
{
    return m == Loan ? QStringLiteral("Loan balance at start of each Month")
                     : QStringLiteral("Mortgage balance at start of each Year");
}

QString TermLimitMessage(Mode m)
{
    return m == Loan ? QStringLiteral("Wrong entry, 40 Years limit.") : QStringLiteral("Wrong entry, 50 Years limit.");
}

int TermLimit(Mode m)
{
    return m == Loan ? 480 : 50;
}

double DefaultAmount(Mode m)
{
    return m == Loan ? 10000 : 100000;
}

double DefaultTerm(Mode m)
{
    return m == Loan ? 12 : 25;
}

QStringList TermList(Mode m)
{
    if (m == Loan)
        return {QStringLiteral("24"), QStringLiteral("36"), QStringLiteral("48")};
    return {QStringLiteral("20 "), QStringLiteral("25 "), QStringLiteral("30 ")};
}

QStringList RateList()
{
    return {QStringLiteral("6 "), QStringLiteral("7 "), QStringLiteral("8 "), QStringLiteral("9 "),
            QStringLiteral("10 ")};
}

QStringList GridHeadings(Mode m)
{
    return {m == Loan ? QStringLiteral("Month Number") : QStringLiteral("Year Number"),
            QStringLiteral("    Interest     Payment"), QStringLiteral("    Principal     Payment"),
            QStringLiteral("  Remaining     Balance")};
}

QStringList CompoundingList()
{
    QStringList l;
    for (const Choice& c : kChoices)
        l << QString::fromLatin1(c.text);
    return l;
}

void Compounding(const QString& text, int& g, int& e)
{
    for (const Choice& c : kChoices) {
        if (text == QLatin1String(c.text)) {
            g = c.g;
            e = c.e;
            return;
        }
    }
    g = 12;
    e = 1;
}

QString HelpText(Mode m)
{
    // The example values stand on the lines level with the four entry fields.
    QStringList lines(29);
    const bool loan = m == Loan;
    lines[3] = loan ? QStringLiteral("10,000.00") : QStringLiteral("100,000.00");
    lines[7] = loan ? QStringLiteral("        10%") : QStringLiteral("         10%");
    lines[11] = loan ? QStringLiteral("        48") : QStringLiteral("         25");
    lines[15] = loan ? QStringLiteral(" BiMonthly") : QStringLiteral(" SemiAnnually");
    lines[19] = loan ? QStringLiteral(" Table shows at the end of each Month the Interest and Principal paid and")
                     : QStringLiteral(" Table shows at the end of each year the Interest and Principal paid and");
    lines[20] = loan ? QStringLiteral(" the remaining Balance of the Loan or Mortgage.")
                     : QStringLiteral(" the remaining Balance of the Mortgage.");
    lines[22] = QStringLiteral(" Click Interest Compounding Periods for different periods. Read How to use");
    lines[23] = QStringLiteral(" Programs for details of compounding periods used in different countries.");
    lines[25] = QStringLiteral(" American = Monthly.  Canadian = SemiAnnually.");
    lines[28] = HelpEnd(50);
    return lines.join(QStringLiteral("\r\n"));
}

double MonthlyRate(const Input& in)
{
    const float j = float(in.rate.toDouble() / 100.0);
    int g = 12, e = 1;
    Compounding(in.compounding, g, e);
    const double q = 1.0 + double(j) / g;
    return CheckedDouble(std::pow(q, 1.0 / e) - 1.0);
}

CalcResult Calculate(const Input& in, SharedState& s)
{
    CalcResult r;
    r.fillsGrid = true;
    r.boxes = QStringList(3);
    s.RowCount = 0;
    const Mode mode = in.mode;
    const double term = in.term.toDouble();
    const int limit = TermLimit(mode);

    // The grid holds the term plus the empty row, the total row and a spare.
    // A refused term shows the rows of the first term beyond the limit, so a
    // huge typed term never builds a huge grid.
    const double shownTerm = std::min(term, double(limit + 1));
    r.gridRows = shownTerm + 4 < 25 ? 25 : int(std::ceil(shownTerm)) + 4;

    if (term >= limit + 1) {
        r.message = TermLimitMessage(mode);
        r.title = Caption(mode);
        return r;
    }

    try {
        const double P = in.principal.toDouble();
        const float j = float(in.rate.toDouble() / 100.0);
        const double years = mode == Loan ? term / 12.0 : term;
        int g = 12, e = 1;
        Compounding(in.compounding, g, e);

        // i uses q in double precision, the discount factor q rounded to
        // single precision: the payment is a hair off the exact annuity.
        const double q = 1.0 + double(j) / g;
        const double i = MonthlyRate(in);
        const float qs = float(q);
        const double v = CheckedDouble(1.0 / CheckedDouble(std::pow(double(qs), g * years)));

        double h = CheckedDouble(P * i);
        const double M = CheckedDouble(h / (1.0 - v));
        double l = M - h;
        r.boxes[MonthPIBox] = BoxText(in.currSym, M);
        r.boxes[TotYearBox] = BoxText(in.currSym, 12.0 * (std::floor(100.0 * M + 0.5) / 100.0));

        double b = P;
        const int K = RoundToInt16(in.term);
        const int months = mode == Loan ? 1 : 12;
        double totalInterest = 0, totalPrincipal = 0;
        PeriodTable& table = r.periods;
        table.start = in.principal;
        r.texts.reserve(K + 2);
        for (int k = 1; k <= K; ++k) {
            double interest = 0, principal = 0;
            for (int n = 0; n < months; ++n) {
                interest += h;
                principal += l;
                b -= l;
                h = i * b;
                l = M - h;
            }
            const PeriodRow row{.number = k,
                                .interest = Currency::fromDouble(interest),
                                .repaid = Currency::fromDouble(principal),
                                .balance = Currency::fromDouble(b)};
            table.rows.append(row);
            ResultTable::Store(s.ValTable, k, row, ResultTable::Loan);
            r.texts.append({Format(Currency::fromInt(k), QStringLiteral("###")), Format(row.interest, kAmountPattern),
                            Format(row.repaid, kAmountPattern), Format(row.balance, kAmountPattern)});
            totalInterest += interest;
            totalPrincipal += principal;
        }

        // The total row shows the amount borrowed, whatever drift the monthly steps left.
        if (totalPrincipal > 0.5)
            totalPrincipal = P;

        const int t = K + 1;
        table.total = {.number = K,
                       .interest = Currency::fromDouble(totalInterest),
                       .repaid = Currency::fromDouble(totalPrincipal),
                       .balance = Currency()};
        ResultTable::Store(s.ValTable, t, table.total, ResultTable::Loan);
        const Currency payments = Currency::fromDouble(totalPrincipal + totalInterest);
        s.ValTable(ResultTable::Payments, t) = payments;
        r.boxes[AllPaymentsBox] = RightJustify(in.currSym + Format(payments, kBoxPattern), kBoxWidth);

        r.texts.append(QStringList(4));
        r.texts.append({QStringLiteral("Total:"), in.currSym + Format(table.total.interest, kAmountPattern),
                        in.currSym + Format(table.total.repaid, kAmountPattern),
                        in.currSym + Format(table.total.balance, kAmountPattern)});
        s.RowCount = int16_t(K);
        s.ChartTitle = ChartTitle(mode);
        // The balance at the start of each year or month: the amount borrowed first.
        r.chart = PeriodChart(table, s.ChartTitle, ChartedValue::StartOfPeriod);
    } catch (const CalcError&) {
        r.message = QStringLiteral("Wrong entry, try again");
        r.title = QStringLiteral("Help");
        s.RowCount = 0;
    }
    return r;
}

} // namespace Mortgage
