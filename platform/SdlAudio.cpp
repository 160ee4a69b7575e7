#include "platform/SdlAudio.h"

#include "platform/MidiLength.h"
#include "platform/Mp3Length.h"
#include "platform/SafeWrite.h"
#include "platform/SdlLibrary.h"
#include "platform/SdlMemoryStream.h"
#include "platform/WaveLength.h"

#include <QFileInfo>
#include <chrono>
#include <cmath>
#include <optional>

namespace platform {

// Every call below runs with the device open, so with the library loaded.
using sdl::lib;

namespace {

constexpr int kFrequency = 44100;
constexpr int kOutputChannels = 2;
// A waited play gives up this long after the sound should have ended, so a
// stalled device cannot block the window thread for good.
constexpr int kEndMarginMs = 1000;

// General MIDI soundfonts, the small one first: the MIDI decoder loads the
// soundfont again for every file it renders.
constexpr const char* kSoundFonts[] = {
    "/usr/share/sounds/sf2/TimGM6mb.sf2",
    "/usr/share/sounds/sf2/default-GM.sf2",
};

bool validChannel(int channel) { return channel >= 0 && channel < kAudioChannels; }

void chooseSoundFont()
{
    for (const char* path : kSoundFonts) {
        if (QFileInfo(QString::fromUtf8(path)).isFile()) {
            lib().Mix_SetSoundFonts(path);
            return;
        }
    }
}

bool startMixer()
{
    if (lib().SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return false;
    if (lib().Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, kOutputChannels, SdlAudio::kBufferFrames) == 0)
        return true;
    lib().SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

OpenResult readSoundFile(const QString& path, QByteArray& data)
{
    // Only a plain file, opened without blocking: a pipe or a device node
    // could block or never end. Refused by its size beyond the bound.
    safefile::FileRead read = safefile::readFile(path, SdlAudio::kMaxFileBytes);
    if (read.failure && read.failure->fault != safefile::Fault::TooLarge)
        return OpenResult::FileNotFound;
    if (read.failure || read.bytes.isEmpty())
        return OpenResult::InvalidFile;
    data = std::move(read.bytes);
    return OpenResult::Ok;
}

bool isWave(const QByteArray& data) { return data.startsWith("RIFF") && data.mid(8, 4) == "WAVE"; }

// How long the sound plays, known before it is decoded; empty when the file
// does not tell or is none of the kinds the board plays.
std::optional<double> playingSeconds(const QByteArray& data)
{
    if (data.startsWith("MThd"))
        return midi::playingSecondsBound(data);
    if (isWave(data))
        return wave::playingSeconds(data);
    // Anything else must be an MPEG audio stream, measured by its frames:
    // the music decoder takes its length from a header that a file can
    // fill with anything, and its other formats are none the board plays
    // (its AIFF reader even divides by the channel count unchecked).
    return mpeg::playingSecondsBound(data);
}

}  // namespace

SdlAudio& SdlAudio::instance()
{
    static SdlAudio audio;
    return audio;
}

SdlAudio::~SdlAudio()
{
    if (device != DeviceState::Open)
        return;
    lib().Mix_ChannelFinished(nullptr);
    lib().Mix_HaltChannel(-1);
    for (Mix_Chunk*& chunk : chunks) {
        lib().Mix_FreeChunk(chunk);
        chunk = nullptr;
    }
    lib().Mix_CloseAudio();
    lib().Mix_Quit();
    lib().SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudio::ensureDevice()
{
    if (device == DeviceState::NotTried)
        device = openDevice() ? DeviceState::Open : DeviceState::Failed;
    return device == DeviceState::Open;
}

bool SdlAudio::openDevice()
{
    if (!sdl::api())
        return false;
    // Starting the audio part starts SDL's event part too, which would turn
    // SIGINT and SIGTERM into quit events that nobody reads: the program
    // would no longer end on `kill` or at a log-out.
    lib().SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (!startMixer()) {
        // No sound device: the silent driver still plays every sound for its length.
        lib().SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        if (!startMixer())
            return false;
    }
    lib().Mix_Init(MIX_INIT_MP3 | MIX_INIT_MID);
    // A wave file whose data chunk says more than the file holds is damaged:
    // refuse it rather than play the part that is there.
    lib().SDL_SetHint(SDL_HINT_WAVE_TRUNCATION, "strict");
    chooseSoundFont();
    lib().Mix_AllocateChannels(kAudioChannels);
    lib().Mix_ChannelFinished(&SdlAudio::channelFinished);

    int frequency = 0, outputChannels = 0;
    Uint16 format = 0;
    if (lib().Mix_QuerySpec(&frequency, &format, &outputChannels) && frequency > 0 && outputChannels > 0) {
        framesPerSecond = frequency;
        bytesPerFrame = static_cast<int>(SDL_AUDIO_BITSIZE(format) / 8) * outputChannels;
    }
    return true;
}

void SdlAudio::channelFinished(int channel)
{
    // Runs on SDL's audio thread (or inside Mix_HaltChannel on ours).
    if (!validChannel(channel))
        return;
    SdlAudio& self = instance();
    {
        const std::lock_guard lock(self.finishedLock);
        self.playing[static_cast<size_t>(channel)] = false;
    }
    self.finished.notify_all();
}

Mix_Chunk* SdlAudio::chunkOf(int channel) const
{
    return validChannel(channel) ? chunks[static_cast<size_t>(channel)] : nullptr;
}

OpenResult SdlAudio::open(int channel, const QString& path)
{
    if (!validChannel(channel))
        return OpenResult::NoDevice;
    close(channel);
    if (!ensureDevice())
        return OpenResult::NoDevice;
    QByteArray data;
    if (const OpenResult read = readSoundFile(path, data); read != OpenResult::Ok)
        return read;
    const std::optional<double> seconds = playingSeconds(data);
    if (!seconds || *seconds > kMaxSeconds)
        return OpenResult::InvalidFile;
    if (data.startsWith("MThd")) {
        std::optional<QByteArray> released = midi::withNotesReleasedAtEnd(data);
        if (!released)
            return OpenResult::InvalidFile;
        data = std::move(*released);
    }
    const sdl::MemoryStream stream(lib(), data);
    Mix_Chunk* chunk = lib().Mix_LoadWAV_RW(stream.get(), 0);
    if (!chunk)
        return OpenResult::InvalidFile;
    // The bound holds whatever the decoder made of the file: a sound, and
    // so a waited play, never runs longer.
    cutToLength(chunk, *seconds);
    if (chunk->alen == 0) {  // a sound of no samples would never report its end
        lib().Mix_FreeChunk(chunk);
        return OpenResult::InvalidFile;
    }
    chunks[static_cast<size_t>(channel)] = chunk;
    return OpenResult::Ok;
}

void SdlAudio::cutToLength(Mix_Chunk* chunk, double seconds) const
{
    const double frames = std::ceil(seconds * framesPerSecond);
    const double bytes = frames * bytesPerFrame;
    if (bytes < chunk->alen)
        chunk->alen = static_cast<Uint32>(bytes);
}

void SdlAudio::play(int channel)
{
    Mix_Chunk* chunk = chunkOf(channel);
    if (!chunk)
        return;
    // Halting first reports the end of the previous play now, so no late
    // report of it can clear the flag of the new one.
    lib().Mix_HaltChannel(channel);
    {
        const std::lock_guard lock(finishedLock);
        playing[static_cast<size_t>(channel)] = true;
    }
    if (lib().Mix_PlayChannel(channel, chunk, 0) < 0) {
        const std::lock_guard lock(finishedLock);
        playing[static_cast<size_t>(channel)] = false;
    }
}

void SdlAudio::waitUntilFinished(int channel)
{
    if (!chunkOf(channel))
        return;
    const auto limit = std::chrono::milliseconds(lengthMs(channel) + kEndMarginMs);
    bool ended = false;
    {
        std::unique_lock lock(finishedLock);
        ended = finished.wait_for(lock, limit, [&] { return !playing[static_cast<size_t>(channel)]; });
    }
    if (!ended)
        lib().Mix_HaltChannel(channel);
}

void SdlAudio::stop(int channel)
{
    if (chunkOf(channel))
        lib().Mix_HaltChannel(channel);
}

void SdlAudio::close(int channel)
{
    Mix_Chunk* chunk = chunkOf(channel);
    if (!chunk)
        return;
    lib().Mix_HaltChannel(channel);
    lib().Mix_FreeChunk(chunk);
    chunks[static_cast<size_t>(channel)] = nullptr;
}

bool SdlAudio::isPlaying(int channel) { return chunkOf(channel) && lib().Mix_Playing(channel); }

int SdlAudio::lengthMs(int channel)
{
    const Mix_Chunk* chunk = chunkOf(channel);
    if (!chunk || bytesPerFrame <= 0)
        return 0;
    const qint64 frames = chunk->alen / bytesPerFrame;
    return static_cast<int>(frames * 1000 / framesPerSecond);
}

}  // namespace platform
