/*
 * Moves settings between disk and memory. Loading checks and reads the whole file, then hands the
 * bytes to the codec; saving encodes first and then writes through QSaveFile. The write step can
 * be replaced through one function shared by the process.
 */
#include "settings/SettingsFile.h"

#include "platform/VbError.h"
#include "settings/SettingsCodec.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace ini {
namespace {

SettingsWrite& writeOverride()
{
    // Starts empty, which means the plain write; the returned reference lets setSettingsWrite
    // replace it.
    static SettingsWrite write;
    return write;
}

qint64 plainWrite(QIODevice& file, QByteArrayView bytes) { return file.write(bytes.data(), bytes.size()); }

[[noreturn]] void raise(int number, const QString& detail)
{
    throw VbError(number, vbErrorDescription(number) + QStringLiteral("（") + detail + QStringLiteral("）"));
}

}  // namespace

QByteArray readSettingsFile(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists())
        throw VbError(vberr::FileNotFound);
    // Never open what is not a plain file: a named pipe would block the
    // window thread until something writes to it.
    if (!info.isFile())
        raise(vberr::PathFileAccess, QStringLiteral("%1 はファイルではありません").arg(path));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        raise(vberr::PathFileAccess, file.errorString());
    checkSettingsSize(file.size(), info.fileName());
    // One more byte than a settings file can have, in case the file has
    // grown since its size was asked.
    QByteArray bytes = file.read(kLargestFileBytes + 1);
    // read returns an empty array on failure as well as for an empty file, so only the error state
    // tells them apart.
    if (file.error() != QFileDevice::NoError)
        raise(vberr::DeviceIo, file.errorString());
    return bytes;
}

SettingsRecord loadSettingsFile(const QString& path)
{
    const QByteArray bytes = readSettingsFile(path);
    return decodeSettings(bytes, QFileInfo(path).fileName());
}

void writeSettingsFile(const QString& path, const QByteArray& bytes)
{
    const QString folder = QFileInfo(path).absolutePath();
    // mkpath also succeeds when the folder is already there.
    if (!QDir().mkpath(folder))
        raise(vberr::PathNotFound, folder);
    // Until commit the data goes to a temporary file, which a throw discards as this object is
    // destroyed.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        raise(vberr::PathFileAccess, file.errorString());
    // The conditional yields a temporary function object, which this const reference keeps alive
    // to the end of the method.
    const SettingsWrite& write = writeOverride() ? writeOverride() : SettingsWrite(plainWrite);
    // A short write is a failure too: 600 of 670 bytes must not reach commit.
    if (write(file, bytes) != bytes.size()) {
        // Taken before cancelWriting so that the message describes the failed write.
        const QString why = file.errorString();
        file.cancelWriting();
        raise(vberr::DeviceIo, why);
    }
    if (!file.commit())
        raise(vberr::DeviceIo, file.errorString());
}

void saveSettingsFile(const QString& path, const SettingsRecord& record)
{
    // Encoding finishes before the write begins, so a text that is too long raises its error
    // before any folder or file is touched.
    writeSettingsFile(path, encodeSettings(record));
}

void setSettingsWrite(SettingsWrite write) { writeOverride() = std::move(write); }

}  // namespace ini
