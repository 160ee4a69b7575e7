#pragma once
// Offering a plug-in to the options dialog: asks the companion library
// about it and, when it is one, shows its notes and capability lines, sizes
// the panel's preview box to the ticket and fills the panel's company list.
// A path that names no plug-in changes nothing.
#include <QString>
#include <QStringList>

class QComboBox;
class QListWidget;
class QPlainTextEdit;
class TicketPreviewBox;

namespace ticket {

// The options dialog's controls that show the plug-in.
struct PluginPage {
    QListWidget& capabilities;
    QPlainTextEdit& notes;
};

// Whether the plug-in was accepted. Without a preview box (no control panel
// yet) the box is neither sized nor its company list filled.
bool selectPlugin(const QString& path, const PluginPage& page, TicketPreviewBox* preview);

// Appends names to the list and keeps its choice: a list with no name
// chosen keeps none (Qt would choose the first name added to an empty list).
void appendCompanies(QComboBox& list, const QStringList& names);

}  // namespace ticket
