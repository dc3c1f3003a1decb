#pragma once
// Helpers for the screen tests: answering and recording messages, counting
// beeps, finding controls by object name, typing as a user does.
#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>
#include "common/Messages.h"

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
    const QList<SeenMessage>& seen() const { return m_seen; }
    int count() const { return int(m_seen.size()); }
    SeenMessage last() const { return m_seen.isEmpty() ? SeenMessage() : m_seen.last(); }
    void clear() { m_seen.clear(); }

private:
    QList<SeenMessage> m_seen;
    QList<MsgAnswer> m_answers;
};

// Counts beeps while alive.
class BeepCounter {
public:
    BeepCounter();
    ~BeepCounter();
    int count() const { return m_count; }
    void reset() { m_count = 0; }

private:
    int m_count = 0;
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

// Clicks into a field (focus in), types `text`, then moves the focus away
// (as a user does by clicking elsewhere): the field is re-read.
void TypeInto(QWidget* field, const QString& text, QWidget* focusAfter);
// Gives `w` the focus the way a click does and processes events.
void FocusOn(QWidget* w);
// The shown text of an entry box (combo box or line edit).
QString ShownText(QWidget* field);
// Fresh program state with "$" as the currency symbol.
void FreshState();
