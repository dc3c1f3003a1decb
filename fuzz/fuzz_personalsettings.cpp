// Any bytes in the settings file give settings the program can use, never a crash.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include "common/PersonalSettings.h"
#include "common/SharedState.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The reader takes a path: the file is written for every input, in memory
    // (/dev/shm) where there is one.
    static QTemporaryDir dir(QDir(QStringLiteral("/dev/shm")).exists()
                                 ? QStringLiteral("/dev/shm/pelbrook-fuzz-XXXXXX")
                                 : QDir::tempPath() + QStringLiteral("/pelbrook-fuzz-XXXXXX"));
    const QString path = dir.filePath(QStringLiteral("Personal.plb"));
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        f.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    ResetState();
    ReadPersonalSettings(path);
    const SharedState& s = State();
    if (s.CurrSym.isEmpty() || s.CurrSym.size() > 2 || s.PtrFont < 0 || s.PtrFont > 3)
        std::abort();
    return 0;
}
