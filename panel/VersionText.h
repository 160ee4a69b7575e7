#pragma once
// The text of the version box: model, version, an empty line and the two
// credit lines, each line ended by CR LF.
#include <QString>

QString versionText(const QString& modelName, int currentYear);
