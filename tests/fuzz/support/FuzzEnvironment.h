#pragma once
// What fuzz targets share: the headless application that widgets need and
// a scratch folder for the files that readers open by name.
#include <QByteArray>
#include <QString>

namespace fuzzenv {

// Creates the application once, on the offscreen platform with the
// board's font substitutions, and silent audio.
void ensureGuiApp();

// A folder of this process, removed at its end.
QString scratchDir();

// Writes bytes to name in the scratch folder (replacing it) and returns
// the file's path.
QString writeScratchFile(const QString& name, const QByteArray& bytes);

// The file's bytes; empty when it cannot be read.
QByteArray readFile(const QString& path);

}  // namespace fuzzenv
