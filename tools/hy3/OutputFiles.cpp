/*
 * Hands all the files to safefile::writeFiles in a single call, since separate calls could leave
 * some written, and turns a failure into a refusal naming its path.
 */
#include "tools/hy3/OutputFiles.h"

#include "platform/SafeWrite.h"
#include "tools/hy3/GtfsError.h"

#include <QFile>

void writeAllOrNone(const std::vector<OutputFile>& files)
{
    std::vector<safefile::FileBytes> contents;
    for (const OutputFile& f : files)
        contents.push_back({QFile::encodeName(f.path), f.bytes});
    if (const auto failure = safefile::writeFiles(contents))
        refuse(QFile::decodeName(failure->path),
               QStringLiteral("cannot write: ") + safefile::reason(*failure, safefile::Language::English));
}
