#pragma once
// Findings of a command, each already naming its place (a CSV line and
// field, or a byte offset of a .hy3 file).
#include <QStringList>

struct Diagnostics {
    QStringList errors;
    QStringList warnings;

    bool ok() const { return errors.isEmpty(); }
};
