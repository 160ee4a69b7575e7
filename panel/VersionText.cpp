/*
 * Joins the model name, projectVersion() and the credits into one text.
 */
#include "panel/VersionText.h"

#include "platform/Version.h"

namespace {
// The developer line's years run from the first release to this year.
constexpr int kFirstYear = 2024;
}  // namespace

QString versionText(const QString& modelName, int currentYear)
{
    const QString crlf = QStringLiteral("\r\n");
    const QString version = projectVersion();
    // The arg() calls apply to the last literal only, so a %1 inside the model name or version is
    // left alone. With currentYear 2026 the line ends in 2024-2026.
    return QStringLiteral("型番：") + modelName + crlf                            //
           + QStringLiteral("バージョン：") + version + crlf                      //
           + crlf                                                                 //
           + QStringLiteral("頒布：ルミトラ運賃表示器シミュレータ頒布係") + crlf  //
           + QStringLiteral("開発：ルミトラ運賃表示器シミュレータ開発係 %1-%2").arg(kFirstYear).arg(currentYear) + crlf;
}
