#pragma once
#include <functional>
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

private:
    QLabel* m_name = nullptr;
};
