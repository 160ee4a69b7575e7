#pragma once
// The entries of a text in the ini syntax that QSettings writes and reads
// (its IniFormat), read the way QSettings reads them, so that a file it
// wrote means the same to us: "[section]" lines, "key = value" lines, ";"
// comments, "\" escapes and line continuations, quoted texts, "," lists,
// "%XX" in names and the "@" forms of non-text values. One difference: an
// "@Variant(...)" value (QDataStream bytes, which QSettings writes only for
// values that are no text or number) is taken as no text, not decoded.
#include <QByteArrayView>
#include <QHash>
#include <QString>
#include <optional>

namespace initext {

// Each entry as "section/key" ("key" in the [General] section) with its
// text; no text for a list or a value that is no text (@Invalid(),
// @Variant(...) and the like). Of repeated entries the last one counts.
QHash<QString, std::optional<QString>> iniEntries(QByteArrayView text);

}  // namespace initext
