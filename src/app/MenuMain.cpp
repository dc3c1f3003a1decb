/*
 * Builds the main menu window from a list of rows and starts what each button stands for. A click
 * passes through takesClicks(), which drops it while another action or screen is active; then the
 * row either makes a working screen, which openScreen() shows in place of the menu, or runs its
 * own action. The menu registers itself in a file-level pointer, so other code can reach it
 * without being handed it.
 */
#include "app/MenuMain.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QTimer>
#include "app/Calculators.h"
#include "calc/CalculatorFrame.h"

namespace {

MenuMain* g_menu = nullptr;

} // namespace

// Creates nothing: the result is null before a menu is constructed and after the registered one is
// destroyed.
MenuMain* MenuMain::instance()
{
    return g_menu;
}

MenuMain::MenuMain(std::span<const MenuRow> rows)
    : Screen(QStringLiteral("MenuMain"), QStringLiteral("Pelbrook Ver95"), MenuLayout::WindowWidth,
             MenuLayout::WindowHeight)
{
    g_menu = this;
    Ui::SetBackground(this, Ui::Blue());
    placeAt(60, 345);

    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("Banner"));
    const MenuPlace banner = MenuLayout::Banner;
    panel->setGeometry(Ui::TwRect(banner.left, banner.top, banner.width, banner.height));
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setLineWidth(3);
    Ui::SetBackground(panel, Ui::Grey());
    auto* title = new QLabel(QStringLiteral("Pelbrook Ver95"), panel);
    title->setObjectName(QStringLiteral("Title"));
    title->setGeometry(Ui::TwRect(120, 120, 8040, 720));
    title->setAlignment(Qt::AlignCenter);
    title->setFont(Ui::SerifFont(24));
    // A label does not paint its own background by default; without this the black set below would
    // not show.
    title->setAutoFillBackground(true);
    QPalette tp = title->palette();
    tp.setColor(QPalette::Window, Qt::black);
    tp.setColor(QPalette::WindowText, Qt::red);
    title->setPalette(tp);

    // The buttons from the menu's list, down the left column, then down the
    // right one: that is also the tab order, the exit button last.
    for (const MenuColumn column : {MenuColumn::Left, MenuColumn::Right}) {
        // Each pass skips the other column but keeps the list index for PlaceOf(). Rows placed
        // Left, Right, Left are thus created in the order 0, 2, 1.
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const MenuRow& row = rows[i];
            if (row.column != column)
                continue;
            const MenuPlace p = PlaceOf(rows, i);
            // The list keeps the English caption; it is shown in the
            // program's language.
            QPushButton* b = Ui::MakeButton(this, QString::fromLatin1(row.name), tr(row.caption),
                                            QRect(p.left, p.top, p.width, p.height));
            // A row with neither function stays disabled, so the handler's else branch can call
            // act without a null check.
            b->setEnabled(row.act || row.make);
            connect(b, &QPushButton::clicked, this, [this, row] {
                if (!takesClicks())
                    return;
                // An action may run its own event loop; the flag blocks further clicks meanwhile
                // and is restored on any way out.
                const QScopedValueRollback<bool> running(m_running, true);
                if (row.make)
                    openScreen(row.make());
                else
                    row.act(this);
            });
        }
    }

    const MenuPlace e = MenuLayout::ExitButton;
    QPushButton* exitButton = Ui::MakeButton(this, QStringLiteral("ExitButten"), tr("E&xit Pelbrook"),
                                             QRect(e.left, e.top, e.width, e.height));
    // Ends the program at once: no window is asked to close, nothing is saved.
    connect(exitButton, &QPushButton::clicked, this, [this] {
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
    // Hidden explicitly, the label does not appear when the menu is shown; it needs its own
    // show().
    m_name->hide();
}

MenuMain::~MenuMain()
{
    // A menu constructed later has taken over the pointer, and destroying the earlier one must not
    // clear it.
    if (g_menu == this)
        g_menu = nullptr;
}

bool MenuMain::takesClicks() const
{
    // m_screen turns null by itself when the screen is deleted, and one merely hidden does not
    // block clicks.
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
