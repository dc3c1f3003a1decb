#pragma once
// The two windows of the start-up floors: a window behind and the window in
// front, each the size of the program's backdrop and menu. The back one is
// shown when made; the front one is shown by the caller once it is filled.
#include <QWidget>

struct BareWindows {
    BareWindows()
    {
        back.resize(948, 636);
        back.show();
        front.resize(948, 636);
    }
    QWidget back;
    QWidget front;
};
