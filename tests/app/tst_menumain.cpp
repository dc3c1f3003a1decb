#include <QDir>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include "TestSupport.h"
#include "app/Calculators.h"
#include "app/MenuMain.h"
#include "app/StartUp.h"
#include "common/Navigation.h"
#include "common/Printing.h"
#include "common/SharedState.h"
#include "common/TextPrinter.h"
#include "common/Ui.h"

class TestMenuMain : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void startUpState();
    void windowIconAfterTheMenusFirstPaint();
    void menuDrawnInItsFonts();
    void buttonsDrawnAsPlainButtons();
    void buttonInAnInactiveWindowDrawnInactive();
    void printerAskedByTheFirstPrintout();
    void pageLinesFromHeight_data();
    void pageLinesFromHeight();
    void buttonsInTwoColumns_data();
    void buttonsInTwoColumns();
    void exitButtonBelowBothColumns();
    void buttonsInTheirPlaces();
    void tabGoesDownEachColumnThenToExit();
    void menuRowsAreTheButtons();
    void nothingOverlapsOrLeavesTheWindow_data();
    void nothingOverlapsOrLeavesTheWindow();
    void eighthRowInAColumnIsCaught_data();
    void eighthRowInAColumnIsCaught();
    void userNameLabel();
    void exitEndsTheProgram();
    void windowManagerCloseEndsTheProgram();

private:
    MenuMain* m_menu = nullptr;
};

void TestMenuMain::init()
{
    FreshState();
    State().CurrSym.clear();
    m_menu = StartUp();
}

void TestMenuMain::cleanup()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        delete w;
    m_menu = nullptr;
}

void TestMenuMain::startUpState()
{
    QCOMPARE(QDir::currentPath(), QDir(QCoreApplication::applicationDirPath()).absolutePath());
    QCOMPARE(State().CurrSym, QString("$"));
    QCOMPARE(State().PtrFont, int16_t(0));
    QCOMPARE(State().PageLines, int16_t(59)); // no printer here
    QVERIFY(TopLevel("bakgnd"));
    QCOMPARE(TopLevel("bakgnd")->windowTitle(), QString("Pelbrook Ver95"));
    QVERIFY(m_menu->isVisible());
    QCOMPARE(m_menu->windowTitle(), QString("Pelbrook Ver95"));
    // Fixed size, no minimise, maximise or close box.
    QCOMPARE(m_menu->minimumSize(), m_menu->maximumSize());
    QVERIFY(!(m_menu->windowFlags() & Qt::WindowCloseButtonHint));
    QVERIFY(!(m_menu->windowFlags() & Qt::WindowMinMaxButtonsHint));
    QCOMPARE(m_menu->findChild<QLabel*>("Title")->text(), QString("Pelbrook Ver95"));
}

// The print system is not loaded to start the program: the printer is asked
// for its lines per page by the first printout, once.
// The icon's pictures and the icon theme are read once the menu is on the
// screen: the menu does not wait for them.
void TestMenuMain::windowIconAfterTheMenusFirstPaint()
{
    cleanup();
    QApplication::setWindowIcon(QIcon());
    init();
    QVERIFY(QApplication::windowIcon().isNull());
    QVERIFY(QTest::qWaitForWindowExposed(m_menu));
    QTRY_VERIFY(!QApplication::windowIcon().isNull());
    for (int s : {16, 32, 48, 256})
        QVERIFY2(QApplication::windowIcon().availableSizes().contains(QSize(s, s)), qPrintable(QString::number(s)));
    QVERIFY(!m_menu->windowIcon().pixmap(32, 32).isNull());
}

// The fonts are made ready while the windows are mapped: the menu's first
// paint, and every one after it, draws the captions in the bold sans-serif
// and the banner in the bold serif.
void TestMenuMain::menuDrawnInItsFonts()
{
    QVERIFY(QTest::qWaitForWindowExposed(m_menu));
    QTest::qWait(100); // the menu drawn and what follows its first paint
    for (const char* name : {"Savings", "Manager", "ExitButten"}) {
        const QFontInfo shown(m_menu->findChild<QPushButton*>(name)->font());
        QCOMPARE(shown.family(), QString("Liberation Sans"));
        QVERIFY2(shown.bold(), name);
    }
    const QFontInfo banner(m_menu->findChild<QLabel*>("Title")->font());
    QCOMPARE(banner.family(), QString("Liberation Serif"));
    QVERIFY(banner.bold());
}

namespace {

// Whether `b` is drawn exactly as a plain push button of its text, place and
// font is drawn beside it.
bool LooksAsPlainButton(QPushButton* b)
{
    QPushButton plain(b->text(), b->parentWidget());
    plain.setGeometry(b->geometry());
    plain.setFont(b->font());
    plain.setAutoDefault(false);
    plain.show(); // a hidden button is drawn in the active colours
    const QImage shown = b->grab().toImage();
    return !shown.isNull() && shown == plain.grab().toImage();
}

} // namespace

// The menu's buttons, and a button of the same size on a window of another
// colour drawn right after them, look exactly as plain buttons would there.
void TestMenuMain::buttonsDrawnAsPlainButtons()
{
    QVERIFY(QTest::qWaitForWindowExposed(m_menu));
    Screen grey(QStringLiteral("GreyScreen"), QStringLiteral("Grey"), 9480, 6360);
    Ui::SetBackground(&grey, Ui::Grey());
    QPushButton* onGrey = Ui::MakeButton(&grey, QStringLiteral("OnGrey"), QStringLiteral("Planning your &Savings"),
                                         QRect(480, 1320, 4080, 480));
    QList<QPushButton*> buttons;
    for (const char* name : {"Savings", "Plan401K", "Manager", "ExitButten"})
        buttons << m_menu->findChild<QPushButton*>(name);
    buttons << onGrey;
    for (QPushButton* b : buttons)
        QVERIFY2(LooksAsPlainButton(b), qPrintable(b->objectName()));
    // A button on the blue menu does not look like one on grey.
    QVERIFY(buttons.first()->grab().toImage() != onGrey->grab().toImage());
}

// Two windows of one palette whose buttons are coloured apart when the window
// is not the active one: a button of the inactive window drawn right after
// one of the active window is drawn in its inactive colours.
void TestMenuMain::buttonInAnInactiveWindowDrawnInactive()
{
    QPalette pal = m_menu->palette();
    pal.setColor(QPalette::Active, QPalette::Button, Qt::green);
    pal.setColor(QPalette::Inactive, QPalette::Button, Qt::red);
    Screen first(QStringLiteral("First"), QStringLiteral("First"), 6000, 3000);
    Screen second(QStringLiteral("Second"), QStringLiteral("Second"), 6000, 3000);
    QList<QPushButton*> buttons;
    for (Screen* s : {&first, &second}) {
        s->setPalette(pal);
        buttons << Ui::MakeButton(s, QStringLiteral("B"), QStringLiteral("&Net Worth"), QRect(480, 480, 4080, 480));
        s->show();
    }
    first.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&first));
    QVERIFY(!second.isActiveWindow());
    for (QPushButton* b : buttons)
        QVERIFY2(LooksAsPlainButton(b), qPrintable(b->window()->objectName()));
    QVERIFY(buttons[0]->grab().toImage() != buttons[1]->grab().toImage());
}

void TestMenuMain::printerAskedByTheFirstPrintout()
{
    int asked = 0;
    SetPageLinesMeasure([&asked] {
        ++asked;
        return 40;
    });
    QVERIFY(QTest::qWaitForWindowExposed(m_menu));
    QTest::qWait(100); // the menu drawn and what follows its first paint
    QCOMPARE(asked, 0);
    QCOMPARE(State().PageLines, int16_t(59));

    RecordingPrinter printer;
    SetTestPrinter(&printer);
    QList<int> seen;
    const auto body = [&seen](TextPrinter&) { seen.append(State().PageLines); };
    RunPrintout(m_menu, QStringLiteral("First"), body);
    RunPrintout(m_menu, QStringLiteral("Second"), body);
    SetTestPrinter(nullptr);
    SetPageLinesMeasure(nullptr);
    QCOMPARE(asked, 1);
    QCOMPARE(seen, (QList<int>{40, 40}));
}

void TestMenuMain::pageLinesFromHeight_data()
{
    QTest::addColumn<double>("height");
    QTest::addColumn<int>("lines");
    QTest::newRow("240") << 240.0 << 58;
    QTest::newRow("264") << 264.0 << 52;
    QTest::newRow("tie to even") << 15840.0 / 58.5 << 50; // 58.5 - 8 = 50.5 -> 50
}

void TestMenuMain::pageLinesFromHeight()
{
    QFETCH(double, height);
    QFETCH(int, lines);
    QCOMPARE(LinesPerPage(height), lines);
}

void TestMenuMain::buttonsInTwoColumns_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("captions");
    QTest::newRow("left") << QStringList{"Savings", "Plan401K", "Retirement", "SavingComp", "HowMuch", "LoanPmt", "Canadian"}
                          << QStringList{"Planning your &Savings", "Planning your &401(k)", "Planning your &Retirement",
                                         "Sa&vings Comparisons", "Amount of &Capital Required", "&Payment on a Loan",
                                         "&Mortgages"};
    QTest::newRow("right") << QStringList{"Manager", "NetWorth", "Compound", "Getrich", "HowTo", "About", "InitCurrFont"}
                           << QStringList{"&Investment Manager", "&Net Worth", "&Find Annual Compound Growth",
                                          "How to &Get Rich and Stay Rich", "&How to Use the Program", "&About...",
                                          "Persona&lize Settings"};
}

void TestMenuMain::buttonsInTwoColumns()
{
    QFETCH(QStringList, names);
    QFETCH(QStringList, captions);
    QPushButton* first = Find<QPushButton>(m_menu, names[0]);
    QVERIFY(first);
    for (int i = 0; i < names.size(); ++i) {
        auto* b = Find<QPushButton>(m_menu, names[i]);
        QVERIFY2(b, qPrintable(names[i]));
        QCOMPARE(b->text(), captions[i]);
        QCOMPARE(b->x(), first->x());
        if (i > 0)
            QVERIFY(b->y() > Find<QPushButton>(m_menu, names[i - 1])->geometry().bottom());
    }
}

void TestMenuMain::exitButtonBelowBothColumns()
{
    auto* exit = Find<QPushButton>(m_menu, "ExitButten");
    QVERIFY(exit);
    QCOMPARE(exit->text(), QString("E&xit Pelbrook"));
    QVERIFY(exit->isEnabled());
    QVERIFY(exit->y() > Find<QPushButton>(m_menu, "Canadian")->geometry().bottom());
    QVERIFY(exit->y() > Find<QPushButton>(m_menu, "InitCurrFont")->geometry().bottom());
    const int centre = exit->geometry().center().x();
    QVERIFY(qAbs(centre - m_menu->width() / 2) <= 2);
}

namespace {

// Where a control of the menu lies, in the menu's coordinates.
QRect PlaceOn(QWidget* menu, QWidget* w)
{
    return QRect(w->mapTo(menu, QPoint(0, 0)), w->size());
}

// What the menu shows that must stand clear of everything else: every
// button, the banner, and the name label at its widest. Each fault is
// "A overlaps B" or "A leaves the window".
QStringList LayoutFaults(QWidget* menu)
{
    QList<QPair<QString, QRect>> shown;
    for (QPushButton* b : menu->findChildren<QPushButton*>())
        if (b->isVisibleTo(menu))
            shown.append({b->objectName(), PlaceOn(menu, b)});
    shown.append({QStringLiteral("Banner"), PlaceOn(menu, Find<QWidget>(menu, "Banner"))});
    QLabel* name = Find<QLabel>(menu, "MyName");
    if (name && name->isVisibleTo(menu))
        shown.append({QStringLiteral("MyName"), PlaceOn(menu, name)});
    QStringList faults;
    for (int i = 0; i < shown.size(); ++i) {
        if (!menu->rect().contains(shown[i].second))
            faults << shown[i].first + QStringLiteral(" leaves the window");
        for (int j = i + 1; j < shown.size(); ++j)
            if (shown[i].second.intersects(shown[j].second))
                faults << shown[i].first + QStringLiteral(" overlaps ") + shown[j].first;
    }
    return faults;
}

// A name long enough to give the foot label its widest.
void ShowLongestName()
{
    State().UserName = QString(200, QLatin1Char('W'));
    ShowUserName();
}

} // namespace

// The shown layout, in twips as drawn: seven buttons a column, one every
// 570 from 1320, 4080 by 480, the exit button centred below both.
void TestMenuMain::buttonsInTheirPlaces()
{
    const QStringList left{"Savings", "Plan401K", "Retirement", "SavingComp", "HowMuch", "LoanPmt", "Canadian"};
    const QStringList right{"Manager", "NetWorth", "Compound", "Getrich", "HowTo", "About", "InitCurrFont"};
    for (int i = 0; i < 7; ++i) {
        QCOMPARE(Find<QPushButton>(m_menu, left[i])->geometry(), Ui::TwRect(480, 1320 + 570 * i, 4080, 480));
        QCOMPARE(Find<QPushButton>(m_menu, right[i])->geometry(), Ui::TwRect(4920, 1320 + 570 * i, 4080, 480));
    }
    QCOMPARE(Find<QPushButton>(m_menu, "ExitButten")->geometry(), Ui::TwRect(2700, 5400, 4080, 480));
    QCOMPARE(m_menu->findChildren<QPushButton*>().size(), 15);
    QCOMPARE(m_menu->size(), Ui::TwRect(0, 0, 9480, 6360).size());
}

void TestMenuMain::tabGoesDownEachColumnThenToExit()
{
    const QStringList order{"Savings", "Plan401K", "Retirement", "SavingComp", "HowMuch", "LoanPmt", "Canadian",
                            "Manager", "NetWorth", "Compound", "Getrich", "HowTo", "About", "InitCurrFont",
                            "ExitButten", "Savings"};
    QApplication::setActiveWindow(m_menu);
    FocusOn(Find<QPushButton>(m_menu, "Savings"));
    QStringList visited{QApplication::focusWidget()->objectName()};
    for (int i = 1; i < order.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(visited, order);
}

// The menu shows every row of its list, and nothing else: its button, its
// caption, enabled when it does something.
void TestMenuMain::menuRowsAreTheButtons()
{
    QStringList names;
    for (const MenuRow& row : MenuRows()) {
        auto* b = Find<QPushButton>(m_menu, QString::fromLatin1(row.name));
        QVERIFY2(b, row.name);
        QCOMPARE(b->text(), QString::fromLatin1(row.caption));
        QVERIFY2(b->isEnabled(), row.name);
        names << QString::fromLatin1(row.name);
    }
    names << QStringLiteral("ExitButten");
    for (QPushButton* b : m_menu->findChildren<QPushButton*>())
        QVERIFY2(names.contains(b->objectName()), qPrintable(b->objectName()));
    QCOMPARE(m_menu->findChildren<QPushButton*>().size(), names.size());
}

void TestMenuMain::nothingOverlapsOrLeavesTheWindow_data()
{
    QTest::addColumn<bool>("small");
    QTest::newRow("full size") << false;
    QTest::newRow("small screen") << true; // 1024 x 600 left of a 1280 x 800 screen at 125 %
}

void TestMenuMain::nothingOverlapsOrLeavesTheWindow()
{
    QFETCH(bool, small);
    if (small) {
        cleanup();
        Ui::SetLayoutScale(Ui::ScaleToFit(QSize(1024, 600)));
        QVERIFY(Ui::LayoutScale() < 1.0);
        m_menu = new MenuMain;
        m_menu->show();
    }
    ShowLongestName();
    QVERIFY(Find<QLabel>(m_menu, "MyName")->isVisible());
    const QStringList faults = LayoutFaults(m_menu);
    Ui::SetLayoutScale(1.0);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1String("; "))));
    QCOMPARE(FindMenuFault(MenuRows()).what, nullptr);
}

void TestMenuMain::eighthRowInAColumnIsCaught_data()
{
    QTest::addColumn<int>("column");
    QTest::newRow("left") << int(MenuColumn::Left);
    QTest::newRow("right") << int(MenuColumn::Right);
}

// The menu's list with one more row in a column: the layout rule the build
// checks refuses it, naming the exit button the new row lands on, and a menu
// built from it anyway shows the same overlap.
void TestMenuMain::eighthRowInAColumnIsCaught()
{
    QFETCH(int, column);
    std::vector<MenuRow> rows(MenuRows().begin(), MenuRows().end());
    rows.push_back({.name = "Extra", .caption = "E&xtra", .column = MenuColumn(column),
                    .opens = MenuOpens::Message, .act = [](MenuMain*) {}});
    const MenuFault fault = FindMenuFault(rows);
    QVERIFY(fault);
    QCOMPARE(QString::fromLatin1(fault.what), QString("Extra"));
    QCOMPARE(QString::fromLatin1(fault.other), QString("ExitButten"));

    cleanup();
    auto* crowded = new MenuMain(rows);
    crowded->show();
    const QStringList faults = LayoutFaults(crowded);
    QVERIFY2(faults.contains(QStringLiteral("ExitButten overlaps Extra"))
                 || faults.contains(QStringLiteral("Extra overlaps ExitButten")),
             qPrintable(faults.join(QLatin1String("; "))));
}

void TestMenuMain::userNameLabel()
{
    auto* name = Find<QLabel>(m_menu, "MyName");
    QVERIFY(name);
    QVERIFY(name->isHidden());
    State().UserName = "Mary Brown";
    ShowUserName();
    QVERIFY(name->isVisible());
    QVERIFY(name->text().contains("Mary Brown"));
    QVERIFY(name->geometry().bottom() < m_menu->height());
    QVERIFY(name->width() < m_menu->width());
    State().UserName.clear();
    ShowUserName();
    QVERIFY(name->isHidden());
}

// Runs the event loop until the program is asked to end; a watchdog ends it with 1.
static int RunUntilQuit(std::function<void()> action)
{
    QTimer::singleShot(0, action);
    QTimer::singleShot(3000, [] { QCoreApplication::exit(1); });
    return QCoreApplication::exec();
}

void TestMenuMain::exitEndsTheProgram()
{
    auto* exit = Find<QPushButton>(m_menu, "ExitButten");
    QCOMPARE(RunUntilQuit([exit] { exit->click(); }), 0);
}

void TestMenuMain::windowManagerCloseEndsTheProgram()
{
    QCOMPARE(RunUntilQuit([this] { m_menu->close(); }), 0);
}

QTEST_MAIN(TestMenuMain)
#include "tst_menumain.moc"
