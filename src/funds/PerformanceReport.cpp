#include "funds/PerformanceReport.h"

#include <QCoreApplication>

#include "common/Dates.h"
#include "common/NumberFormat.h"
#include "common/Printing.h"
#include "common/SharedState.h"
#include "common/TextPrinter.h"
#include "funds/Performance.h"

namespace Performance {

namespace {

// Where each figure of a block starts, and how wide it is.
constexpr int InCol = 10, OutCol = 23, ValueCol = 36, GainCol = 49, PartCol = 62;
constexpr int AmountWidth = 12, PartWidth = 11;
constexpr int MoneyWeightedCol = 36, TimeWeightedCol = 58, RateWidth = 22;
// Lines on the first page before the first block (counted as the other
// reports count them), and on every later page before its first block.
constexpr int FirstCount = 11, RestartCount = 3;

void Rule(TextPrinter& p)
{
    p.print(QLatin1Char(' ') + QString(78, QLatin1Char('_')));
    p.endLine();
}

// The amounts and the gain in percent; the texts come from the grid's row.
void AmountsLine(TextPrinter& p, const QStringList& row)
{
    p.printAt(InCol, RightJustify(row.value(1), AmountWidth));
    p.printAt(OutCol, RightJustify(row.value(2), AmountWidth));
    p.printAt(ValueCol, RightJustify(row.value(3), AmountWidth));
    p.printAt(GainCol, RightJustify(row.value(4), AmountWidth));
    p.printAt(PartCol, RightJustify(row.value(5), PartWidth));
    p.endLine();
}

void ReturnsLine(TextPrinter& p, const QStringList& row)
{
    p.printAt(MoneyWeightedCol, RightJustify(row.value(6), RateWidth));
    p.printAt(TimeWeightedCol, RightJustify(row.value(7), RateWidth));
    p.endLine();
}

// A page break, and the two empty lines a new page of this report starts with.
void BreakReportPage(TextPrinter& p)
{
    BreakPage(p);
    p.endLine();
    p.endLine();
}

} // namespace

void WriteReport(TextPrinter& p, const Table& t)
{
    const SharedState& s = State();
    const QVector<QStringList> rows = GridRows(t, s.CurrSym);
    p.printAt(22,
              Caption() + QCoreApplication::translate("PerformanceReport", " on ") + ShortDate(t.valuationDate)
                  + QLatin1Char('.'));
    p.endLine();
    p.endLine();
    p.printAt(2, QCoreApplication::translate("PerformanceReport", "Name of"));
    p.printAt(InCol, RightJustify(QCoreApplication::translate("PerformanceReport", "Money"), AmountWidth));
    p.printAt(OutCol, RightJustify(QCoreApplication::translate("PerformanceReport", "Money"), AmountWidth));
    p.printAt(ValueCol, RightJustify(QCoreApplication::translate("PerformanceReport", "Current"), AmountWidth));
    p.printAt(GainCol, RightJustify(QCoreApplication::translate("PerformanceReport", "Total"), AmountWidth));
    p.printAt(PartCol, RightJustify(QCoreApplication::translate("PerformanceReport", "Gain %"), PartWidth));
    p.endLine();
    p.printAt(2, QCoreApplication::translate("PerformanceReport", "Fund"));
    p.printAt(InCol, RightJustify(QCoreApplication::translate("PerformanceReport", "Put In"), AmountWidth));
    p.printAt(OutCol, RightJustify(QCoreApplication::translate("PerformanceReport", "Taken Out"), AmountWidth));
    p.printAt(ValueCol, RightJustify(QCoreApplication::translate("PerformanceReport", "Value"), AmountWidth));
    p.printAt(GainCol, RightJustify(QCoreApplication::translate("PerformanceReport", "Gain"), AmountWidth));
    p.printAt(PartCol, RightJustify(QCoreApplication::translate("PerformanceReport", "of Money In"), PartWidth));
    p.endLine();
    p.printAt(2, QCoreApplication::translate("PerformanceReport", "Return a year:"));
    p.printAt(MoneyWeightedCol,
              RightJustify(QCoreApplication::translate("PerformanceReport", "Money-Weighted"), RateWidth));
    p.printAt(TimeWeightedCol,
              RightJustify(QCoreApplication::translate("PerformanceReport", "Time-Weighted"), RateWidth));
    p.endLine();
    Rule(p);
    p.endLine();

    // A block of four lines: the page breaks before a block that would
    // reach the end of the page, as the current value report's do.
    int v = FirstCount;
    for (int i = 0; i < t.funds.size(); ++i) {
        const QStringList& row = rows[i];
        p.printAt(2, row.value(0));
        p.endLine();
        AmountsLine(p, row);
        ReturnsLine(p, row);
        p.endLine();
        v += 4;
        const int lines = s.PageLines;
        bool full = false;
        for (int k = 0; k < 4 && lines > 0; ++k)
            full = full || (v + k) % lines == 0;
        if (full) {
            BreakReportPage(p);
            v = RestartCount;
        }
    }
    Rule(p);
    p.endLine();
    const QStringList& total = rows.last();
    p.printAt(2, total.value(0));
    AmountsLine(p, total);
    ReturnsLine(p, total);
}

void WritePrintout(TextPrinter& p, const Table& t, const QString& header)
{
    SetupPrinter(p);
    p.printAt(2, header);
    p.endLine();
    p.endLine();
    WriteReport(p, t);
    EndPrintout(p);
}

} // namespace Performance
