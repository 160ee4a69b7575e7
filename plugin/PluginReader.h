#pragma once
// The strict reader of .4sp plug-in files (TOML, format 1; described in
// docs/ticket-plugins.md). A file is accepted whole or not at all: any
// unknown key, wrong type, value out of range or contradiction between what
// the plug-in declares and what its elements draw is an error at its line
// and column.
#include "plugin/PluginError.h"
#include "plugin/TicketPlugin.h"

#include <QByteArrayView>
#include <memory>

namespace ticket {

struct ReadResult {
    std::shared_ptr<const TicketPlugin> plugin;  // set when there are no errors
    std::vector<PluginError> errors;
    QStringList filesRead;  // the pictures, besides the plug-in file itself

    bool ok() const { return plugin != nullptr; }
};

// Reads a plug-in from the bytes of its file (UTF-8, with or without a
// byte-order mark); its pictures are looked up in folder.
ReadResult readPlugin(QByteArrayView bytes, const QString& folder);

}  // namespace ticket
