#include "calc/retire/MortgageCalc.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include "common/HelpText.h"
#include "common/NumberFormat.h"
#include "common/SharedState.h"
#include "calc/ResultTable.h"
#include "calc/retire/LoanSolve.h"

namespace Mortgage {

namespace {

const QString kAmountPattern = QStringLiteral("####,,###.00");
const QString kBoxPattern = QStringLiteral("###,,###.00");
const int kBoxWidth = 12;

// g is the number of compounding periods in a year and e the months in one period, so g times e is
// 12 in each row of the table below.
struct Choice {
    const char* text;
    int g;
    int e;
};

// "Quarterly" is three periods of four months.
const Choice kChoices[] = {
    {QT_TRANSLATE_NOOP("CdnMort", "      Monthly"), 12, 1}, {QT_TRANSLATE_NOOP("CdnMort", "    BiMonthly"), 6, 2},
    {QT_TRANSLATE_NOOP("CdnMort", "    Quarterly"), 3, 4},  {QT_TRANSLATE_NOOP("CdnMort", " SemiAnnually"), 2, 6},
    {QT_TRANSLATE_NOOP("CdnMort", "     Annually"), 1, 12},
};

QString BoxText(const QString& sym, double v)
{
    // The currency symbol is part of the twelve characters, so a longer symbol takes room from the
    // padding.
    return RightJustify(sym + Format(v, kBoxPattern), kBoxWidth);
}

} // namespace

QString Caption(Mode m)
{
    return m == Loan ? QCoreApplication::translate("CdnMort", "Monthly Payments on a Loan")
                     : QCoreApplication::translate("CdnMort", "Mortgage Tables");
}

QString AmountLabel(Mode m)
{
    return m == Loan ? QCoreApplication::translate("CdnMort", " Amount of Loan.")
                     : QCoreApplication::translate("CdnMort", " Amount of Mortgage.");
}

QString TermLabel(Mode m)
{
    return m == Loan ? QCoreApplication::translate("CdnMort", " Term in Months.")
                     : QCoreApplication::translate("CdnMort", " Term in Years.");
}

QString ChartTitle(Mode m)
{
    return m == Loan ? QCoreApplication::translate("CdnMort", "Loan balance at start of each Month")
                     : QCoreApplication::translate("CdnMort", "Mortgage balance at start of each Year");
}

QString TermLimitMessage(Mode m)
{
    return m == Loan ? QCoreApplication::translate("CdnMort", "Wrong entry, 40 Years limit.")
                     : QCoreApplication::translate("CdnMort", "Wrong entry, 50 Years limit.");
}

int TermLimit(Mode m)
{
    // The loan limit is in months: 480 is 40 years of 12. It is compared with the term as entered,
    // so it must stay in the unit of TermLabel.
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
    return {m == Loan ? QCoreApplication::translate("CdnMort", "Month Number")
                      : QCoreApplication::translate("CdnMort", "Year Number"),
            QCoreApplication::translate("CdnMort", "    Interest     Payment"),
            QCoreApplication::translate("CdnMort", "    Principal     Payment"),
            QCoreApplication::translate("CdnMort", "  Remaining     Balance")};
}

QStringList CompoundingList()
{
    QStringList l;
    // The padded texts go out unchanged, because Compounding finds the choice again by comparing
    // the whole string, leading spaces included.
    for (const Choice& c : kChoices)
        l << QString::fromLatin1(c.text);
    return l;
}

QString ShownCompounding(const QString& text)
{
    for (const Choice& c : kChoices)
        if (text == QLatin1String(c.text))
            return QCoreApplication::translate("CdnMort", c.text);
    return text;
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
    // A text that matches no choice, an empty one among them, counts as monthly.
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
    lines[15] = loan ? QCoreApplication::translate("CdnMort", " BiMonthly")
                     : QCoreApplication::translate("CdnMort", " SemiAnnually");
    lines[19] = loan
        ? QCoreApplication::translate("CdnMort",
                                      " Table shows at the end of each Month the Interest and Principal paid and")
        : QCoreApplication::translate("CdnMort",
                                      " Table shows at the end of each year the Interest and Principal paid and");
    lines[20] = loan ? QCoreApplication::translate("CdnMort", " the remaining Balance of the Loan or Mortgage.")
                     : QCoreApplication::translate("CdnMort", " the remaining Balance of the Mortgage.");
    lines[22] = QCoreApplication::translate(
        "CdnMort", " Click Interest Compounding Periods for different periods. Read How to use");
    lines[23] = QCoreApplication::translate(
        "CdnMort", " Programs for details of compounding periods used in different countries.");
    lines[25] = QCoreApplication::translate("CdnMort", " American = Monthly.  Canadian = SemiAnnually.");
    lines[28] = HelpEnd(50);
    return lines.join(QStringLiteral("\r\n"));
}

double MonthlyRate(const Input& in)
{
    const float j = float(in.rate.toDouble() / 100.0);
    int g = 12, e = 1;
    Compounding(in.compounding, g, e);
    // At 8 % compounded twice a year q is 1.04, and its sixth root less 1 is 0.006558 a month, a
    // little under 8 / 12 %. With monthly compounding e is 1 and the rate is simply j / 12.
    const double q = 1.0 + double(j) / g;
    return CheckedDouble(std::pow(q, 1.0 / e) - 1.0);
}

namespace {

const QString kCountPattern = QStringLiteral("###");

QString Money(Currency v)
{
    return Format(v, kAmountPattern);
}

// What the grid shows of an amount: rounded to the cent, a half away from
// zero (as the patterns round).
Currency Cents(Currency v)
{
    const int64_t step = Currency::Scale / 100;
    const int64_t raw = v.raw();
    const int64_t cents = (raw >= 0 ? raw + step / 2 : raw - step / 2) / step;
    return Currency::fromRaw(cents * step);
}

void WrongEntry(CalcResult& r, SharedState& s)
{
    r.message = QCoreApplication::translate("CdnMort", "Wrong entry, try again");
    r.title = QCoreApplication::translate("CdnMort", "Help");
    s.RowCount = 0;
}

// The grid's rows for a table of `periods` rows and `below` rows of its own
// after the total row: the empty row, the total row and a spare at least,
// and never fewer than 25.
int GridRows(int periods, int below)
{
    const int rows = periods + 4 + below;
    return rows < 25 ? 25 : rows;
}

// The payment for the amount, rate and term, and the table of years or
// months it gives: the arithmetic of the screen as it has always been, with
// the rate held in single precision and the discount factor of the single
// precision quotient, so that the payment is a hair off the exact annuity
// and the last balance a little off zero. Fills s.ValTable, the texts and
// the boxes of `r`; on success its periods, RowCount, ChartTitle and chart.
// M and i are the payment and the monthly rate it used.
void PaymentTable(const Input& in, SharedState& s, CalcResult& r, double& M, double& i)
{
    const Mode mode = in.mode;
    const double term = in.term.toDouble();
    try {
        const double P = in.principal.toDouble();
        const float j = float(in.rate.toDouble() / 100.0);
        const double years = mode == Loan ? term / 12.0 : term;
        int g = 12, e = 1;
        Compounding(in.compounding, g, e);

        // i uses q in double precision, the discount factor q rounded to
        // single precision: the payment is a hair off the exact annuity.
        const double q = 1.0 + double(j) / g;
        i = MonthlyRate(in);
        const float qs = float(q);
        const double v = CheckedDouble(1.0 / CheckedDouble(std::pow(double(qs), g * years)));

        double h = CheckedDouble(P * i);
        M = CheckedDouble(h / (1.0 - v));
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
            r.texts.append({Format(Currency::fromInt(k), kCountPattern), Format(row.interest, kAmountPattern),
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
        r.texts.append({QCoreApplication::translate("CdnMort", "Total:"),
                        in.currSym + Format(table.total.interest, kAmountPattern),
                        in.currSym + Format(table.total.repaid, kAmountPattern),
                        in.currSym + Format(table.total.balance, kAmountPattern)});
        s.RowCount = int16_t(K);
        s.ChartTitle = ChartTitle(mode);
        // The balance at the start of each year or month: the amount borrowed first.
        r.chart = PeriodChart(table, s.ChartTitle, ChartedValue::StartOfPeriod);
    } catch (const CalcError&) {
        WrongEntry(r, s);
    }
}

LoanSolve::ExtraPlan PlanOf(const Extras& x)
{
    LoanSolve::ExtraPlan p;
    p.monthly = x.monthly.toDouble();
    p.from = x.from;
    for (const OneOff& o : x.oneOffs)
        p.oneOffs.append({o.month, o.amount.toDouble()});
    return p;
}

// A schedule's months gathered into the rows of the table: twelve a row for
// mortgages (the last year as far as the loan runs), one for loans. The
// total row holds the sums; the principal and the extras together repay
// exactly the amount borrowed.
PeriodTable Periods(const QVector<LoanSolve::Month>& months, int perRow, Currency amount)
{
    PeriodTable t;
    t.start = amount;
    double interest = 0, extra = 0;
    for (int m = 0; m < months.size(); m += perRow) {
        double rowInterest = 0, rowPrincipal = 0, rowExtra = 0;
        const int end = std::min(int(months.size()), m + perRow);
        for (int k = m; k < end; ++k) {
            rowInterest += months[k].interest;
            rowPrincipal += months[k].principal;
            rowExtra += months[k].extra;
        }
        t.rows.append({.number = int(t.rows.size()) + 1,
                       .paidIn = Currency::fromDouble(rowExtra),
                       .interest = Currency::fromDouble(rowInterest),
                       .repaid = Currency::fromDouble(rowPrincipal),
                       .balance = Currency::fromDouble(months[end - 1].balance)});
        interest += rowInterest;
        extra += rowExtra;
    }
    t.total.number = int(t.rows.size());
    t.total.interest = Currency::fromDouble(interest);
    t.total.paidIn = Currency::fromDouble(extra);
    t.total.repaid = amount - t.total.paidIn;
    return t;
}

// The chart of the balance at the start of each period with the extras
// (the bars) and without them (the line), over the periods of the loan
// without them; after the loan with extras is repaid its balance is 0.
ChartPoints TwoBalances(const PeriodTable& with, const PeriodTable& without, const QString& title)
{
    ChartPoints p = PeriodChart(without, title, ChartedValue::StartOfPeriod);
    p.secondValues = p.values;
    p.values.clear();
    const int n = int(with.rows.size());
    for (int k = 1; k <= p.labels.size(); ++k) {
        if (k == 1)
            p.values.append(with.start);
        else
            p.values.append(k - 1 <= n ? with.rows[k - 2].balance : Currency());
    }
    p.seriesName = QCoreApplication::translate("CdnMort", "With extra payments");
    p.secondName = QCoreApplication::translate("CdnMort", "Without extra payments");
    return p;
}

} // namespace

Currency Savings::interestSaved() const
{
    return Cents(interestWithout) - Cents(interestWith);
}

Currency Savings::paidSaved() const
{
    return Cents(paidWithout) - Cents(paidWith);
}

bool Extras::any() const
{
    if (monthly > Currency())
        return true;
    return std::any_of(oneOffs.cbegin(), oneOffs.cend(), [](const OneOff& o) { return o.amount > Currency(); });
}

int TermLimitMonths(Mode m)
{
    return m == Loan ? TermLimit(m) : TermLimit(m) * 12;
}

QString NeverPaysOffMessage()
{
    return QCoreApplication::translate(
        "CdnMort", "This payment never pays off the loan: it does not even cover the first month's interest.");
}

QString TooLongMessage(Mode m)
{
    return m == Loan
        ? QCoreApplication::translate("CdnMort", "This payment takes more than 480 months to pay off the loan.")
        : QCoreApplication::translate("CdnMort", "This payment takes more than 50 years to pay off the mortgage.");
}

QString NoRateMessage()
{
    return QCoreApplication::translate(
        "CdnMort", "No interest rate fits: the payments over the term add up to less than the amount borrowed.");
}

QString ExtraHeading()
{
    return QCoreApplication::translate("CdnMort", "      Extra     Payment");
}

CalcResult Calculate(const Input& in, SharedState& s)
{
    return CalculateLoan(in, s).result;
}

LoanResult CalculateLoan(const Input& in, SharedState& s)
{
    LoanResult out;
    out.solved = in;
    CalcResult& r = out.result;
    r.fillsGrid = true;
    r.boxes = QStringList(3);
    s.RowCount = 0;
    const Mode mode = in.mode;
    const bool extras = in.extras.any();
    const int perRow = mode == Loan ? 1 : 12;
    const int limit = TermLimit(mode);

    // A given term: the grid holds it (as far as the first term beyond the
    // limit) before anything is worked out, and one beyond the limit is
    // refused. A term solved for is not known yet.
    if (in.solve != Solve::Term) {
        const double term = in.term.toDouble();
        const double shownTerm = std::min(term, double(limit + 1));
        r.gridRows = shownTerm + 4 < 25 ? 25 : int(std::ceil(shownTerm)) + 4;
        if (term >= limit + 1) {
            r.message = TermLimitMessage(mode);
            r.title = Caption(mode);
            return out;
        }
    } else {
        r.gridRows = 25;
    }

    double M = 0, i = 0;
    // All payments of the table without extras, as its total row holds them.
    Currency paymentsWithout;
    if (in.solve == Solve::Payment) {
        PaymentTable(in, s, r, M, i);
        out.monthlyRate = i;
        out.months = RoundToInt16(in.term) * perRow;
        if (!r.ok() || !extras)
            return out;
        paymentsWithout = s.ValTable(ResultTable::Payments, int(r.periods.rows.size()) + 1);
    }

    try {
        int g = 12, e = 1;
        Compounding(in.compounding, g, e);
        // The payment is given: the other three are taken at their full
        // precision (the rate as entered, not held in single precision).
        Currency amount = in.principal;
        int months = 0;
        if (in.solve == Solve::Payment) {
            months = out.months;
        } else {
            M = in.payment.toDouble();
            i = LoanSolve::MonthlyRate(in.rate.toDouble() / 100.0, g, e);
            if (in.solve != Solve::Term)
                months = RoundToInt16(in.term) * perRow;
            if (in.solve != Solve::Term && months <= 0) {
                WrongEntry(r, s);
                return out;
            }
        }

        switch (in.solve) {
        case Solve::Payment:
            break;
        case Solve::Amount:
            if (!(M > 0)) {
                WrongEntry(r, s);
                return out;
            }
            // To the cent, as it is shown: the table repays the amount the
            // screen shows, its last payment taking the odd fraction.
            amount = Cents(Currency::fromDouble(CheckedDouble(LoanSolve::Amount(M, i, months))));
            out.solved.principal = amount;
            break;
        case Solve::Term: {
            const double P = amount.toDouble();
            if (!(P > 0) || !(M > 0) || !std::isfinite(i)) {
                WrongEntry(r, s);
                return out;
            }
            // A payment that repays less than the smallest amount a month
            // (the rate's last binary digit may leave it a hair above the
            // interest) never pays off the loan either.
            if (M - CheckedDouble(P * i) <= LoanSolve::PaidOff) {
                r.message = NeverPaysOffMessage();
                r.title = Caption(mode);
                return out;
            }
            const int most = TermLimitMonths(mode);
            const QVector<LoanSolve::Month> run = LoanSolve::Schedule(P, i, M, {}, 0, most);
            if (run.isEmpty() || run.last().balance > 0) {
                r.message = TooLongMessage(mode);
                r.title = Caption(mode);
                return out;
            }
            months = int(run.size());
            out.solved.term = Currency::fromInt((months + perRow - 1) / perRow);
            break;
        }
        case Solve::Rate: {
            if (!(amount > Currency()) || !(M > 0)) {
                WrongEntry(r, s);
                return out;
            }
            const std::optional<double> j = LoanSolve::AnnualRateFor(amount.toDouble(), M, months, g, e);
            if (!j) {
                r.message = NoRateMessage();
                r.title = Caption(mode);
                return out;
            }
            i = LoanSolve::MonthlyRate(*j, g, e);
            out.solved.rate = Currency::fromDouble(*j * 100.0);
            break;
        }
        }
        out.monthlyRate = i;
        out.months = months;
        const double P = amount.toDouble();
        CheckedDouble(P * i);
        CheckedDouble(M);

        // The loan as agreed, without extras: the table above for a solved
        // payment; for a given payment the schedule that pays it each month,
        // its last payment only what is left.
        PeriodTable without;
        if (in.solve == Solve::Payment)
            without = r.periods;
        else
            without = Periods(LoanSolve::Schedule(P, i, M, {}, months, months), perRow, amount);
        PeriodTable shown = without;
        int monthsWith = months;
        if (extras) {
            const QVector<LoanSolve::Month> run = LoanSolve::Schedule(P, i, M, PlanOf(in.extras), months, months);
            monthsWith = int(run.size());
            shown = Periods(run, perRow, amount);
        }

        const int K = int(shown.rows.size());
        const int cols = extras ? 5 : 4;
        const Currency payments = amount + shown.total.interest;
        r.periods = shown;
        r.texts.clear();
        r.texts.reserve(K + 8);
        auto cells = [extras](const QString& n, const QString& interest, const QString& repaid, const QString& extra,
                              const QString& balance) {
            return extras ? QStringList{n, interest, repaid, extra, balance}
                          : QStringList{n, interest, repaid, balance};
        };
        for (const PeriodRow& row : shown.rows) {
            ResultTable::Store(s.ValTable, row.number, row, ResultTable::Loan);
            r.texts.append(cells(Format(Currency::fromInt(row.number), kCountPattern), Money(row.interest),
                                 Money(row.repaid), Money(row.paidIn), Money(row.balance)));
        }
        ResultTable::Store(s.ValTable, K + 1, shown.total, ResultTable::Loan);
        s.ValTable(ResultTable::Payments, K + 1) = payments;
        // Nothing of a longer table worked out before stays past the total row.
        for (int row = K + 2; row <= int(without.rows.size()) + 1; ++row)
            for (int c = ResultTable::Period; c <= ResultTable::Payments; ++c)
                s.ValTable(c, row) = Currency();
        const QString& sym = in.currSym;
        r.texts.append(QStringList(cols));
        r.texts.append(cells(QCoreApplication::translate("CdnMort", "Total:"), sym + Money(shown.total.interest),
                             sym + Money(shown.total.repaid), sym + Money(shown.total.paidIn),
                             sym + Money(shown.total.balance)));

        int below = 0;
        if (extras) {
            Savings& sv = out.savings;
            out.hasExtras = true;
            sv.monthsWith = monthsWith;
            sv.monthsWithout = months;
            sv.interestWith = shown.total.interest;
            sv.interestWithout = without.total.interest;
            sv.paidWith = payments;
            sv.paidWithout = in.solve == Solve::Payment ? paymentsWithout : amount + without.total.interest;
            r.texts.append(QStringList(cols));
            r.texts.append({QString(), QCoreApplication::translate("CdnMort", "With Extras"),
                            QCoreApplication::translate("CdnMort", "Without"),
                            QCoreApplication::translate("CdnMort", "Saved"), QString()});
            auto count = [](int n) { return Format(Currency::fromInt(n), kCountPattern); };
            r.texts.append({QCoreApplication::translate("CdnMort", "Months"), count(sv.monthsWith),
                            count(sv.monthsWithout), count(sv.monthsSaved()), QString()});
            r.texts.append({QCoreApplication::translate("CdnMort", "Interest"), sym + Money(Cents(sv.interestWith)),
                            sym + Money(Cents(sv.interestWithout)), sym + Money(sv.interestSaved()), QString()});
            r.texts.append({QCoreApplication::translate("CdnMort", "Total Paid"), sym + Money(Cents(sv.paidWith)),
                            sym + Money(Cents(sv.paidWithout)), sym + Money(sv.paidSaved()), QString()});
            below = 5;
        } else if (in.solve == Solve::Term && mode == Mortgages) {
            // The years round the months up: the months themselves stand below.
            r.texts.append(QStringList(cols));
            r.texts.append({QCoreApplication::translate("CdnMort", "Months:"),
                            Format(Currency::fromInt(months), kCountPattern), QString(), QString()});
            below = 2;
        }
        r.gridRows = GridRows(K, below);

        r.boxes[MonthPIBox] = BoxText(sym, M);
        r.boxes[TotYearBox] = BoxText(sym, 12.0 * (std::floor(100.0 * M + 0.5) / 100.0));
        r.boxes[AllPaymentsBox] = RightJustify(sym + Format(payments, kBoxPattern), kBoxWidth);
        s.RowCount = int16_t(K);
        s.ChartTitle = ChartTitle(mode);
        r.chart = extras ? TwoBalances(shown, without, s.ChartTitle)
                         : PeriodChart(shown, s.ChartTitle, ChartedValue::StartOfPeriod);
    } catch (const CalcError&) {
        // Nothing of a table half worked out is shown.
        WrongEntry(r, s);
        r.texts.clear();
        r.boxes = QStringList(3);
        r.periods = PeriodTable();
        r.chart = ChartPoints();
        out.hasExtras = false;
    }
    return out;
}

} // namespace Mortgage
