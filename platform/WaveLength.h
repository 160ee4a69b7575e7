#pragma once
// How long a RIFF WAVE file plays, found with SDL's own wave loader, which
// checks every header field (the music decoder must not be asked: it
// divides by the channel count and follows a sampler chunk's loop count
// past the chunk without checking either).
#include <QByteArray>
#include <optional>

namespace wave {

// Whether every chunk lies within the file: its header and all the bytes it
// claims (the pad byte after an odd size may be missing at the very end).
// The loader allocates what a chunk claims before it reads, so a file of a
// few hundred bytes whose data chunk claims 4 GB must not reach it.
bool chunksFitFile(const QByteArray& data);

// The playing time in seconds; empty when the chunks do not fit the file or
// the loader refuses it (or SDL cannot be loaded).
std::optional<double> playingSeconds(const QByteArray& data);

}  // namespace wave
