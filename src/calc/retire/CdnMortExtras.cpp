/*
 * Builds the dialog's boxes from the choices in force, filters what is typed into them, and turns
 * them back into a LoanOptions on OK. ShowCdnMortExtras runs it: the constructor fills the boxes,
 * accept() calls read(), and read() goes through them in tab order by way of amountIn() and
 * monthIn(). Those two tell an empty box (zero) from an unusable entry (no value, after refuse()
 * has shown a message), and one unusable entry keeps the dialog open. The answer waits in m_answer
 * until exec() has returned.
 */
#include "calc/retire/CdnMortExtras.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include "common/Messages.h"
#include "common/NumberFormat.h"
#include "common/SharedState.h"
#include "common/Ui.h"

using namespace Mortgage;

namespace {

// Twips, converted by the Ui helpers. The two columns fill the width exactly: the left runs from
// 120 to 3480, a gap of 240 follows, and the right runs from 3720 to 7080, which leaves the same
// margin of 120 before 7200. A change to one of these needs the others to follow.
constexpr int DialogWidth = 7200;
constexpr int DialogHeight = 5400;
constexpr int Left = 120;
constexpr int ColumnWidth = 3360;
constexpr int RightLeft = 3720;
constexpr int RowHeight = 360;

const QString kAmountPattern = QStringLiteral("###,,###.00");

// What a box takes: whole months, or amounts with decimals.
const char* const kMonthsBox = "months";

// Zero becomes an empty box, and amountIn() reads an empty box back as zero, so an unset amount
// stays unset when the dialog is opened and accepted.
QString Shown(Currency v)
{
    return v > Currency() ? Format(v, kAmountPattern) : QString();
}

// Month 0 stands for no month, as it does in monthIn().
QString ShownMonth(int m)
{
    return m > 0 ? QString::number(m) : QString();
}

// The letter after each ampersand is the Alt key of the option. The captions, labels and buttons
// of the dialog use different letters, so a reworded caption needs one that is still free.
QString SolveCaption(Solve s, Mode mode)
{
    switch (s) {
    case Solve::Payment:
        return CdnMortExtras::tr("Monthly &Payment");
    case Solve::Amount:
        return mode == Loan ? CdnMortExtras::tr("&Amount of Loan") : CdnMortExtras::tr("&Amount of Mortgage");
    case Solve::Term:
        return mode == Loan ? CdnMortExtras::tr("&Term in Months") : CdnMortExtras::tr("&Term in Years");
    case Solve::Rate:
        return CdnMortExtras::tr("Annual Interest &Rate");
    }
    return QString();
}

// Indexed by the number of the Solve value: the constructor makes option k from Solve(k), and
// solveChanged() takes index 0 to be the payment. The order here has to stay that of the enum.
const char* const kSolveNames[] = {"SolvePayment", "SolveAmount", "SolveTerm", "SolveRate"};

} // namespace

QString CdnMortExtras::HelpText(Mode mode)
{
    // The limit comes from the same function monthIn() checks against, so text and check agree.
    // The 12 in the text is typed out and has to be changed by hand along with MaxOneOffs.
    const QString months = QString::number(TermLimitMonths(mode));
    return tr("Solve for: what Calculate works out. The monthly payment is worked out from the amount, the rate "
              "and the term, as always; any of the other three is worked out from the monthly payment you give, "
              "and shown in its box on the screen (a box worked out is green and takes no typing).\r\n\r\n"
              "Extra payments go with the monthly payment: an amount each month from the month you give, and up "
              "to 12 single amounts, each in its month (1 to %1, counted from the first payment). The monthly "
              "payment stays; the table ends in the month the balance reaches zero, the last payment only what "
              "is left, and shows below its total the months, the interest and the total paid against the same "
              "loan without the extras.\r\n\r\n"
              "Clear Extras empties every extra payment.")
        .arg(months);
}

CdnMortExtras::CdnMortExtras(QWidget* parent, Mode mode, const LoanOptions& current)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), m_mode(mode)
{
    setObjectName(QStringLiteral("CdnMortExtras"));
    setWindowTitle(tr("Extras and Solving"));
    setFixedSize(Ui::Tw(DialogWidth), Ui::Tw(DialogHeight));
    setFont(Ui::Font(9.75));
    Ui::SetBackground(this, Ui::Blue());
    move(Ui::StagePos(1200, 800));

    // What is solved for: four options in a frame.
    QLabel* frame = Ui::MakeLabel(this, QStringLiteral("SolveFrame"), tr(" Solve for"),
                                  QRect(Left, 120, ColumnWidth, 1800), Ui::Cyan());
    for (int k = 0; k < 4; ++k) {
        const Solve s = Solve(k);
        // The frame is the common parent of the four options: that makes them exclude one another,
        // and their positions count from the frame's corner.
        auto* o = new QRadioButton(SolveCaption(s, mode), frame);
        o->setObjectName(QString::fromLatin1(kSolveNames[k]));
        o->setFont(Ui::Font(8.25));
        o->setGeometry(Ui::TwRect(240, 420 + k * 330, ColumnWidth - 360, 330));
        // Set before toggled is connected, because solveChanged() uses m_payment, which has not
        // been created yet. The constructor calls it once at the end instead.
        o->setChecked(s == current.solve);
        connect(o, &QRadioButton::toggled, this, [this] { solveChanged(); });
        m_solve[size_t(k)] = o;
    }
    m_solve[0]->setToolTip(tr("Work out the monthly payment from the amount, the rate and the term."));
    m_solve[1]->setToolTip(tr("Work out the amount the monthly payment repays at the rate over the term."));
    m_solve[2]->setToolTip(tr("Work out the months the monthly payment takes to repay the amount."));
    m_solve[3]->setToolTip(tr("Work out the rate at which the monthly payment repays the amount over the term."));

    // Makes a label and its box as a pair. The months flag is kept as a property on the box, where
    // eventFilter() looks it up to choose between whole numbers and decimals; a box without the
    // property counts as an amount.
    auto labelled = [this](const QString& name, const QString& caption, QRect labelTwips, const QString& boxName,
                           QRect boxTwips, const QString& accessible, const QString& tip, bool months) {
        QLabel* l = Ui::MakeLabel(this, name, caption, labelTwips, Ui::Cyan());
        l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        QLineEdit* box = Ui::MakeTextBox(this, boxName, boxTwips);
        box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        box->setAccessibleName(accessible);
        box->setToolTip(tip);
        box->setMaxLength(22);
        if (months)
            box->setProperty(kMonthsBox, true);
        box->installEventFilter(this);
        // The buddy is what makes the label's Alt letter move the focus into the box.
        l->setBuddy(box);
        return box;
    };
    m_payment = labelled(QStringLiteral("LabelPayment"), tr(" &Monthly Payment given"),
                         QRect(Left, 2040, 2040, RowHeight), QStringLiteral("InPayment"),
                         QRect(Left + 2160, 2040, ColumnWidth - 2160, RowHeight), tr("Monthly payment given"),
                         tr("The monthly payment the amount, the term or the rate is worked out from."), false);

    m_extra = labelled(QStringLiteral("LabelExtra"), tr(" Extra each Mont&h"), QRect(RightLeft, 120, 2040, RowHeight),
                       QStringLiteral("InExtra"), QRect(RightLeft + 2160, 120, ColumnWidth - 2160, RowHeight),
                       tr("Extra payment each month"), tr("An amount paid on top of every monthly payment."), false);
    m_from = labelled(QStringLiteral("LabelFrom"), tr(" &From Month"), QRect(RightLeft, 600, 2040, RowHeight),
                      QStringLiteral("InExtraFrom"), QRect(RightLeft + 2160, 600, ColumnWidth - 2160, RowHeight),
                      tr("Extra payments from month"),
                      tr("The first month the extra amount is paid (1 for the first)."), true);

    QLabel* once = Ui::MakeLabel(this, QStringLiteral("LabelOnce"), tr(" O&ne-off Payments: Month and Amount"),
                                 QRect(RightLeft, 1080, ColumnWidth, RowHeight), Ui::Cyan());
    once->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Two columns of six: a month and its amount side by side.
    const int monthWidth = 480, amountWidth = 1020, inPair = 60, pairGap = 240;
    for (int k = 0; k < MaxOneOffs; ++k) {
        // The boxes run down the first column, then the second. For k = 7 the column is 1 and the
        // row 1, so x = 3720 + 1800 = 5520 and y = 1560 + 390 = 1950; the amount box ends at 5520
        // + 480 + 60 + 1020 = 7080, level with the boxes above.
        const int col = k / 6, row = k % 6;
        const int x = RightLeft + col * (monthWidth + inPair + amountWidth + pairGap);
        const int y = 1560 + row * 390;
        const QString n = QString::number(k + 1);
        QLineEdit* m = Ui::MakeTextBox(this, QStringLiteral("InOnceMonth_") + n, QRect(x, y, monthWidth, RowHeight));
        QLineEdit* a = Ui::MakeTextBox(this, QStringLiteral("InOnceAmount_") + n,
                                       QRect(x + monthWidth + inPair, y, amountWidth, RowHeight));
        for (QLineEdit* box : {m, a}) {
            box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            box->setMaxLength(22);
            box->installEventFilter(this);
        }
        m->setProperty(kMonthsBox, true);
        m->setAccessibleName(tr("One-off payment %1, month").arg(n));
        a->setAccessibleName(tr("One-off payment %1, amount").arg(n));
        m->setToolTip(tr("The month of single payment %1.").arg(n));
        a->setToolTip(tr("The amount of single payment %1.").arg(n));
        m_onceMonth[size_t(k)] = m;
        m_onceAmount[size_t(k)] = a;
    }
    once->setBuddy(m_onceMonth[0]);

    QPlainTextEdit* help = Ui::MakeHelpBox(this, QStringLiteral("ExtrasHelp"), QRect(Left, 2520, ColumnWidth, 2160));
    help->setPlainText(HelpText(mode));
    help->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Keeps the help out of the Tab chain; the mouse can still scroll it.
    help->setFocusPolicy(Qt::NoFocus);
    help->setAccessibleName(tr("Help on extras and solving"));
    help->show();
    help->moveCursor(QTextCursor::Start);

    // The strip covers the foot from 4860 to 5400 and goes behind its siblings, so that it cannot
    // hide the buttons.
    Ui::MakeLabel(this, QStringLiteral("Label7"), QString(), QRect(0, 4860, DialogWidth, 540), Ui::Grey())->lower();
    const int bw = 1800, top = 4950;
    m_ok = Ui::MakeButton(this, QStringLiteral("Accept"), tr("&OK"), QRect(RightLeft + ColumnWidth - bw, top, bw, 360));
    QPushButton* cancel = Ui::MakeButton(this, QStringLiteral("NoAccept"), tr("&Cancel"),
                                         QRect(RightLeft + ColumnWidth - 2 * bw - 240, top, bw, 360));
    QPushButton* clear = Ui::MakeButton(this, QStringLiteral("ClearExtras"), tr("C&lear Extras"),
                                        QRect(Left, top, bw, 360));
    clear->setToolTip(tr("Empty every extra payment."));
    for (QPushButton* b : {m_ok, cancel, clear})
        b->setAutoDefault(true); // Enter on a focused button presses it
    connect(m_ok, &QPushButton::clicked, this, &CdnMortExtras::accept);
    connect(cancel, &QPushButton::clicked, this, &CdnMortExtras::reject);
    connect(clear, &QPushButton::clicked, this, &CdnMortExtras::clearExtras);

    // The boxes show the choices in force.
    m_payment->setText(Shown(current.payment));
    m_extra->setText(Shown(current.extras.monthly));
    // read() stores month 1 when there is no monthly extra, so the month is shown only beside an
    // amount; otherwise a lone 1 would appear in the box.
    m_from->setText(ShownMonth(current.extras.monthly > Currency() ? current.extras.from : 0));
    // The list has no gaps, since read() skips empty rows: entries made in rows 1 and 3 come back
    // in rows 1 and 2.
    for (int k = 0; k < MaxOneOffs && k < current.extras.oneOffs.size(); ++k) {
        m_onceMonth[size_t(k)]->setText(ShownMonth(current.extras.oneOffs[k].month));
        m_onceAmount[size_t(k)]->setText(Shown(current.extras.oneOffs[k].amount));
    }

    // Tab runs down the left column, then the right, then along the foot.
    QWidget* order[] = {m_solve[0], m_solve[1], m_solve[2], m_solve[3], m_payment, m_extra, m_from};
    for (size_t k = 1; k < std::size(order); ++k)
        setTabOrder(order[k - 1], order[k]);
    QWidget* prev = m_from;
    for (int k = 0; k < MaxOneOffs; ++k) {
        setTabOrder(prev, m_onceMonth[size_t(k)]);
        setTabOrder(m_onceMonth[size_t(k)], m_onceAmount[size_t(k)]);
        prev = m_onceAmount[size_t(k)];
    }
    setTabOrder(prev, clear);
    setTabOrder(clear, cancel);
    setTabOrder(cancel, m_ok);

    // Brings the payment box into line with the option checked above, before the signal was
    // connected.
    solveChanged();
    m_solve[size_t(current.solve)]->setFocus(Qt::OtherFocusReason);
}

// Runs twice when the choice moves, for the option going off and the one coming on, which does no
// harm as it just reads the state. A disabled box keeps its text, so a payment typed earlier is
// there again on switching back.
void CdnMortExtras::solveChanged()
{
    // The payment is given only when something else is solved for.
    m_payment->setEnabled(!m_solve[0]->isChecked());
}

// Empties the boxes but leaves the solve choice and the given payment alone. The extras in force
// change only if OK follows; Cancel keeps them.
void CdnMortExtras::clearExtras()
{
    m_extra->clear();
    m_from->clear();
    for (int k = 0; k < MaxOneOffs; ++k) {
        m_onceMonth[size_t(k)]->clear();
        m_onceAmount[size_t(k)]->clear();
    }
    m_extra->setFocus(Qt::OtherFocusReason);
}

// Returning true swallows the key and false hands it on to the box. Text that is pasted does not
// pass through the key filters, so the checks in amountIn() and monthIn() are still needed.
bool CdnMortExtras::eventFilter(QObject* obj, QEvent* e)
{
    auto* box = qobject_cast<QLineEdit*>(obj);
    if (!box || e->type() != QEvent::KeyPress)
        return QDialog::eventFilter(obj, e);
    auto* k = static_cast<QKeyEvent*>(e);
    // Enter moves on to the next box, as on the screens.
    if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
        // Follows the tab order, so Enter goes from a month to its amount. Swallowing the key also
        // keeps it from reaching the dialog, where Enter would press the default button and could
        // close it halfway through the entries.
        focusNextChild();
        return true;
    }
    // Lets editing and shortcuts such as Ctrl+C through before the character is judged.
    if (k->key() == Qt::Key_Backspace || k->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
        return false;
    const QString t = k->text();
    if (t.isEmpty() || !t.at(0).isPrint())
        return false; // moving keys and Delete edit as usual
    const int code = t.at(0).unicode();
    const bool months = box->property(kMonthsBox).toBool();
    // The filters beep for a refused key; a grouping comma is let through
    // in the amounts, which read past it.
    if (!months && code == ',')
        return false;
    // A filter answers 0 for a key it refuses, so the comparison turns a refusal into true and the
    // key is dropped.
    return (months ? FilterDigitKey(code) : FilterDecimalKey(code)) == 0;
}

// The focus is set after the message has been closed, and the whole entry is selected so that
// typing replaces it.
void CdnMortExtras::refuse(QLineEdit* box, const QString& message)
{
    ShowMessage(this, message, windowTitle(), MsgButtons::Ok, MsgIcon::Information);
    box->setFocus(Qt::OtherFocusReason);
    box->selectAll();
}

std::optional<Currency> CdnMortExtras::amountIn(QLineEdit* box)
{
    if (box->text().trimmed().isEmpty())
        return Currency();
    // Gives no value when the number read cannot be held as a Currency.
    const std::optional<Currency> v = Currency::tryFromDouble(ReadFieldNumber(box->text(), State().CurrSym));
    if (!v) {
        refuse(box, tr("Wrong entry, try again"));
        return std::nullopt;
    }
    return v;
}

std::optional<int> CdnMortExtras::monthIn(QLineEdit* box)
{
    if (box->text().trimmed().isEmpty())
        return 0;
    const double m = ReadFieldNumber(box->text(), QString());
    const int most = TermLimitMonths(m_mode);
    // Written as a negated range so that a value that is not a number, which fails both
    // comparisons, is refused too. A typed 0 is also refused, so a result of 0 can only mean an
    // empty box, and read() relies on that.
    if (!(m >= 1 && m <= most)) {
        refuse(box, tr("Extra payments are made in months 1 to %1.").arg(most));
        return std::nullopt;
    }
    // A fraction is cut off: 12.9 becomes month 12. The range check above keeps the conversion
    // within int.
    return int(m);
}

// Stops at the first entry that does not read, so the user gets one message at a time and the
// focus stays on the box it is about.
std::optional<LoanOptions> CdnMortExtras::read()
{
    LoanOptions o;
    for (int k = 0; k < 4; ++k)
        if (m_solve[size_t(k)]->isChecked())
            o.solve = Solve(k);
    // When the payment itself is solved for, whatever the disabled box still holds is left out and
    // the payment stays zero.
    if (o.solve != Solve::Payment) {
        const std::optional<Currency> pay = amountIn(m_payment);
        if (!pay)
            return std::nullopt;
        if (!(*pay > Currency())) {
            refuse(m_payment, tr("Give the monthly payment to work from."));
            return std::nullopt;
        }
        o.payment = *pay;
    }
    const std::optional<Currency> extra = amountIn(m_extra);
    // The month is not read once the amount has failed; otherwise a second message could follow at
    // once and move the focus away.
    const std::optional<int> from = extra ? monthIn(m_from) : std::nullopt;
    if (!extra || !from)
        return std::nullopt;
    o.extras.monthly = *extra;
    // An extra of 100 with no month starts at month 1. With no extra, a month of 24 left in its
    // box is dropped for 1 as well, so such a leftover does not make two sets of options compare
    // unequal.
    o.extras.from = *extra > Currency() && *from > 0 ? *from : 1;
    for (int k = 0; k < MaxOneOffs; ++k) {
        const std::optional<int> month = monthIn(m_onceMonth[size_t(k)]);
        if (!month)
            return std::nullopt;
        const std::optional<Currency> amount = amountIn(m_onceAmount[size_t(k)]);
        if (!amount)
            return std::nullopt;
        // An empty row is passed over wherever it stands, so the rows need not be filled from the
        // top.
        if (*month == 0 && *amount == Currency())
            continue;
        if (*month == 0) {
            refuse(m_onceMonth[size_t(k)], tr("Give each single payment its month."));
            return std::nullopt;
        }
        // A month without an amount is dropped without a message. The payments keep the order of
        // the rows, neither sorted nor merged, so two rows for the same month give two entries.
        if (*amount > Currency())
            o.extras.oneOffs.append({*month, *amount});
    }
    return o;
}

// Closes the dialog only with a complete answer. The answer is stored first, because exec()
// returns once QDialog::accept() has run and the caller then takes it.
void CdnMortExtras::accept()
{
    m_answer = read();
    if (m_answer)
        QDialog::accept();
}

std::optional<LoanOptions> ShowCdnMortExtras(QWidget* parent, Mode mode, const LoanOptions& current)
{
    // Declared before the dialog, so it is destroyed after it and covers the dialog's whole life.
    const Screen::DialogScope scope(parent);
    CdnMortExtras dlg(parent, mode, current);
    dlg.setWindowModality(Qt::ApplicationModal);
    if (dlg.exec() != QDialog::Accepted)
        return std::nullopt;
    // Copied out before the dialog is destroyed. It holds a value here, since accept() does not
    // close without one.
    return dlg.m_answer;
}
