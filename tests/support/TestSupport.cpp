#include "TestSupport.h"
#include "charts/ChartScreen.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include "common/NumberFormat.h"
#include "common/SharedState.h"

MessageRecorder::MessageRecorder()
{
    SetMessageHook([this](QMessageBox& box) {
        // OK/Cancel questions are answered from the same queue (Yes = OK, No = Cancel).
        const bool yesNo = box.standardButtons() & (QMessageBox::Yes | QMessageBox::Cancel);
        m_seen.append({box.text(), box.windowTitle(), yesNo});
        if (!yesNo)
            return MsgAnswer::Ok;
        return m_answers.isEmpty() ? MsgAnswer::Yes : m_answers.takeFirst();
    });
}

MessageRecorder::~MessageRecorder()
{
    SetMessageHook(nullptr);
}

BeepCounter::BeepCounter()
{
    SetBeepHandler([this] { ++m_count; });
}

BeepCounter::~BeepCounter()
{
    SetBeepHandler(nullptr);
}

QWidget* TopLevel(const QString& name)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == name && w->isVisible())
            return w;
    return nullptr;
}

void LeaveChart(QWidget* caller)
{
    Form1* chart = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* f = qobject_cast<Form1*>(w); f && f->isVisible() && f->caller() == caller)
            chart = f;
    QVERIFY(chart);
    QPointer<Form1> guard(chart);
    QTest::mouseClick(Find<QPushButton>(chart, "ExitBut"), Qt::LeftButton);
    QVERIFY(!guard || !guard->isVisible());
    QVERIFY(caller->isVisible());
}

void DeleteOpenCharts()
{
    QList<QPointer<Form1>> charts;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* f = qobject_cast<Form1*>(w))
            charts.append(f);
    for (const QPointer<Form1>& f : charts)
        delete f.data();
}

void FocusOn(QWidget* w)
{
    QWidget* win = w->window();
    if (!win->isVisible())
        win->show();
    QApplication::setActiveWindow(win);
    w->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
}

void TypeInto(QWidget* field, const QString& text, QWidget* focusAfter)
{
    FocusOn(field);
    QTest::keyClicks(field, text);
    if (focusAfter)
        FocusOn(focusAfter);
}

QString ShownText(QWidget* field)
{
    if (auto* c = qobject_cast<QComboBox*>(field))
        return c->currentText();
    if (auto* e = qobject_cast<QLineEdit*>(field))
        return e->text();
    return QString();
}

void FreshState()
{
    ResetState();
    State().CurrSym = QStringLiteral("$");
    State().PageLines = 59;
}
