#pragma once
#include "common/Ui.h"

// The plain blue window behind every screen. It is not listed in the task
// bar: the menu is the program's one entry there.
class Bakgnd : public Screen {
    Q_OBJECT
public:
    Bakgnd();

protected:
    void showEvent(QShowEvent* e) override;
};
