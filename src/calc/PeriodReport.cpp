#include "calc/PeriodReport.h"

#include "common/NumberFormat.h"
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
    return RightJustify(State().CurrSym + Format(v, pattern), width);
}

void PrintPeriodTable(TextPrinter& p, const PeriodTable& t, const TableHeading& heading, int counterStart, int restart,
                      const QList<ReportField>& fields, const QList<ReportField>& totals)
{
    const QString money = QStringLiteral("####,,###.00");
    PageCounter counter(p, counterStart, restart, [heading](TextPrinter& q) {
        q.endLine();
        q.endLine();
        q.endLine();
        heading(q);
    });
    for (const PeriodRow& row : t.rows) {
        p.printAt(2, RightJustify(Format(Currency::fromInt(row.number), QStringLiteral("###")), 3));
        for (const ReportField& f : fields)
            p.printAt(f.column, RightJustify(Format(row.*f.value, money), f.width));
        p.endLine();
        counter.lineDone();
    }
    p.printAt(2, heading.underline);
    p.endLine();
    p.endLine();
    p.printAt(2, QStringLiteral("Total:"));
    for (const ReportField& f : totals)
        p.printAt(f.column, CurrencyField(t.total.*f.value, money, f.width));
    p.endLine();
}
