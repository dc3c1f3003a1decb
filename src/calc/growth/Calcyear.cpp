/*
 * Turns a deposit made several times a year into the amount reached at the year's end and hands it
 * to the calculator's field. The constructor builds the form and calculates once; after that a
 * click on an option or on Calculate runs AnnualiseDeposits(), which leaves its outcome in
 * m_yearAmount. Insert writes that amount into the calculator without closing the dialog. Leaving
 * goes through reject(), which clears both entries first and then lets the dialog finish.
 */
#include "calc/growth/Calcyear.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include "calc/growth/Annualiser.h"
#include "common/AccessibleNames.h"
#include "common/EntryField.h"
#include "common/Messages.h"
#include "common/SharedState.h"
#include "common/Ui.h"

namespace {
constexpr int DialogWidth = 5520;
constexpr int DialogHeight = 3420;
constexpr int LabelLeft = 120;
constexpr int LabelWidth = 2880;
// Labels end at 120 + 2880 = 3000, and the boxes run from 3120 to 5400, so the gap and both side
// margins are 120.
constexpr int BoxLeft = 3120;
constexpr int BoxWidth = 2280;
constexpr int RowHeight = 360;
} // namespace

Calcyear::Calcyear(QWidget* calculator, EntryField* annualAmount)
    : QDialog(calculator, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), m_annualAmount(annualAmount)
{
    setObjectName(QStringLiteral("Calcyear"));
    setWindowTitle(tr("Investments made during each Year"));
    // The dialog is destroyed once closed, so its opener must create a new one for each use.
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(Ui::Tw(DialogWidth), Ui::Tw(DialogHeight));
    setFont(Ui::Font(9.75));
    Ui::SetBackground(this, Ui::Blue());

    QLabel* l2 = Ui::MakeLabel(this, QStringLiteral("Label2"), tr(" Amount of each Investment"),
                               QRect(LabelLeft, 150, LabelWidth, RowHeight), Ui::Cyan());
    QLineEdit* deposit = Ui::MakeTextBox(this, QStringLiteral("inDeposit"), QRect(BoxLeft, 150, BoxWidth, RowHeight));
    QLabel* l3 = Ui::MakeLabel(this, QStringLiteral("Label3"), tr(" Annual Interest/Growth (%)"),
                               QRect(LabelLeft, 630, LabelWidth, RowHeight), Ui::Cyan());
    QLineEdit* rate = Ui::MakeTextBox(this, QStringLiteral("inRate"), QRect(BoxLeft, 630, BoxWidth, RowHeight));
    QLabel* l4 = Ui::MakeLabel(this, QStringLiteral("Label4"), tr(" Amount at end of Year"),
                               QRect(LabelLeft, 1110, LabelWidth, RowHeight), Ui::Cyan());
    m_result = Ui::MakeLabel(this, QStringLiteral("ResultAnt"), QString(), QRect(BoxLeft, 1110, BoxWidth, RowHeight),
                             Ui::Green());
    for (QLabel* l : {l2, l3, l4})
        l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_result->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // An amount must stay on one line, as the label is only one row high.
    m_result->setWordWrap(false);

    QLabel* frame = Ui::MakeLabel(this, QStringLiteral("Label1"), tr("       Invested"),
                                  QRect(LabelLeft, 1620, BoxLeft + BoxWidth - LabelLeft, 840), Ui::Cyan());
    // The order is fixed: index 0, 1 and 2 become m_options[0] to [2], which periods() reads as
    // monthly, quarterly and half-yearly.
    const char* captions[3] = {QT_TR_NOOP("Monthly"), QT_TR_NOOP("Quarterly"), QT_TR_NOOP("Semiannually")};
    // (3120 + 2280 - 120 - 240) / 3 = 1680 for each option. Placed from 120 within the frame, the
    // third ends at 5160 of 5280, so 120 is free on either side.
    const int optionWidth = (BoxLeft + BoxWidth - LabelLeft - 240) / 3;
    for (int i = 0; i < 3; ++i) {
        // The frame is the parent, so positions count from its corner, and Qt lets only one of
        // these sibling buttons be checked at a time.
        auto* o = new QRadioButton(tr(captions[i]), frame);
        o->setObjectName(QStringLiteral("Option%1").arg(i + 1));
        o->setFont(Ui::Font(8.25));
        o->setGeometry(Ui::TwRect(120 + i * optionWidth, 390, optionWidth, 330));
        connect(o, &QRadioButton::clicked, this, &Calcyear::AnnualiseDeposits);
        m_options[i] = o;
    }

    // The gap is (5520 - 240 - 4680) / 2 = 300, so the buttons start at 120, 1980 and 3840.
    const int bw = 1560, top = 2700, gap = (DialogWidth - 2 * LabelLeft - 3 * bw) / 2;
    auto button = [&](const char* name, const char* caption, int i) {
        QPushButton* b = Ui::MakeButton(this, QString::fromLatin1(name), tr(caption),
                                        QRect(LabelLeft + i * (bw + gap), top, bw, 450));
        b->setAutoDefault(true); // Enter on a focused button presses it
        return b;
    };
    QPushButton* exitBut = button("ExitBut", QT_TR_NOOP("E&xit"), 0);
    QPushButton* insertBut = button("Insert", QT_TR_NOOP("&Insert"), 1);
    QPushButton* calc = button("Calc", QT_TR_NOOP("&Calculate"), 2);
    connect(exitBut, &QPushButton::clicked, this, &Calcyear::reject);
    connect(insertBut, &QPushButton::clicked, this, &Calcyear::insert);
    connect(calc, &QPushButton::clicked, this, &Calcyear::AnnualiseDeposits);

    // Both boxes start empty. Starting a new entry empties the box and the
    // result; the Delete key and clicks need nothing of their own.
    FieldParams ds;
    ds.index = 8;
    ds.filter = FieldParams::Decimals;
    ds.patternLoad = QStringLiteral("####,,###.00");
    ds.currencyPrefix = true;
    ds.widthLoad = 13;
    ds.next = QStringLiteral("inRate");
    ds.deleteKey = FieldParams::DeleteNothing;
    FieldParams rs;
    rs.index = 7;
    rs.filter = FieldParams::Decimals;
    rs.patternLoad = QStringLiteral("###.00");
    rs.widthLoad = 15;
    rs.suffix = QStringLiteral("%");
    rs.next = QStringLiteral("Calc");
    rs.deleteKey = FieldParams::DeleteNothing;
    // Makes a handler for one box, which it holds by value because the handler outlives this call.
    // The pending-edit flag raised here is lowered by the calculator when the dialog finishes.
    auto change = [this](QLineEdit* box) {
        return [this, box] {
            box->clear();
            SetResultText(m_result, QString());
            State().EditPending = true;
        };
    };
    m_deposit = new EntryField(deposit, ds, change(deposit));
    m_rate = new EntryField(rate, rs, change(rate));

    setTabOrder(deposit, rate);
    setTabOrder(rate, m_options[0]);
    setTabOrder(m_options[0], exitBut);
    setTabOrder(exitBut, insertBut);
    setTabOrder(insertBut, calc);

    m_options[0]->setChecked(true);
    // Called directly because setChecked() does not emit clicked, the signal the options are
    // connected to.
    AnnualiseDeposits();
    deposit->setFocus(Qt::OtherFocusReason);
}

// Monthly is the fallback, so an answer comes back even if no option is checked.
int Calcyear::periods() const
{
    if (m_options[1]->isChecked())
        return Annualiser::Quarterly;
    if (m_options[2]->isChecked())
        return Annualiser::Semiannually;
    return Annualiser::Monthly;
}

void Calcyear::AnnualiseDeposits()
{
    SharedState& s = State();
    // Reset before anything can fail, so that a refused or uncomputed entry leaves no earlier
    // amount for Insert to write.
    m_yearAmount = Currency();
    if (m_deposit->holdsTooLarge() || m_rate->holdsTooLarge()) {
        ShowMessage(this, tr("Wrong entry, try again"), tr("Help"));
        return;
    }
    try {
        const Annualiser::Result r = Annualiser::AnnualiseDeposits(m_deposit->value(), m_rate->value(), periods());
        // Not treated as an error: no message appears, and the amount stays reset.
        if (!r.computed)
            return;
        // The amount itself is kept for Insert; the label gets only its text with the currency
        // symbol.
        m_yearAmount = r.yearAmount;
        SetResultText(m_result, Annualiser::ResultText(m_yearAmount, s.CurrSym));
    } catch (const CalcError&) {
        // Needed a second time, since the amount is already set if composing its text throws.
        m_yearAmount = Currency();
        ShowMessage(this, tr("Wrong entry, try again"), tr("Help"));
    }
}

// The field belongs to the calculator, and m_annualAmount is a QPointer, which turns null when the
// field is destroyed; hence the test before use.
void Calcyear::insert()
{
    // The amount goes into the calculator's field, shown as a typed amount is.
    if (!m_annualAmount)
        return;
    try {
        m_annualAmount->setValue(m_yearAmount);
    } catch (const CalcError&) {
        // The calculator's inputs are gone: nothing to insert into.
    }
}

void Calcyear::reject()
{
    // The entries are not kept for the next opening.
    try {
        m_deposit->setValue(Currency());
        m_rate->setValue(Currency());
    } catch (const CalcError&) {
        // The calculator's inputs are gone already.
    }
    // Stands outside the try so that the dialog closes even when clearing the entries fails. This
    // call emits finished, on which the calculator clears its results.
    QDialog::reject();
}
