/*
 * Keeps one tape, one position and one speech engine in a shared state and moves the position
 * through the tape. A load fills the table and puts the position at 0; forward and back move it,
 * may play a sound, then speak the line. Engine and tape come and go separately, so each can be
 * there without the other. InitSpeech has to run before LoadTapeData, because a load enables the
 * buttons only when speech is ready. The state has no lock, so calls belong on one thread.
 */
#include "sound/mdlQ_Tape.h"

#include "platform/Files.h"
#include "platform/SpeechEngine.h"
#include "platform/VbError.h"
#include "sound/mdlSndAPI.h"

#include <memory>
#include <optional>
#include <vector>

namespace mdlQ_Tape {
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

// Between calls TapeTable holds nTapeCount + 1 entries, so a position that inTape accepts is a
// valid index. The host is only pointed to; objSpeech is owned.
struct TapeState {
    std::vector<tape::TapeLine> TapeTable{1};  // index 0 unused: positions are 1-based
    int32_t nTapeCount = 0;
    int32_t nTapePos = 0;
    int16_t bSpeechReady = 0;
    std::unique_ptr<speech::SpeechEngine> objSpeech;
    bool loadFailed = false;
    TapeHost* host = nullptr;
};

TapeState& state()
{
    static TapeState s;
    return s;
}

// Falls back to the idle host, so callers need no null check.
TapeHost& host()
{
    static NoHost none;
    return state().host ? *state().host : none;
}

bool onNoSpeechSystem() { return host().osName() == kNoSpeechSystem; }

bool inTape(int32_t pos) { return pos >= 1 && pos <= state().nTapeCount; }

void markSpeechUnavailable()
{
    state().bSpeechReady = 0;
    host().setTapeCaption(kSpeechUnavailable);
    host().setTapeEnabled(false);
}

// Turns a failed creation into null, so that InitSpeech treats it like the no-speech system with a
// single test.
std::unique_ptr<speech::SpeechEngine> createEngine()
{
    try {
        return speech::CreateSpeechEngine(speech::kSpeechEngineClassId);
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
    s.nTapeCount = int32_t(lines.size());
    // One entry more than there are lines puts line n at index n: three lines make four entries.
    s.TapeTable.assign(size_t(s.nTapeCount) + 1, {});
    s.nTapePos = 0;
    for (const QByteArrayView line : lines) {
        // The position serves as the loop's counter here and ends on the last line; LoadTapeData
        // sets it back to 0 afterwards.
        ++s.nTapePos;
        s.TapeTable[size_t(s.nTapePos)] = tape::parseTapeLine(line);
    }
}

void emptyTape()
{
    TapeState& s = state();
    s.TapeTable.assign(1, {});
    s.nTapeCount = 0;
    s.nTapePos = 0;
}

// The sound list place of a line's sound flag, none for flags other than 1..3.
std::optional<int> placeForFlag(int16_t flag)
{
    if (flag < 1 || flag > kPreSoundFlags)
        return std::nullopt;
    return kPreSoundForFlag1 + flag - 1;
}

void playPreSound(std::optional<int> place, const QString& alias)
{
    if (!place)
        return;
    // With -1 the player returns when the sound has ended, so speech follows it; with 0 it returns
    // at once and the two overlap.
    const int16_t wait = host().waitForPreSound() ? -1 : 0;
    PlaySoundFile(host().soundFile(*place), alias, wait, 0);
}

}  // namespace

// The host is not owned: it must stay alive until another one, or nullptr, is set.
void setTapeHost(TapeHost* h) { state().host = h; }
TapeHost* tapeHost() { return state().host; }

void InitSpeech()
{
    TapeState& s = state();
    // Dropped first, so that no engine of an earlier call is left when this one makes none.
    s.objSpeech.reset();
    if (!onNoSpeechSystem())
        s.objSpeech = createEngine();
    if (!s.objSpeech) {
        markSpeechUnavailable();
        return;
    }
    host().setTapeEnabled(true);
    host().setTapeCaption(kSpeechAvailable);
    s.bSpeechReady = -1;
}

// bSpeechReady keeps its value. Without an engine SpeakTapeLine throws, while TapeStop and
// TapeAdjust do nothing.
void ReleaseSpeech() { state().objSpeech.reset(); }

void LoadTapeData(const QString& strFolder, const QString& strRoute)
{
    // The file is not even looked for here, so table, position and loadFailed stay as they were.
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
    if (s.bSpeechReady == -1) {
        host().setTapeEnabled(true);
        host().setTapeButtonsEnabled(true);
    }
    s.nTapePos = 0;
}

void SpeakTapeLine(int32_t pos)
{
    TapeState& s = state();
    if (!inTape(pos))
        throw VbError(vberr::SubscriptOutOfRange);
    if (!s.objSpeech)
        throw VbError(kNoObject);
    s.objSpeech->CancelSpeech();
    s.objSpeech->SpeakText(s.TapeTable[size_t(pos)].strSpeech);
    // A failed engine is only cancelled again; nothing is thrown, so the caller does not learn of
    // it.
    if (s.objSpeech->GetEngineStatus() == speech::kEngineFailed)
        s.objSpeech->CancelSpeech();
}

void TapeNext()
{
    TapeState& s = state();
    try {
        if (++s.nTapePos > s.nTapeCount) {
            s.nTapePos = s.nTapeCount;
            return;
        }
        playPreSound(host().alwaysPreSound() ? std::optional<int>(kPreSoundAlways)
                                             : placeForFlag(GetTapeSoundFlag(s.nTapePos)),
                     QStringLiteral("S3"));
        SpeakTapeLine(s.nTapePos);
    } catch (const std::exception&) {}
}

void TapeBack()
{
    TapeState& s = state();
    try {
        if (--s.nTapePos < 1) {
            s.nTapePos = 1;
            return;
        }
        playPreSound(placeForFlag(GetTapeSoundFlag(s.nTapePos)), QStringLiteral("S2"));
        SpeakTapeLine(s.nTapePos);
    } catch (const std::exception&) {}
}

void TapeStop()
{
    if (state().objSpeech)
        state().objSpeech->CancelSpeech();
}

void TapeAdjust()
{
    if (state().objSpeech)
        state().objSpeech->ShowSettingsDialog(host().tapeWindow(), kSettingsTitle);
}

int32_t GetTapePos() { return state().nTapePos; }
int32_t GetTapeCount() { return state().nTapeCount; }

int16_t GetTapeStepFlag(int32_t pos) { return inTape(pos) ? state().TapeTable[size_t(pos)].nStepFlag : 0; }
int16_t GetTapeSoundFlag(int32_t pos) { return inTape(pos) ? state().TapeTable[size_t(pos)].nSoundFlag : 0; }
QString GetTapeText(int32_t pos) { return inTape(pos) ? state().TapeTable[size_t(pos)].strSpeech : QString(); }

int16_t SpeechReady() { return state().bSpeechReady; }
// Before the first load loadFailed is false, so readiness alone decides.
bool TapeGroupUsable() { return state().bSpeechReady == -1 && !state().loadFailed; }

int16_t FileExists(const QString& path) { return files::FileExists(path); }

}  // namespace mdlQ_Tape
