#pragma once
// Where the board stands on the loaded route: the route and section as the
// operator entered them and the stop on display. The application object
// holds it (board::boardPosition()); the route set and the stepping change
// it, the board's composition reads it.
#include <QString>

struct BoardPosition {
    QString routeText;     // the route number as entered
    int startSection = 0;  // 1..300, also the first fare cell written
    int currentIndex = 0;  // 0-based index of the displayed stop
    int recordCount = 0;   // records of the loaded table; 0 until a route is accepted

    bool hasRoute() const { return recordCount != 0; }
    // The stop number (1-based) of the displayed stop.
    int currentStop() const { return currentIndex + 1; }
    bool atFirstStop() const { return currentIndex == 0; }
    bool atLastStop() const { return currentIndex == recordCount - 1; }
};
