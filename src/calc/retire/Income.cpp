#include "calc/retire/Income.h"

#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include "calc/retire/RetirePrintouts.h"
#include "common/CalculatorButtons.h"
#include "common/Grid.h"
#include "common/HelpToggle.h"
#include "common/Messages.h"
#include "common/Navigation.h"
#include "common/SharedState.h"

namespace {

QRadioButton* MakeOption(QWidget* parent, const QString& name, const QString& caption, QRect twips)
{
    auto* b = new QRadioButton(caption, parent);
    b->setObjectName(name);
    b->setGeometry(Ui::TwRect(twips.x(), twips.y(), twips.width(), twips.height()));
    b->setFont(Ui::Font(9.75));
    Ui::SetBackground(b, Ui::Grey());
    QPalette p = b->palette();
    p.setColor(QPalette::WindowText, Qt::black);
    b->setPalette(p);
    return b;
}

} // namespace

Income::Income()
    : Screen(QStringLiteral("Income"), IncomeCaption(), 9480, 6360)
{
    SharedState& s = State();
    Ui::SetBackground(this, Ui::Grey());
    placeAt(60, 345);

    // Setup at load: the tables this screen works in.
    s.ValTable.allocate(5, 362);
    s.InVals.allocate(5);
    s.HelpShown = false;

    const QColor cyan = Ui::Cyan();
    Ui::MakeLabel(this, QStringLiteral("Label1"),
                  QStringLiteral(" Current Value of your         Investment on Retirement"),
                  QRect(0, 60, 2355, 915), cyan);
    m_inInvest = Ui::MakeCombo(this, QStringLiteral("InInvest"), QRect(300, 600, 1700, 315));
    Ui::MakeLabel(this, QStringLiteral("Label2"), QStringLiteral(" Annual Interest/Growth      Rate (%)."),
                  QRect(0, 990, 2355, 915), cyan);
    m_inRate = Ui::MakeCombo(this, QStringLiteral("InRate"), QRect(300, 1530, 1700, 315));
    m_label4 = Ui::MakeLabel(this, QStringLiteral("Label4"), QString(), QRect(0, 1920, 2355, 915), cyan);
    m_inRateDrawn = Ui::MakeCombo(this, QStringLiteral("InRateDrawn"), QRect(300, 2460, 1700, 315));
    m_label3 = Ui::MakeLabel(this, QStringLiteral("Label3"), QStringLiteral(" Time in Years."),
                             QRect(0, 2850, 2355, 915), cyan);
    m_inTerm = Ui::MakeCombo(this, QStringLiteral("InTerm"), QRect(300, 3360, 1700, 315));
    Ui::MakeLabel(this, QStringLiteral("Label5"), QStringLiteral(" Withdrawal choices:"),
                  QRect(0, 4560, 2355, 1335), cyan);
    m_option1 = MakeOption(this, QStringLiteral("Option1"), QStringLiteral("Percentage"),
                           QRect(150, 4980, 1680, 330));
    m_option2 = MakeOption(this, QStringLiteral("Option2"), QStringLiteral("Fixed Amount"),
                           QRect(150, 5370, 1860, 375));

    m_grid = new Grid(this, QStringLiteral("Grid2"));
    m_grid->setGeometry(Ui::TwRect(2385, 60, 7080, 5835));
    m_txtBox = Ui::MakeHelpBox(this, QStringLiteral("TxtBox"), QRect(2385, 60, 7080, 5835));
    // The example values stand level with the boxes they go into.
    Ui::KeepLinesFacingFields(m_txtBox, {{4, m_inInvest}, {8, m_inRate}, {13, m_inRateDrawn}, {18, m_inTerm}});

    Ui::MakeLabel(this, QStringLiteral("Label6"), QString(), QRect(0, 5940, 9475, 420), Ui::Grey());
    m_exit = Ui::MakeButton(this, QStringLiteral("ExitButton"), QStringLiteral("E&xit to Menu"),
                            QRect(225, 6000, 1545, 325));
    m_ptr = Ui::MakeButton(this, QStringLiteral("Ptr"), QStringLiteral("To &Printer"), QRect(2205, 6000, 1455, 325));
    m_graphs = Ui::MakeButton(this, QStringLiteral("Graphs"), QStringLiteral("&Show Graph"),
                              QRect(4095, 6000, 1500, 325));
    m_help2 = Ui::MakeButton(this, QStringLiteral("Help2"), QStringLiteral("&Help"), QRect(5985, 6000, 1455, 325));
    m_calc = Ui::MakeButton(this, QStringLiteral("Calc"), QStringLiteral("&Calculate"), QRect(7740, 6000, 1455, 325));
    Ui::SetBackground(m_help2, cyan);
    Ui::SetBackground(m_calc, cyan);
    setExitButton(m_exit);

    // The entry fields; the withdrawal field's form follows the option.
    auto clear = [this] { clearResults(); };
    FieldSpec invest;
    invest.index = 1;
    invest.defaultValue = 500000;
    invest.list = {"500000", "600000", "700000", "800000", "900000", "1000000"};
    invest.patternLoad = QStringLiteral("####,,###.00");
    invest.currencyPrefix = true;
    invest.widthLoad = 13;
    invest.next = QStringLiteral("InRate");
    m_investField = new EntryField(m_inInvest, invest, clear);

    FieldSpec rate;
    rate.index = 2;
    rate.defaultValue = 10;
    rate.list = {"10", "12.5 ", "15", "17.5 ", "20"};
    rate.patternLoad = QStringLiteral("###.00");
    rate.widthLoad = 14;
    rate.suffix = QStringLiteral("%");
    rate.next = QStringLiteral("InRateDrawn");
    m_rateField = new EntryField(m_inRate, rate, clear);

    FieldSpec term;
    term.index = 4;
    term.defaultValue = 20;
    term.list = {"10", "15", "20", "25", "30"};
    term.filter = FieldSpec::Digits;
    term.patternLoad = QStringLiteral("###");
    term.widthLoad = 17;
    term.next = QStringLiteral("Calc");
    m_termField = new EntryField(m_inTerm, term, clear);

    m_help = new HelpToggle(m_help2, m_txtBox, m_grid, {m_ptr, m_graphs}, m_inInvest, clear,
                            [this] { return IncomeHelpText(option(), State().CurrSym); });

    connect(m_option1, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            optionChosen();
    });
    connect(m_option2, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            optionChosen();
    });
    connect(m_calc, &QPushButton::clicked, this, &Income::calculate);
    connect(m_graphs, &QPushButton::clicked, this, &Income::showGraph);
    connect(m_ptr, &QPushButton::clicked, this, &Income::toPrinter);
    connect(m_exit, &QPushButton::clicked, this, &Income::exitToMenu);

    setupGrid();
    m_investField->load();
    m_rateField->load();
    // Choosing the first option sets up the withdrawal fields.
    m_option1->setChecked(true);
}

IncomeOption Income::option() const
{
    return m_option2->isChecked() ? IncomeOption::FixedAmount : IncomeOption::Percentage;
}

FieldSpec Income::drawnSpec(IncomeOption opt) const
{
    FieldSpec f;
    f.index = 3;
    if (opt == IncomeOption::Percentage) {
        f.defaultValue = 8;
        f.list = {"10", "12.5", "15", "17.5", "20"};
        f.patternLoad = QStringLiteral("###.00");
        f.widthLoad = 14;
        f.suffix = QStringLiteral("%");
        f.next = QStringLiteral("InTerm");
    } else {
        f.defaultValue = 1000;
        f.list = {"1000", "2000", "3000", "4000"};
        f.patternLoad = QStringLiteral("####,,###.00");
        f.currencyPrefix = true;
        f.widthLoad = 13;
        f.next = QStringLiteral("Calc");
    }
    return f;
}

void Income::setupGrid()
{
    State().CurIdx = 25;
    m_grid->setCols(4);
    m_grid->setRows(State().CurIdx);
    m_grid->setFixedCols(1);
    m_grid->setRowHeightTwips(0, 500);
    const int extra[] = {300, 1350, 1410, 1450};
    // The columns start from a width that lets all of them, with the
    // scroll bar, fit the grid.
    constexpr int columnBase = 540;
    for (int c = 0; c < 4; ++c)
        m_grid->setColumnWidth(c, Ui::Tw(columnBase + extra[c]));
    m_grid->setColAlignment(0, Qt::AlignHCenter);
    for (int c = 1; c < 4; ++c)
        m_grid->setColAlignment(c, Qt::AlignRight);
    m_grid->setFixedAlignment(Qt::AlignHCenter);
    m_grid->setHeadings(IncomeHeadings());
    m_grid->setCurrentCell(1, 0);
}

void Income::optionChosen()
{
    if (m_help->isOpen())
        showHelpText();
    clearResults();
    setupWithdrawal();
}

void Income::setupWithdrawal()
{
    SharedState& s = State();
    s.ScreenMode = ScreenVariant::IncomePercentage;
    const IncomeOption opt = option();
    // The withdrawal field is read in the form of the option now chosen.
    delete m_drawnField;
    m_drawnField = new EntryField(m_inRateDrawn, drawnSpec(opt), [this] { clearResults(); });
    if (opt == IncomeOption::Percentage) {
        m_inTerm->show();
        m_label3->show();
        m_label4->setText(QStringLiteral(" Annual Income Withdrawn  as a (%) of Current Value."));
        m_drawnField->load();
        m_termField->load();
    } else {
        m_inTerm->hide();
        m_label3->hide();
        m_label4->setText(QStringLiteral(" Monthly Amount of Cash     Withdrawn."));
        m_inTerm->clear();
        const Currency start = Currency::fromInt(100000);
        s.InVals(1) = start;
        m_investField->setText(m_investField->shownText(start, true));
        m_drawnField->load();
        m_termField->setText(QString());
        s.ScreenMode = ScreenVariant::IncomeFixedAmount;
    }
    s.EditPending = false;
}

void Income::clearResults()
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

void Income::showHelpText()
{
    m_txtBox->setPlainText(IncomeHelpText(option(), State().CurrSym));
}

void Income::calculate()
{
    SharedState& s = State();
    s.HelpShown = false;
    clearResults();
    s.EditPending = false;
    const IncomeResult r = CalculateIncome(s, option());
    if (!r.ok) {
        if (r.emptiesHelpText)
            m_help->clearText();
        ShowMessage(this, r.message, r.title);
        return;
    }
    m_grid->setTable(r.gridRows, r.cells);
    m_grid->setCurrentCell(1, 0);
}

void Income::showGraph()
{
    ShowCalculatorGraph(this, option() == IncomeOption::FixedAmount ? ChartOrigin::IncomeStartOfYear
                                                                     : ChartOrigin::IncomeEndOfYear);
}

void Income::toPrinter()
{
    PrintCalculatorReport(this, PrintIncomeReport);
}

void Income::exitToMenu()
{
    LeaveCalculator(this);
}
