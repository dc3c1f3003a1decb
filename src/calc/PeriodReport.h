#pragma once
// The parts every calculator's report is made of: its title, the table of
// its periods under a column heading repeated after each page break, and
// the total line. Written to a TextPrinter; QtCore and QtGui only.
#include <optional>
#include <QList>
#include <QString>
#include "calc/CalcResult.h"
#include "common/PrintPages.h"

class TextPrinter;

// The column heading, its underline and an empty line.
struct TableHeading {
    QString heading;
    QString underline;
    void operator()(TextPrinter& p) const;
};

// Where a report prints one value of a period row: the column it starts
// in and its width. The period's number always starts at column 2, three wide.
struct ReportField {
    Currency PeriodRow::*value;
    int column;
    int width;
};

// The set-up's empty line and one more, then the report's title at `column`
// and the end of its line.
void PrintReportTitle(TextPrinter& p, int column, const QString& title);

// The rows of `t` under `heading` (printed before), counted from
// `counterStart` and after a break from `restart`, each page after a break
// opening with three empty lines and the heading; then the underline, an
// empty line and the total line: "Total:" and the `totals` fields of the
// total row, each with the currency symbol. With `opening`, a line before
// the first row holds the value before it (the table's start) in that
// field's column; the counter does not count it. A figure wider than its
// field ends where the field does (see PrintColumns): the rows, the opening
// line and the total line are fitted together, so every column stays in
// line on every page.
void PrintPeriodTable(TextPrinter& p, const PeriodTable& t, const TableHeading& heading, int counterStart, int restart,
                      const QList<ReportField>& fields, const QList<ReportField>& totals,
                      std::optional<ReportField> opening = std::nullopt);

// An amount with the currency symbol in front, right-justified to `width`.
QString CurrencyField(Currency v, const QString& pattern, int width);
