#pragma once
#include <span>
#include <QPointer>
#include "app/Calculators.h"
#include "common/Ui.h"

class QLabel;
class QPushButton;

// The main menu: the banner, the buttons of the menu's list in two columns
// (Calculators.h), the exit button and the user's name at the foot.
class MenuMain : public Screen {
    Q_OBJECT
public:
    // The program's menu is built from MenuRows(); a test may give it another
    // list, laid out by the same rule.
    explicit MenuMain(std::span<const MenuRow> rows = MenuRows());
    ~MenuMain() override;
    static MenuMain* instance();

    QLabel* nameLabel() const { return m_name; }
    // Opens a working screen: hides the menu, shows the screen (not modal).
    void openScreen(Screen* screen);
    // Whether a click on a menu button is acted on: only while the menu is
    // shown, none of its actions is still running (a dialog's own loop), no
    // working screen it opened is open and no modal dialog is up. A click
    // that arrives otherwise (a queued access key, a click let through from
    // inside a dialog's loop) is dropped: one working screen at a time.
    bool takesClicks() const;

private:
    QLabel* m_name = nullptr;
    QPointer<Screen> m_screen;
    bool m_running = false;
};
