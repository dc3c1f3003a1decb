#include "calc/growth/CalCaptl.h"

#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include "calc/growth/CapitalCalc.h"
#include "calc/growth/GrowthPrintouts.h"
#include "common/CalculatorButtons.h"
#include "common/EntryField.h"
#include "common/Grid.h"
#include "common/HelpToggle.h"
#include "common/Messages.h"
#include "common/Navigation.h"
#include "common/SharedState.h"

namespace {

// Layout, in twips: labels down the left edge with their field inside,
// the grid (and the help text over it) on the right, buttons along the foot.
constexpr int LabelLeft = 0, LabelWidth = 2355, LabelHeight = 915, LabelStep = 930, LabelTop = 60;
constexpr int FieldLeft = 300, FieldOffset = 540, FieldWidth = 1700, FieldHeight = 315;
const QRect GridRect(2385, 60, 7080, 5835);
constexpr int ButtonTop = 6000, ButtonHeight = 325;

// The grid's own default column width, which the column widths add to.
constexpr int DefaultColTwips = 520;

} // namespace

CalCaptl::CalCaptl() : Screen(QStringLiteral("CalCaptl"), Capital::Caption, 9480, 6360)
{
    SharedState& s = State();
    s.ValTable.allocate(5, 101);
    s.InVals.allocate(3);
    s.HelpShown = false;
    // A field left half-edited on another screen must not carry over.
    s.EditPending = false;

    // Only the form's own background is blue: the grid keeps its white cells.
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Ui::Blue());
    setPalette(pal);
    setAutoFillBackground(true);
    placeAt(60, 345);

    struct FieldRow {
        const char* label;
        const char* caption;
        const char* box;
        FieldSpec params;
    };
    const QList<FieldRow> rows = {
        {"Label5", " Amount of Capital I want  on Retirement.", "InLumpInv",
         FieldSpec{1, 100000, {"100000", "200000", "300000", "400000", "500000", "600000"},
                   FieldSpec::Decimals, false, "####,,###.00", "", true, 13, 0, "", "InRate"}},
        {"Label2", " Annual Interest/Growth    Rate (%).", "InRate",
         FieldSpec{2, 20, {"10", "12.5", "15", "17.5", "20"}, FieldSpec::Decimals, false, "###.00", "",
                   false, 14, 0, "%", "InTerm"}},
        {"Label3", " At the end of how many    Years.", "InTerm",
         FieldSpec{3, 25, {"5", "10", "15", "20", "25", "30"}, FieldSpec::Digits, false, "###", "", false,
                   17, 0, "", "Calc"}},
    };
    int top = LabelTop;
    for (const FieldRow& row : rows) {
        Ui::MakeLabel(this, QString::fromLatin1(row.label), QString::fromLatin1(row.caption),
                      QRect(LabelLeft, top, LabelWidth, LabelHeight), Ui::Cyan());
        QComboBox* box = Ui::MakeCombo(this, QString::fromLatin1(row.box),
                                       QRect(FieldLeft, top + FieldOffset, FieldWidth, FieldHeight));
        m_fields.append(new EntryField(box, row.params, [this] { clearResults(); }));
        top += LabelStep;
    }
    QLabel* panel = Ui::MakeLabel(this, QStringLiteral("Label1"), QString(),
                                  QRect(LabelLeft, top, LabelWidth, GridRect.bottom() + 1 - top), Ui::Grey());
    panel->lower();

    m_grid = new Grid(this, QStringLiteral("Grid1"));
    m_grid->setGeometry(Ui::TwRect(GridRect.x(), GridRect.y(), GridRect.width(), GridRect.height()));
    m_txt = Ui::MakeHelpBox(this, QStringLiteral("TxtBox"),
                            QRect(GridRect.x(), GridRect.y(), GridRect.width(), GridRect.height()));

    m_exit = Ui::MakeButton(this, QStringLiteral("ExitButton"), QStringLiteral("E&xit to Menu"),
                            QRect(225, ButtonTop, 1545, ButtonHeight));
    m_prt = Ui::MakeButton(this, QStringLiteral("Prt"), QStringLiteral("To &Printer"),
                           QRect(2205, ButtonTop, 1455, ButtonHeight));
    m_graphs = Ui::MakeButton(this, QStringLiteral("Graphs"), QStringLiteral("&Show Graph"),
                              QRect(4095, ButtonTop, 1500, ButtonHeight));
    m_help1 = Ui::MakeButton(this, QStringLiteral("Help1"), HelpToggle::openCaption(),
                             QRect(5985, ButtonTop, 1455, ButtonHeight));
    m_calc = Ui::MakeButton(this, QStringLiteral("Calc"), QStringLiteral("&Calculate"),
                            QRect(7740, ButtonTop, 1455, ButtonHeight));
    setExitButton(m_exit);

    m_help = new HelpToggle(m_help1, m_txt, m_grid, {m_prt, m_graphs}, m_fields.first()->box(),
                            [this] { clearResults(); }, [this] { return showHelpText(); });

    connect(m_calc, &QPushButton::clicked, this, &CalCaptl::calculate);
    connect(m_graphs, &QPushButton::clicked, this, &CalCaptl::showGraph);
    connect(m_prt, &QPushButton::clicked, this, &CalCaptl::toPrinter);
    connect(m_exit, &QPushButton::clicked, this, &CalCaptl::exitToMenu);

    s.CurIdx = Capital::InitialGridRows;
    setupGrid();
    for (EntryField* f : m_fields)
        f->load();
    // Down the boxes, the grid, then the buttons along the foot from left to right.
    QWidget* prev = m_fields[0]->box();
    for (QWidget* w : QList<QWidget*>{m_fields[1]->box(), m_fields[2]->box(), m_grid, m_exit, m_prt, m_graphs,
                                      m_help1, m_calc}) {
        setTabOrder(prev, w);
        prev = w;
    }
}

void CalCaptl::setupGrid()
{
    m_grid->setCols(4);
    m_grid->setRows(State().CurIdx);
    m_grid->setRowHeightTwips(0, 500);
    const int extra[] = {365, 1400, 1400, 1450};
    for (int c = 0; c < 4; ++c)
        m_grid->setColumnWidth(c, Ui::Tw(DefaultColTwips + extra[c]));
    m_grid->setColAlignment(0, Qt::AlignHCenter);
    for (int c = 1; c < 4; ++c)
        m_grid->setColAlignment(c, Qt::AlignRight);
    m_grid->setFixedAlignment(Qt::AlignHCenter);
    m_grid->setHeadings({QStringLiteral("Year Number"), QStringLiteral("     Annual       Investment"),
                         QStringLiteral("Interest/Growth Compounded"),
                         QStringLiteral("        Current           Value")});
}

void CalCaptl::clearResults()
{
    SharedState& s = State();
    s.EditPending = true;
    if (s.HelpShown)
        return;
    m_help->clearText();
    m_grid->clearBelowHeading();
    if (m_help->isOpen())
        m_help->close();
    s.HelpShown = false;
    s.RowCount = 0;
}

void CalCaptl::calculate()
{
    SharedState& s = State();
    s.HelpShown = false;
    clearResults();
    s.EditPending = false;
    s.RowCount = 0;

    const CapitalResult res = CalculateCapital(s);
    m_grid->setTable(res.gridRows, res.body);
    if (res.status == CapitalResult::YearLimit)
        ShowMessage(this, Capital::YearLimitMessage, windowTitle());
    else if (res.status == CapitalResult::WrongEntry)
        ShowMessage(this, Capital::WrongEntryMessage, Capital::WrongEntryTitle);
}

QString CalCaptl::showHelpText() const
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
    t += QStringLiteral(" Example. Will show how much annual savings are required to build your Capital\n");
    t += QStringLiteral(" to ") + cs + QStringLiteral("100,000.00 at 20% compounded over 25 Years.\n");
    t += QStringLiteral("\n\n\n");
    t += HelpEnd(50);
    return t;
}

void CalCaptl::showGraph()
{
    ShowCalculatorGraph(this, ChartOrigin::CapitalRequired);
}

void CalCaptl::toPrinter()
{
    PrintCalculatorReport(this, PrintCapitalReport);
}

void CalCaptl::exitToMenu()
{
    LeaveCalculator(this);
}
