#include "calc/growth/FindComp.h"

#include <algorithm>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include "calc/growth/CompoundCalc.h"
#include "calc/growth/GrowthPrintouts.h"
#include "common/Grid.h"
#include "common/HelpText.h"
#include "common/HelpToggle.h"
#include "common/Messages.h"
#include "common/SharedState.h"

namespace {

// Layout, in twips: four labels down the left edge with their box inside,
// the grid (and the help text over it) on the right, buttons along the foot.
constexpr int LabelLeft = 0, LabelWidth = 2355, LabelHeight = 915, LabelStep = 930, LabelTop = 60;
// The boxes take the label's width but for a margin, so that a name as long
// as a fund's shows whole.
constexpr int FieldLeft = 60, FieldOffset = 540, FieldWidth = LabelWidth - 2 * FieldLeft, FieldHeight = 315;
// Starts 30 twips right of the labels and ends at 60 + 5835 = 5895, clear of the buttons at 6000.
const QRect GridRect(2385, 60, 7080, 5835);
constexpr int ButtonTop = 6000, ButtonHeight = 325;

QRect ButtonRect(int left, int width)
{
    return QRect(left, ButtonTop, width, ButtonHeight);
}

// The grid's own default column width, which the column widths add to.
constexpr int DefaultColTwips = 460;

} // namespace

FindComp::FindComp() : CalculatorFrame(QStringLiteral("FindComp"), Compound::Shown(Compound::Caption))
{
    SharedState& s = State();
    s.InVals.allocate(3);
    s.NameTable.allocate(1, 28);
    s.FundTotals.allocate(6, 28);
    s.PrintHeads.allocate(3);
    s.PrintTitles.allocate(3);
    s.ValTable.allocate(5, 101);
    s.HelpShown = false;
    // A field left half-edited on another screen must not carry over.
    s.EditPending = false;

    // Only the screen's own background is blue: the grid keeps its white cells.
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Ui::Blue());
    setPalette(pal);
    setAutoFillBackground(true);

    struct FieldRow {
        const char* label;
        const char* caption;
        const char* box;
    };
    const QList<FieldRow> rows = {
        {"Label1", QT_TR_NOOP(" Purchase Cost of       your Investment."), "InCost"},
        {"Label2", QT_TR_NOOP(" Present or Future       Value.    "), "InValNow"},
        {"Label3", QT_TR_NOOP(" Term in Years."), "InTerm"},
        {"Label4", QT_TR_NOOP(" Optional: Name of      your Investment."), "NamInv"},
    };
    QList<QLineEdit*> boxes;
    int top = LabelTop;
    for (const FieldRow& row : rows) {
        Ui::MakeLabel(this, QString::fromLatin1(row.label), tr(row.caption),
                      QRect(LabelLeft, top, LabelWidth, LabelHeight), Ui::Cyan());
        boxes.append(Ui::MakeTextBox(this, QString::fromLatin1(row.box),
                                     QRect(FieldLeft, top + FieldOffset, FieldWidth, FieldHeight)));
        top += LabelStep;
    }
    const QList<FieldParams> params = {
        {.index = 1, .patternLoad = "####,,###.00", .currencyPrefix = true, .widthLoad = 16, .next = "InValNow"},
        {.index = 2, .patternLoad = "####,,###.00", .currencyPrefix = true, .widthLoad = 16, .next = "InTerm"},
        {.index = 3, .filter = FieldParams::Digits, .patternLoad = "#,,###", .widthLoad = 19, .next = "NamInv"},
    };
    m_cost = addField(boxes[0], params[0]);
    m_value = addField(boxes[1], params[1]);
    m_term = addField(boxes[2], params[2]);
    m_name = boxes[3];
    m_name->installEventFilter(this);

    buildFrame({
        .gridName = QStringLiteral("Grid3"),
        .gridTwips = GridRect,
        .gridRows = 24,
        .columns = {{DefaultColTwips + 1570, Qt::AlignHCenter},
                    {DefaultColTwips + 200, Qt::AlignHCenter},
                    {DefaultColTwips + 750},
                    {DefaultColTwips + 750},
                    {DefaultColTwips + 400},
                    {DefaultColTwips + 400}},
        .headings = {tr("     Name of      Investment"), tr("Term in Years"), tr("   Cost of     Investment"),
                     tr("  Current or    Future Value"), tr("Annual Compound"), tr("Total Gain/Loss")},
        .buttons = {{{QStringLiteral("ExitButton"), tr("E&xit to Menu"), ButtonRect(225, 1545)},
                     {QStringLiteral("Printr"), tr("To &Printer "), ButtonRect(2205, 1455)},
                     {QStringLiteral("Graph"), tr("&Show Graph"), ButtonRect(4095, 1500)},
                     {QStringLiteral("Help8"), HelpToggle::openCaption(), ButtonRect(5985, 1455)},
                     {QStringLiteral("Calc1"), tr("&Calculate"), ButtonRect(7740, 1455)}}},
    });

    // Down the boxes, the grid, then the buttons along the foot from left to right.
    QWidget* prev = boxes[0];
    for (QWidget* w : QList<QWidget*>{boxes[1], boxes[2], boxes[3], grid(), button(Exit), button(Print), button(Graph),
                                      button(Help), button(Calc)}) {
        setTabOrder(prev, w);
        prev = w;
    }
}

void FindComp::compute()
{
    const Compound::Input in{.cost = m_cost->value(),
                             .value = m_value->value(),
                             .term = m_term->value(),
                             .name = m_name->text(),
                             .currSym = State().CurrSym};
    CompoundEntry entry;
    CalcResult res = AddCompoundEntry(in, State(), &entry);
    if (res.ok()) {
        m_entries.append(entry);
        // Each entry goes below the ones this screen has shown.
        res.firstRow = m_gridRows + 1;
        m_gridRows = res.firstRow;
    }
    showResult(res);
    if (res.ok())
        grid()->setCurrentCell(1, 0);
}

QString FindComp::helpText() const
{
    const QString& cs = State().CurrSym;
    QString t;
    t += tr(" To compare different investments on an annual compound yield basis.\n\n");
    t += tr(" Enter the Purchase Cost of your Investment, then its Present or Future Value and the Term in Years,"
            " and click Calculate. Change any entry and Calculate again to add the next investment.\n\n");
    t += tr(" Example 1. An amount of %1 invested in a mutual fund is worth %2 five years later, with all dividends"
            " and capital gains reinvested. The annual compound growth rate is 14.8698%.\n\n")
             .arg(cs + QStringLiteral("1,000.00"), cs + QStringLiteral("2,000.00"));
    t += tr(" Example 2. A house bought for %1 twenty years ago is now worth %2. The annual compound growth rate"
            " is 10.9569%.\n\n")
             .arg(cs + QStringLiteral("25,000.00"), cs + QStringLiteral("200,000.00"));
    t += tr(" Example 3. A stripped bond with a redemption value of %1 is bought for %2 six years before"
            " redemption. The annual compound growth rate is 12.2462%.\n\n")
             .arg(cs + QStringLiteral("1,000.00"), cs + QStringLiteral("500.00"));
    t += QStringLiteral("\n\n\n\n");
    t += HelpEnd(50);
    return t;
}

bool FindComp::eventFilter(QObject* obj, QEvent* ev)
{
    if (obj == m_name && ev->type() == QEvent::KeyPress) {
        auto* e = static_cast<QKeyEvent*>(ev);
        if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
            button(Calc)->setFocus(Qt::TabFocusReason);
            return true;
        }
        // Every typed character (Backspace included) starts an edit.
        if (e->key() == Qt::Key_Backspace
            || (!e->text().isEmpty() && e->key() != Qt::Key_Tab && e->key() != Qt::Key_Backtab
                && e->key() != Qt::Key_Escape && !(e->modifiers() & Qt::AltModifier)))
            clearResults();
    }
    // Left, the box shows the name from its start: a name longer than the
    // box is read by its first words, not cut off at its first letters.
    // Back in the box, typing goes on where it was left (a click puts the
    // cursor where it clicks, Tab selects the whole name, as ever).
    if (obj == m_name && ev->type() == QEvent::FocusOut) {
        m_nameCursor = m_name->cursorPosition();
        m_name->setCursorPosition(0);
    } else if (obj == m_name && ev->type() == QEvent::FocusIn) {
        m_name->setCursorPosition(std::min(m_nameCursor, int(m_name->text().size())));
    }
    return Screen::eventFilter(obj, ev);
}

void FindComp::showGraph()
{
    if (State().RowCount != 0)
        State().ChartTitle = Compound::Shown(Compound::ChartTitle);
    CalculatorFrame::showGraph();
}

ChartPoints FindComp::chartPoints() const
{
    return CompoundChart(m_entries);
}

void FindComp::toPrinter()
{
    PrintComparisons(this, m_entries);
}
