/*
 * Turns a cost, a value and a term into one comparison entry and records it in the shared state.
 * AddCompoundEntry refuses unusable input, then has ComposeCompoundEntry work out the rate, the
 * gain and the texts for grid, chart and print before it writes to the shared tables. RowCount
 * supplies the entry number, so successive entries must go through the same state. CompoundChart
 * and CompoundPrintBlock work later from the entries the caller kept, without reading those
 * tables.
 */
#include "calc/growth/CompoundCalc.h"

#include <QCoreApplication>

#include <cmath>
#include "common/NumberFormat.h"
#include "common/SharedState.h"
#include "calc/ResultTable.h"

namespace {

// The screen's fixed texts (Compound::Caption and the rest) for the catalogue.
[[maybe_unused]] const char* const ShownTexts[] = {
    QT_TRANSLATE_NOOP("FindComp", "Find Annual Compound Rate"),
    QT_TRANSLATE_NOOP("FindComp", "Annual compound growth comparisons"),
    QT_TRANSLATE_NOOP("FindComp", "Wrong entry, 60 Years limit."),
    QT_TRANSLATE_NOOP("FindComp", "All three boxes must contain figures"),
    QT_TRANSLATE_NOOP("FindComp", "Limit of 22 entries"),
    QT_TRANSLATE_NOOP("FindComp", "Wrong entry, try again"),
    QT_TRANSLATE_NOOP("FindComp", "Help"),
};

} // namespace

QString Compound::Shown(const QString& text)
{
    // The text itself is the catalogue key, so the strings in ShownTexts must match the constants
    // letter for letter; a text with no translation comes back unchanged.
    return QCoreApplication::translate("FindComp", text.toUtf8().constData());
}

namespace {

const QString AmountPattern = QStringLiteral("####,,###.00");
const QString CrLf = QStringLiteral("\r\n");

} // namespace

double AnnualCompoundRate(Currency cost, Currency value, Currency term)
{
    // A ratio of amounts never overflows: an amount typed too large is
    // refused here instead of giving a rate.
    CheckedEntry(cost);
    CheckedEntry(value);
    const double ratio = CheckedDouble(value.toDouble() / cost.toDouble());
    // The yearly factor is the term-th root of the ratio, taken through logarithms: 1,000 growing
    // to 2,000 in 5 years gives exp(0.693147 / 5) - 1 = 0.148698. The inner check is needed
    // because the logarithm of a zero ratio is minus infinity, which exp would turn into 0 and so
    // into a plausible rate of -100%.
    return CheckedDouble(std::exp(CheckedDouble(std::log(ratio) / term.toDouble())) - 1.0);
}

double TotalGain(Currency cost, Currency value)
{
    // With a cost of 1,000 and a value of 2,000 this is 1,000 / 1,000 = 1.0, shown as 100.00%; a
    // value below a positive cost gives a negative fraction.
    return CheckedDouble((value - cost).toDouble() / cost.toDouble());
}

CompoundEntry ComposeCompoundEntry(Currency cost, Currency value, Currency term, const QString& name, int k,
                                   const QString& currSym)
{
    const double rate = AnnualCompoundRate(cost, value, term);
    const double gain = TotalGain(cost, value);
    const QString costText = currSym + Format(cost, AmountPattern);
    const QString valueText = currSym + Format(value, AmountPattern);

    CompoundEntry e;
    e.gridRow = {name,
                 PlainText(term),
                 costText,
                 valueText,
                 Format(rate, QStringLiteral("#,,###.000%")),
                 Format(gain, QStringLiteral("#,,###.00%"))};
    e.chartLabel = QCoreApplication::translate("FindComp", "Row ") + LabelNumber(k);
    // The chart takes percent, so 0.148698 becomes 14.8698 here, while the grid and print texts
    // hand the fraction itself to a % pattern.
    e.chartValue = Currency::fromDouble(100.0 * rate);
    e.printElement = k <= Compound::FirstPageEntries ? 1 : 2;
    e.printName = name;
    e.printFigures = {{0, RightJustify(Format(term, QStringLiteral("###")), 5)},
                      {1, RightJustify(costText, 14)},
                      {2, RightJustify(valueText, 14)},
                      {3, RightJustify(Format(rate, QStringLiteral("#,,###.0000%")), 12)},
                      {4, RightJustify(Format(gain, QStringLiteral("#,,###.0000%")), 12)}};
    // Fitted to this entry alone. A report of several entries fits the columns to them all and
    // builds the blocks anew from printName and printFigures.
    PrintColumns columns = CompoundColumns();
    columns.fit(e.printFigures);
    e.printBlock = CompoundPrintBlock(e, columns);
    return e;
}

PrintColumns CompoundColumns()
{
    return PrintColumns({{1, 5}, {12, 14}, {31, 14}, {52, 12}, {68, 12}});
}

QString CompoundPrintBlock(const CompoundEntry& e, const PrintColumns& columns)
{
    QString block;
    // Each block opens with its own line break, so blocks can be joined end to end; an entry
    // without a name just lacks the name line.
    if (!e.printName.isEmpty())
        block += CrLf + QLatin1Char(' ') + e.printName;
    block += CrLf + columns.text(e.printFigures) + CrLf;
    block += QLatin1Char(' ') + QString(78, QLatin1Char('_')) + QLatin1Char(' ') + CrLf;
    return block;
}

ChartPoints CompoundChart(const QList<CompoundEntry>& entries)
{
    QStringList labels;
    QList<Currency> values;
    for (const CompoundEntry& e : entries) {
        labels.append(e.chartLabel);
        values.append(e.chartValue);
    }
    return ComparisonPoints(Compound::Shown(Compound::ChartTitle), QCoreApplication::translate("FindComp", "Gain %"),
                            labels, values);
}

CalcResult AddCompoundEntry(const Compound::Input& in, SharedState& s, CompoundEntry* added)
{
    using Compound::HelpTitle;
    const Currency& cost = in.cost;
    const Currency& value = in.value;
    const Currency& term = in.term;
    // Compared with 61 so that 60 itself passes. Being first, this check also decides the message
    // when the term is too long and another figure is zero.
    if (term >= Currency::fromInt(Compound::MaxYears + 1))
        return CalcResult::Failure(Compound::Shown(Compound::YearLimitMessage), Compound::Shown(Compound::Caption));
    if (cost.isZero() || value.isZero() || term.isZero())
        return CalcResult::Failure(Compound::Shown(Compound::MissingFiguresMessage), Compound::Shown(HelpTitle));
    if (s.RowCount >= Compound::MaxEntries)
        return CalcResult::Failure(Compound::Shown(Compound::EntryLimitMessage), Compound::Shown(HelpTitle));
    const int k = s.RowCount + 1;
    CompoundEntry e;
    try {
        e = ComposeCompoundEntry(cost, value, term, in.name, k, in.currSym);
        // The tables are checked before anything is written.
        if (!s.NameTable.inBounds(0, k) || !s.FundTotals.inBounds(5, k) || !s.PrintHeads.inBounds(e.printElement))
            throw CalcError("tables not allocated");
    } catch (const CalcError&) {
        return CalcResult::Failure(Compound::Shown(Compound::WrongEntryMessage), Compound::Shown(HelpTitle));
    }
    s.RowCount = int16_t(k);
    s.NameTable(ResultTable::ChartLabel, k) = e.chartLabel;
    s.FundTotals(ResultTable::ChartValue, k) = e.chartValue;
    s.PrintHeads(e.printElement) += e.printBlock;
    if (added)
        *added = e;
    CalcResult res;
    res.fillsGrid = true;
    // The number follows the shared count; a screen that counts its own grid rows, as FindComp
    // does, replaces it.
    res.firstRow = k;
    res.texts = {e.gridRow};
    return res;
}
