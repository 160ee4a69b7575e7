#pragma once
// What the multimedia command interpreter needs of an audio device: sounds
// loaded onto numbered mixer channels, each channel holding one sound that
// plays, stops and is released independently of the others. The real device
// is SdlAudio; tests record the calls with a back end of their own.
#include <QString>

namespace platform {

// Channels 0 .. kAudioChannels - 1 exist; one open multimedia device uses one.
constexpr int kAudioChannels = 16;

enum class OpenResult {
    Ok,
    FileNotFound,  // no file at that path, or it cannot be read
    InvalidFile,   // empty, damaged, too long or in no format we decode
    NoDevice,      // not even a silent audio device could be opened
};

class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    // Loads the sound file at path onto channel, cutting off and releasing
    // whatever the channel held. On failure the channel holds nothing.
    virtual OpenResult open(int channel, const QString& path) = 0;
    // Starts the channel's sound from its beginning (cutting off a play in
    // progress); nothing happens on a channel that holds no sound.
    virtual void play(int channel) = 0;
    // Blocks until the channel's sound has played to its end or was stopped.
    virtual void waitUntilFinished(int channel) = 0;
    virtual void stop(int channel) = 0;
    // Stops the channel and releases its sound.
    virtual void close(int channel) = 0;
    virtual bool isPlaying(int channel) = 0;
    // The length of the channel's sound in milliseconds, 0 when it holds none.
    virtual int lengthMs(int channel) = 0;
};

}  // namespace platform
