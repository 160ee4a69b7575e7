/*
 * Answers every version query with the fixed defaults of OsVersionInfo.
 */
#include "platform/OsVersion.h"

OsVersionInfo osVersion() { return OsVersionInfo{}; }
