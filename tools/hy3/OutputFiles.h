#pragma once
// Files written into a folder all together (platform/SafeWrite): each is
// written whole to a temporary file beside its place first, and only when
// every one of them is complete are they renamed into place. A failure
// leaves no temporary or partly written file behind.
#include <QByteArray>
#include <QString>
#include <vector>

struct OutputFile {
    QString path;
    QByteArray bytes;
};

// Refused (GtfsError naming the file) when a file cannot be written.
void writeAllOrNone(const std::vector<OutputFile>& files);
