/*
 * Projects a savings plan year by year and turns the outcome into grid texts, chart points and
 * print lines. Calculate is the centre: it checks the number of comparisons and the term, works
 * the years out into the result and ValTable, then either formats a whole planning table or adds
 * one comparison to the shared tables. AllocateTables has to size those shared tables before
 * Calculate stores anything in them. A TextGrid takes the returned CalcResult through show, while
 * a ComparisonEntry carries a finished projection on to the print lines and the chart.
 */
#include "calc/growth/SavingsCalc.h"

#include <QCoreApplication>

#include <algorithm>
#include "common/HelpText.h"
#include "common/NumberFormat.h"
#include "common/SharedState.h"
#include "calc/ResultTable.h"

// ---------------------------------------------------------------- TextGrid

TextGrid::TextGrid(int rows, int cols) : m_rows(std::max(0, rows)), m_cols(std::max(0, cols)), m_cells(m_rows * m_cols)
{}

// The cells lie row after row and the column count stays fixed, so resizing keeps the texts of the
// rows that remain; added rows start empty. A negative count is taken as 0.
void TextGrid::setRows(int rows)
{
    m_rows = std::max(0, rows);
    m_cells.resize(m_rows * m_cols);
}

void TextGrid::setText(int row, int col, const QString& text)
{
    if (row < 0 || col < 0 || row >= m_rows || col >= m_cols)
        return;
    m_cells[row * m_cols + col] = text;
}

void TextGrid::clearBelowHeading()
{
    // Index m_cols is the first cell of row 1, so the headings in row 0 survive.
    for (int i = m_cols; i < m_cells.size(); ++i)
        m_cells[i].clear();
}

// A result with fillsGrid false leaves the grid as it was. With gridRows above 0 the old rows are
// cleared before the new texts go in, so a shorter table leaves no remains of a longer one;
// otherwise the other rows keep their texts. Texts that fall outside the grid are dropped by
// setText.
void TextGrid::show(const CalcResult& r)
{
    if (!r.fillsGrid)
        return;
    if (r.gridRows > 0) {
        setRows(r.gridRows);
        clearBelowHeading();
    }
    for (int i = 0; i < r.texts.size(); ++i)
        for (int c = 0; c < r.texts[i].size(); ++c)
            setText(r.firstRow + i, c, r.texts[i][c]);
}

QString TextGrid::text(int row, int col) const
{
    // Outside the grid the answer is an empty text, the same as for an empty cell.
    if (row < 0 || col < 0 || row >= m_rows || col >= m_cols)
        return QString();
    return m_cells[row * m_cols + col];
}

QStringList TextGrid::row(int r) const
{
    QStringList out;
    for (int c = 0; c < m_cols; ++c)
        out << text(r, c);
    return out;
}

// ------------------------------------------------------------------ Savings

namespace Savings {

QString Caption(int mode)
{
    return mode == Comparison ? QCoreApplication::translate("CalcInpt", "Investment Growth Comparisons")
                              : QCoreApplication::translate("CalcInpt", "Investment Growth Calculations");
}

// The widths and headings are matched by position, and Calculate builds its rows in the same
// column order: a column added or moved here has to change there too.
GridLayout Layout(int mode)
{
    if (mode == Comparison)
        return {8,
                ComparisonRows,
                510,
                {-80, 410, 400, 225, 225, 225, 500, 660},
                {QCoreApplication::translate("CalcInpt", "End Year"),
                 QCoreApplication::translate("CalcInpt", "Lump Sum Investment"),
                 QCoreApplication::translate("CalcInpt", "Annual Investment"),
                 QCoreApplication::translate("CalcInpt", "Interest/ Growth"),
                 QCoreApplication::translate("CalcInpt", "Increase Rate"),
                 QCoreApplication::translate("CalcInpt", "Inflation Rate"),
                 QCoreApplication::translate("CalcInpt", "Total Invested"),
                 QCoreApplication::translate("CalcInpt", "Current  Value")}};
    return {4,
            PlanningRows,
            500,
            {300, 1400, 1400, 1510},
            {QCoreApplication::translate("CalcInpt", " Year Number"),
             QCoreApplication::translate("CalcInpt", "     Annual       Investment"),
             QCoreApplication::translate("CalcInpt", " Interest/Growth  Compounded"),
             QCoreApplication::translate("CalcInpt", "        Current          Value")}};
}

void AllocateTables()
{
    SharedState& s = State();
    s.InVals.allocate(8);
    // The projection needs rows up to MaxYears + 1, which is 51 with the total row, so 101 leaves
    // room. NameTable and FundTotals are indexed by comparison number, at most 22.
    s.ValTable.allocate(5, 101);
    s.NameTable.allocate(1, 24);
    s.FundTotals.allocate(5, 24);
    s.PrintTitles.allocate(2);
    s.PrintHeads.allocate(3);
}

namespace {

const QString Crlf = QStringLiteral("\r\n");

// A Currency times a single-precision rate, in double precision.
double Times(Currency a, float r)
{
    // Widening the rate does not bring back the digits lost in single precision. Passing a double
    // rate instead could change the last digits of the interest.
    return a.toDouble() * double(r);
}

QString Percent(Currency v)
{
    // The value is already in percent, so 10 only needs the sign after it and no scaling.
    return Format(v, QStringLiteral("##.00")) + QLatin1Char('%');
}

// The chart label of comparison k: "Row  3" for the third.
QString ComparisonLabel(int k)
{
    return QCoreApplication::translate("CalcInpt", "Row ") + LabelNumber(k);
}

} // namespace

// Each pair is a start and a width, and a start plus its width gives the next start: 1 + 3 = 4, 4
// + 12 = 16, up to 65 + 14 = 79. Widening one column means moving the ones after it.
PrintColumns ComparisonColumns()
{
    // Years, lump sum, annual amount, the three rates with their "%",
    // total invested and final value, each piece right after the last.
    return PrintColumns({{1, 3}, {4, 12}, {16, 12}, {28, 8}, {36, 8}, {44, 8}, {52, 13}, {65, 14}});
}

// The number in each pair is the position of the column in ComparisonColumns, and the justified
// widths repeat the widths set there.
PrintColumns::Line ComparisonFigures(const ComparisonEntry& c)
{
    const QString amount = QStringLiteral("###,,###.00");
    const QString total = QStringLiteral("####,,##0.00");
    const QString pct = QStringLiteral("##.00");
    // Seven places and the percent sign make up the 8 of a rate column.
    auto rate = [&pct](Currency v) { return RightJustify(Format(v, pct), 7) + QLatin1Char('%'); };
    return {{0, RightJustify(Format(Currency::fromInt(c.years), QStringLiteral("##")), 3)},
            {1, RightJustify(Format(c.lumpSum, amount), 12)},
            {2, RightJustify(Format(c.firstAmount, amount), 12)},
            {3, rate(c.rate)},
            {4, rate(c.increase)},
            {5, rate(c.inflation)},
            {6, RightJustify(Format(c.invested, total), 13)},
            {7, RightJustify(Format(c.finalValue, total), 14)}};
}

QString ComparisonPrintLine(const ComparisonEntry& c, const PrintColumns& columns)
{
    // The first of the two closing line ends finishes the rule and the second makes the empty
    // line.
    return columns.text(ComparisonFigures(c)) + Crlf + QLatin1Char(' ') + QString(77, QLatin1Char('_')) + Crlf + Crlf;
}

QString ComparisonPrintLine(const ComparisonEntry& c)
{
    PrintColumns columns = ComparisonColumns();
    // Each line is fitted without regard to the others, so lines made by separate calls need not
    // share the same columns. Where they must line up, fit one PrintColumns to all of them and use
    // the other overload.
    columns.fit(ComparisonFigures(c));
    return ComparisonPrintLine(c, columns);
}

// Reads the total row, so the projection has to be complete before this is called.
ComparisonEntry ComparisonOf(const Input& in, const PeriodTable& years)
{
    return {.years = years.total.number,
            .lumpSum = in.lumpSum,
            .firstAmount = in.firstAmount,
            .rate = in.rate,
            .increase = in.increase,
            .inflation = in.inflation,
            .invested = years.total.paidIn,
            .finalValue = years.total.balance};
}

ChartPoints ComparisonChart(const QList<ComparisonEntry>& comparisons, const QString& currSym)
{
    QStringList labels;
    QList<Currency> values;
    // Comparisons are numbered from 1 as in the grid, hence k - 1 for the list.
    for (int k = 1; k <= comparisons.size(); ++k) {
        labels.append(ComparisonLabel(k));
        values.append(comparisons[k - 1].finalValue);
    }
    return ComparisonPoints(QCoreApplication::translate("CalcInpt", ComparisonChartTitle),
                            QCoreApplication::translate("CalcInpt", "Value ") + currSym, labels, values);
}

// Both modes share the projection and part only after the total row. The caller owns compareCount;
// planning mode reads it but never changes it.
CalcResult Calculate(const Input& in, int16_t& compareCount, SharedState& s)
{
    const int mode = in.mode;
    // Refused before any table is touched. RowCount is set back to the comparisons already made,
    // so these stay available.
    if (compareCount >= MaxComparisons) {
        s.RowCount = compareCount;
        return CalcResult::Failure(QCoreApplication::translate("CalcInpt", "Limit is 22 entries"),
                                   QCoreApplication::translate("CalcInpt", "Help"));
    }
    const QString failed = QCoreApplication::translate("CalcInpt", "Wrong entry, try again");
    CalcResult res;
    PeriodTable& years = res.periods;
    // Each year goes into the result and, as it is worked out, into ValTable.
    auto add = [&](const PeriodRow& r) {
        years.rows.append(r);
        // The year number is also the row in ValTable, so row 0 is not used by the projection.
        ResultTable::Store(s.ValTable, r.number, r, ResultTable::Growth);
    };
    try {
        if (compareCount == 0) {
            // The first result replaces the whole table.
            res.fillsGrid = true;
            res.gridRows = ComparisonRows;
            if (mode == Planning) {
                // The grid grows with the term; a term beyond the limit is refused
                // below, so it never needs more rows than one year past the limit.
                const Currency term = in.years;
                const Currency cap = Currency::fromInt(MaxYears + 1);
                // The 4 covers the heading, the empty row and the total row, with one to spare: 30
                // years give 34 rows, 21 years give 25 and stay at PlanningRows. The cap keeps a
                // huge term at 51 + 4 = 55.
                const Currency wanted = std::min(term, cap) + Currency::fromInt(4);
                res.gridRows = wanted > Currency::fromInt(PlanningRows) ? RoundToInt16(wanted) : PlanningRows;
            }
        }

        const Currency L = in.lumpSum;
        Currency A = in.firstAmount;
        // Deliberately a float, unlike the inflation and increase fractions below, which stay in
        // double precision; 10 percent becomes the single-precision value nearest 0.1.
        const float r = float(in.rate.toDouble() / 100.0);
        // A term with a fraction is rounded to whole years before the limit is checked, so 50.4
        // counts as 50.
        const int n = RoundToInt16(in.years);
        // Returns before ValTable is written. A first result already carries its grid size here
        // but no texts, so a grid that shows it is emptied below the heading.
        if (n > MaxYears) {
            res.message = QCoreApplication::translate("CalcInpt", "Wrong entry, 50 Years limit.");
            res.title = Caption(mode);
            return res;
        }
        const double f = in.inflation.toDouble() / 100.0;
        const double g = in.increase.toDouble() / 100.0;

        // Year 1: the lump sum and the first amount earn a full year.
        Currency I = Currency::fromDouble(Times(L + A, r));
        double V = (L + A + I).toDouble();
        // Inflation is taken off the whole balance after the interest is added: at 5 percent, 1210
        // becomes 1149.50. A negative rate raises the balance instead. V stays a double from year
        // to year, and only the stored balance is turned into Currency.
        V = V - V * f;
        Currency T = L + A;
        add({.number = 1, .paidIn = L + A, .interest = I, .balance = Currency::fromDouble(V)});

        // Skipped for a term below 2. The amount grows before it is paid in: with a 5 percent
        // increase and no inflation, the example's year 2 pays in 105, earns 131.50 on 1315 and
        // ends at 1446.50, with 1205 invested in all.
        for (int y = 2; y <= n; ++y) {
            A = Currency::fromDouble(A.toDouble() * g + A.toDouble());
            const double B = V + A.toDouble();
            I = Currency::fromDouble(B * double(r));
            V = B + I.toDouble();
            V = V - V * f;
            T = T + A;
            add({.number = y, .paidIn = A, .interest = I, .balance = Currency::fromDouble(V)});
        }

        // The total row; year 1 is always computed.
        const int m = n >= 2 ? n : 1;
        const Currency finalValue = Currency::fromDouble(V);
        // The total interest is the final value less the money paid in, not the sum of the yearly
        // interest. The two agree without inflation (1446.50 - 1205 = 241.50 = 110 + 131.50); with
        // it, the loss in value is included and the figure can be negative.
        years.total = {.number = m, .paidIn = T, .interest = finalValue - T, .balance = finalValue};
        // The total follows directly after the last year, so a 25 year term has it in row 26.
        ResultTable::Store(s.ValTable, m + 1, years.total, ResultTable::Growth);

        if (mode == Planning) {
            const QString amount = QStringLiteral("####,,###.00");
            for (const PeriodRow& row : years.rows)
                res.texts.append({PlainText(Currency::fromInt(row.number)), Format(row.paidIn, amount),
                                  Format(row.interest, amount), Format(row.balance, amount)});
            const QString total = QStringLiteral("####,,##0.00");
            // Four empty texts make the blank row between the last year and the total.
            res.texts.append(QStringList(4));
            res.texts.append(
                {QCoreApplication::translate("CalcInpt", "Total:"), in.currSym + Format(years.total.paidIn, total),
                 in.currSym + Format(years.total.interest, total), in.currSym + Format(years.total.balance, total)});
            // The upper bound is itself a valid index, hence the <= here.
            for (int i = 0; i <= s.PrintTitles.upper(); ++i)
                s.PrintTitles(i).clear();
            s.RowCount = int16_t(n);
            s.ChartTitle = QCoreApplication::translate("CalcInpt", PlanningChartTitle);
            res.chart = PeriodChart(years, s.ChartTitle, ChartedValue::EndOfPeriod);
            return res;
        }

        // The same number serves as the grid row, below the heading in row 0, and as the index
        // into NameTable and FundTotals.
        const int k = compareCount + 1;
        const ComparisonEntry c = ComparisonOf(in, years);
        const QString amount = QStringLiteral("###,,###.00");
        const QString total = QStringLiteral("#####,,##0.00");
        // End year, lump sum, annual amount, rate, increase, inflation, total
        // invested and final value, as the comparison grid's headings read.
        res.fillsGrid = true;
        res.firstRow = k;
        res.texts = {{Format(Currency::fromInt(c.years), QStringLiteral("###")), Format(c.lumpSum, amount),
                      Format(c.firstAmount, amount), Percent(c.rate), Percent(c.increase), Percent(c.inflation),
                      Format(c.invested, total), Format(c.finalValue, total)}};
        s.NameTable(ResultTable::ChartLabel, k) = ComparisonLabel(k);
        s.FundTotals(ResultTable::ChartValue, k) = c.finalValue;
        // Appended, not assigned, so the text of a page builds up over the calculations:
        // comparison 15 ends the first page's text and 16 begins the second's.
        s.PrintHeads(k <= FirstPageComparisons ? 1 : 2) += ComparisonPrintLine(c);
        // The count goes up only once the row's texts, label, value and print line are done. A
        // CalcError before this point leaves it unchanged, and the next attempt uses the same
        // number again.
        compareCount = int16_t(k);
        s.RowCount = int16_t(k);
        s.ChartTitle = QCoreApplication::translate("CalcInpt", ComparisonChartTitle);
        return res;
    } catch (const CalcError&) {
        // Years stored before the error stay in ValTable and in the result; RowCount 0 marks them
        // as not to be used.
        s.RowCount = 0;
        res.message = failed;
        res.title = QCoreApplication::translate("CalcInpt", "Help");
        return res;
    }
}

// ---------------------------------------------------------------- help text

namespace {

// The examples are filled in by position, in the order of these fields, which is not the order of
// Input.
struct Example {
    double lump, amount, increase, rate, years, inflation;
    QString sentence; // %1 = the first amount with the currency symbol
    QString title;
};

QString Money(double v, const QString& sym)
{
    // Zero is shown as the symbol and a single 0, without decimals.
    if (v == 0)
        return sym + QStringLiteral("0");
    return sym + Format(v, QStringLiteral("###,,###.00"));
}

QString Pct(double v)
{
    // QString::number writes no trailing zeros, so 20 gives "20%" and -5 gives "-5%", where
    // Percent would give two decimals.
    return QString::number(v) + QLatin1Char('%');
}

} // namespace

// Both modes share the examples and the note on payments within a year; the opening line differs,
// and the advice on irregular plans is for planning mode alone.
QString HelpText(int mode, const QString& sym)
{
    // The six values of an example stand one under the other, three empty
    // lines apart, so that each lies level with its entry box on the left.
    const QString gap = QStringLiteral("\n\n\n\n");
    QStringList lines;
    if (mode == Comparison)
        lines << QCoreApplication::translate("CalcInpt",
                                             " Change entries in any Input Box and click Calculate for comparisions.");
    else
        lines << QCoreApplication::translate(
            "CalcInpt", " Always PgDn to End to read all text.          For results click Calculate.");
    lines << QCoreApplication::translate("CalcInpt",
                                         " To change any number, click yellow box, delete and type in your own.");

    const QList<Example> examples = {
        {0, 1000, 0, 20, 25, 0,
         QCoreApplication::translate(
             "CalcInpt", " The future value of %1 invested at the start of each year for 25 years at 20% a year."),
         QCoreApplication::translate("CalcInpt", "An amount invested every year")},
        {1000, 0, 0, 20, 25, 0,
         QCoreApplication::translate(
             "CalcInpt", " The future value of a lump sum of %1 invested once, for 25 years at 20% a year."),
         QCoreApplication::translate("CalcInpt", "A lump sum alone")},
        {0, 1000, 5, 20, 25, 0,
         QCoreApplication::translate(
             "CalcInpt",
             " %1 invested in the first year, the yearly amount increased by 5% each year, for 25 years at "
             "20% a year."),
         QCoreApplication::translate("CalcInpt", "A yearly amount that grows")},
        {30000, 0, 0, 0, 25, 5,
         QCoreApplication::translate(
             "CalcInpt",
             " A lump sum of %1 held for 25 years with 5% inflation a year: What its future purchasing "
             "power is compared to today."),
         QCoreApplication::translate("CalcInpt", "Inflation")},
        {30000, 0, 0, 0, 25, -5,
         QCoreApplication::translate(
             "CalcInpt",
             " A lump sum of %1 over 25 years with an inflation rate of -5%: What it would have to be worth in future "
             "to have the same buying power as today. Minus factor should be used only in this one calculation."),
         QCoreApplication::translate("CalcInpt", "Buying power kept")},
    };

    QString text = lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
    for (int i = 0; i < examples.size(); ++i) {
        const Example& e = examples[i];
        if (i > 0)
            text += QLatin1Char('\n');
        text += QCoreApplication::translate("CalcInpt", " Example %1.  %2:\n").arg(i + 1).arg(e.title);
        // The values are matched to the entry boxes by their order alone, so this list has to
        // follow the boxes from top to bottom.
        QStringList values = {Money(e.lump, sym), Money(e.amount, sym),     Pct(e.increase),
                              Pct(e.rate),        QString::number(e.years), Pct(e.inflation)};
        for (QString& v : values)
            v.prepend(QLatin1Char(' '));
        // The gap goes between the values only, so the sentence follows directly below the last
        // one.
        text += values.join(gap) + QLatin1Char('\n');
        // The sentence has room for one amount: the lump sum if there is one, else the yearly
        // amount. The first example has no lump sum and so quotes its 1000 a year.
        const QString first = e.lump != 0 ? Money(e.lump, sym) : Money(e.amount, sym);
        text += e.sentence.arg(first) + QLatin1Char('\n');
    }

    text += QLatin1Char('\n');
    text += QCoreApplication::translate(
        "CalcInpt",
        " Investments made monthly, quarterly or semi-annually: click the Year button, type the amount of "
        "each investment and the annual interest/growth rate, choose how often it is invested and click "
        "Calculate. The amount reached at the end of the year is shown. Click Insert to place it as the "
        "\"Annual Amount Invested each Year\", then Exit.\n");
    if (mode != Comparison) {
        text += QLatin1Char('\n');
        text += QCoreApplication::translate(
            "CalcInpt",
            " Irregular plans are calculated in steps. For an extra lump sum after 5 years of a 25 year plan, "
            "first calculate 5 years, add the extra lump sum to the \"Total Current Value\" and calculate the "
            "remaining 20 years with that figure as the lump sum.\n");
        text += QCoreApplication::translate(
            "CalcInpt",
            " Where the amount invested changes from year to year, enter each year's amount as a lump sum "
            "and calculate for the remaining years (25, 24, ... 1).\n");
    }
    text += QLatin1Char('\n');
    text += HelpEnd(50);
    return text;
}

} // namespace Savings
