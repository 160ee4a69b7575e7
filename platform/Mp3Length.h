#pragma once
// How long an MPEG audio stream (MP3) can play, found from its frame
// headers without decoding it. The decoder renders a whole file into memory
// before it plays, and the length it reports itself comes from a header
// (Xing, Info) that a hostile file can fill with anything, so the frames are
// counted instead.
#include <QByteArray>
#include <optional>

namespace mpeg {

// An upper bound of the playing time in seconds. data must be frames from
// the start (after any ID3v2 tags) to the first byte that is not a frame;
// what follows must hold no frame sync, so that a decoder looking for more
// frames finds none (a trailing ID3v1 or APE tag passes). Empty when data
// is not such a stream. A decoder may still take a sync inside a frame's
// payload for a frame (when it finds the frame around it damaged), so the
// bound is the longest run of frames, each with its own sample count and
// rate, that starts anywhere.
std::optional<double> playingSecondsBound(const QByteArray& data);

}  // namespace mpeg
