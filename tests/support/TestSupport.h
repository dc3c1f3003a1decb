#pragma once
// Helpers for the screen tests: answering and recording messages, counting
// beeps, finding controls by object name, typing as a user does.
#include <functional>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QList>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QWidget>
#include "common/Messages.h"
#include "TestCore.h"

struct SeenMessage {
    QString text;
    QString title;
    bool yesNo = false;
};

// Records every message shown; Yes/No questions are answered from the queue
// given to answerNext() (Yes when it is empty).
class MessageRecorder {
public:
    MessageRecorder();
    ~MessageRecorder();
    void answerNext(MsgAnswer a) { m_answers.append(a); }
    // A question with buttons of its own is answered by the button with this
    // caption ("Open &Anyway"); with none queued, by its default button.
    void answerChoice(const QString& caption) { m_choices.append(caption); }
    // The captions of the last question with buttons of its own.
    QStringList lastChoices() const { return m_lastChoices; }
    const QList<SeenMessage>& seen() const { return m_seen; }
    int count() const { return int(m_seen.size()); }
    SeenMessage last() const { return m_seen.isEmpty() ? SeenMessage() : m_seen.last(); }
    void clear() { m_seen.clear(); }

private:
    QList<SeenMessage> m_seen;
    QList<MsgAnswer> m_answers;
    QStringList m_choices;
    QStringList m_lastChoices;
};

// A child of `root` (or a top-level window) by object name; fails the test if missing.
template <typename T = QWidget>
T* Find(QWidget* root, const QString& name)
{
    if (root && root->objectName() == name)
        if (auto* t = qobject_cast<T*>(root))
            return t;
    return root ? root->findChild<T*>(name) : nullptr;
}

// A visible top-level window by object name, or nullptr.
QWidget* TopLevel(const QString& name);
// Leaves the chart `caller` opened by the chart's exit button: the caller
// (hidden under it, taking no clicks) is shown again.
void LeaveChart(QWidget* caller);
// Deletes the chart screens a test left open: a chart is a window of its own,
// which its hidden caller's deletion leaves behind.
void DeleteOpenCharts();

// Clicks into a field (focus in), types `text`, then moves the focus away
// (as a user does by clicking elsewhere): the field is re-read.
void TypeInto(QWidget* field, const QString& text, QWidget* focusAfter);
// Gives `w` the focus the way a click does and processes events.
void FocusOn(QWidget* w);
// The shown text of an entry box (combo box or line edit).
QString ShownText(QWidget* field);

inline QList<QPointer<QTimer>>& PendingWaits()
{
    static QList<QPointer<QTimer>> waits;
    return waits;
}

// Runs `act` on the top-level window `name` once it is shown (a modal
// dialog runs its own loop, so the test acts from inside it). Gives up
// after two seconds or at StopWaiting().
inline void WhenShown(const QString& name, std::function<void(QWidget*)> act)
{
    auto* timer = new QTimer;
    auto* clock = new QElapsedTimer;
    clock->start();
    PendingWaits().append(timer);
    QObject::connect(timer, &QObject::destroyed, [clock] { delete clock; });
    QObject::connect(timer, &QTimer::timeout, [=] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->objectName() == name && w->isVisible()) {
                timer->stop();
                timer->deleteLater();
                QPointer<QWidget> shown(w);
                act(w);
                // A check that failed inside `act` must not leave a modal
                // dialog waiting for ever.
                if (auto* dlg = qobject_cast<QDialog*>(shown.data()); dlg && dlg->isVisible())
                    dlg->reject();
                return;
            }
        }
        if (clock->elapsed() > 2000) {
            timer->stop();
            timer->deleteLater();
        }
    });
    timer->start(5);
}

// Every wait not yet answered is dropped (each test's cleanup).
inline void StopWaiting()
{
    for (const QPointer<QTimer>& t : PendingWaits())
        delete t.data();
    PendingWaits().clear();
}

// What a real message box showed, answered as a user answers it.
struct AnsweredBox {
    bool shown = false;
    QString title;
    QString text;
    bool yesIsDefault = false;
};

// Runs `act`, answering the first message box it shows the way `how` says:
// "Escape" (the key), "close" (the title bar's button), "Enter" (the key,
// which takes the default button) or "No" (a click on No). No MessageRecorder
// may be alive meanwhile, or it answers the box itself.
inline AnsweredBox AnswerMessageBox(const QString& how, const std::function<void()>& act)
{
    AnsweredBox seen;
    WhenShown(QStringLiteral("Message"), [&](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        if (!box)
            return;
        seen.shown = true;
        seen.title = box->windowTitle();
        seen.text = box->text();
        seen.yesIsDefault = box->defaultButton() == box->button(QMessageBox::Yes);
        if (how == QLatin1String("Escape"))
            QTest::keyClick(box, Qt::Key_Escape);
        else if (how == QLatin1String("close"))
            box->close();
        else if (how == QLatin1String("Enter"))
            QTest::keyClick(box, Qt::Key_Return);
        else
            box->button(QMessageBox::No)->click();
    });
    act();
    StopWaiting();
    return seen;
}
