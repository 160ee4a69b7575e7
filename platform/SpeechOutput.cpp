/*
 * Plays speech through the mixer's music hook. A writer converts its samples to the device format
 * and copies them into a ring buffer, waiting while that is full; the mixer's callback empties the
 * ring and wakes the writer. restart hands out the utterance number that write compares with the
 * current one, so it has to come before the writes of an utterance. Converter and ring have
 * separate locks, so the callback never waits for a conversion.
 */
#include "platform/SpeechOutput.h"

#include "platform/SdlAudio.h"
#include "platform/SdlLibrary.h"

#include <algorithm>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <vector>

namespace speech {

// Every call below follows the opening of the audio device, so the library
// is loaded.
using sdl::lib;

namespace {

class DeviceSpeechOutput : public SpeechSink {
public:
    DeviceSpeechOutput();
    ~DeviceSpeechOutput() override;
    DeviceSpeechOutput(const DeviceSpeechOutput&) = delete;
    DeviceSpeechOutput& operator=(const DeviceSpeechOutput&) = delete;

    uint64_t restart() override;
    bool write(uint64_t utterance, const int16_t* samples, size_t count, int sampleRate) override;
    bool sounding() override;

private:
    static void SDLCALL mixInto(void* self, Uint8* stream, int length);
    void take(Uint8* stream, size_t length);
    std::vector<Uint8> converted(uint64_t utterance, const int16_t* samples, size_t count, int sampleRate);
    void queue(const Uint8* bytes, size_t length);

    bool deviceOpen = false;
    int frequency = 0;
    Uint16 format = 0;
    int outputChannels = 0;

    // Only writers use the converter, one at a time.
    std::mutex convertLock;
    SDL_AudioStream* converter = nullptr;
    int converterRate = 0;
    uint64_t converterUtterance = 0;

    // Shared with SDL's audio thread, which takes from the ring in mixInto.
    std::mutex queueLock;
    // Signalled when bytes are taken and when the utterance changes, since either can end a
    // writer's wait.
    std::condition_variable space;
    std::vector<Uint8> ring;
    size_t head = 0;    // first queued byte
    size_t queued = 0;  // bytes queued
    uint64_t current = 0;
};

DeviceSpeechOutput::DeviceSpeechOutput()
{
    if (!platform::SdlAudio::instance().ensureDevice() || !lib().Mix_QuerySpec(&frequency, &format, &outputChannels))
        return;
    // For 16-bit stereo a frame is 4 bytes, so half a second at 44100 Hz gives a ring of 22050
    // frames or 88200 bytes.
    const size_t frameBytes = size_t(SDL_AUDIO_BITSIZE(format) / 8) * size_t(outputChannels);
    ring.resize(size_t(kQueuedSeconds * frequency) * frameBytes);
    deviceOpen = !ring.empty();
    // Hooked last: the audio thread may call mixInto at once and needs the ring at its final size.
    if (deviceOpen)
        lib().Mix_HookMusic(&DeviceSpeechOutput::mixInto, this);
}

DeviceSpeechOutput::~DeviceSpeechOutput()
{
    // The callback holds a plain pointer to this object, so it must be unhooked before the members
    // go.
    if (deviceOpen)
        lib().Mix_HookMusic(nullptr, nullptr);  // waits for a mix in progress
    if (converter)
        lib().SDL_FreeAudioStream(converter);
}

void SDLCALL DeviceSpeechOutput::mixInto(void* self, Uint8* stream, int length)
{
    // The mixer has filled the stream with silence; the sound channels are
    // mixed on top afterwards.
    static_cast<DeviceSpeechOutput*>(self)->take(stream, size_t(std::max(length, 0)));
}

// Copies out at most what is queued, in two pieces when it runs past the ring's end. With a ring
// of 100 bytes, head at 90 and 30 bytes to take, 10 come from the end and 20 from the start, and
// head becomes 20. Any rest of the stream keeps its silence.
void DeviceSpeechOutput::take(Uint8* stream, size_t length)
{
    {
        const std::lock_guard lock(queueLock);
        const size_t count = std::min(length, queued);
        const size_t first = std::min(count, ring.size() - head);
        std::memcpy(stream, ring.data() + head, first);
        std::memcpy(stream + first, ring.data(), count - first);
        head = (head + count) % ring.size();
        queued -= count;
    }
    space.notify_all();
}

// Number and queue change under one lock, so no old bytes can slip in between; the wake-up lets a
// writer blocked on the old utterance see the new number and return false.
uint64_t DeviceSpeechOutput::restart()
{
    uint64_t utterance = 0;
    {
        const std::lock_guard lock(queueLock);
        utterance = ++current;
        head = 0;
        queued = 0;
    }
    space.notify_all();
    return utterance;
}

std::vector<Uint8> DeviceSpeechOutput::converted(uint64_t utterance, const int16_t* samples, size_t count,
                                                 int sampleRate)
{
    const std::lock_guard lock(convertLock);
    // The converter is kept between blocks of one utterance so that resampling runs on across
    // their borders; a new sample rate needs a new one.
    if (!converter || converterRate != sampleRate) {
        if (converter)
            lib().SDL_FreeAudioStream(converter);
        converter = lib().SDL_NewAudioStream(AUDIO_S16SYS, 1, sampleRate, format, Uint8(outputChannels), frequency);
        converterRate = sampleRate;
    } else if (converterUtterance != utterance) {
        lib().SDL_AudioStreamClear(converter);  // no tail of the last utterance
    }
    converterUtterance = utterance;
    // A failed conversion yields no bytes, so write drops the block but still reports whether the
    // utterance is current.
    if (!converter || lib().SDL_AudioStreamPut(converter, samples, int(count * sizeof(int16_t))) != 0)
        return {};
    std::vector<Uint8> out(size_t(std::max(lib().SDL_AudioStreamAvailable(converter), 0)));
    const int got = out.empty() ? 0 : lib().SDL_AudioStreamGet(converter, out.data(), int(out.size()));
    out.resize(size_t(std::max(got, 0)));
    return out;
}

// The caller holds queueLock and passes no more than the free space; otherwise unplayed bytes
// would be overwritten.
void DeviceSpeechOutput::queue(const Uint8* bytes, size_t length)
{
    const size_t tail = (head + queued) % ring.size();
    const size_t first = std::min(length, ring.size() - tail);
    std::memcpy(ring.data() + tail, bytes, first);
    std::memcpy(ring.data(), bytes + first, length - first);
    queued += length;
}

bool DeviceSpeechOutput::write(uint64_t utterance, const int16_t* samples, size_t count, int sampleRate)
{
    // The ring may be empty here, and the index arithmetic would then divide by zero.
    if (!deviceOpen) {
        const std::lock_guard lock(queueLock);
        return utterance == current;
    }
    const std::vector<Uint8> bytes = converted(utterance, samples, count, sampleRate);
    size_t done = 0;
    std::unique_lock lock(queueLock);
    while (done < bytes.size()) {
        space.wait(lock, [&] { return utterance != current || queued < ring.size(); });
        if (utterance != current)
            return false;
        // A block larger than the free space goes in by parts, with a wait whenever the ring is
        // full.
        const size_t part = std::min(bytes.size() - done, ring.size() - queued);
        queue(bytes.data() + done, part);
        done += part;
    }
    return utterance == current;
}

bool DeviceSpeechOutput::sounding()
{
    const std::lock_guard lock(queueLock);
    return queued > 0;
}

}  // namespace

std::shared_ptr<SpeechSink> deviceSpeechOutput()
{
    static std::mutex lock;
    // Weak, so that this variable does not keep the device hooked once the last user is gone.
    static std::weak_ptr<SpeechSink> shared;
    const std::lock_guard guard(lock);
    std::shared_ptr<SpeechSink> output = shared.lock();
    if (!output) {
        output = std::make_shared<DeviceSpeechOutput>();
        shared = output;
    }
    return output;
}

}  // namespace speech
