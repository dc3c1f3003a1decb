#pragma once
// The help view of a calculator. Its button opens the help text box over the
// grid (caption "Close &Help", print and chart buttons disabled, HelpShown 1);
// pressed again it runs the screen's clearResults, which finds HelpShown back
// at 0 and closes the view through close(), discarding the results the help
// may have been read against.
#include <functional>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

class QPlainTextEdit;
class QPushButton;
class QWidget;

class HelpToggle : public QObject {
    Q_OBJECT
public:
    // `disabledWhileOpen`: the print and chart buttons. `firstField`: where
    // Enter in the text box moves the focus.
    HelpToggle(QPushButton* helpButton, QPlainTextEdit* textBox, QWidget* grid, QList<QWidget*> disabledWhileOpen,
               QWidget* firstField, std::function<void()> clearResults, std::function<QString()> compose);

    // The help button's click handler.
    void clicked();
    // The view is open from the click that opens it until close(); its
    // button reads "Close &Help" meanwhile.
    bool isOpen() const;
    // Closes the view: caption "&Help", buttons enabled, text hidden, grid
    // shown; no edit is pending any more (EditPending 0).
    void close();
    // Where Enter in the text box moves the focus.
    void setFirstField(QWidget* w) { m_first = w; }
    // Empties the help text box.
    void clearText();
    // The text the help box shows when opened (read out with the screen's
    // boxes, before the help is asked for).
    QString composedText() const { return m_compose ? m_compose() : QString(); }

    // The captions, in the program's language.
    static QString closeCaption();
    static QString openCaption();

protected:
    bool eventFilter(QObject* obj, QEvent* ev) override;

private:
    QPointer<QPushButton> m_button;
    QPointer<QPlainTextEdit> m_text;
    // The text box as the event filter sees it: events still arrive while the
    // box is being destroyed, when it can no longer be used as a text box.
    const QObject* m_filtered = nullptr;
    QPointer<QWidget> m_grid;
    QList<QPointer<QWidget>> m_disabled;
    QPointer<QWidget> m_first;
    // Kept apart from the caption: a screen may give its button a caption of
    // its own, or one in another language.
    bool m_open = false;
    std::function<void()> m_clear;
    std::function<QString()> m_compose;
};
