#pragma once
// The version answer the board's controls ask for. We answer as a current
// Windows NT family system (platform 2, major version 10), which gives the
// digit cells no extra character spacing and bold faces.

struct OsVersionInfo {
    int majorVersion = 10;
    int minorVersion = 0;
    int buildNumber = 19045;
    int platformId = 2;
};

OsVersionInfo osVersion();
