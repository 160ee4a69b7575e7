/*
 * Formats a VbError for display: number 53 gives "エラー Code:53" on the first line.
 */
#include "settings/SettingsErrorText.h"

#include "platform/VbError.h"

QString settingsErrorText(const VbError& error)
{
    return QStringLiteral("エラー Code:") + QString::number(error.number()) + QStringLiteral("\r\n内容:") +
           error.description();
}
