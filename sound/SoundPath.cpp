/*
 * Tests a path for a double quote first, then for code page 932, and returns the first problem
 * found.
 */
#include "sound/SoundPath.h"

#include "platform/Cp932.h"

namespace soundpath {

QString problem(const QString& path)
{
    if (path.contains(u'"'))
        return QStringLiteral("サウンドファイルの名前に「\"」が含まれている");
    if (!cp932::canEncode(path))
        return QStringLiteral("サウンドファイルの名前に Shift-JIS で表せない文字が含まれている");
    return {};
}

}  // namespace soundpath
