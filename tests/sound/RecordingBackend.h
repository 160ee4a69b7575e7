#pragma once
// An audio back end that records every call as a line ("open 0 /a.wav",
// "play 0", "wait 0", "stop 0", "close 0") and answers opens by script.
#include "platform/AudioBackend.h"

#include <QMap>
#include <QSet>
#include <QStringList>

class RecordingBackend : public platform::AudioBackend {
public:
    platform::OpenResult open(int channel, const QString& path) override
    {
        calls << QStringLiteral("open %1 %2").arg(channel).arg(path);
        return openResults.value(path, platform::OpenResult::Ok);
    }
    void play(int channel) override { record("play", channel), playing.insert(channel); }
    void waitUntilFinished(int channel) override { record("wait", channel), playing.remove(channel); }
    void stop(int channel) override { record("stop", channel), playing.remove(channel); }
    void close(int channel) override { record("close", channel), playing.remove(channel); }
    bool isPlaying(int channel) override { return playing.contains(channel); }
    int lengthMs(int) override { return 1234; }

    QStringList calls;
    QMap<QString, platform::OpenResult> openResults;  // by path; Ok when absent

private:
    void record(const char* what, int channel)
    {
        calls << QStringLiteral("%1 %2").arg(QLatin1String(what)).arg(channel);
    }
    QSet<int> playing;
};
