#pragma once
// How long a Standard MIDI File can play, found from its events without
// rendering it, and the file made safe to render. The MIDI decoder renders
// a whole file into memory before it plays, so a tiny hostile file whose
// delta times add up to hours must be refused before it reaches the
// decoder, and no note may be left sounding past the file's end.
#include <QByteArray>
#include <optional>

namespace midi {

// How long notes may ring after the file's last event before every sound
// is cut.
constexpr double kReleaseSeconds = 2.0;

// How far the decoder renders past the cut: it goes on for two seconds
// after the last voice has fallen silent, and stops at the end of a block.
constexpr double kDecoderOvershootSeconds = 2.25;

// An upper bound of the playing time in seconds of withNotesReleasedAtEnd
// (data) as the decoder renders it: the longest track's ticks at the
// slowest tempo the file sets (tempo changes elsewhere only make it
// shorter), then the release and the decoder's overshoot. Empty when data
// is not a well-formed MIDI file.
std::optional<double> playingSecondsBound(const QByteArray& data);

// The file as the decoder should get it: every track as it was read (with
// its end event added where it had none), then one more track that, when
// the longest track ends, lifts the hold pedals and ends every note on all
// 16 channels, and kReleaseSeconds later silences every voice. The decoder
// renders until the last voice falls silent, so a note left sounding (a
// damaged file, a pedal never lifted, a sustaining instrument, a release
// time raised by the file, a channel made deaf to controllers) would
// otherwise be rendered for as long as the file likes, or until memory runs
// out. Chunks other than tracks are left out; a format 0 file becomes
// format 1. Empty when data is not a well-formed MIDI file.
std::optional<QByteArray> withNotesReleasedAtEnd(const QByteArray& data);

}  // namespace midi
