#pragma once
// The speech sink on the SDL audio device: the voice plays as the mixer's
// music stream (the board plays every sound file as a chunk on a channel of
// its own, so the music stream is free), mixed with the sound channels, so a
// click or a pre-broadcast sound plays along with the speech.
//
// The samples are converted to the device's format as they are written and
// queued, at most kQueuedSeconds ahead of the device; the mixer takes them
// from the queue one device buffer at a time. A restart empties the queue,
// so the next buffer is silent. Without any audio device the samples are
// dropped as they come.
#include "platform/SpeechSink.h"

#include <memory>

namespace speech {

constexpr double kQueuedSeconds = 0.5;

// The one sink of the process, made at the first call (which opens the
// audio device, on the window thread) and shared until its last user lets
// go of it.
std::shared_ptr<SpeechSink> deviceSpeechOutput();

}  // namespace speech
