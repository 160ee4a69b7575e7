#pragma once
// How long a Standard MIDI File can play, found from its events without
// rendering it, and the file made safe to render. The MIDI decoder renders
// a whole file into memory before it plays, so a tiny hostile file whose
// delta times add up to hours must be refused before it reaches the
// decoder, and no note may be left sounding past the file's end.
#include <QByteArray>
#include <optional>

namespace midi {

// An upper bound of the playing time in seconds: the longest track's ticks
// at the slowest tempo the file sets (tempo changes elsewhere only make it
// shorter). Empty when data is not a well-formed MIDI file.
std::optional<double> playingSecondsBound(const QByteArray& data);

// The file as the decoder should get it: every track as it was read (with
// its end event added where it had none), then one more track that, when
// the longest track ends, lifts the hold pedals and ends every note on all
// 16 channels. The decoder renders until the last voice falls silent, so a
// note left sounding (a damaged file, a pedal never lifted, a sustaining
// instrument) would otherwise be rendered until memory runs out. Chunks
// other than tracks are left out; a format 0 file becomes format 1. Empty
// when data is not a well-formed MIDI file.
std::optional<QByteArray> withNotesReleasedAtEnd(const QByteArray& data);

}  // namespace midi
