#pragma once
// Setting a route and stepping through it: the work behind the control
// panel's "リセット" buttons and its "データ戻し"/"データ送り" buttons.
#include <QString>
#include <cstdint>

namespace routeset {

// The route number named by the entered route text: its numeric value as
// plain decimal ("00012" gives "12", an empty text "0").
QString routeNumber(const QString& routeText);

// The starting section named by the entered section text: 0 becomes 1,
// 301 or more becomes 300.
int startSection(const QString& sectionText);

// The route entry as the control panel hands it over: the route and the
// section text as typed on the keypad or chosen in the digit lists.
struct RouteEntry {
    QString route;
    QString section;
};

// The route set of an entry. Failures are reported in a message box; a
// rejected route keeps the table, count and stop in force.
void setRoute(const RouteEntry& entry);

// One stop back or forward, with the step sound; nothing at all before the
// first accepted route or at that end of the route.
void stepBack();
void stepForward();

// The lamp test's blocking wait, in milliseconds.
constexpr int kLampTestMs = 3000;

}  // namespace routeset
