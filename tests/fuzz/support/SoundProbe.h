#pragma once
// Opens sound file bytes on the board's audio device (the silent driver),
// as the multimedia interpreter opens a sound, and reports what came of it.
// A refused file must leave the channel holding nothing.
#include "platform/AudioBackend.h"

#include <QByteArray>
#include <optional>

namespace fuzzenv {

struct OpenedSound {
    platform::OpenResult result = platform::OpenResult::InvalidFile;
    int lengthMs = 0;  // of the decoded sound, when it opened
};

OpenedSound openSound(const QByteArray& bytes);

// How long the mixer's decoder makes the bytes, in milliseconds of the
// device's format, asked directly (not through the board's checks); empty
// when it refuses them. The device must be open (openSound opens it).
std::optional<int> decodedMs(const QByteArray& bytes);

// How much longer than its bound a decoded sound may be: the decoder's
// output is whole device buffers.
constexpr int kDecodedSlackMs = 50;

}  // namespace fuzzenv
