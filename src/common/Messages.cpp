/*
 * Shows a modal message box and reduces the way it was closed to one MsgAnswer. ShowMessage first
 * prepares the whole box, so an installed hook sees the same text, icon and buttons a user would,
 * and only then chooses between the hook and exec(). The two Ask functions wrap it and turn the
 * answer into a bool. The hook is shared by the whole program and stays set until it is replaced.
 */
#include "common/Messages.h"

#include <QMessageBox>
#include <QPointer>
#include <QWindow>
#include "common/Ui.h"

namespace {
MessageHook& Hook()
{
    static MessageHook h;
    return h;
}
} // namespace

void SetMessageHook(MessageHook hook)
{
    Hook() = std::move(hook);
}

MsgAnswer ShowMessage(QWidget* parent, const QString& text, const QString& title, MsgButtons buttons, MsgIcon icon)
{
    // CancelOk differs from OkCancel only in its default button. It is remembered here and folded
    // into OkCancel, so that the button setup and the answers below need no case of their own.
    const bool cancelDefault = buttons == MsgButtons::CancelOk;
    if (cancelDefault)
        buttons = MsgButtons::OkCancel;
    // The box belongs to no window: a screen deleted while it runs cannot
    // free it, and the screen itself waits for it (see Screen::DialogScope).
    const QPointer<QWidget> owner(parent ? parent->window() : nullptr);
    const Screen::DialogScope scope(parent);
    QMessageBox box;
    box.setWindowModality(Qt::ApplicationModal);
    box.setObjectName(QStringLiteral("Message"));
    box.setWindowTitle(title);
    box.setText(text);
    // Plain text shows characters such as "<" as they are, instead of reading them as markup.
    box.setTextFormat(Qt::PlainText);
    switch (icon) {
    case MsgIcon::None:
        box.setIcon(QMessageBox::NoIcon);
        break;
    case MsgIcon::Information:
        box.setIcon(QMessageBox::Information);
        break;
    case MsgIcon::Question:
        box.setIcon(QMessageBox::Question);
        break;
    case MsgIcon::Warning:
        box.setIcon(QMessageBox::Warning);
        break;
    case MsgIcon::Critical:
        box.setIcon(QMessageBox::Critical);
        break;
    }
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
    // Has to follow the button setup, which creates the Cancel button and makes Ok the default.
    if (cancelDefault)
        box.setDefaultButton(QMessageBox::Cancel);
    if (Hook()) {
        const MsgAnswer a = Hook()(box);
        if (buttons == MsgButtons::OkCancel)
            return a == MsgAnswer::Ok || a == MsgAnswer::Yes ? MsgAnswer::Ok : MsgAnswer::Cancel;
        // For the other button sets the hook's answer is passed on unchecked, even one the box
        // does not offer.
        return a;
    }
    if (owner && owner->isVisible()) {
        // Over the window it belongs to, as a child box would be.
        box.adjustSize();
        box.move(owner->frameGeometry().center() - box.rect().center());
        // Asking for the id creates the native window; before that windowHandle() is null and the
        // transient parent could not be set.
        box.winId();
        if (box.windowHandle() && owner->windowHandle())
            box.windowHandle()->setTransientParent(owner->windowHandle());
    }
    const int r = box.exec();
    if (buttons == MsgButtons::OkCancel)
        return r == QMessageBox::Ok ? MsgAnswer::Ok : MsgAnswer::Cancel;
    if (buttons == MsgButtons::YesNo)
        return r == QMessageBox::Yes ? MsgAnswer::Yes : MsgAnswer::No;
    // Tests for No rather than Yes, so any unexpected result still keeps the user's work.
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
    return ShowMessage(parent, text, QStringLiteral("Changed File in Memory"), MsgButtons::YesNoKeep, MsgIcon::Question)
        != MsgAnswer::No;
}
