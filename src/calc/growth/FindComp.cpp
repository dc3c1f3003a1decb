#include "calc/growth/FindComp.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include "calc/growth/CompoundCalc.h"
#include "calc/growth/GrowthPrintouts.h"
#include "common/CalculatorButtons.h"
#include "common/EntryField.h"
#include "common/Grid.h"
#include "common/HelpToggle.h"
#include "common/Messages.h"
#include "common/Navigation.h"
#include "common/SharedState.h"

namespace {

// Layout, in twips: four labels down the left edge with their box inside,
// the grid (and the help text over it) on the right, buttons along the foot.
constexpr int LabelLeft = 0, LabelWidth = 2355, LabelHeight = 915, LabelStep = 930, LabelTop = 60;
constexpr int FieldLeft = 150, FieldOffset = 540, FieldWidth = 2055, FieldHeight = 315;
const QRect GridRect(2385, 60, 7080, 5835);
constexpr int ButtonTop = 6000, ButtonHeight = 325;

// The grid's own default column width, which the column widths add to.
constexpr int DefaultColTwips = 460;

} // namespace

FindComp::FindComp() : Screen(QStringLiteral("FindComp"), Compound::Caption, 9480, 6360)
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
    };
    const QList<FieldRow> rows = {
        {"Label1", " Purchase Cost of       your Investment.", "InCost"},
        {"Label2", " Present or Future       Value.    ", "InValNow"},
        {"Label3", " Term in Years.", "InTerm"},
        {"Label4", " Optional: Name of      your Investment.", "NamInv"},
    };
    QList<QLineEdit*> boxes;
    int top = LabelTop;
    for (const FieldRow& row : rows) {
        Ui::MakeLabel(this, QString::fromLatin1(row.label), QString::fromLatin1(row.caption),
                      QRect(LabelLeft, top, LabelWidth, LabelHeight), Ui::Cyan());
        boxes.append(Ui::MakeTextBox(this, QString::fromLatin1(row.box),
                                     QRect(FieldLeft, top + FieldOffset, FieldWidth, FieldHeight)));
        top += LabelStep;
    }
    const QList<FieldSpec> specs = {
        FieldSpec{1, 0, {}, FieldSpec::Decimals, false, "####,,###.00", "", true, 16, 0, "", "InValNow"},
        FieldSpec{2, 0, {}, FieldSpec::Decimals, false, "####,,###.00", "", true, 16, 0, "", "InTerm"},
        FieldSpec{3, 0, {}, FieldSpec::Digits, false, "#,,###", "", false, 19, 0, "", "NamInv"},
    };
    for (int i = 0; i < specs.size(); ++i)
        m_fields.append(new EntryField(boxes[i], specs[i], [this] { beginEntry(); }));
    m_name = boxes[3];
    m_name->installEventFilter(this);

    m_grid = new Grid(this, QStringLiteral("Grid3"));
    m_grid->setGeometry(Ui::TwRect(GridRect.x(), GridRect.y(), GridRect.width(), GridRect.height()));
    m_txt = Ui::MakeHelpBox(this, QStringLiteral("TxtBox"),
                            QRect(GridRect.x(), GridRect.y(), GridRect.width(), GridRect.height()));

    m_exit = Ui::MakeButton(this, QStringLiteral("ExitButton"), QStringLiteral("E&xit to Menu"),
                            QRect(225, ButtonTop, 1545, ButtonHeight));
    m_printr = Ui::MakeButton(this, QStringLiteral("Printr"), QStringLiteral("To &Printer "),
                              QRect(2205, ButtonTop, 1455, ButtonHeight));
    m_graph = Ui::MakeButton(this, QStringLiteral("Graph"), QStringLiteral("&Show Graph"),
                             QRect(4095, ButtonTop, 1500, ButtonHeight));
    m_help8 = Ui::MakeButton(this, QStringLiteral("Help8"), HelpToggle::openCaption(),
                             QRect(5985, ButtonTop, 1455, ButtonHeight));
    m_calc1 = Ui::MakeButton(this, QStringLiteral("Calc1"), QStringLiteral("&Calculate"),
                             QRect(7740, ButtonTop, 1455, ButtonHeight));
    setExitButton(m_exit);

    m_help = new HelpToggle(m_help8, m_txt, m_grid, {m_printr, m_graph}, m_fields.first()->box(),
                            [this] { beginEntry(); }, [this] { return showHelpText(); });

    connect(m_calc1, &QPushButton::clicked, this, &FindComp::calculateEntry);
    connect(m_graph, &QPushButton::clicked, this, &FindComp::showGraph);
    connect(m_printr, &QPushButton::clicked, this, &FindComp::toPrinter);
    connect(m_exit, &QPushButton::clicked, this, &FindComp::exitToMenu);

    s.CurIdx = 24;
    setupGrid();
    m_gridRows = 0;
    // Down the boxes, the grid, then the buttons along the foot from left to right.
    QWidget* prev = boxes[0];
    for (QWidget* w : QList<QWidget*>{boxes[1], boxes[2], boxes[3], m_grid, m_exit, m_printr, m_graph, m_help8,
                                      m_calc1}) {
        setTabOrder(prev, w);
        prev = w;
    }
}

void FindComp::setupGrid()
{
    m_grid->setCols(6);
    m_grid->setRows(State().CurIdx);
    m_grid->setRowHeightTwips(0, 500);
    const int extra[] = {1570, 200, 750, 750, 400, 400};
    for (int c = 0; c < 6; ++c)
        m_grid->setColumnWidth(c, Ui::Tw(DefaultColTwips + extra[c]));
    m_grid->setColAlignment(0, Qt::AlignHCenter);
    m_grid->setColAlignment(1, Qt::AlignHCenter);
    for (int c = 2; c < 6; ++c)
        m_grid->setColAlignment(c, Qt::AlignRight);
    m_grid->setFixedAlignment(Qt::AlignHCenter);
    m_grid->setHeadings({QStringLiteral("     Name of      Investment"), QStringLiteral("Term in Years"),
                         QStringLiteral("   Cost of     Investment"),
                         QStringLiteral("  Current or    Future Value"), QStringLiteral("Annual Compound"),
                         QStringLiteral("Total Gain/Loss")});
}

void FindComp::beginEntry()
{
    SharedState& s = State();
    s.EditPending = true;
    if (s.HelpShown)
        return;
    m_help->clearText();
    if (m_help->isOpen())
        m_help->close();
    s.HelpShown = false;
}

void FindComp::calculateEntry()
{
    SharedState& s = State();
    s.HelpShown = false;
    beginEntry();
    s.EditPending = false;

    const CompoundResult res = AddCompoundEntry(s, m_name->text());
    switch (res.status) {
    case CompoundResult::YearLimit:
        ShowMessage(this, Compound::YearLimitMessage, Compound::Caption);
        return;
    case CompoundResult::MissingFigures:
        ShowMessage(this, Compound::MissingFiguresMessage, Compound::HelpTitle);
        return;
    case CompoundResult::EntryLimit:
        ShowMessage(this, Compound::EntryLimitMessage, Compound::HelpTitle);
        return;
    case CompoundResult::WrongEntry:
        ShowMessage(this, Compound::WrongEntryMessage, Compound::HelpTitle);
        return;
    case CompoundResult::Added:
        break;
    }
    const int r = m_gridRows + 1;
    m_grid->setBlock(r, 0, {res.gridRow});
    m_gridRows = r;
    m_grid->setCurrentCell(1, 0);
}

QString FindComp::showHelpText() const
{
    const QString& cs = State().CurrSym;
    QString t;
    t += QStringLiteral(" To compare different investments on an annual compound yield basis.\n\n");
    t += QStringLiteral(" Enter the Purchase Cost of your Investment, then its Present or Future Value and"
                        " the Term in Years, and click Calculate. Change any entry and Calculate again"
                        " to add the next investment.\n\n");
    t += QStringLiteral(" Example 1. An amount of ") + cs
        + QStringLiteral("1,000.00 invested in a mutual fund is worth ") + cs
        + QStringLiteral("2,000.00 five years later, with all dividends and capital gains reinvested."
                         " The annual compound growth rate is 14.8698%.\n\n");
    t += QStringLiteral(" Example 2. A house bought for ") + cs
        + QStringLiteral("25,000.00 twenty years ago is now worth ") + cs
        + QStringLiteral("200,000.00. The annual compound growth rate is 10.9569%.\n\n");
    t += QStringLiteral(" Example 3. A stripped bond with a redemption value of ") + cs
        + QStringLiteral("1,000.00 is bought for ") + cs
        + QStringLiteral("500.00 six years before redemption. The annual compound growth rate is"
                         " 12.2462%.\n\n");
    t += QStringLiteral("\n\n\n\n");
    t += HelpEnd(50);
    return t;
}

bool FindComp::eventFilter(QObject* obj, QEvent* ev)
{
    if (obj == m_name && ev->type() == QEvent::KeyPress) {
        auto* e = static_cast<QKeyEvent*>(ev);
        if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
            m_calc1->setFocus(Qt::TabFocusReason);
            return true;
        }
        // Every typed character (Backspace included) starts an edit.
        if (e->key() == Qt::Key_Backspace
            || (!e->text().isEmpty() && e->key() != Qt::Key_Tab && e->key() != Qt::Key_Backtab
                && e->key() != Qt::Key_Escape && !(e->modifiers() & Qt::AltModifier)))
            beginEntry();
    }
    return Screen::eventFilter(obj, ev);
}

void FindComp::showGraph()
{
    if (State().RowCount != 0)
        State().ChartTitle = Compound::ChartTitle;
    ShowCalculatorGraph(this, ChartOrigin::CompoundRate);
}

void FindComp::toPrinter()
{
    PrintComparisons(this);
}

void FindComp::exitToMenu()
{
    LeaveCalculator(this);
}
