#include "calc/retire/CdnMort.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include "calc/retire/RetirePrintouts.h"
#include "common/CalculatorButtons.h"
#include "common/EntryField.h"
#include "common/Grid.h"
#include "common/HelpToggle.h"
#include "common/Messages.h"
#include "common/Navigation.h"
#include "common/NumberFormat.h"
#include "common/SharedState.h"

using namespace Mortgage;

namespace {

// The width every grid column starts from before its own widening; small
// enough that the four columns and the scroll bar fit the grid's width.
constexpr int kGridBaseColTwips = 520;

QLabel* MakeResultBox(QWidget* parent, const QString& name, QRect twips)
{
    QLabel* l = Ui::MakeLabel(parent, name, QString(), twips, Ui::Green());
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setWordWrap(false);
    return l;
}

} // namespace

CdnMort::CdnMort(Mortgage::Mode mode)
    : Screen(QStringLiteral("CdnMort"), Caption(mode), 9480, 6360),
      m_mode(mode)
{
    SharedState& s = State();
    s.ScreenMode = m_mode == Loan ? ScreenVariant::Loan : ScreenVariant::Mortgage;
    Ui::SetBackground(this, Ui::Blue());
    placeAt(60, 345);

    m_label1 = Ui::MakeLabel(this, QStringLiteral("Label1"), AmountLabel(m_mode), QRect(0, 60, 2265, 820), Ui::Cyan());
    m_principal = Ui::MakeTextBox(this, QStringLiteral("InPrincipal"), QRect(270, 510, 1700, 315));
    Ui::MakeLabel(this, QStringLiteral("Label2"), QStringLiteral(" Annual Interest Rate (%)."), QRect(0, 900, 2265, 825),
                  Ui::Cyan());
    m_rate = Ui::MakeCombo(this, QStringLiteral("InRate"), QRect(270, 1350, 1700, 315));
    m_label3 = Ui::MakeLabel(this, QStringLiteral("Label3"), TermLabel(m_mode), QRect(0, 1740, 2265, 795), Ui::Cyan());
    m_term = Ui::MakeCombo(this, QStringLiteral("InTerm"), QRect(270, 2160, 1700, 315));
    Ui::MakeLabel(this, QStringLiteral("Label6"), QStringLiteral(" Interest Compounding      Periods per Year."),
                  QRect(0, 2550, 2265, 825), Ui::Cyan());
    m_comperiod = Ui::MakeCombo(this, QStringLiteral("Comperiod"), QRect(270, 3000, 1700, 315));
    m_comperiod->setEditable(false);
    {
        QPalette p = m_comperiod->palette();
        p.setColor(QPalette::Button, Ui::Yellow());
        p.setColor(QPalette::Base, Ui::Yellow());
        p.setColor(QPalette::ButtonText, Qt::black);
        m_comperiod->setPalette(p);
    }
    Ui::MakeLabel(this, QStringLiteral("Label4"), QStringLiteral(" Monthly Principal Plus      Interest Payment."),
                  QRect(0, 3390, 2265, 825), Ui::Cyan());
    m_monthPI = MakeResultBox(this, QStringLiteral("InMonthPI"), QRect(300, 3840, 1695, 315));
    Ui::MakeLabel(this, QStringLiteral("Label5"), QStringLiteral(" Total of Monthly               Payments each Year."),
                  QRect(0, 4230, 2265, 855), Ui::Cyan());
    m_totYear = MakeResultBox(this, QStringLiteral("TotYear"), QRect(270, 4710, 1695, 315));
    Ui::MakeLabel(this, QStringLiteral("Label8"), QStringLiteral(" Total of all Payments."), QRect(0, 5100, 2265, 795),
                  Ui::Cyan());
    m_allPayments = MakeResultBox(this, QStringLiteral("AllPayments"), QRect(270, 5520, 1695, 315));

    m_grid = new Grid(this, QStringLiteral("Grid4"));
    m_grid->setGeometry(Ui::TwRect(2295, 60, 7170, 5835));
    m_txtBox = Ui::MakeHelpBox(this, QStringLiteral("TxtBox"), QRect(2295, 60, 7170, 5835));
    // The example values stand level with the boxes they go into.
    Ui::KeepLinesFacingFields(m_txtBox, {{4, m_principal}, {8, m_rate}, {12, m_term}, {16, m_comperiod}});

    QLabel* bar = Ui::MakeLabel(this, QStringLiteral("Label7"), QString(), QRect(0, 5940, 9480, 420), Ui::Grey());
    bar->lower();
    m_exit = Ui::MakeButton(this, QStringLiteral("ExitButt"), QStringLiteral("E&xit to Menu"), QRect(360, 6000, 1545, 325));
    m_ptr = Ui::MakeButton(this, QStringLiteral("Ptr3"), QStringLiteral(" To &Printer"), QRect(2340, 6000, 1455, 325));
    m_graphs = Ui::MakeButton(this, QStringLiteral("Graphs"), QStringLiteral("&Show Graph"), QRect(4185, 6000, 1500, 325));
    m_help = Ui::MakeButton(this, QStringLiteral("Help4"), QStringLiteral("&Help"), QRect(5985, 6000, 1455, 325));
    m_calc = Ui::MakeButton(this, QStringLiteral("Calc4"), QStringLiteral("&Calculate"), QRect(7785, 6000, 1455, 325));
    setExitButton(m_exit);

    // A button pressed by its access key gets no focus, so the field being
    // typed into is read first, as a click would have done.
    for (QPushButton* b : {m_exit, m_ptr, m_graphs, m_help, m_calc})
        connect(b, &QPushButton::clicked, this, &CdnMort::commitEntry);
    connect(m_calc, &QPushButton::clicked, this, &CdnMort::Calculate);
    connect(m_graphs, &QPushButton::clicked, this, &CdnMort::showGraph);
    connect(m_ptr, &QPushButton::clicked, this, &CdnMort::toPrinter);
    connect(m_exit, &QPushButton::clicked, this, &CdnMort::exitToMenu);
    m_helpToggle = new HelpToggle(m_help, m_txtBox, m_grid, {m_ptr, m_graphs}, m_principal,
                                  [this] { ClearResults(); }, [this] { return HelpText(m_mode); });

    // Setup at load.
    s.ValTable.allocate(5, 500);
    s.InVals.allocate(5);
    s.HelpShown = false;
    SetupGrid();

    auto change = [this] { ClearResults(); };
    FieldSpec amount;
    amount.index = 1;
    amount.defaultValue = DefaultAmount(m_mode);
    amount.filter = FieldSpec::Decimals;
    amount.patternLoad = QStringLiteral("####,,###.00");
    amount.currencyPrefix = true;
    amount.widthLoad = 13;
    amount.next = QStringLiteral("InRate");
    FieldSpec rate;
    rate.index = 2;
    rate.defaultValue = 10;
    rate.list = RateList();
    rate.filter = FieldSpec::Decimals;
    rate.patternLoad = QStringLiteral("###.00");
    rate.widthLoad = 14;
    rate.suffix = QStringLiteral("%");
    rate.next = QStringLiteral("InTerm");
    FieldSpec term;
    term.index = 3;
    term.defaultValue = DefaultTerm(m_mode);
    term.list = TermList(m_mode);
    term.filter = FieldSpec::Digits;
    term.patternLoad = QStringLiteral("###");
    term.widthLoad = 17;
    term.next = QStringLiteral("Comperiod");
    for (auto [box, params] : {std::pair<QWidget*, FieldSpec*>{m_principal, &amount}, {m_rate, &rate}, {m_term, &term}}) {
        auto* f = new EntryField(box, *params, change);
        // The defaults in their patterns: "  $100,000.00" (or "   $10,000.00"),
        // "         10.00%" and the term after fifteen blanks.
        f->load();
        m_fields.append(f);
    }

    m_comperiod->addItems(CompoundingList());
    m_comperiod->setCurrentIndex(0);
    m_comperiod->installEventFilter(this);
    connect(m_comperiod, qOverload<int>(&QComboBox::activated), this, [this] { ClearResults(); });

    s.EditPending = false;
}

void CdnMort::SetupGrid()
{
    SharedState& s = State();
    s.CurIdx = 25;
    m_grid->setCols(4);
    m_grid->setRows(s.CurIdx);
    m_grid->setRowHeightTwips(0, 500);
    const int extra[4] = {480, 1300, 1410, 1410};
    for (int c = 0; c < 4; ++c)
        m_grid->setColumnWidth(c, Ui::Tw(kGridBaseColTwips + extra[c]));
    m_grid->setColAlignment(0, Qt::AlignHCenter);
    for (int c = 1; c < 4; ++c)
        m_grid->setColAlignment(c, Qt::AlignRight);
    m_grid->setFixedAlignment(Qt::AlignHCenter);
    m_grid->setHeadings(GridHeadings(m_mode));
    m_grid->setCurrentCell(1, 0);
}

QString CdnMort::monthlyPaymentText() const { return m_monthPI->text(); }
QString CdnMort::yearTotalText() const { return m_totYear->text(); }
QString CdnMort::allPaymentsText() const { return m_allPayments->text(); }
QString CdnMort::compoundingText() const { return m_comperiod->currentText(); }

void CdnMort::ClearResults()
{
    SharedState& s = State();
    m_monthPI->clear();
    m_totYear->clear();
    m_allPayments->clear();
    s.EditPending = true;
    if (s.HelpShown)
        return;
    m_helpToggle->clearText();
    m_grid->clearBelowHeading();
    if (m_helpToggle->isOpen())
        m_helpToggle->close();
    m_grid->setCurrentCell(1, 0);
    s.HelpShown = false;
    s.RowCount = 0;
}

void CdnMort::Calculate()
{
    SharedState& s = State();
    s.HelpShown = false;
    ClearResults();
    s.EditPending = false;
    s.RowCount = 0;

    Input in;
    in.mode = m_mode;
    try {
        in.principal = s.InVals(1);
        in.rate = s.InVals(2);
        in.term = s.InVals(3);
    } catch (const CalcError&) {
        ShowMessage(this, QStringLiteral("Wrong entry, try again"), QStringLiteral("Help"));
        return;
    }
    in.compounding = m_comperiod->currentText();
    in.currSym = s.CurrSym;
    const Result r = Mortgage::Calculate(in);

    m_grid->setTable(r.gridRows, r.rows);
    m_monthPI->setText(r.monthPI);
    m_totYear->setText(r.totYear);
    m_allPayments->setText(r.allPayments);
    m_grid->setCurrentCell(1, 0);

    if (r.outcome != Result::Done) {
        ShowMessage(this, r.message, r.messageTitle);
        return;
    }
    s.RowCount = int16_t(r.rowCount);
    s.ChartTitle = ChartTitle(m_mode);
}

void CdnMort::commitEntry()
{
    if (!State().EditPending)
        return;
    QWidget* focus = focusWidget();
    for (EntryField* f : m_fields) {
        QWidget* box = f->box();
        if (box && focus && (focus == box || box->isAncestorOf(focus))) {
            f->reread();
            return;
        }
    }
}

void CdnMort::showGraph()
{
    ShowCalculatorGraph(this, ChartOrigin::MortgageLoan);
}

void CdnMort::toPrinter()
{
    PrintCalculatorReport(this, PrintMortgageReport);
}

void CdnMort::exitToMenu()
{
    m_txtBox->clear();
    LeaveCalculator(this);
}

bool CdnMort::eventFilter(QObject* obj, QEvent* ev)
{
    if (obj != m_comperiod || ev->type() != QEvent::KeyPress)
        return Screen::eventFilter(obj, ev);
    // The compounding choice is only picked from its list: Enter moves on
    // to Calculate, a typed character is refused and discards the results.
    auto* e = static_cast<QKeyEvent*>(ev);
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        m_calc->setFocus(Qt::TabFocusReason);
        return true;
    }
    if (e->modifiers() & (Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier))
        return false;
    if (e->key() == Qt::Key_Backspace || (!e->text().isEmpty() && e->text().at(0).isPrint())) {
        Beep();
        ClearResults();
        return true;
    }
    return false; // arrows and F4 move through or open the list
}
