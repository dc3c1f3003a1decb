/*
 * Swaps a calculator's grid for its help text and back. The first click opens the view here, while
 * a click on an open view only flips HelpShown and runs the screen's clearing callback, which has
 * to call close() to bring the grid back. Widgets are held through QPointer, which turns null when
 * one of them is deleted. An event filter on the text box decides key by key what still reaches
 * it.
 */
#include "common/HelpToggle.h"

#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocument>
#include "common/NumberFormat.h"
#include "common/SharedState.h"

HelpToggle::HelpToggle(QPushButton* helpButton, QPlainTextEdit* textBox, QWidget* grid,
                       QList<QWidget*> disabledWhileOpen, QWidget* firstField, std::function<void()> clearResults,
                       std::function<QString()> compose)
    : QObject(helpButton), m_button(helpButton), m_text(textBox), m_filtered(textBox), m_grid(grid),
      m_first(firstField), m_clear(std::move(clearResults)), m_compose(std::move(compose))
{
    for (QWidget* w : disabledWhileOpen)
        m_disabled.append(w);
    textBox->installEventFilter(this);
    connect(helpButton, &QPushButton::clicked, this, &HelpToggle::clicked);
}

QString HelpToggle::closeCaption()
{
    return tr("Close &Help");
}

QString HelpToggle::openCaption()
{
    return tr("&Help");
}

bool HelpToggle::isOpen() const
{
    return m_button && m_open;
}

void HelpToggle::clicked()
{
    SharedState& s = State();
    // Flipped before m_clear runs, because the screen's clearing code reads it to learn that the
    // view is closing.
    s.HelpShown = !s.HelpShown;
    if (isOpen()) {
        if (m_clear)
            m_clear();
        return;
    }
    m_open = true;
    m_button->setText(closeCaption());
    for (auto& w : m_disabled)
        if (w)
            w->setEnabled(false);
    if (m_grid)
        m_grid->hide();
    m_text->show();
    m_text->setFocus(Qt::OtherFocusReason);
    // Composed afresh at each opening, so the text follows the screen's present state; without a
    // callback the box is left empty.
    m_text->setPlainText(m_compose ? m_compose() : QString());
}

// Leaves HelpShown as it is: in this class only clicked() changes it.
void HelpToggle::close()
{
    m_open = false;
    if (m_button)
        m_button->setText(openCaption());
    for (auto& w : m_disabled)
        if (w)
            w->setEnabled(true);
    if (m_text)
        m_text->hide();
    if (m_grid)
        m_grid->show();
    State().EditPending = false;
}

void HelpToggle::clearText()
{
    // Emptying a box that holds nothing would still rebuild its document,
    // on every Calculate.
    if (m_text && !m_text->document()->isEmpty())
        m_text->clear();
}

bool HelpToggle::eventFilter(QObject* obj, QEvent* ev)
{
    if (ev->type() != QEvent::KeyPress || obj != m_filtered)
        return false;
    auto* e = static_cast<QKeyEvent*>(ev);
    // Enter is consumed even when no first field is set.
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        if (m_first)
            m_first->setFocus(Qt::TabFocusReason);
        return true;
    }
    if (e->key() == Qt::Key_Tab || e->key() == Qt::Key_Backtab || e->key() == Qt::Key_Escape)
        return false; // focus moves and cancels are not typed
    if (e->modifiers() & Qt::AltModifier)
        return false; // access keys of the screen's buttons
    if (e->modifiers() & Qt::ControlModifier && (e->key() == Qt::Key_C || e->key() == Qt::Key_A))
        return false; // copying the text is harmless
    // A key that carries text, such as a letter, is swallowed with a beep, while Page Down carries
    // none and falls through. Tab and Escape carry a control character, so they have to be let out
    // before this test.
    if (e->key() == Qt::Key_Backspace || !e->text().isEmpty()) {
        Beep();
        return true;
    }
    return false; // scrolling keys scroll
}
