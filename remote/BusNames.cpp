/*
 * Builds a board's bus name, changing each character outside ASCII letters and digits to "_", so
 * "a-b" and "a_b" share one name.
 */
#include "remote/BusNames.h"

namespace remote {

QString serviceName(const QString& baseName)
{
    QString element;
    for (const QChar c : baseName) {
        const bool allowed = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9');
        element += allowed ? c : QChar(u'_');
    }
    return QStringLiteral("org.rumitora.Board") + element;
}

}  // namespace remote
