#pragma once
// How long a Standard MIDI File can play, found from its events without
// rendering it. The MIDI decoder renders a whole file into memory before it
// plays, so a tiny hostile file whose delta times add up to hours must be
// refused before it reaches the decoder.
#include <QByteArray>
#include <optional>

namespace midi {

// An upper bound of the playing time in seconds: the longest track's ticks
// at the slowest tempo the file sets (tempo changes elsewhere only make it
// shorter). Empty when data is not a well-formed MIDI file.
std::optional<double> playingSecondsBound(const QByteArray& data);

}  // namespace midi
