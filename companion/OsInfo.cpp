/*
 * Gives the operating system's readable product name as CP932 bytes.
 */
#include "companion/ApiLib.h"
#include "platform/Cp932.h"

#include <QSysInfo>

QByteArray GetOsInfo() { return cp932::encode(QSysInfo::prettyProductName()); }
