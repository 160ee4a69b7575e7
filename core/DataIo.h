#pragma once
// The loaded fare table and the displayed position of the route.
#include <QString>
#include <cstdint>

class DataIo {
public:
    QString strRouteText;
    int16_t nStartSection = 0;
    int16_t nCurIndex = 0;
    int16_t nRecordCount = 0;
};
