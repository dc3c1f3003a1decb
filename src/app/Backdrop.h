#pragma once
#include "common/Ui.h"

// The plain blue window behind every screen.
class Bakgnd : public Screen {
    Q_OBJECT
public:
    Bakgnd();
};
