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
    std::vector<tape::TapeLine> lines;  // the line at position p is lines[p - 1]
    int position = 0;                   // 0: before the first line
    bool speechReady = false;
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

int lineCountOf(const TapeState& s) { return int(s.lines.size()); }

bool inTape(int pos) { return pos >= 1 && pos <= lineCountOf(state()); }

// The line at pos, which must be in the tape.
const TapeLine& lineIn(int pos) { return state().lines[size_t(pos - 1)]; }

void markSpeechUnavailable()
{
    state().speechReady = false;
    host().setTapeCaption(kSpeechUnavailable);
    host().setTapeEnabled(false);
}

std::unique_ptr<speech::SpeechEngine> createEngine()
{
    try {
        return speech::createSpeechEngine();
    } catch (const std::exception&) {
        return nullptr;
    }
}

// Every line of the file at path.
std::vector<TapeLine> readTape(const QString& path)
{
    const QByteArray data = tape::readTapeFile(path);
    const QList<QByteArrayView> lines = tape::tapeLines(data);
    // An empty file is no tape: it fails the load.
    if (lines.isEmpty())
        throw VbError(vberr::SubscriptOutOfRange);
    std::vector<TapeLine> parsed;
    parsed.reserve(size_t(lines.size()));
    for (const QByteArrayView line : lines)
        parsed.push_back(tape::parseTapeLine(line));
    return parsed;
}

void emptyTape()
{
    TapeState& s = state();
    s.lines.clear();
    s.position = 0;
}

// The sound list place of the pre-broadcast sound that the line at pos
// chooses, if any.
std::optional<int> chosenPlace(int pos)
{
    const std::optional<PreSound> chosen = inTape(pos) ? lineIn(pos).preSound() : std::nullopt;
    if (!chosen)
        return std::nullopt;
    return kPreSoundForFlag1 + int(*chosen);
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
    s.speechReady = true;
}

void releaseSpeech() { state().engine.reset(); }

void load(const QString& folder, const QString& route)
{
    if (onNoSpeechSystem())
        return;
    TapeState& s = state();
    // The route's readings.csv, beside its tape, wins over the user's.
    if (s.engine)
        s.engine->setRouteFolder(folder);
    try {
        s.lines = readTape(folder + route + QStringLiteral("tp.csv"));
    } catch (const std::exception&) {
        // A failed load leaves no tape: nothing of the last route's tape
        // may be spoken if the group is enabled again.
        emptyTape();
        s.loadFailed = true;
        host().setTapeEnabled(false);
        return;
    }
    s.loadFailed = false;
    if (s.speechReady) {
        host().setTapeEnabled(true);
        host().setTapeButtonsEnabled(true);
    }
    s.position = 0;
}

void speakLine(int pos)
{
    TapeState& s = state();
    if (!inTape(pos))
        throw VbError(vberr::SubscriptOutOfRange);
    if (!s.engine)
        throw VbError(kNoObject);
    s.engine->cancelSpeech();
    s.engine->speakText(lineIn(pos).text);
    if (s.engine->engineStatus() == speech::EngineStatus::Failed)
        s.engine->cancelSpeech();
}

void windForward()
{
    TapeState& s = state();
    try {
        if (++s.position > lineCountOf(s)) {
            s.position = lineCountOf(s);
            return;
        }
        playPreSound(host().alwaysPreSound() ? std::optional<int>(kPreSoundAlways) : chosenPlace(s.position),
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
        playPreSound(chosenPlace(s.position), sound::Channel::S2);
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

int position() { return state().position; }
int lineCount() { return lineCountOf(state()); }

std::optional<TapeLine> lineAt(int pos) { return inTape(pos) ? std::optional(lineIn(pos)) : std::nullopt; }
bool currentLineSteps() { return inTape(position()) && lineIn(position()).steps(); }

bool speechReady() { return state().speechReady; }
bool groupUsable() { return state().speechReady && !state().loadFailed; }

}  // namespace tape
