/*
 * Builds message boxes, runs them and reduces the outcome to a small answer. ShowMessage serves
 * the fixed button sets and AskChoice the buttons captioned by the caller; AskYesNo and
 * AskGoBackToSave only choose a set and read the answer. Both main functions fill the box first,
 * then give it to the hook if one is set, or else place it over its owner and call exec(). The
 * hook is shared by the whole program and stays until it is replaced.
 */
#include "common/Messages.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QWindow>
#include "common/Ui.h"

namespace {
// A static inside the function is built on first use, so setting a hook does not depend on the
// order in which files initialise their globals.
MessageHook& Hook()
{
    static MessageHook h;
    return h;
}
QMessageBox::Icon IconOf(MsgIcon icon)
{
    switch (icon) {
    case MsgIcon::None:
        break;
    case MsgIcon::Information:
        return QMessageBox::Information;
    case MsgIcon::Question:
        return QMessageBox::Question;
    case MsgIcon::Warning:
        return QMessageBox::Warning;
    case MsgIcon::Critical:
        return QMessageBox::Critical;
    }
    return QMessageBox::NoIcon;
}

// Every box: modal for the whole program, plain text, named for the tests.
void SetUpBox(QMessageBox& box, const QString& text, const QString& title, MsgIcon icon)
{
    box.setWindowModality(Qt::ApplicationModal);
    box.setObjectName(QStringLiteral("Message"));
    box.setWindowTitle(title);
    box.setText(text);
    // By default Qt guesses the format from the text, and a message that looks like HTML would be
    // shown as markup.
    box.setTextFormat(Qt::PlainText);
    box.setIcon(IconOf(icon));
}

// The standard buttons' captions are Qt's own, looked up in its context
// "QPlatformTheme" when a box is made: the program's catalogue holds them.
[[maybe_unused]] const char* const StandardCaptions[] = {
    QT_TRANSLATE_NOOP("QPlatformTheme", "&Yes"),  QT_TRANSLATE_NOOP("QPlatformTheme", "&No"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "OK"),    QT_TRANSLATE_NOOP("QPlatformTheme", "Cancel"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "Open"),  QT_TRANSLATE_NOOP("QPlatformTheme", "Save"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "Close"),
};

// Over the window it belongs to, as a child box would be.
void PlaceOver(QMessageBox& box, const QPointer<QWidget>& owner)
{
    if (!owner || !owner->isVisible())
        return;
    // The size has to be settled before the centre is taken. A box of 300 by 120 has its centre at
    // (149, 59), so over an owner centred at (800, 500) it moves to (651, 441).
    box.adjustSize();
    box.move(owner->frameGeometry().center() - box.rect().center());
    // Asking for the id creates the native window; until then windowHandle() is null. The
    // transient parent then ties the box to the owner's window, which it lacks as a widget parent.
    box.winId();
    if (box.windowHandle() && owner->windowHandle())
        box.windowHandle()->setTransientParent(owner->windowHandle());
}
} // namespace

void SetMessageHook(MessageHook hook)
{
    Hook() = std::move(hook);
}

MsgAnswer ShowMessage(QWidget* parent, const QString& text, const QString& title, MsgButtons buttons, MsgIcon icon)
{
    // From here on CancelOk is treated as OkCancel, answers included. The flag remembers the
    // difference, so that the default can be moved to Cancel after the shared branch has set it to
    // Ok.
    const bool cancelDefault = buttons == MsgButtons::CancelOk;
    if (cancelDefault)
        buttons = MsgButtons::OkCancel;
    // The box belongs to no window: a screen deleted while it runs cannot
    // free it, and the screen itself waits for it (see Screen::DialogScope).
    const QPointer<QWidget> owner(parent ? parent->window() : nullptr);
    const Screen::DialogScope scope(parent);
    QMessageBox box;
    SetUpBox(box, text, title, icon);
    if (buttons == MsgButtons::YesNo) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
        box.setEscapeButton(QMessageBox::No);
    } else if (buttons == MsgButtons::YesNoKeep) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
        box.setEscapeButton(QMessageBox::Yes);
    } else if (buttons == MsgButtons::OkCancel) {
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        box.setDefaultButton(QMessageBox::Ok);
        box.setEscapeButton(QMessageBox::Cancel);
    } else {
        box.setStandardButtons(QMessageBox::Ok);
    }
    if (cancelDefault)
        box.setDefaultButton(QMessageBox::Cancel);
    if (Hook()) {
        const MsgAnswer a = Hook()(box);
        if (buttons == MsgButtons::OkCancel)
            return a == MsgAnswer::Ok || a == MsgAnswer::Yes ? MsgAnswer::Ok : MsgAnswer::Cancel;
        // For the other button sets the hook's answer goes out unchanged: Ok given to a YesNo box
        // makes AskYesNo return false, since it compares with Yes.
        return a;
    }
    PlaceOver(box, owner);
    const int r = box.exec();
    if (buttons == MsgButtons::OkCancel)
        return r == QMessageBox::Ok ? MsgAnswer::Ok : MsgAnswer::Cancel;
    if (buttons == MsgButtons::YesNo)
        return r == QMessageBox::Yes ? MsgAnswer::Yes : MsgAnswer::No;
    // The test is on No here and on Yes for YesNo, so an unexpected result falls to the side that
    // Escape stands for in each set.
    if (buttons == MsgButtons::YesNoKeep)
        return r == QMessageBox::No ? MsgAnswer::No : MsgAnswer::Yes;
    return MsgAnswer::Ok;
}

bool AskYesNo(QWidget* parent, const QString& text, const QString& title)
{
    return ShowMessage(parent, text, title, MsgButtons::YesNo, MsgIcon::Question) == MsgAnswer::Yes;
}

bool AskGoBackToSave(QWidget* parent, const QString& text)
{
    // Compared with No rather than with Yes, so that any other answer, such as a hook's Cancel,
    // also counts as going back.
    return ShowMessage(parent, text, QCoreApplication::translate("Messages", "Changed File in Memory"),
                       MsgButtons::YesNoKeep, MsgIcon::Question)
        != MsgAnswer::No;
}

int AskChoice(QWidget* parent, const QString& text, const QString& title, const QStringList& buttons,
              int defaultIndex, int escapeIndex, MsgIcon icon)
{
    const QPointer<QWidget> owner(parent ? parent->window() : nullptr);
    const Screen::DialogScope scope(parent);
    QMessageBox box;
    SetUpBox(box, text, title, icon);
    // Kept in the order of the captions, so a position in this list is the index the caller knows.
    QList<QPushButton*> made;
    for (const QString& caption : buttons)
        made.append(box.addButton(caption, QMessageBox::ActionRole));
    // An index outside the list, such as -1, sets no button and leaves the choice to Qt.
    if (defaultIndex >= 0 && defaultIndex < made.size())
        box.setDefaultButton(made.at(defaultIndex));
    if (escapeIndex >= 0 && escapeIndex < made.size())
        box.setEscapeButton(made.at(escapeIndex));
    if (Hook()) {
        const MsgAnswer a = Hook()(box);
        // A hook may click a button itself, and that click outranks the answer it returns: with
        // the third button clicked the result is 2. With no click the cast gives null, which is
        // not in the list, and indexOf gives -1.
        const int clicked = int(made.indexOf(qobject_cast<QPushButton*>(box.clickedButton())));
        if (clicked >= 0)
            return clicked;
        return a == MsgAnswer::Yes || a == MsgAnswer::Ok ? defaultIndex : escapeIndex;
    }
    PlaceOver(box, owner);
    box.exec();
    // The value of exec() is not used, because for buttons with custom captions it does not tell
    // which one was pressed; clickedButton() does.
    const int clicked = int(made.indexOf(qobject_cast<QPushButton*>(box.clickedButton())));
    return clicked >= 0 ? clicked : escapeIndex;
}
