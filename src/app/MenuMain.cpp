/*
 * Builds the main menu from two tables of entries and lets one action run at a time. Each table
 * entry becomes a button whose click is first checked by takesClicks. Entries made with Opens
 * create a screen and pass it to openScreen, which hides the menu and records the screen in
 * m_screen; the others open a guide, the About box or the settings. m_running covers an action
 * that has not returned yet, and m_screen covers the screen it left open.
 */
#include "app/MenuMain.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QTimer>
#include "app/HelpViewer.h"
#include "app/SymbolFonts.h"
#include "calc/growth/CalCaptl.h"
#include "calc/growth/CalcInpt.h"
#include "calc/growth/FindComp.h"
#include "calc/retire/CdnMort.h"
#include "calc/retire/Income.h"
#include "calc/retire/PlanK.h"
#include "common/SharedState.h"
#include "funds/FundMenu.h"
#include "networth/DispNet.h"

namespace {

MenuMain* g_menu = nullptr;

// What a menu button does; an entry without an action is shown disabled
// until its screen is built.
struct MenuEntry {
    const char* name;
    // The letter after & is the access key. The keys of both columns and the exit button all
    // differ; keep a new one distinct, or Qt treats the shortcut as ambiguous.
    const char* caption;
    std::function<void(MenuMain*)> action;
};

// Opens a new screen T, built with `args` (the variant of the screen).
template <typename T, typename... Args>
std::function<void(MenuMain*)> Opens(Args... args)
{
    // The arguments are captured by value because the action runs long after Opens has returned. A
    // new screen is built at each accepted click.
    return [=](MenuMain* m) { m->openScreen(new T(args...)); };
}

std::vector<MenuEntry> LeftColumn()
{
    return {
        {"Savings", "Planning your &Savings", Opens<CalcInpt>(Savings::Planning)},
        {"Plan401K", "Planning your &401(k)", Opens<PlanK>()},
        {"Retirement", "Planning your &Retirement", Opens<Income>()},
        {"SavingComp", "Sa&vings Comparisons", Opens<CalcInpt>(Savings::Comparison)},
        {"HowMuch", "Amount of &Capital Required", Opens<CalCaptl>()},
        {"LoanPmt", "&Payment on a Loan", Opens<CdnMort>(Mortgage::Loan)},
        {"Canadian", "&Mortgages", Opens<CdnMort>(Mortgage::Mortgages)},
    };
}

std::vector<MenuEntry> RightColumn()
{
    return {
        {"Manager", "&Investment Manager", Opens<FundMenu>()},
        {"NetWorth", "&Net Worth", Opens<DispNet>()},
        {"Compound", "&Find Annual Compound Growth", Opens<FindComp>()},
        {"Getrich", "How to &Get Rich and Stay Rich", [](MenuMain* m) { HelpViewer::Open(Guide::WealthGuide, m); }},
        {"HowTo", "&How to Use the Program", [](MenuMain* m) { HelpViewer::Open(Guide::UserGuide, m); }},
        {"About", "&About...", [](MenuMain* m) { ShowAbout(m); }},
        {"InitCurrFont", "Persona&lize Settings", [](MenuMain* m) { SymbolFonts::RunFromMenu(m); }},
    };
}

} // namespace

MenuMain* MenuMain::instance()
{
    return g_menu;
}

MenuMain::MenuMain() : Screen(QStringLiteral("MenuMain"), QStringLiteral("Pelbrook Ver95"), 9480, 6360)
{
    g_menu = this;
    Ui::SetBackground(this, Ui::Blue());
    placeAt(60, 345);

    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("Banner"));
    panel->setGeometry(Ui::TwRect(600, 150, 8280, 960));
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setLineWidth(3);
    Ui::SetBackground(panel, Ui::Grey());
    auto* title = new QLabel(QStringLiteral("Pelbrook Ver95"), panel);
    title->setObjectName(QStringLiteral("Title"));
    title->setGeometry(Ui::TwRect(120, 120, 8040, 720));
    title->setAlignment(Qt::AlignCenter);
    title->setFont(Ui::SerifFont(24));
    title->setAutoFillBackground(true);
    QPalette tp = title->palette();
    tp.setColor(QPalette::Window, Qt::black);
    tp.setColor(QPalette::WindowText, Qt::red);
    title->setPalette(tp);

    // Seven rows start at 1320 and step by 570, so the last starts at 4740 and ends at 5220. The
    // columns span 480 to 4560 and 4920 to 9000, which leaves 480 at either side of the 9480 wide
    // window.
    const int top = 1320, step = 570, height = 480, width = 4080;
    auto place = [&](const std::vector<MenuEntry>& column, int left) {
        int y = top;
        for (const MenuEntry& e : column) {
            QPushButton* b = Ui::MakeButton(this, QString::fromLatin1(e.name), QString::fromLatin1(e.caption),
                                            QRect(left, y, width, height));
            b->setEnabled(bool(e.action));
            // The entry is copied into the handler, since the column it comes from is a temporary
            // that is gone after place returns.
            connect(b, &QPushButton::clicked, this, [this, e] {
                if (!takesClicks())
                    return;
                // The flag is put back even when the action throws; otherwise the menu would
                // ignore clicks from then on.
                const QScopedValueRollback<bool> running(m_running, true);
                e.action(this);
            });
            y += step;
        }
    };
    place(LeftColumn(), 480);
    place(RightColumn(), 4920);

    // The top is 1320 + 7 * 570 + 90 = 5400, and a left edge of 2700 centres the button.
    QPushButton* exitButton = Ui::MakeButton(this, QStringLiteral("ExitButten"), QStringLiteral("E&xit Pelbrook"),
                                             QRect(2700, top + 7 * step + 90, 4080, height));
    // Ends the program at once: no window is asked to close, nothing is saved.
    connect(exitButton, &QPushButton::clicked, this, [this] {
        // The exit is requested from the event loop, after this click handler has returned.
        if (takesClicks())
            QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
    });
    setExitButton(exitButton);
    // An Escape on the menu must not end the whole program.
    setEscapeLeaves(false);

    m_name = new QLabel(this);
    m_name->setObjectName(QStringLiteral("MyName"));
    m_name->setFont(Ui::Font(9.75));
    m_name->setAlignment(Qt::AlignCenter);
    m_name->setFrameStyle(QFrame::Box | QFrame::Plain);
    Ui::SetBackground(m_name, Ui::Cyan());
    QPalette np = m_name->palette();
    np.setColor(QPalette::WindowText, Qt::black);
    m_name->setPalette(np);
    // Stays hidden until AppNavigator::showUserName finds a name to show.
    m_name->hide();
}

MenuMain::~MenuMain()
{
    if (g_menu == this)
        g_menu = nullptr;
}

bool MenuMain::takesClicks() const
{
    // m_screen is a QPointer and turns null when its screen is deleted, so a deleted or hidden
    // screen no longer blocks the menu.
    return !m_running && isVisible() && !QApplication::activeModalWidget() && !(m_screen && m_screen->isVisible());
}

void MenuMain::openScreen(Screen* screen)
{
    m_screen = screen;
    hide();
    screen->show();
    screen->raise();
    screen->activateWindow();
}
