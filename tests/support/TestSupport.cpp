/*
 * Drives the screens as a user would and answers their message boxes. A startup hook sets the
 * chart folder and the navigator when the application object is created. A live MessageRecorder
 * holds the message hook, logs each box and answers it from one of two queues: captions for boxes
 * with their own buttons, MsgAnswer values for the others. The remaining helpers find windows,
 * close charts and move the focus before typing.
 */
#include "TestSupport.h"
#include "charts/ChartScreen.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include "app/AppNavigator.h"
#include "common/NumberFormat.h"
#include "common/SharedState.h"

namespace {

// Every test program navigates as the program does: the menu comes back
// through the program's navigator, and the charts open from the chart module
// of this build.
void InstallNavigatorForTests()
{
    SetChartModuleFolders({QStringLiteral(PELBROOK_CHART_MODULE_DIR)});
    InstallAppNavigator();
}
Q_COREAPP_STARTUP_FUNCTION(InstallNavigatorForTests)

} // namespace

MessageRecorder::MessageRecorder()
{
    SetMessageHook([this](QMessageBox& box) {
        // OK/Cancel questions are answered from the same queue (Yes = OK, No = Cancel).
        if (box.standardButtons() == QMessageBox::NoButton && !box.buttons().isEmpty()) {
            m_seen.append({box.text(), box.windowTitle(), true});
            m_lastChoices.clear();
            for (QAbstractButton* b : box.buttons())
                m_lastChoices.append(b->text());
            // A queued caption is used up even if no button bears it; the text must match exactly,
            // including any "&".
            if (!m_choices.isEmpty()) {
                const QString want = m_choices.takeFirst();
                for (QAbstractButton* b : box.buttons())
                    if (b->text() == want)
                        b->click();
            }
            return MsgAnswer::Yes;
        }
        // Cancel counts as well as Yes, so OK/Cancel boxes are treated as questions; a box with OK
        // alone takes nothing from the queue.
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

QWidget* TopLevel(const QString& name)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == name && w->isVisible())
            return w;
    return nullptr;
}

void LeaveChart(QWidget* caller)
{
    ChartScreen* chart = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* f = qobject_cast<ChartScreen*>(w); f && f->isVisible() && f->caller() == caller)
            chart = f;
    // A failing QVERIFY returns from this helper only; the calling test goes on.
    QVERIFY(chart);
    // The click may delete the chart, so the check below accepts either a deleted or a hidden one.
    QPointer<ChartScreen> guard(chart);
    QTest::mouseClick(Find<QPushButton>(chart, "ExitBut"), Qt::LeftButton);
    QVERIFY(!guard || !guard->isVisible());
    QVERIFY(caller->isVisible());
}

void DeleteOpenCharts()
{
    // Charts are collected before any is deleted; QPointer turns null if one goes along with
    // another, and deleting null does nothing.
    QList<QPointer<ChartScreen>> charts;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* f = qobject_cast<ChartScreen*>(w))
            charts.append(f);
    for (const QPointer<ChartScreen>& f : charts)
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
