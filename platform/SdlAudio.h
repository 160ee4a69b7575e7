#pragma once
// The audio device on SDL2 and SDL2_mixer: each channel of AudioBackend is
// one mixer channel holding one decoded sound (a chunk), so channels sound
// together and a new sound on a channel cuts off the old one. WAV and MP3
// are decoded by SDL_mixer, MIDI is rendered by its FluidSynth decoder with
// the system's General MIDI soundfont.
//
// The device opens at the first open(), with a small buffer for low latency;
// the SDL libraries are loaded then too (SdlLibrary.h).
// When no sound device can be opened SDL's silent dummy driver takes its
// place, so sounds take their usual time; when even that fails every open()
// answers NoDevice.
//
// A sound file is read whole into memory and must be at most kMaxFileBytes
// long and play at most kMaxSeconds, so a hostile file cannot exhaust memory
// or keep the decoder busy for long. The length is bounded before decoding:
// from the events of a MIDI file (with the release the decoder is allowed),
// with SDL's wave loader for a wave file and from the frames of an MPEG
// audio stream; any other content is refused. A decoded sound longer than
// its bound is cut to it, so no play, and no waited play, outlasts it.
#include "platform/AudioBackend.h"

#include <array>
#include <condition_variable>
#include <mutex>

struct Mix_Chunk;

namespace platform {

class SdlAudio : public AudioBackend {
public:
    static constexpr qint64 kMaxFileBytes = 64 * 1024 * 1024;
    static constexpr double kMaxSeconds = 300;
    // Sample frames per device buffer: about 12 ms at 44.1 kHz.
    static constexpr int kBufferFrames = 512;

    // The one device of the process.
    static SdlAudio& instance();

    OpenResult open(int channel, const QString& path) override;
    void play(int channel) override;
    void waitUntilFinished(int channel) override;
    void stop(int channel) override;
    void close(int channel) override;
    bool isPlaying(int channel) override;
    int lengthMs(int channel) override;

    // Opens the device unless it was tried before; false when there is none.
    // Others that play into the mixer (the speech output) open it with this.
    bool ensureDevice();

private:
    SdlAudio() = default;
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    bool openDevice();
    Mix_Chunk* chunkOf(int channel) const;
    // Shortens a decoded sound to at most seconds.
    void cutToLength(Mix_Chunk* chunk, double seconds) const;
    static void channelFinished(int channel);

    enum class DeviceState { NotTried, Open, Failed };
    DeviceState device = DeviceState::NotTried;
    int bytesPerFrame = 4;
    int framesPerSecond = 44100;
    std::array<Mix_Chunk*, kAudioChannels> chunks{};

    // Shared with SDL's audio thread, which reports the end of a play
    // through channelFinished. No mixer call is made while the lock is held
    // (the mixer calls channelFinished with its own lock held).
    std::mutex finishedLock;
    std::condition_variable finished;
    std::array<bool, kAudioChannels> playing{};
};

}  // namespace platform
