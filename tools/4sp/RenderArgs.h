#pragma once
// The options of 4sp render: the values of one ticket, the picture file and
// its scale.
#include "plugin/TicketPlugin.h"

#include <QStringList>

struct RenderArgs {
    QString plugin;
    QString output;
    int scale = 1;
    ticket::TicketValues values;
};

struct ParsedRenderArgs {
    RenderArgs args;
    QString problem;  // wrong usage, when not empty
};

// args after the word "render". Date and time default to now, in the forms
// the board hands over (mm-dd-yyyy, hh:mm:ss).
ParsedRenderArgs parseRenderArgs(const QStringList& args);
