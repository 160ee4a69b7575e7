#pragma once
// Opens sound file bytes on the board's audio device (the silent driver),
// as the multimedia interpreter opens a sound, and reports what came of it.
// A refused file must leave the channel holding nothing.
#include "platform/AudioBackend.h"

#include <QByteArray>

namespace fuzzenv {

struct OpenedSound {
    platform::OpenResult result = platform::OpenResult::InvalidFile;
    int lengthMs = 0;  // of the decoded sound, when it opened
};

OpenedSound openSound(const QByteArray& bytes);

// How much longer than its bound a decoded sound may be: the decoder's
// output is whole device buffers.
constexpr int kDecodedSlackMs = 50;

}  // namespace fuzzenv
