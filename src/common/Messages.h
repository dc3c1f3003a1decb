#pragma once
// Every message of the program is shown here: a QMessageBox with the exact
// text and title. Tests install a hook that sees the ready box and answers it.
#include <functional>
#include <QString>
#include <QStringList>

class QWidget;
class QMessageBox;

// OkCancel: the answer is Ok or Cancel (a hook's Yes counts as Ok, No as Cancel).
// YesNoKeep: a Yes/No question where Yes keeps the user's work: Yes is the
// default, and Escape or closing the box also answer Yes.
// CancelOk: the OkCancel buttons with Cancel as the default, for a question that destroys data.
enum class MsgButtons { Ok, YesNo, OkCancel, YesNoKeep, CancelOk };
enum class MsgIcon { None, Information, Question, Warning, Critical };
enum class MsgAnswer { Ok, Yes, No, Cancel };

// OK boxes default to no icon... callers pass the icon a screen asks for.
MsgAnswer ShowMessage(QWidget* parent, const QString& text, const QString& title, MsgButtons buttons = MsgButtons::Ok,
                      MsgIcon icon = MsgIcon::None);

// A Yes/No question with the question icon; true for Yes.
bool AskYesNo(QWidget* parent, const QString& text, const QString& title);

// The question before unsaved changes are erased: "<name> file in memory
// will be erased. ..." with the title "Changed File in Memory". True when the
// user chose to go back (Yes, Escape, the close button); only No erases.
bool AskGoBackToSave(QWidget* parent, const QString& text);

// A question with buttons of its own captions (access keys included), in
// that order: the index of the button chosen. `defaultIndex` is the button
// Enter presses, `escapeIndex` the one Escape and the close button answer.
// A hook that clicks none of the buttons answers the default for Yes or Ok
// and the escape button otherwise.
int AskChoice(QWidget* parent, const QString& text, const QString& title, const QStringList& buttons,
              int defaultIndex, int escapeIndex, MsgIcon icon = MsgIcon::Question);

using MessageHook = std::function<MsgAnswer(QMessageBox& box)>;
// While a hook is set, it is called with the box instead of exec().
void SetMessageHook(MessageHook hook);
