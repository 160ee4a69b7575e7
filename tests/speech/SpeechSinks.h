#pragma once
// A speech sink that keeps every sample written, and can hold writers at a
// gate until the test opens it (or, so that no test hangs, until a limit).
#include "platform/JapaneseSpeechEngine.h"
#include "platform/SpeechEngine.h"
#include "platform/SpeechSink.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

class KeepingSink : public speech::SpeechSink {
public:
    uint64_t restart() override
    {
        const std::lock_guard guard(lock);
        samples.clear();
        ++current;
        changed.notify_all();
        return current;
    }

    bool write(uint64_t utterance, const int16_t* block, size_t count, int sampleRate) override
    {
        std::unique_lock guard(lock);
        ++writes;
        changed.notify_all();
        if (!changed.wait_for(guard, kGateLimit, [&] { return !gateClosed || utterance != current; }))
            heldTooLong = true;
        if (utterance != current)
            return false;
        samples.insert(samples.end(), block, block + count);
        rate = sampleRate;
        return true;
    }

    bool sounding() override { return false; }

    void setGate(bool closed)
    {
        const std::lock_guard guard(lock);
        gateClosed = closed;
        changed.notify_all();
    }

    // Waits until a writer has come, true when one did in time.
    bool awaitWriter(std::chrono::milliseconds limit = std::chrono::seconds(10))
    {
        std::unique_lock guard(lock);
        return changed.wait_for(guard, limit, [&] { return writes > 0; });
    }

    double seconds()
    {
        const std::lock_guard guard(lock);
        return rate > 0 ? double(samples.size()) / rate : 0;
    }

    static constexpr auto kGateLimit = std::chrono::seconds(20);
    std::mutex lock;
    std::condition_variable changed;
    std::vector<int16_t> samples;
    int rate = 0;
    int writes = 0;
    uint64_t current = 0;
    bool gateClosed = false;
    bool heldTooLong = false;  // a writer was still held when the limit passed
};

// An engine on the installed dictionary and voice that speaks into sink.
inline std::unique_ptr<speech::SpeechEngine> engineInto(std::shared_ptr<KeepingSink> sink)
{
    speech::SpeechResources resources = speech::installedSpeechResources();
    resources.sink = [sink] { return sink; };
    return speech::createJapaneseSpeechEngine(resources);
}

// Waits, sleeping, for the engine to fall silent; its last status.
inline speech::EngineStatus awaitSilence(speech::SpeechEngine& engine,
                                         std::chrono::seconds limit = std::chrono::seconds(30))
{
    const auto giveUp = std::chrono::steady_clock::now() + limit;
    speech::EngineStatus status = engine.engineStatus();
    while (status == speech::EngineStatus::Speaking && std::chrono::steady_clock::now() < giveUp) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        status = engine.engineStatus();
    }
    return status;
}
