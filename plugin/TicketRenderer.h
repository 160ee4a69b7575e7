#pragma once
// Draws a ticket of a plug-in for the given values: the paper, then the
// elements drawn for the company, in file order, clipped to the ticket.
#include "plugin/TicketPlugin.h"

#include <QImage>
#include <QStringList>

class QPainter;

namespace ticket {

// Draws at the painter's origin, in ticket pixels. Returns what could not be
// printed (a barcode whose route or stop lies outside the plug-in's ranges:
// its place stays blank, as on a machine that cannot code the trip).
QStringList drawTicket(QPainter& painter, const TicketPlugin& plugin, const TicketValues& values);

// The ticket as a picture, scale times its size in pixels (1 to 4).
QImage renderTicket(const TicketPlugin& plugin, const TicketValues& values, int scale = 1,
                    QStringList* problems = nullptr);

}  // namespace ticket
