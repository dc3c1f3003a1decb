/*
 * Finds, reads and writes the one-line settings file, moving its three fields between disk and
 * SharedState. Reading and writing work out their paths separately: both use the override when one
 * is set, and the program's folder when it can be written. Otherwise writing goes to the user's
 * folder, while reading falls back to the program's folder until a user copy exists. The first
 * save therefore creates the copy that later starts read.
 */
#include "common/PersonalSettings.h"

#include <cmath>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include "common/NumberFormat.h"
#include "common/ProgramFiles.h"
#include "common/SafeSave.h"
#include "common/SharedState.h"
#include "common/TextFile.h"

namespace {

const char* const FileName = "Personal.plb";
// The file holds one short line; anything beyond this is not read (a longer
// file still gives the line at its start).
constexpr qint64 MaxRead = 64 * 1024;

QString& PathOverride()
{
    static QString p;
    return p;
}

QString ProgramDir()
{
    return ProgramFolder();
}

// An installed program keeps its settings in the user's configuration
// folder, even where the prefix (a home folder, say) could be written.
bool ProgramDirWritable()
{
    if (RunsInstalled())
        return false;
    const QFileInfo dir(ProgramDir());
    return dir.isDir() && dir.isWritable();
}

// Empty when the platform names no configuration folder; both path functions then stay with the
// program's folder.
QString UserCopy()
{
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    return dir.isEmpty() ? QString() : QDir(dir).filePath(QString::fromLatin1(FileName));
}

QString TrimBlanks(QString s)
{
    while (!s.isEmpty() && (s.front() == QLatin1Char(' ') || s.front() == QLatin1Char('\t')))
        s.remove(0, 1);
    while (!s.isEmpty() && (s.back() == QLatin1Char(' ') || s.back() == QLatin1Char('\t')))
        s.chop(1);
    return s;
}

// Read with ReadNumber, so the period is the decimal point whatever the number style. The range is
// tested again after rounding because 3.5 passes the first test and rounds to 4, which gives 0;
// 2.5 rounds to 2.
int16_t FontChoice(const QString& field)
{
    const double v = ReadNumber(field);
    if (!std::isfinite(v) || v < -0.5 || v > 3.5)
        return 0;
    const double r = std::nearbyint(v); // ties to even
    return r >= 0 && r <= 3 ? int16_t(r) : int16_t(0);
}

} // namespace

void SetPersonalSettingsPathOverride(const QString& path)
{
    PathOverride() = path;
}

QString PersonalSettingsPath()
{
    if (!PathOverride().isEmpty())
        return PathOverride();
    if (ProgramDirWritable())
        return QDir(ProgramDir()).filePath(QString::fromLatin1(FileName));
    const QString user = UserCopy();
    return user.isEmpty() ? QDir(ProgramDir()).filePath(QString::fromLatin1(FileName)) : user;
}

QString PersonalSettingsReadPath()
{
    if (!PathOverride().isEmpty())
        return PathOverride();
    const QString own = QDir(ProgramDir()).filePath(QString::fromLatin1(FileName));
    if (ProgramDirWritable())
        return own;
    const QString user = UserCopy();
    return !user.isEmpty() && QFileInfo::exists(user) ? user : own;
}

bool ReadPersonalSettings(const QString& path)
{
    SharedState& s = State();
    bool complete = false;
    QByteArray bytes;
    if (ReadSmallFile(path, MaxRead, bytes, OverLimit::ReadsStart)) {
        FieldReader r(DecodeText(bytes));
        TextField field;
        if (r.next(field)) {
            // The symbol is at most two characters, without blanks around it.
            s.CurrSym = TrimBlanks(field.text).left(2);
            if (r.next(field)) {
                s.PtrFont = FontChoice(field.text);
                if (r.next(field)) {
                    s.UserName = field.text;
                    complete = true;
                }
            }
        }
    }
    // Runs after a failed read too, so CurrSym is not empty afterwards even when there is no file.
    if (s.CurrSym.isEmpty())
        s.CurrSym = QStringLiteral("$");
    return complete;
}

bool ReadPersonalSettings()
{
    return ReadPersonalSettings(PersonalSettingsReadPath());
}

QByteArray PersonalSettingsLine(const QString& symbol, int font, const QString& name)
{
    QByteArray line;
    line += '"';
    line += symbol.toUtf8();
    line += "\",";
    line += QByteArray::number(font);
    line += ",\"";
    line += name.toUtf8();
    line += "\"\r\n";
    return line;
}

bool WritePersonalSettings(const QString& path)
{
    const SharedState& s = State();
    const QFileInfo info(path);
    // The user's configuration folder may not exist before the first save, so it is made here;
    // PersonalSettingsPath only names it.
    if (!info.absoluteDir().exists())
        QDir().mkpath(info.absolutePath());
    return SafeSave(path, PersonalSettingsLine(s.CurrSym, s.PtrFont, s.UserName)).saved();
}

bool WritePersonalSettings()
{
    return WritePersonalSettings(PersonalSettingsPath());
}
