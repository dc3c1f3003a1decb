// Every calculator screen reads its entries, calculates and shows the result
// through the shared frame: entries that cannot be read are a wrong entry the
// frame reports itself, and the screen goes on.
#include <functional>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include "TestSupport.h"
#include "app/Application.h"
#include "calc/growth/CalCaptl.h"
#include "calc/growth/FindComp.h"
#include "calc/retire/Income.h"
#include "calc/retire/PlanK.h"
#include "common/Grid.h"
#include "common/SharedState.h"

namespace {

struct Calculator {
    const char* name;
    const char* calcButton;
    std::function<QWidget*()> make;
};

const QList<Calculator>& Screens()
{
    static const QList<Calculator> all = {
        {"capital required", "Calc", [] { return new CalCaptl; }},
        {"compound rate", "Calc1", [] { return new FindComp; }},
        {"retirement income", "Calc", [] { return new Income; }},
        {"401(k)", "Calc", [] { return new PlanK; }},
    };
    return all;
}

} // namespace

class TestCalcResult : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void unreadableEntriesAreAWrongEntry_data();
    void unreadableEntriesAreAWrongEntry();

private:
    MessageRecorder* m_messages = nullptr;
};

void TestCalcResult::init()
{
    FreshState();
    m_messages = new MessageRecorder;
}

void TestCalcResult::cleanup()
{
    QList<QPointer<QWidget>> windows;
    for (QWidget* w : QApplication::topLevelWidgets())
        windows.append(w);
    for (const QPointer<QWidget>& w : windows)
        if (w && !w->parentWidget())
            delete w.data();
    delete m_messages;
    m_messages = nullptr;
}

void TestCalcResult::unreadableEntriesAreAWrongEntry_data()
{
    QTest::addColumn<int>("screen");
    for (int i = 0; i < Screens().size(); ++i)
        QTest::newRow(Screens()[i].name) << i;
}

void TestCalcResult::unreadableEntriesAreAWrongEntry()
{
    QFETCH(int, screen);
    const Calculator& sc = Screens()[screen];
    QWidget* w = sc.make();
    w->show();
    // Another screen's exit released the entries under this one.
    State().InVals.release();
    State().RowCount = 3;
    const int faultsBefore = Application::escapedFaults();
    QTest::mouseClick(Find<QPushButton>(w, QString::fromLatin1(sc.calcButton)), Qt::LeftButton);
    QCOMPARE(m_messages->count(), 1);
    QCOMPARE(m_messages->last().text, QString("Wrong entry, try again"));
    QCOMPARE(m_messages->last().title, QString("Help"));
    // Reported by the screen, not caught on its way out of the event loop.
    QCOMPARE(Application::escapedFaults(), faultsBefore);
    QVERIFY(w->isVisible());
    QVERIFY(Find<QPushButton>(w, QString::fromLatin1(sc.calcButton))->isEnabled());
}

int main(int argc, char** argv)
{
    Application app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TestCalcResult t;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&t, argc, argv);
}

#include "tst_calcresult.moc"
