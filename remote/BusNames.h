#pragma once
// The board's names on the session bus. Each board, named by its program
// file's base name as its settings file is (742, or board for a copy named
// board), owns the bus name org.rumitora.Board<base name> ("742-2" becomes
// org.rumitora.Board742_2) and serves one object with one interface.
#include <QString>

namespace remote {

inline const QString kObjectPath = QStringLiteral("/org/rumitora/Board");
inline const QString kInterface = QStringLiteral("org.rumitora.Board");
// The error of every refusal; its message says why.
inline const QString kRefusedError = QStringLiteral("org.rumitora.Board.Error.Refused");

// The bus name of the board of a base name: characters a bus name cannot
// hold become "_".
QString serviceName(const QString& baseName);

}  // namespace remote
