/*
 * Gives the operating system's display name as Qt reports it.
 */
#include "companion/CompanionLibrary.h"

#include <QSysInfo>

QString operatingSystemName() { return QSysInfo::prettyProductName(); }
