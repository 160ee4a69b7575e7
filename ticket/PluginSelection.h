#pragma once
// The work of the options dialog's SetPlgin: asks the companion library
// about a plug-in and, when it is one, shows its notes and capability
// lines, sizes the panel's preview box to the ticket and fills the panel's
// company list. A path that names no plug-in changes nothing.
#include <QString>
#include <cstdint>

class QListWidget;
class QWidget;
class TicketPreviewBox;

namespace ticket {

// The options dialog's controls that show the plug-in.
struct PluginPage {
    QListWidget& capabilities;  // List1
    QWidget& notes;             // txtPlginComment
};

// Nonzero when the plug-in was accepted. Without a preview box (no control
// panel yet) the box is neither sized nor its company list filled.
int32_t selectPlugin(const QString& path, const PluginPage& page, TicketPreviewBox* preview);

}  // namespace ticket
