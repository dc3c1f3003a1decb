#pragma once
// The file dialog holder: one dialog for fund books (*.kzs), one for net
// worth files (*.kzw), each run to open or to save as ScreenMode says
// (1 open fund book, 2 save fund book, 3 open net worth, 4 save net worth).
// Output: FilePath (the chosen path), FileTitle (its bare name when the file
// exists, else empty); ScreenMode 6 and FilePath "" when cancelled or failed.
#include <functional>
#include <QString>

class QWidget;

// The dialog starts in the folder of the last file opened or saved during
// this run, else in the user's Documents folder; the program's own folder,
// where the sample files are, is always in the dialog's side bar.
void RunFileDialog(QWidget* parent);

// A file was opened or saved: the next dialog starts in its folder.
void RememberFileFolder(const QString& path);
// The folder the next dialog starts in.
QString FileDialogFolder();
// Forgets the remembered folder (tests).
void ForgetFileFolder();

// Tests answer the dialog: the hook gets ScreenMode and the proposed name and
// returns the chosen path, or an empty text for Cancel.
void SetFileDialogHook(std::function<QString(int screenMode, const QString& proposed)> hook);
