#pragma once
// Which sound file names the player can send. Its open command quotes the
// path and goes out as code page 932 text, so a path holding a double
// quote, or a character that code page 932 lacks (which would go out as
// "?"), names another file or none, and the sound never plays.
#include <QString>

namespace soundpath {

// Why the player cannot name path, as the end of a sentence ("…が含まれている"),
// or empty when it can (an empty path plays nothing and is fine).
QString problem(const QString& path);

}  // namespace soundpath
