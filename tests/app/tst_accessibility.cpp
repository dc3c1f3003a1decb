#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QPointer>
#include <QTest>
#include "app/Calculators.h"
#include "app/MenuMain.h"
#include "app/SymbolFonts.h"
#include "calc/CalculatorFrame.h"
#include "common/AccessibleNames.h"
#include "funds/FundMenu.h"
#include "networth/DispNet.h"
#include "TestSupport.h"

// Every window walked as a screen reader walks it: each control that takes
// the focus must have a name to be read out, and a name of words, not only
// punctuation.
class TestAccessibility : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void everyFocusableControlIsNamed_data();
    void everyFocusableControlIsNamed();
    void boxNamedFromItsLabel();

private:
    MessageRecorder* m_messages = nullptr;
    QPointer<QWidget> m_window;
};

void TestAccessibility::initTestCase()
{
    // As the program does at start-up.
    InstallAccessibleNames();
}

void TestAccessibility::init()
{
    FreshState();
    m_messages = new MessageRecorder;
}

void TestAccessibility::cleanup()
{
    delete m_window.data();
    delete m_messages;
    m_messages = nullptr;
    QApplication::processEvents();
}

namespace {

bool OnlyPunctuation(const QString& name)
{
    for (const QChar c : name)
        if (c.isLetterOrNumber())
            return false;
    return true;
}

// "Name (Class)" of every focusable control below `iface` without a name
// that has a letter or a digit.
void Walk(QAccessibleInterface* iface, QStringList& unnamed, int depth = 0)
{
    if (!iface || depth > 40)
        return;
    const QAccessible::State st = iface->state();
    if (st.focusable && !st.invisible && OnlyPunctuation(iface->text(QAccessible::Name))) {
        QObject* o = iface->object();
        unnamed << (o ? o->objectName() + QLatin1String(" (") + QLatin1String(o->metaObject()->className()) +
                            QLatin1Char(')')
                      : QStringLiteral("<no object>"));
    }
    // A grid is read as one control, its cells with their headings; a drop-
    // down box's list with the box.
    const QAccessible::Role role = iface->role();
    if (role == QAccessible::Table || role == QAccessible::Tree || role == QAccessible::List ||
        role == QAccessible::ComboBox)
        return;
    for (int i = 0; i < iface->childCount(); ++i)
        Walk(iface->child(i), unnamed, depth + 1);
}

QWidget* MakeWindow(const QString& which)
{
    if (which == QLatin1String("MenuMain"))
        return new MenuMain;
    if (which == QLatin1String("SymbolFonts"))
        return new SymbolFonts;
    if (which == QLatin1String("FundMenu"))
        return new FundMenu;
    if (which == QLatin1String("DispNet"))
        return new DispNet;
    if (const MenuRow* row = FindMenuRow(CalculatorRows(), qPrintable(which)))
        return row->make();
    return nullptr;
}

} // namespace

void TestAccessibility::everyFocusableControlIsNamed_data()
{
    QTest::addColumn<QString>("window");
    QTest::newRow("MenuMain") << "MenuMain";
    for (const MenuRow& row : CalculatorRows())
        QTest::newRow(row.name) << QString::fromLatin1(row.name);
    QTest::newRow("SymbolFonts") << "SymbolFonts";
    QTest::newRow("FundMenu") << "FundMenu";
    QTest::newRow("DispNet") << "DispNet";
}

void TestAccessibility::everyFocusableControlIsNamed()
{
    QFETCH(QString, window);
    m_window = MakeWindow(window);
    QVERIFY(m_window);
    m_window->show();
    QApplication::processEvents();
    QAccessibleInterface* root = QAccessible::queryAccessibleInterface(m_window.data());
    QVERIFY(root);
    QStringList unnamed;
    Walk(root, unnamed);
    QVERIFY2(unnamed.isEmpty(), qPrintable(window + QLatin1String(": ") + unnamed.join(QLatin1String(", "))));
}

void TestAccessibility::boxNamedFromItsLabel()
{
    m_window = new SymbolFonts;
    m_window->show();
    QApplication::processEvents();
    auto name = [this](const char* box) {
        return QAccessible::queryAccessibleInterface(Find<QWidget>(m_window, box))->text(QAccessible::Name);
    };
    // The label to the left, without its leading blanks and its access key's "&".
    QCOMPARE(name("InCurrency"), QStringLiteral("Change Currency Symbol."));
    QCOMPARE(name("InMyName"), QStringLiteral("Type in your name"));
    // A drop-down box is read by its value, with its label as its caption
    // (the platform's label relation): its name is set for the others.
    QCOMPARE(Find<QWidget>(m_window, "InNumStyle")->accessibleName(), QStringLiteral("Number Style"));
    QCOMPARE(name("InNumStyle"), QStringLiteral("1,234.56"));
}

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
