#include "settings/SettingsFile.h"

#include "platform/SafeWrite.h"
#include "platform/VbError.h"
#include "settings/SettingsCodec.h"

#include <QDir>
#include <QFileInfo>
#include <cerrno>

namespace ini {
namespace {

[[noreturn]] void raise(int number, const QString& detail)
{
    throw VbError(number, vbErrorDescription(number) + QStringLiteral("（") + detail + QStringLiteral("）"));
}

// The board's error number for a failed read: 53 for no such file, 75 for
// what cannot be opened or is no plain file (a folder, a named pipe), 321
// for a file too long to be a settings file, 57 for a failed read.
[[noreturn]] void raiseReadFailure(const safefile::FileFailure& failure, const QString& path)
{
    if (failure.fault == safefile::Fault::TooLarge)
        checkSettingsSize(failure.size, QFileInfo(path).fileName());
    const bool missing = failure.systemError == ENOENT || failure.systemError == ENOTDIR;
    if (failure.fault == safefile::Fault::System && missing)
        throw VbError(vberr::FileNotFound);
    const QString detail = safefile::describe(failure, safefile::Language::Japanese);
    raise(failure.step == safefile::Step::Read ? vberr::DeviceIo : vberr::PathFileAccess, detail);
}

// 75 when the file is refused or its temporary file cannot be made, 57 when
// writing, syncing or the rename fails.
int writeErrorNumber(safefile::Step step)
{
    return step == safefile::Step::Check || step == safefile::Step::Create ? vberr::PathFileAccess : vberr::DeviceIo;
}

}  // namespace

QByteArray readSettingsFile(const QString& path)
{
    const safefile::FileRead read = safefile::readFile(path, kLargestFileBytes);
    if (read.failure)
        raiseReadFailure(*read.failure, path);
    return read.bytes;
}

SettingsRecord loadSettingsFile(const QString& path)
{
    const QByteArray bytes = readSettingsFile(path);
    return decodeSettings(bytes, QFileInfo(path).fileName());
}

void writeSettingsFile(const QString& path, const QByteArray& bytes)
{
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder))
        raise(vberr::PathNotFound, folder);
    if (const auto failure = safefile::writeFile(path, bytes))
        raise(writeErrorNumber(failure->step), safefile::describe(*failure, safefile::Language::Japanese));
}

void saveSettingsFile(const QString& path, const SettingsRecord& record)
{
    // Encoding finishes before the write begins, so a text that is too long raises its error
    // before any folder or file is touched.
    writeSettingsFile(path, encodeSettings(record));
}

}  // namespace ini
