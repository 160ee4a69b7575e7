#pragma once
// The version answer the board's controls ask for. We answer as a current
// Windows NT family system (platform 2, major version 10), which gives the
// digit cells no extra character spacing and bold faces.

struct OsVersionInfo {
    int dwMajorVersion = 10;
    int dwMinorVersion = 0;
    int dwBuildNumber = 19045;
    int dwPlatformId = 2;
};

OsVersionInfo GetVersionExA();
