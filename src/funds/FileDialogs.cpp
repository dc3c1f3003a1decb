#include "funds/FileDialogs.h"

#include "common/SharedState.h"

namespace {
std::function<QString(int, const QString&)> g_hook;
}

void SetFileDialogHook(std::function<QString(int, const QString&)> hook)
{
    g_hook = std::move(hook);
}

void RunFileDialog(QWidget*)
{
    // Not built yet: every dialog counts as cancelled.
    State().ScreenMode = 6;
    State().FilePath.clear();
}
