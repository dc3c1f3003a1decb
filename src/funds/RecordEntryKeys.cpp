// The record entry screen's keys: what each box takes, where Enter moves
// to, and reading an amount again when its box is left.
#include "funds/RecordEntry.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include "common/Dates.h"
#include "common/Messages.h"
#include "common/NumberFormat.h"
#include "common/SharedState.h"
#include "funds/RecordEntryText.h"
#include "funds/TransactionCodes.h"

using namespace EntryText;

bool RecordEntry::codeKey(QKeyEvent* e)
{
    SharedState& s = State();
    const int key = e->key();
    QString ch = e->text();
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    const bool backspace = key == Qt::Key_Backspace;
    if (key == Qt::Key_Delete) {
        resetTypeCode();
        return true;
    }
    if (!enter && !backspace && (ch.isEmpty() || !ch.at(0).isPrint()))
        return false; // moving keys and Tab
    if (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return !(e->modifiers() & Qt::AltModifier); // no pasting; access keys go to the buttons
    // Every key of the code box starts the amounts again; the boxes are
    // emptied with them so that they never show amounts the entry does not hold.
    for (int i = 0; i <= 5; ++i)
        s.InVals(i) = Currency();
    for (QLineEdit* box : {m_price, m_number, m_comm, m_cashDiv})
        box->clear();
    s.EditPending = false;
    if (backspace)
        return false;
    if (enter && !m_trans->text().isEmpty()) {
        m_date->setFocus(Qt::TabFocusReason);
        return true;
    }
    const Trans::Code* typed = enter ? nullptr : Trans::Find(ch.at(0).toUpper());
    if (!typed) {
        m_trans->setText(enter ? QString() : ch);
        ShowMessage(this,
                    tr("Transaction Code, one letter, must be:\nB=Bought, S=Sold, C=Cash Div, D=Div. "
                       "Shares, \nF=Fee Cash or U=Unit Fee"),
                    tr("Help"));
        resetTypeCode();
        return true;
    }
    resetTypeCode();
    for (QLineEdit* box : amountBoxes())
        if (typed->use[amountIndex(box) - 1] == Trans::Use::Unused)
            box->hide();
    return false; // the letter is typed into the emptied box
}

bool RecordEntry::dateKey(QKeyEvent* e)
{
    const int key = e->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        // On to the code's first amount (the price while there is no code).
        const QString c = code();
        QWidget* next = c.isEmpty() ? m_price : nullptr;
        for (QLineEdit* box : amountBoxes()) {
            if (!next && Trans::Uses(c, Trans::Amount(amountIndex(box) - 1)))
                next = box;
        }
        if (next)
            next->setFocus(Qt::TabFocusReason);
        return true;
    }
    if (key == Qt::Key_Backspace)
        return false;
    const QString ch = e->text();
    if (ch.isEmpty() || !ch.at(0).isPrint())
        return false; // moving keys, Delete and Tab edit or move as usual
    if (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return !(e->modifiers() & Qt::AltModifier);
    const QChar c = ch.at(0);
    if ((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('/') || c == QLatin1Char('.')
        || c == QLatin1Char('-') || c == QLatin1Char(' '))
        return false;
    Beep();
    return true;
}

void RecordEntry::dateLeft()
{
    if (m_trans->text().isEmpty() || ReadShortDate(m_date->text()).isValid())
        return;
    ShowMessage(this, tr("Correct date format is ") + Today(), tr("Invalid Date"));
    QTimer::singleShot(0, m_date, [d = m_date] {
        if (d->isEnabled() && d->isVisible())
            d->setFocus(Qt::OtherFocusReason);
    });
}

int RecordEntry::amountIndex(QLineEdit* box) const
{
    if (box == m_price)
        return 1;
    if (box == m_number)
        return 2;
    if (box == m_comm)
        return 3;
    return 4;
}

QWidget* RecordEntry::amountNext(QLineEdit* box) const
{
    // The next box the code uses, or every next box while there is no code;
    // after the last one, the button that saves the record.
    const QString c = code();
    const bool known = Trans::Find(c) != nullptr;
    const QList<QLineEdit*> boxes = amountBoxes();
    for (qsizetype i = boxes.indexOf(box) + 1; i > 0 && i < boxes.size(); ++i)
        if (!known || Trans::Uses(c, Trans::Amount(i)))
            return boxes.at(i);
    return m_add;
}

QList<QLineEdit*> RecordEntry::amountBoxes() const
{
    return {m_price, m_number, m_comm, m_cashDiv};
}

bool RecordEntry::amountKey(QLineEdit* box, QKeyEvent* e)
{
    SharedState& s = State();
    const int key = e->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        if (QWidget* next = amountNext(box))
            next->setFocus(Qt::TabFocusReason);
        return true;
    }
    if (key == Qt::Key_Delete) {
        // The Delete key edits the shown amount in place; the edited text is
        // read again when the box is left, as any typed text is.
        s.EditPending = true;
        return false;
    }
    int code = 0;
    if (key == Qt::Key_Backspace)
        code = 8;
    else if (!e->text().isEmpty() && e->text().at(0).isPrint())
        code = e->text().at(0).unicode();
    else
        return false; // moving keys and Tab
    if (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
        if (e->modifiers() & Qt::AltModifier)
            return false;
        if (key == Qt::Key_C || key == Qt::Key_A)
            return false;
        Beep();
        return true;
    }
    code = FilterDecimalKey(code);
    if (!s.EditPending) {
        box->clear();
        s.EditPending = true;
    }
    if (code == 0)
        return true;
    if (code != 8 && box->text().size() - box->selectedText().size() >= AmountMaxLength) {
        Beep();
        return true;
    }
    return false;
}

void RecordEntry::amountReread(QLineEdit* box)
{
    SharedState& s = State();
    if (!s.EditPending || !s.InVals.inBounds(4))
        return;
    const bool withSymbol = box != m_number;
    const QString prefix = withSymbol ? s.CurrSym : QString();
    const double d = ReadFieldNumber(box->text(), prefix);
    QString& tooLarge = m_tooLargeText[size_t(amountIndex(box))];
    if (const std::optional<Currency> v = Currency::tryFromDouble(d)) {
        tooLarge.clear();
        s.InVals(amountIndex(box)) = *v;
        box->setText(prefix + Format(*v, AmountPattern));
    } else {
        // Not an amount: shown as it was read, and refused when the record
        // is saved. InVals keeps the largest amount of its sign.
        s.InVals(amountIndex(box)) = TooLargeEntry(d < 0);
        tooLarge = prefix + Format(d, AmountPattern);
        box->setText(tooLarge);
    }
    s.EditPending = false;
}

bool RecordEntry::holdsTooLargeAmount() const
{
    // A box still showing the text of a too-large re-reading; any other text
    // (a record shown, the box emptied by a new code) replaced it.
    for (QLineEdit* box : amountBoxes()) {
        const QString& t = m_tooLargeText[size_t(amountIndex(box))];
        if (!t.isEmpty() && box->text() == t)
            return true;
    }
    return false;
}

bool RecordEntry::eventFilter(QObject* obj, QEvent* ev)
{
    const QEvent::Type t = ev->type();
    if (t == QEvent::KeyPress) {
        auto* e = static_cast<QKeyEvent*>(ev);
        if (obj == m_funds || obj == m_funds->lineEdit()) {
            const int key = e->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                if (m_next->isVisible() && m_next->isEnabled())
                    m_next->setFocus(Qt::TabFocusReason);
                return true;
            }
            if (key == Qt::Key_Tab || key == Qt::Key_Backtab || key == Qt::Key_F4
                || ((key == Qt::Key_Down || key == Qt::Key_Up) && (e->modifiers() & Qt::AltModifier)))
                return false; // moving on, or opening the list
            if (key == Qt::Key_Down && !(e->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier))) {
                // The Down arrow opens the list, as the prompt in the box says.
                if (m_funds->count() > 0)
                    m_funds->showPopup();
                return true;
            }
            if (e->modifiers() & Qt::AltModifier)
                return false; // access keys
            // The fund is only picked from the list.
            if (!e->text().isEmpty() && key != Qt::Key_Delete)
                Beep();
            return true;
        }
        if (obj == m_trans)
            return codeKey(e);
        if (obj == m_date)
            return dateKey(e);
        if (obj == m_price || obj == m_number || obj == m_comm || obj == m_cashDiv)
            return amountKey(static_cast<QLineEdit*>(obj), e);
        if (obj == m_txt) {
            const int key = e->key();
            if (e->text().isEmpty() || key == Qt::Key_Tab || key == Qt::Key_Backtab
                || (e->modifiers() & Qt::AltModifier))
                return false; // scrolling keys scroll
            if (e->matches(QKeySequence::Copy))
                return false;
            Beep();
            return true;
        }
    } else if (t == QEvent::FocusIn && obj == m_trans) {
        m_legend->show();
        m_codeLabel->setText(tr(" Transaction Type Code."));
    } else if (t == QEvent::FocusOut) {
        const auto reason = static_cast<QFocusEvent*>(ev)->reason();
        // Only a move inside the screen counts as leaving a box: a message
        // box or another window taking the focus is not.
        const bool leaving = reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason;
        if (obj == m_trans) {
            m_trans->setText(m_trans->text().trimmed().left(1).toUpper());
            m_legend->hide();
            m_codeLabel->setText(tr(" Transaction Type."));
        } else if (obj == m_date && leaving) {
            dateLeft();
        } else if ((obj == m_price || obj == m_number || obj == m_comm || obj == m_cashDiv) && leaving) {
            amountReread(static_cast<QLineEdit*>(obj));
        }
    }
    return QWidget::eventFilter(obj, ev);
}
