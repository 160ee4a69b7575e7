#pragma once
// The project's version as CMake's project() gives it, shared by the
// program and the tools (their --version) and the version box.
#include <QString>

inline QString projectVersion()
{
    return QStringLiteral("%1.%2.%3").arg(FB_VERSION_MAJOR).arg(FB_VERSION_MINOR).arg(FB_VERSION_PATCH);
}

// What --version prints: one line, the program's name and the version.
inline QString versionLine(const QString& program) { return program + u' ' + projectVersion() + u'\n'; }
