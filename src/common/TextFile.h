#pragma once
// Reading the program's small text files: the whole file into memory within
// a size limit, and its bytes as text.
#include <QByteArray>
#include <QString>

// The file's bytes, read whole. False when it cannot be opened or read, or
// when it holds more than `maxBytes` (nothing is read beyond that).
bool ReadSmallFile(const QString& path, qint64 maxBytes, QByteArray& out);

// The files are written as UTF-8; a file from an older program, an editor or
// another system may hold single-byte characters ("é", "£"), and bytes that
// are not UTF-8 are taken as Latin-1 then.
QString DecodeText(const QByteArray& bytes);
