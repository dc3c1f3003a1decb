#pragma once
// The file dialog holder: one dialog for fund books (*.kzs), one for net
// worth files (*.kzw), each run to open or to save a file.
#include <functional>
#include <optional>
#include <QString>

class QWidget;

enum class FilePurpose { OpenFundBook, SaveFundBook, OpenNetWorth, SaveNetWorth, ImportCsv, ExportCsv };

// The dialog starts in the folder of the last file opened or saved during
// this run, else in the user's Documents folder; the program's own folder,
// where the sample files are, is always in the dialog's side bar. It proposes
// FileTitle, the name of the file in memory. Returns the chosen path and sets
// FileTitle to its bare name (empty when the file does not exist yet);
// returns nothing, with FileTitle unchanged, when cancelled or failed.
std::optional<QString> RunFileDialog(QWidget* parent, FilePurpose purpose);

// The dialog for a CSV file to import (an existing file, "*.csv" or any
// file) or to export to ("*.csv" added to a name without a suffix), in the
// same folder as the book dialogs, proposing `proposed`. FileTitle is
// neither proposed nor changed: the book in memory keeps its name. Returns
// nothing when cancelled.
std::optional<QString> RunCsvFileDialog(QWidget* parent, FilePurpose purpose, const QString& proposed);

// A file was opened or saved: the next dialog starts in its folder.
void RememberFileFolder(const QString& path);
// The folder the next dialog starts in.
QString FileDialogFolder();
// Forgets the remembered folder (tests).
void ForgetFileFolder();

// Tests answer the dialog: the hook gets the purpose and the proposed name and
// returns the chosen path, or an empty text for Cancel.
void SetFileDialogHook(std::function<QString(FilePurpose purpose, const QString& proposed)> hook);
