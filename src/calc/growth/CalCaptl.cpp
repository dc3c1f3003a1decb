/*
 * The screen that works out the yearly investment needed to reach a wanted capital. The
 * constructor prepares the shared tables, makes three entry fields, has the frame build the grid
 * and buttons around them, and then loads the fields. On Calculate the frame calls compute(),
 * which gathers the typed inputs, runs CalculateCapital() and shows what it returns. The inputs of
 * the last successful calculation are kept beside the result, and the printout is made from that
 * pair.
 */
#include "calc/growth/CalCaptl.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include "calc/growth/CapitalCalc.h"
#include "calc/growth/GrowthPrintouts.h"
#include "calc/CalculatorButtons.h"
#include "common/Grid.h"
#include "common/HelpText.h"
#include "common/HelpToggle.h"
#include "common/Messages.h"
#include "common/SharedState.h"

namespace {

// Layout, in twips: labels down the left edge with their field inside,
// the grid (and the help text over it) on the right, buttons along the foot.
constexpr int LabelLeft = 0, LabelWidth = 2355, LabelHeight = 915, LabelStep = 930, LabelTop = 60;
// Measured from its label's corner, a field ends at 540 + 315 = 855, inside the label's height of
// 915, and at 300 + 1700 = 2000 across, inside its width of 2355.
constexpr int FieldLeft = 300, FieldOffset = 540, FieldWidth = 1700, FieldHeight = 315;
// The grid ends at 60 + 5835 = 5895, which leaves 105 twips above the buttons at 6000. Its right
// edge, 2385 + 7080 = 9465, stays within the form's width of 9480.
const QRect GridRect(2385, 60, 7080, 5835);
constexpr int ButtonTop = 6000, ButtonHeight = 325;

QRect ButtonRect(int left, int width)
{
    return QRect(left, ButtonTop, width, ButtonHeight);
}

// The grid's own default column width, which the column widths add to.
constexpr int DefaultColTwips = 520;

} // namespace

CalCaptl::CalCaptl() : CalculatorFrame(QStringLiteral("CalCaptl"), Capital::Shown(Capital::Caption))
{
    SharedState& s = State();
    // These tables live in the shared state, not in this object; LeaveCalculator() releases them
    // on the way back to the menu.
    s.ValTable.allocate(5, 101);
    s.InVals.allocate(3);
    // Left true, it would make clearResults() return before it discards anything.
    s.HelpShown = false;
    // A field left half-edited on another screen must not carry over.
    s.EditPending = false;

    // Only the screen's own background is blue: the grid keeps its white cells.
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Ui::Blue());
    setPalette(pal);
    setAutoFillBackground(true);

    // One row describes a label and the box lying on it. `field` points at the member that
    // receives the finished EntryField, which compute() later reads.
    struct FieldRow {
        const char* label;
        const char* caption;
        const char* box;
        FieldParams params;
        EntryField** field;
    };
    // QT_TR_NOOP only marks a caption for translation; tr() in the loop below translates it.
    // `next` names the box of the following row, and in the last row the Calculate button, so a
    // renamed control has to be renamed here too.
    const QList<FieldRow> rows = {
        {"Label5",
         QT_TR_NOOP(" Amount of Capital I want  on Retirement."),
         "InLumpInv",
         {.index = 1,
          .defaultValue = 100000,
          .list = {"100000", "200000", "300000", "400000", "500000", "600000"},
          .patternLoad = "####,,###.00",
          .currencyPrefix = true,
          .widthLoad = 13,
          .next = "InRate"},
         &m_capital},
        {"Label2",
         QT_TR_NOOP(" Annual Interest/Growth    Rate (%)."),
         "InRate",
         {.index = 2,
          .defaultValue = 20,
          .list = {"10", "12.5", "15", "17.5", "20"},
          .patternLoad = "###.00",
          .widthLoad = 14,
          .suffix = "%",
          .next = "InTerm"},
         &m_rate},
        {"Label3",
         QT_TR_NOOP(" At the end of how many    Years."),
         "InTerm",
         {.index = 3,
          .defaultValue = 25,
          .list = {"5", "10", "15", "20", "25", "30"},
          .filter = FieldParams::Digits,
          .patternLoad = "###",
          .widthLoad = 17,
          .next = "Calc"},
         &m_years},
    };
    // The labels start at 60, 990 and 1920, which leaves `top` at 2850. The grey panel takes the
    // rest of the left side: 5895 - 2850 = 3045 twips, level with the grid's lower edge.
    int top = LabelTop;
    for (const FieldRow& row : rows) {
        Ui::MakeLabel(this, QString::fromLatin1(row.label), tr(row.caption),
                      QRect(LabelLeft, top, LabelWidth, LabelHeight), Ui::Cyan());
        QComboBox* box = Ui::MakeCombo(this, QString::fromLatin1(row.box),
                                       QRect(FieldLeft, top + FieldOffset, FieldWidth, FieldHeight));
        *row.field = addField(box, row.params);
        top += LabelStep;
    }
    QLabel* panel = Ui::MakeLabel(this, QStringLiteral("Label1"), QString(),
                                  QRect(LabelLeft, top, LabelWidth, GridRect.bottom() + 1 - top), Ui::Grey());
    panel->lower();

    // Called with the fields already made, so the help view receives the capital box as its first
    // field. The columns add up to 885 + 1920 + 1920 + 1970 = 6695 of the grid's 7080 twips.
    buildFrame({
        .gridName = QStringLiteral("Grid1"),
        .gridTwips = GridRect,
        .gridRows = Capital::InitialGridRows,
        .columns = {{DefaultColTwips + 365, Qt::AlignHCenter},
                    {DefaultColTwips + 1400},
                    {DefaultColTwips + 1400},
                    {DefaultColTwips + 1450}},
        .headings = {tr("Year Number"), tr("     Annual       Investment"), tr("Interest/Growth Compounded"),
                     tr("        Current           Value")},
        .buttons = {{{QStringLiteral("ExitButton"), tr("E&xit to Menu"), ButtonRect(225, 1545)},
                     {QStringLiteral("Prt"), tr("To &Printer"), ButtonRect(2205, 1455)},
                     {QStringLiteral("Graphs"), tr("&Show Graph"), ButtonRect(4095, 1500)},
                     {QStringLiteral("Help1"), HelpToggle::openCaption(), ButtonRect(5985, 1455)},
                     {QStringLiteral("Calc"), tr("&Calculate"), ButtonRect(7740, 1455)}}},
    });

    // Loaded only now, because the fields' change routine, clearResults(), uses the grid and the
    // help view that buildFrame() makes.
    for (EntryField* f : fields())
        f->load();
    // Down the boxes, the grid, then the buttons along the foot from left to right.
    QWidget* prev = fields()[0]->box();
    // Each setTabOrder() call links just one pair, so `prev` has to move along with the chain.
    for (QWidget* w : QList<QWidget*>{fields()[1]->box(), fields()[2]->box(), grid(), button(Exit), button(Print),
                                      button(Graph), button(Help), button(Calc)}) {
        setTabOrder(prev, w);
        prev = w;
    }
}

void CalCaptl::compute()
{
    const Capital::Input in{
        .capital = m_capital->value(), .rate = m_rate->value(), .years = m_years->value(), .currSym = State().CurrSym};
    const CalcResult r = CalculateCapital(in, State());
    // Replaced only on success, so the report states the entries its figures were calculated from,
    // whatever the fields hold by then.
    if (r.ok())
        m_shownInput = in;
    showResult(r);
}

QString CalCaptl::helpText() const
{
    const QString& cs = State().CurrSym;
    // The example values stand level with the fields they go into.
    QString t;
    t += QStringLiteral("\n\n\n");
    t += QStringLiteral("     ") + cs + QStringLiteral("100,000.00\n");
    t += QStringLiteral("\n\n\n\n\n");
    t += QStringLiteral("     20%\n");
    t += QStringLiteral("\n\n\n\n");
    t += QStringLiteral("     25\n");
    t += QStringLiteral("\n\n");
    // The example is fixed text that repeats the fields' defaults of 100000, 20 and 25; changing a
    // default does not change it here.
    t += tr(" Example. Will show how much annual savings are required to build your Capital\n");
    t += tr(" to ") + cs + tr("100,000.00 at 20% compounded over 25 Years.\n");
    t += QStringLiteral("\n\n\n");
    t += HelpEnd(50);
    return t;
}

void CalCaptl::toPrinter()
{
    // The report runs only while RowCount is not 0, so an empty m_shownInput is not printed before
    // the first calculation.
    PrintCalculatorReport(this, [this] { PrintCapitalReport(this, m_shownInput, shownResult()); });
}
