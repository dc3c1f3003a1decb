#pragma once
// The invented fund book of BookFixture.h, with the helpers the display
// screens' tests wait for their dialogs with.
#include <functional>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QList>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include "BookFixture.h"
#include "TestSupport.h"

namespace DisplayBook {

using ::WhenShown;
using ::StopWaiting;

} // namespace DisplayBook
