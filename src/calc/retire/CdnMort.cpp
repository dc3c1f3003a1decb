#include "calc/retire/CdnMort.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include "calc/retire/RetirePrintouts.h"
#include "calc/CalculatorButtons.h"
#include "common/AccessibleNames.h"
#include "common/Grid.h"
#include "common/HelpToggle.h"
#include "common/Messages.h"
#include "common/NumberFormat.h"
#include "common/SharedState.h"

using namespace Mortgage;

namespace {

// The width every grid column starts from before its own widening; small
// enough that the four columns and the scroll bar fit the grid's width.
constexpr int kGridBaseColTwips = 520;

// The grid's columns: the number, interest, principal and balance, and with
// extra payments their column before the balance (the five narrower, in the
// same width).
QList<GridColumn> GridColumns(bool extras)
{
    if (extras)
        return {{kGridBaseColTwips + 480, Qt::AlignHCenter},
                {kGridBaseColTwips + 880},
                {kGridBaseColTwips + 880},
                {kGridBaseColTwips + 880},
                {kGridBaseColTwips + 960}};
    return {{kGridBaseColTwips + 480, Qt::AlignHCenter},
            {kGridBaseColTwips + 1300},
            {kGridBaseColTwips + 1410},
            {kGridBaseColTwips + 1410}};
}

QStringList Headings(Mortgage::Mode mode, bool extras)
{
    QStringList h = GridHeadings(mode);
    if (extras)
        h.insert(3, ExtraHeading());
    return h;
}

const char* const kOwnPalette = "pelbrookOwnPalette";

// Keeps a widget's own palette, the first time, for Recolour.
void KeepOwnPalette(QWidget* w)
{
    if (!w->property(kOwnPalette).isValid())
        w->setProperty(kOwnPalette, QVariant::fromValue(w->palette()));
}

// A widget's own palette, or, worked out, the same with the disabled
// colours of a result box: green, black text.
void Recolour(QWidget* w, bool worked)
{
    QPalette p = w->property(kOwnPalette).value<QPalette>();
    if (worked) {
        for (QPalette::ColorRole role : {QPalette::Base, QPalette::Button})
            p.setColor(QPalette::Disabled, role, Ui::Green());
        for (QPalette::ColorRole role : {QPalette::Text, QPalette::ButtonText, QPalette::WindowText})
            p.setColor(QPalette::Disabled, role, Qt::black);
    }
    w->setPalette(p);
}

// A box whose value is worked out looks like the result boxes and takes no
// typing and no focus; otherwise it is the entry it was.
void ShowAsWorkedOut(QWidget* box, bool worked)
{
    // Both palettes are kept before either changes: a combo box hands its
    // palette on to its text box.
    auto* combo = qobject_cast<QComboBox*>(box);
    QWidget* text = combo ? combo->lineEdit() : nullptr;
    KeepOwnPalette(box);
    if (text)
        KeepOwnPalette(text);
    box->setEnabled(!worked);
    Recolour(box, worked);
    if (text)
        Recolour(text, worked);
}

// Results are shown in labels, so they cannot be typed over. Word wrap is off to keep an amount on
// one line.
QLabel* MakeResultBox(QWidget* parent, const QString& name, QRect twips)
{
    QLabel* l = Ui::MakeLabel(parent, name, QString(), twips, Ui::Green());
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setWordWrap(false);
    return l;
}

} // namespace

CdnMort::CdnMort(Mortgage::Mode mode) : CalculatorFrame(QStringLiteral("CdnMort"), Caption(mode)), m_mode(mode)
{
    SharedState& s = State();
    s.ScreenMode = m_mode == Loan ? ScreenVariant::Loan : ScreenVariant::Mortgage;
    Ui::SetBackground(this, Ui::Blue());

    m_label1 = Ui::MakeLabel(this, QStringLiteral("Label1"), AmountLabel(m_mode), QRect(0, 60, 2265, 820), Ui::Cyan());
    m_principal = Ui::MakeTextBox(this, QStringLiteral("InPrincipal"), QRect(270, 510, 1700, 315));
    Ui::MakeLabel(this, QStringLiteral("Label2"), tr(" Annual Interest Rate (%)."), QRect(0, 900, 2265, 825),
                  Ui::Cyan());
    m_rate = Ui::MakeCombo(this, QStringLiteral("InRate"), QRect(270, 1350, 1700, 315));
    m_label3 = Ui::MakeLabel(this, QStringLiteral("Label3"), TermLabel(m_mode), QRect(0, 1740, 2265, 795), Ui::Cyan());
    m_term = Ui::MakeCombo(this, QStringLiteral("InTerm"), QRect(270, 2160, 1700, 315));
    Ui::MakeLabel(this, QStringLiteral("Label6"), tr(" Interest Compounding      Periods per Year."),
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
    Ui::MakeLabel(this, QStringLiteral("Label4"), tr(" Monthly Principal Plus      Interest Payment."),
                  QRect(0, 3390, 2265, 825), Ui::Cyan());
    m_monthPI = MakeResultBox(this, QStringLiteral("InMonthPI"), QRect(300, 3840, 1695, 315));
    Ui::MakeLabel(this, QStringLiteral("Label5"), tr(" Total of Monthly               Payments each Year."),
                  QRect(0, 4230, 2265, 855), Ui::Cyan());
    m_totYear = MakeResultBox(this, QStringLiteral("TotYear"), QRect(270, 4710, 1695, 315));
    Ui::MakeLabel(this, QStringLiteral("Label8"), tr(" Total of all Payments."), QRect(0, 5100, 2265, 795), Ui::Cyan());
    m_allPayments = MakeResultBox(this, QStringLiteral("AllPayments"), QRect(270, 5520, 1695, 315));

    s.ValTable.allocate(5, 500);
    s.InVals.allocate(5);
    s.HelpShown = false;
    buildFrame({
        .gridName = QStringLiteral("Grid4"),
        .gridTwips = QRect(2295, 60, 7170, 5835),
        .gridRows = 25,
        .columns = GridColumns(false),
        .headings = GridHeadings(m_mode),
        .selectsFirstCell = true,
        .stripName = QStringLiteral("Label7"),
        .stripTwips = QRect(0, 5940, 9480, 420),
        .buttons = {{{QStringLiteral("ExitButt"), tr("E&xit to Menu"), QRect(360, 6000, 1545, 325)},
                     {QStringLiteral("Ptr3"), tr(" To &Printer"), QRect(2340, 6000, 1455, 325)},
                     {QStringLiteral("Graphs"), tr("&Show Graph"), QRect(4185, 6000, 1500, 325)},
                     {QStringLiteral("Help4"), HelpToggle::openCaption(), QRect(5985, 6000, 1455, 325)},
                     {QStringLiteral("Calc4"), tr("&Calculate"), QRect(7785, 6000, 1455, 325)}}},
        .buttonsReadField = true,
    });
    // The example values stand level with the boxes they go into.
    Ui::KeepLinesFacingFields(helpBox(), {{4, m_principal}, {8, m_rate}, {12, m_term}, {16, m_comperiod}});

    const FieldParams params[] = {
        {.index = 1,
         .defaultValue = DefaultAmount(m_mode),
         .filter = FieldParams::Decimals,
         .patternLoad = QStringLiteral("####,,###.00"),
         .currencyPrefix = true,
         .widthLoad = 13,
         .next = QStringLiteral("InRate")},
        {.index = 2,
         .defaultValue = 10,
         .list = RateList(),
         .filter = FieldParams::Decimals,
         .patternLoad = QStringLiteral("###.00"),
         .widthLoad = 14,
         .suffix = QStringLiteral("%"),
         .next = QStringLiteral("InTerm")},
        {.index = 3,
         .defaultValue = DefaultTerm(m_mode),
         .list = TermList(m_mode),
         .filter = FieldParams::Digits,
         .patternLoad = QStringLiteral("###"),
         .widthLoad = 17,
         .next = QStringLiteral("Comperiod")},
    };
    // The defaults in their patterns: "  $100,000.00" (or "   $10,000.00"),
    // "         10.00%" and the term after fifteen blanks.
    m_principalField = addField(m_principal, params[0]);
    m_rateField = addField(m_rate, params[1]);
    m_termField = addField(m_term, params[2]);
    for (EntryField* f : fields())
        f->load();

    for (const QString& name : CompoundingList())
        m_comperiod->addItem(ShownCompounding(name));
    m_comperiod->setCurrentIndex(0);
    m_comperiod->installEventFilter(this);
    connect(m_comperiod, qOverload<int>(&QComboBox::activated), this, [this] { clearResults(); });

    // Extra payments and what is solved for: a dialog, opened by a small
    // button in the room the term's caption leaves on its right.
    m_extrasButton = Ui::MakeButton(this, QStringLiteral("Extras"), tr("&Extras..."), QRect(1380, 1785, 840, 330),
                                    8.25);
    m_extrasButton->setToolTip(tr("Extra payments, and what Calculate works out: the payment, the "
                                  "amount, the term or the rate."));
    m_extrasButton->setAutoDefault(true);
    setTabOrder(m_comperiod, m_extrasButton);
    connect(m_extrasButton, &QPushButton::clicked, this, &CdnMort::editOptions);

    s.EditPending = false;
}

QString CdnMort::monthlyPaymentText() const
{
    return m_monthPI->text();
}
QString CdnMort::yearTotalText() const
{
    return m_totYear->text();
}
QString CdnMort::allPaymentsText() const
{
    return m_allPayments->text();
}
QString CdnMort::compoundingText() const
{
    return m_comperiod->currentText();
}

void CdnMort::discardOwnResults()
{
    SetResultText(m_monthPI, QString());
    SetResultText(m_totYear, QString());
    SetResultText(m_allPayments, QString());
}

void CdnMort::compute()
{
    const Mortgage::Input in{.mode = m_mode,
                             .principal = m_principalField->value(),
                             .rate = m_rateField->value(),
                             .term = m_termField->value(),
                             .compounding = CompoundingList().value(m_comperiod->currentIndex()),
                             .currSym = State().CurrSym,
                             .solve = m_options.solve,
                             .payment = m_options.payment,
                             .extras = m_options.extras};
    const Mortgage::LoanResult r = Mortgage::CalculateLoan(in, State());
    if (r.result.ok()) {
        m_shownLoan = r;
        // The value worked out goes into its box, in the box's pattern:
        // what the next Calculate, the printout and the chart start from.
        switch (m_options.solve) {
        case Solve::Payment:
            break;
        case Solve::Amount:
            m_principalField->setValue(r.solved.principal);
            break;
        case Solve::Term:
            m_termField->setValue(r.solved.term);
            break;
        case Solve::Rate:
            m_rateField->setValue(r.solved.rate);
            break;
        }
    }
    showResult(r.result);
}

void CdnMort::setOptions(const LoanOptions& options)
{
    if (options == m_options)
        return;
    m_options = options;
    clearResults();
    showOptions();
}

void CdnMort::showOptions()
{
    const bool extras = m_options.extras.any();
    Grid* g = grid();
    if (g->columnCount() != (extras ? 5 : 4)) {
        const QList<GridColumn> cols = GridColumns(extras);
        g->setCols(int(cols.size()));
        for (int c = 0; c < cols.size(); ++c) {
            g->setColumnWidth(c, Ui::Tw(cols[c].widthTwips));
            g->setColAlignment(c, cols[c].align);
        }
        g->setHeadings(Headings(m_mode, extras));
        selectFirstCell();
    }
    ShowAsWorkedOut(m_principal, m_options.solve == Solve::Amount);
    ShowAsWorkedOut(m_rate, m_options.solve == Solve::Rate);
    ShowAsWorkedOut(m_term, m_options.solve == Solve::Term);
}

void CdnMort::editOptions()
{
    // An entry being typed is read first, as the frame's buttons do.
    if (State().EditPending) {
        QWidget* focus = focusWidget();
        for (EntryField* f : fields())
            if (focus && (focus == f->box() || f->box()->isAncestorOf(focus)))
                f->reread();
    }
    if (const std::optional<LoanOptions> chosen = ShowCdnMortExtras(this, m_mode, m_options))
        setOptions(*chosen);
}

void CdnMort::showResultBoxes(const QStringList& texts)
{
    SetResultText(m_monthPI, texts.value(MonthPIBox));
    SetResultText(m_totYear, texts.value(TotYearBox));
    SetResultText(m_allPayments, texts.value(AllPaymentsBox));
}

QString CdnMort::helpText() const
{
    return HelpText(m_mode);
}

void CdnMort::toPrinter()
{
    PrintCalculatorReport(this, [this] { PrintMortgageReport(this, m_shownLoan); });
}

bool CdnMort::eventFilter(QObject* obj, QEvent* ev)
{
    if (obj != m_comperiod || ev->type() != QEvent::KeyPress)
        return Screen::eventFilter(obj, ev);
    // The compounding choice is only picked from its list: Enter moves on
    // to Calculate, a typed character is refused and discards the results.
    auto* e = static_cast<QKeyEvent*>(ev);
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        // The key is swallowed after the focus has moved, so the combo box does not act on Enter
        // as well.
        button(Calc)->setFocus(Qt::TabFocusReason);
        return true;
    }
    // Has to come before the test for typed characters: Alt with a letter can carry printable
    // text, and it must get through for the buttons' shortcuts to work.
    if (e->modifiers() & (Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier))
        return false;
    // Backspace is named separately because its text is a control character and not printable. The
    // empty check guards at(0), since arrows and function keys have no text. A space counts as
    // printable and is refused too, while Tab is not and still moves the focus.
    if (e->key() == Qt::Key_Backspace || (!e->text().isEmpty() && e->text().at(0).isPrint())) {
        Beep();
        clearResults();
        return true;
    }
    return false; // arrows and F4 move through or open the list
}
