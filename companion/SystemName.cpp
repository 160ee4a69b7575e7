#include "companion/CompanionLibrary.h"
#include "platform/Cp932.h"

#include <QSysInfo>

QByteArray operatingSystemName() { return cp932::encode(QSysInfo::prettyProductName()); }
