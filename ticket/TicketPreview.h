#pragma once
// The preview step of the board's composition: the preview box is cleared
// to white, and when the preview is switched on the plug-in draws the
// ticket of the stop into the box's picture, which is then shown.
#include <QString>
#include <cstdint>

class TicketPreviewBox;

namespace ticket {

// The values handed to the plug-in, in the order it takes them (the company
// is the position chosen in the preview box's company list).
struct PreviewValues {
    QString pluginPath;
    QString stopName;
    QString date;
    QString time;
    int32_t routeNo = 0;
    int ticketNo = 0;
    int stopNo = 0;
};

// The stop name and date as the plug-in handed them back (it takes them as
// code page 932 bytes); set only when it was called.
struct PreviewOutcome {
    bool called = false;
    QString stopName;
    QString date;
};

PreviewOutcome drawPreview(TicketPreviewBox& box, bool enabled, const PreviewValues& values);

}  // namespace ticket
