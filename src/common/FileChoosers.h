#pragma once
// The two small choosers beside the open commands: the recent files of a
// kind, and the earlier versions kept of the file in memory.
#include <functional>
#include <optional>
#include <QString>
#include "common/DocumentFiles.h"

class QWidget;

// "Recent Files": the last files of `kind` opened or saved, newest first. A
// file no longer there is shown greyed with "(not found)" and cannot be
// opened, only removed from the list. Returns the file chosen to open, or
// nothing (Cancel, Escape).
std::optional<QString> ChooseRecentFile(QWidget* parent, RecentKind kind);

// "Restore an Earlier Version": the backups of `path`, newest first, each
// with its date and what it holds (`describe` reads a copy's bytes and says
// "12 records", say). Returns the copy chosen, or nothing.
std::optional<QString> ChooseBackup(QWidget* parent, const QString& path,
                                    const std::function<QString(const QByteArray& bytes)>& describe);

// The restore command of the file in memory `path` (`what`: "book" for a
// fund book, "statement" for a net worth statement): says so when there is no file or no version kept of it, else
// lists the versions (ChooseBackup). Returns the copy chosen.
std::optional<QString> ChooseVersionToRestore(QWidget* parent, const QString& path, const QString& what,
                                              const std::function<QString(const QByteArray& bytes)>& describe);
// What the restore command says once the copy chosen is read (`read`) or
// could not be read.
void ReportRestore(QWidget* parent, const QString& path, const QString& what, bool read);
