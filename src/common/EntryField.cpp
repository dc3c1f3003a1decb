#include "common/EntryField.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <limits>
#include "common/NumberFormat.h"
#include "common/SharedState.h"

EntryField::EntryField(QWidget* box, FieldParams params, std::function<void()> change)
    : QObject(box), m_box(box), m_params(std::move(params)), m_change(std::move(change))
{
    m_combo = qobject_cast<QComboBox*>(box);
    m_edit = m_combo ? m_combo->lineEdit() : qobject_cast<QLineEdit*>(box);
    if (m_params.patternRead.isEmpty())
        m_params.patternRead = m_params.patternLoad;
    if (m_params.widthRead == 0)
        m_params.widthRead = m_params.widthLoad;
    // The shown text is padded for a fixed-width font; in the screens' font
    // the value only lines up with the box's right edge when drawn there.
    if (m_edit)
        m_edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    box->installEventFilter(this);
    if (m_combo) {
        m_combo->lineEdit()->installEventFilter(this);
        connect(m_combo, qOverload<int>(&QComboBox::activated), this, [this](int i) {
            const QString item = m_combo->itemText(i);
            if (m_params.listClickRunsChange && m_change)
                m_change();
            setText(item);
        });
    }
}

QString EntryField::prefix() const
{
    return m_params.currencyPrefix ? State().CurrSym : QString();
}

QString EntryField::text() const
{
    return m_edit ? m_edit->text() : QString();
}

void EntryField::setText(const QString& t)
{
    if (m_combo)
        m_combo->setEditText(t);
    else if (m_edit)
        m_edit->setText(t);
}

QString EntryField::shownText(Currency v, bool atLoad) const
{
    const QString& pattern = atLoad ? m_params.patternLoad : m_params.patternRead;
    const int width = atLoad ? m_params.widthLoad : m_params.widthRead;
    return RightJustify(prefix() + Format(v, pattern), width) + m_params.suffix;
}

void EntryField::load()
{
    m_tooLargeText.clear();
    const Currency v = Currency::fromDouble(m_params.defaultValue);
    State().InVals(m_params.index) = v;
    if (m_combo) {
        // The items are written with the period; offered (and read back
        // when chosen) in the style in use, so "12.5" is "12,5" there.
        QStringList items = m_params.list;
        for (QString& item : items)
            item.replace(QLatin1Char('.'), DecimalMark(CurrentNumberStyle()));
        m_combo->clear();
        m_combo->addItems(items);
    }
    setText(shownText(v, true));
}

void EntryField::show(Currency v)
{
    setText(shownText(v, false));
}

Currency EntryField::value() const
{
    return State().InVals(m_params.index);
}

void EntryField::setValue(Currency v)
{
    m_tooLargeText.clear();
    State().InVals(m_params.index) = v;
    show(v);
}

void EntryField::reread()
{
    const double d = ReadFieldNumber(text(), prefix());
    if (const std::optional<Currency> v = Currency::tryFromDouble(d)) {
        m_tooLargeText.clear();
        State().InVals(m_params.index) = *v;
        show(*v);
    } else {
        // Not an amount: the field shows the number as it was typed, not the
        // largest amount, and the calculation refuses it. InVals keeps the
        // largest amount of its sign, which no arithmetic takes as a figure.
        State().InVals(m_params.index) = TooLargeEntry(d < 0);
        m_tooLargeText = RightJustify(prefix() + Format(d, m_params.patternRead), m_params.widthRead) + m_params.suffix;
        setText(m_tooLargeText);
    }
    State().EditPending = false;
}

bool EntryField::holdsTooLarge() const
{
    // Any new text (typed, loaded or put there by another screen) replaces
    // the entry that was too large.
    return !m_tooLargeText.isEmpty() && text() == m_tooLargeText;
}

bool HoldsTooLargeEntry(const QWidget* window)
{
    if (!window)
        return false;
    for (const EntryField* f : window->findChildren<EntryField*>())
        if (f->box() && f->box()->window() == window && f->holdsTooLarge())
            return true;
    return false;
}

void EntryField::focusNext()
{
    if (m_params.next.isEmpty() || !m_box)
        return;
    if (QWidget* w = m_box->window()->findChild<QWidget*>(m_params.next))
        w->setFocus(Qt::TabFocusReason);
}

bool EntryField::keyPress(QKeyEvent* e)
{
    const int key = e->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        focusNext();
        return true;
    }
    if (key == Qt::Key_Delete) {
        if (m_params.deleteKey == FieldParams::DeleteEmpties) {
            setText(QString());
            if (m_change)
                m_change();
            return true;
        }
        if (m_params.deleteKey == FieldParams::DeleteRunsChange && m_change)
            m_change();
        return false;
    }
    if (e->key() == Qt::Key_Tab || e->key() == Qt::Key_Backtab || e->key() == Qt::Key_Escape)
        return false; // focus moves and cancels are not typed
    if (e->modifiers() & (Qt::AltModifier | Qt::MetaModifier))
        return false;
    int code = 0;
    if (key == Qt::Key_Backspace)
        code = 8;
    else if (!e->text().isEmpty())
        code = e->text().at(0).unicode();
    else
        return false; // a moving key (arrows, Home, End): no character typed
    if (e->modifiers() & Qt::ControlModifier) {
        // Copying and selecting are harmless; pasting or cutting would bypass the filter.
        if (key == Qt::Key_C || key == Qt::Key_A || key == Qt::Key_Insert)
            return false;
        Beep();
        return true;
    }
    if (code == '-' && m_params.sign) {
        setText(QString());
        if (m_change)
            m_change();
        return false;
    }
    code = m_params.filter == FieldParams::Digits ? FilterDigitKey(code) : FilterDecimalKey(code);
    if (!State().EditPending) {
        setText(QString());
        if (m_change)
            m_change();
    }
    return code == 0;
}

bool EntryField::eventFilter(QObject* obj, QEvent* ev)
{
    if (ev->type() == QEvent::KeyPress)
        return keyPress(static_cast<QKeyEvent*>(ev));
    if (ev->type() == QEvent::FocusOut && obj == m_box) {
        const auto* fe = static_cast<QFocusEvent*>(ev);
        // A screen that has already released its inputs (its exit ran while
        // the field was being edited) has nothing left to re-read into.
        if (fe->reason() != Qt::PopupFocusReason && State().EditPending && State().InVals.inBounds(m_params.index))
            reread();
    }
    return false;
}
