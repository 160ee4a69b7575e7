/*
 * Writes every file's bytes to its own temporary file first and commits them in a second pass, so
 * a failed open or write stops the work before any target is replaced.
 */
#include "tools/hy3/OutputFiles.h"

#include "tools/hy3/GtfsError.h"

#include <QSaveFile>
#include <memory>

void writeAllOrNone(const std::vector<OutputFile>& files)
{
    // A QSaveFile dropped without commit() removes its temporary file.
    std::vector<std::unique_ptr<QSaveFile>> pending;
    for (const OutputFile& f : files) {
        auto& file = pending.emplace_back(std::make_unique<QSaveFile>(f.path));
        // A short write counts as a failure too.
        if (!file->open(QIODevice::WriteOnly) || file->write(f.bytes) != f.bytes.size())
            refuse(f.path, QStringLiteral("cannot write: ") + file->errorString());
    }
    for (size_t i = 0; i < pending.size(); ++i) {
        if (!pending[i]->commit())
            refuse(files[i].path, QStringLiteral("cannot write: ") + pending[i]->errorString());
    }
}
