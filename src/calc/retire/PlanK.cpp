#include "calc/retire/PlanK.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include "calc/retire/PlanKCalc.h"
#include "calc/retire/RetirePrintouts.h"
#include "common/CalculatorButtons.h"
#include "common/EntryField.h"
#include "common/Grid.h"
#include "common/HelpToggle.h"
#include "common/Messages.h"
#include "common/Navigation.h"
#include "common/SharedState.h"

namespace {

struct Field {
    const char* label;
    const char* labelText;
    int labelTop;
    int labelHeight;
    const char* box;
    int boxTop;
    double defaultValue;
    bool amount;   // an amount with the currency symbol, else a rate or the years
    bool years;
    const char* next;
};

const Field kFields[] = {
    {"Label1", " Current balance in the 401(k)  account.", 60, 735, "InCurrBal", 450, 10000, true, false, "InCurrSal"},
    {"Label2", " Your current annual salary.", 810, 735, "InCurrSal", 1200, 50000, true, false, "InCntrbRate"},
    {"Label3", " Your annual 401(k) rate(%) of  contribution.", 1560, 735, "InCntrbRate", 1950, 5, false, false,
     "InCompRate"},
    {"Label4", " The Company contribution      rate(%).", 2310, 735, "InCompRate", 2700, 4, false, false,
     "InAnnSalRaise"},
    {"Label5", " Estimated rate(%) of annual    salary raise.", 3060, 735, "InAnnSalRaise", 3450, 4, false, false,
     "InRetnRate"},
    {"Label6", " Annual rate(%)  of return on    your 401(k).", 3810, 735, "InRetnRate", 4200, 10, false, false,
     "InInflRate"},
    {"Label7", " Estimated rate(%) of annual    inflation.", 4560, 705, "InInflRate", 4920, 0, false, false,
     "InNumYears"},
    {"Label8", " The number of years to          retirement.", 5280, 615, "InNumYears", 5550, 25, false, true,
     "Calc"},
};

} // namespace

PlanK::PlanK()
    : Screen(QStringLiteral("PlanK"), QStringLiteral("401(k) Investment Plan"), 9480, 6360)
{
    SharedState& s = State();
    Ui::SetBackground(this, Ui::Grey());
    setFont(Ui::Font(8.25));
    placeAt(60, 345);

    s.ValTable.allocate(5, 101);
    s.InVals.allocate(8);
    s.HelpShown = false;
    s.EditPending = false;
    setWindowTitle(PlanKCaption());

    auto clear = [this] { clearResults(); };
    QLineEdit* first = nullptr;
    int index = 1;
    for (const Field& f : kFields) {
        Ui::MakeLabel(this, QString::fromLatin1(f.label), QString::fromLatin1(f.labelText),
                      QRect(0, f.labelTop, 2625, f.labelHeight), Ui::Cyan());
        QLineEdit* box = Ui::MakeTextBox(this, QString::fromLatin1(f.box), QRect(1170, f.boxTop, 1380, 285));
        if (!first)
            first = box;
        FieldSpec params;
        params.index = index++;
        params.defaultValue = f.defaultValue;
        params.filter = FieldSpec::Decimals;
        if (f.amount) {
            params.patternLoad = QStringLiteral("###,,###.00");
            params.patternRead = QStringLiteral("####,,###.00");
            params.currencyPrefix = true;
            params.widthLoad = 13;
        } else if (f.years) {
            params.patternLoad = QStringLiteral("###");
            params.widthLoad = 15;
        } else {
            params.patternLoad = QStringLiteral("###.00");
            params.widthLoad = 14;
            params.suffix = QStringLiteral("%");
        }
        params.next = QString::fromLatin1(f.next);
        // Delete empties the whole box before the results are cleared.
        params.deleteKey = FieldSpec::DeleteEmpties;
        m_fields.append(new EntryField(box, params, clear));
    }

    m_grid = new Grid(this, QStringLiteral("Grid7"));
    m_grid->setGeometry(Ui::TwRect(2655, 60, 6810, 5835));
    m_txtBox = Ui::MakeHelpBox(this, QStringLiteral("TxtBox"), QRect(2655, 60, 6810, 5835));
    // Each instruction stands level with the box it speaks of.
    {
        QList<QPair<int, QWidget*>> facing;
        const QList<QPair<int, const char*>> lines = {{3, "InCurrBal"},   {6, "InCurrSal"},      {10, "InCntrbRate"},
                                                      {14, "InCompRate"}, {18, "InAnnSalRaise"}, {21, "InRetnRate"},
                                                      {25, "InInflRate"}, {28, "InNumYears"}};
        for (const auto& [line, name] : lines)
            facing.append({line, findChild<QWidget*>(QLatin1String(name))});
        Ui::KeepLinesFacingFields(m_txtBox, facing);
    }

    Ui::MakeLabel(this, QStringLiteral("Label9"), QString(), QRect(0, 5940, 9480, 420), Ui::Grey());
    m_exit = Ui::MakeButton(this, QStringLiteral("Exitbut1"), QStringLiteral("E&xit to Menu"),
                            QRect(135, 6000, 1445, 325));
    m_prt = Ui::MakeButton(this, QStringLiteral("Prt"), QStringLiteral("To &Printer"), QRect(2250, 6000, 1320, 325));
    m_graphs = Ui::MakeButton(this, QStringLiteral("Graphs"), QStringLiteral("&Show Graph"),
                              QRect(4230, 6000, 1410, 325));
    m_help1 = Ui::MakeButton(this, QStringLiteral("Help1"), QStringLiteral("&Help"), QRect(6075, 6000, 1365, 325));
    m_calc = Ui::MakeButton(this, QStringLiteral("Calc"), QStringLiteral("&Calculate"), QRect(8100, 6000, 1230, 325));
    setExitButton(m_exit);

    m_help = new HelpToggle(m_help1, m_txtBox, m_grid, {m_prt, m_graphs}, first, clear,
                            [] { return PlanKHelpText(); });
    connect(m_calc, &QPushButton::clicked, this, &PlanK::calculate);
    connect(m_graphs, &QPushButton::clicked, this, &PlanK::showGraph);
    connect(m_prt, &QPushButton::clicked, this, &PlanK::toPrinter);
    connect(m_exit, &QPushButton::clicked, this, &PlanK::exitToMenu);

    setupGrid();
    for (EntryField* f : m_fields)
        f->load();
}

void PlanK::setupGrid()
{
    State().CurIdx = 25;
    m_grid->setCols(5);
    m_grid->setRows(State().CurIdx);
    m_grid->setFixedCols(1);
    m_grid->setRowHeightTwips(0, 500);
    const int extra[] = {150, 750, 750, 1000, 1000};
    // The columns start from a width that lets all of them, with the
    // scroll bar, fit the grid.
    constexpr int columnBase = 540;
    for (int c = 0; c < 5; ++c)
        m_grid->setColumnWidth(c, Ui::Tw(columnBase + extra[c]));
    m_grid->setColAlignment(0, Qt::AlignHCenter);
    for (int c = 1; c < 5; ++c)
        m_grid->setColAlignment(c, Qt::AlignRight);
    m_grid->setFixedAlignment(Qt::AlignHCenter);
    m_grid->setHeadings(PlanKHeadings());
    m_grid->setCurrentCell(1, 0);
}

void PlanK::clearResults()
{
    SharedState& s = State();
    s.EditPending = true;
    if (s.HelpShown)
        return;
    m_help->clearText();
    m_grid->clearBelowHeading();
    if (m_help->isOpen())
        m_help->close();
    m_grid->setCurrentCell(1, 0);
    s.HelpShown = false;
    s.RowCount = 0;
}

void PlanK::calculate()
{
    SharedState& s = State();
    s.HelpShown = false;
    clearResults();
    s.RowCount = 0;
    s.EditPending = false;
    const PlanKResult r = CalculatePlanK(s);
    if (r.gridRows > 0)
        m_grid->setTable(r.gridRows, r.ok ? r.cells : QVector<QStringList>());
    if (!r.ok) {
        ShowMessage(this, r.message, r.title);
        return;
    }
    m_grid->setCurrentCell(1, 0);
}

void PlanK::showGraph()
{
    ShowCalculatorGraph(this, ChartOrigin::PlanK);
}

void PlanK::toPrinter()
{
    PrintCalculatorReport(this, PrintPlanKReport);
}

void PlanK::exitToMenu()
{
    LeaveCalculator(this);
}
