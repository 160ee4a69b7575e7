#pragma once
// The faces a ticket is printed in. The design names come first, so that
// the program's face substitutions (platform/Fonts) apply; the IPA face
// behind them is named too, for tools that install no substitutions.
#include "plugin/TicketPlugin.h"

#include <QFont>

namespace ticket {

QFont ticketFont(Face face, int pixelSize, bool bold);

}  // namespace ticket
