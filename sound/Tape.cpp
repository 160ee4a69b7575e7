#include "sound/Tape.h"

#include "platform/SpeechEngine.h"
#include "platform/VbError.h"
#include "sound/SoundPlayer.h"

#include <memory>
#include <optional>
#include <vector>

namespace tape {
namespace {

// "Object variable not set": a line spoken while there is no engine.
constexpr int kNoObject = 91;

// Stands in for the control panel while none is installed.
class NoHost : public TapeHost {
public:
    QString osName() override { return {}; }
    QString soundFile(int) override { return {}; }
    bool alwaysPreSound() override { return false; }
    bool waitForPreSound() override { return false; }
    void setTapeCaption(const QString&) override {}
    void setTapeEnabled(bool) override {}
    void setTapeButtonsEnabled(bool) override {}
    QWidget* tapeWindow() override { return nullptr; }
};

struct TapeState {
    std::vector<tape::TapeLine> lines{1};  // index 0 unused: positions are 1-based
    int32_t lineCount = 0;
    int32_t position = 0;
    int16_t speechReady = 0;
    std::unique_ptr<speech::SpeechEngine> engine;
    bool loadFailed = false;
    TapeHost* host = nullptr;
};

TapeState& state()
{
    static TapeState s;
    return s;
}

TapeHost& host()
{
    static NoHost none;
    return state().host ? *state().host : none;
}

bool onNoSpeechSystem() { return host().osName() == kNoSpeechSystem; }

bool inTape(int32_t pos) { return pos >= 1 && pos <= state().lineCount; }

void markSpeechUnavailable()
{
    state().speechReady = 0;
    host().setTapeCaption(kSpeechUnavailable);
    host().setTapeEnabled(false);
}

std::unique_ptr<speech::SpeechEngine> createEngine()
{
    try {
        return speech::createSpeechEngine(speech::kSpeechEngineClassId);
    } catch (const std::exception&) {
        return nullptr;
    }
}

// The two passes over the file's data: count the lines and make the table,
// then read each line into it.
void readTape(const QString& path)
{
    TapeState& s = state();
    const QByteArray data = tape::readTapeFile(path);
    const QList<QByteArrayView> lines = tape::tapeLines(data);
    // A table of no lines cannot be made: an empty file fails the load.
    if (lines.isEmpty())
        throw VbError(vberr::SubscriptOutOfRange);
    s.lineCount = int32_t(lines.size());
    s.lines.assign(size_t(s.lineCount) + 1, {});
    s.position = 0;
    for (const QByteArrayView line : lines) {
        ++s.position;
        s.lines[size_t(s.position)] = tape::parseTapeLine(line);
    }
}

void emptyTape()
{
    TapeState& s = state();
    s.lines.assign(1, {});
    s.lineCount = 0;
    s.position = 0;
}

// The sound list place of a line's sound flag, none for flags other than 1..3.
std::optional<int> placeForFlag(int16_t flag)
{
    if (flag < 1 || flag > kPreSoundFlags)
        return std::nullopt;
    return kPreSoundForFlag1 + flag - 1;
}

void playPreSound(std::optional<int> place, sound::Channel channel)
{
    if (!place)
        return;
    const sound::Wait wait = host().waitForPreSound() ? sound::Wait::UntilEnd : sound::Wait::No;
    sound::playSoundFile(host().soundFile(*place), channel, wait);
}

}  // namespace

void setTapeHost(TapeHost* h) { state().host = h; }
TapeHost* tapeHost() { return state().host; }

void startSpeech()
{
    TapeState& s = state();
    s.engine.reset();
    if (!onNoSpeechSystem())
        s.engine = createEngine();
    if (!s.engine) {
        markSpeechUnavailable();
        return;
    }
    host().setTapeEnabled(true);
    host().setTapeCaption(kSpeechAvailable);
    s.speechReady = -1;
}

void releaseSpeech() { state().engine.reset(); }

void load(const QString& strFolder, const QString& strRoute)
{
    if (onNoSpeechSystem())
        return;
    TapeState& s = state();
    try {
        readTape(strFolder + strRoute + QStringLiteral("tp.csv"));
    } catch (const std::exception&) {
        // A table read in part is no tape: nothing of it, or of the last
        // route's tape, may be spoken if the group is enabled again.
        emptyTape();
        s.loadFailed = true;
        host().setTapeEnabled(false);
        return;
    }
    s.loadFailed = false;
    if (s.speechReady == -1) {
        host().setTapeEnabled(true);
        host().setTapeButtonsEnabled(true);
    }
    s.position = 0;
}

void speakLine(int32_t pos)
{
    TapeState& s = state();
    if (!inTape(pos))
        throw VbError(vberr::SubscriptOutOfRange);
    if (!s.engine)
        throw VbError(kNoObject);
    s.engine->cancelSpeech();
    s.engine->speakText(s.lines[size_t(pos)].text);
    if (s.engine->engineStatus() == speech::kEngineFailed)
        s.engine->cancelSpeech();
}

void windForward()
{
    TapeState& s = state();
    try {
        if (++s.position > s.lineCount) {
            s.position = s.lineCount;
            return;
        }
        playPreSound(host().alwaysPreSound() ? std::optional<int>(kPreSoundAlways)
                                             : placeForFlag(soundFlagAt(s.position)),
                     sound::Channel::S3);
        speakLine(s.position);
    } catch (const std::exception&) {}
}

void windBack()
{
    TapeState& s = state();
    try {
        if (--s.position < 1) {
            s.position = 1;
            return;
        }
        playPreSound(placeForFlag(soundFlagAt(s.position)), sound::Channel::S2);
        speakLine(s.position);
    } catch (const std::exception&) {}
}

void stopSpeaking()
{
    if (state().engine)
        state().engine->cancelSpeech();
}

void showVoiceSettings()
{
    if (state().engine)
        state().engine->showSettingsDialog(host().tapeWindow(), kSettingsTitle);
}

int32_t position() { return state().position; }
int32_t lineCount() { return state().lineCount; }

int16_t stepFlagAt(int32_t pos) { return inTape(pos) ? state().lines[size_t(pos)].stepFlag : 0; }
int16_t soundFlagAt(int32_t pos) { return inTape(pos) ? state().lines[size_t(pos)].soundFlag : 0; }
QString textAt(int32_t pos) { return inTape(pos) ? state().lines[size_t(pos)].text : QString(); }

int16_t speechReady() { return state().speechReady; }
bool groupUsable() { return state().speechReady == -1 && !state().loadFailed; }

}  // namespace tape
