#pragma once
#include <functional>
#include <QPointer>
#include "common/Ui.h"

class QLabel;
class QPushButton;

// The main menu: the banner, fifteen buttons in two columns, the exit button
// and the user's name at the foot.
class MenuMain : public Screen {
    Q_OBJECT
public:
    MenuMain();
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
