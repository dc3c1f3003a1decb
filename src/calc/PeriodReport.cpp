/*
 * Prints the parts of a calculator's report: title, column heading, period rows and total line.
 * PrintPeriodTable() works in three passes: it builds each line as pieces tied to a column, fits
 * all the lines, and only then prints. A wide figure in the last row can therefore still affect
 * how the first one is set. The heading of the first page is the caller's to print; the table
 * repeats it only after a page break.
 */
#include "calc/PeriodReport.h"

#include <QCoreApplication>

#include <algorithm>

#include "common/NumberFormat.h"
#include "common/PrintColumns.h"
#include "common/SharedState.h"
#include "common/TextPrinter.h"

void TableHeading::operator()(TextPrinter& p) const
{
    p.printAt(2, heading);
    p.endLine();
    p.printAt(2, underline);
    p.endLine();
    p.endLine();
}

void PrintReportTitle(TextPrinter& p, int column, const QString& title)
{
    SetupPrinter(p);
    p.endLine();
    p.printAt(column, title);
    p.endLine();
}

QString CurrencyField(Currency v, const QString& pattern, int width)
{
    // The symbol is joined on before justifying, so it stands directly against the figure and uses
    // up part of `width`.
    return RightJustify(State().CurrSym + Format(v, pattern), width);
}

namespace {

// The columns of a period table: the period's number, "Total:", then every
// field of the rows, the total line and the opening line, in the order their
// right edges come along the line.
struct PeriodColumns {
    static constexpr int Number = 0;
    static constexpr int TotalLabel = 1;
    // The two fixed columns, at the positions Number and TotalLabel name; both start at print
    // column 2. The amount columns follow from index 2, which is where the loops below begin.
    QList<PrintColumns::Column> columns{{2, 3}, {2, 0}};

    explicit PeriodColumns(QList<ReportField> all)
    {
        // Sorted by right edge: a field at column 10, width 13 ends at 23 and comes after one at
        // column 12, width 8, which ends at 20, though it starts further left.
        std::stable_sort(all.begin(), all.end(), [](const ReportField& a, const ReportField& b) {
            return a.column + a.width < b.column + b.width;
        });
        // Fields with the same column and width share one entry, so a total lands in the same
        // column as the row figures above it.
        for (const ReportField& f : all)
            if (indexOf(f) < 0)
                columns.append({f.column, f.width});
    }
    int indexOf(const ReportField& f) const
    {
        for (qsizetype i = 2; i < columns.size(); ++i)
            if (columns[i].column == f.column && columns[i].width == f.width)
                return int(i);
        return -1;
    }
    // The pieces of `fields` for `row`, in the order of the columns.
    PrintColumns::Line line(const QList<ReportField>& fields, const PeriodRow& row, bool currency) const
    {
        const QString money = QStringLiteral("####,,###.00");
        PrintColumns::Line out;
        // Columns form the outer loop, so the pieces come out in column order however the caller
        // listed `fields`.
        for (qsizetype i = 2; i < columns.size(); ++i)
            for (const ReportField& f : fields)
                if (indexOf(f) == i)
                    out.append({int(i),
                                currency ? CurrencyField(row.*f.value, money, f.width)
                                         : RightJustify(Format(row.*f.value, money), f.width)});
        return out;
    }
};

} // namespace

void PrintPeriodTable(TextPrinter& p, const PeriodTable& t, const TableHeading& heading, int counterStart, int restart,
                      const QList<ReportField>& fields, const QList<ReportField>& totals,
                      std::optional<ReportField> opening)
{
    const PeriodColumns layout(fields + totals + (opening ? QList<ReportField>{*opening} : QList<ReportField>{}));
    PrintColumns columns(layout.columns);

    QList<PrintColumns::Line> rows;
    for (const PeriodRow& row : t.rows) {
        PrintColumns::Line line{
            {PeriodColumns::Number, RightJustify(Format(Currency::fromInt(row.number), QStringLiteral("###")), 3)}};
        line += layout.line(fields, row, false);
        rows.append(line);
    }
    PrintColumns::Line openingLine;
    if (opening) {
        // An otherwise empty row carries the start value in the opening field's member, so line()
        // can format it like any other row.
        PeriodRow start;
        start.*opening->value = t.start;
        openingLine = layout.line({*opening}, start, false);
    }
    PrintColumns::Line totalLine{{PeriodColumns::TotalLabel, QCoreApplication::translate("PeriodReport", "Total:")}};
    totalLine += layout.line(totals, t.total, true);
    // Every line has to be fitted before the first is printed, or a later, wider figure could no
    // longer move the columns already on paper.
    for (const PrintColumns::Line& line : rows)
        columns.fit(line);
    columns.fit(openingLine);
    columns.fit(totalLine);

    if (opening) {
        columns.print(p, openingLine);
        p.endLine();
    }
    // Created after the opening line, which therefore stays out of the count. The heading is
    // captured by value, so the callback keeps its own copy.
    PageCounter counter(p, counterStart, restart, [heading](TextPrinter& q) {
        q.endLine();
        q.endLine();
        q.endLine();
        heading(q);
    });
    for (const PrintColumns::Line& line : rows) {
        columns.print(p, line);
        p.endLine();
        counter.lineDone();
    }
    p.printAt(2, heading.underline);
    p.endLine();
    p.endLine();
    columns.print(p, totalLine);
    p.endLine();
}
