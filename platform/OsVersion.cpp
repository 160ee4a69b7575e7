/*
 * The answer comes entirely from the struct's default member values.
 */
#include "platform/OsVersion.h"

OsVersionInfo GetVersionExA() { return OsVersionInfo{}; }
