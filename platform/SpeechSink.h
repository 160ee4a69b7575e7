#pragma once
// Where the speech engine's voice goes: blocks of mono signed 16-bit
// samples, one utterance at a time. Starting a new utterance drops what is
// still queued of the old one; a producer that is still writing the old one
// learns it from write() and stops.
#include <cstddef>
#include <cstdint>

namespace speech {

class SpeechSink {
public:
    virtual ~SpeechSink() = default;

    // Drops everything queued, silent from the next device buffer on, and
    // returns the number of the new utterance.
    virtual uint64_t restart() = 0;
    // Queues samples of the utterance, waiting while much is queued. False
    // when the utterance is no longer the current one.
    virtual bool write(uint64_t utterance, const int16_t* samples, size_t count, int sampleRate) = 0;
    // Whether queued samples are still to be played.
    virtual bool sounding() = 0;
};

}  // namespace speech
