// The settings file over any bytes: the codec and the board's start-up
// read. The codec refuses with the errors its contract names or gives a
// record that encodes to bytes that decode to that very record. On the
// board, a file that is refused changes nothing, and what the board saves
// after reading any file is a fixed point: read at the next start and saved
// again, it gives the same bytes.
#include "core/BoardApp.h"
#include "core/Lifecycle.h"
#include "panel/ControlPanel.h"
#include "platform/Files.h"
#include "platform/Mci.h"
#include "platform/VbError.h"
#include "settings/SettingsCodec.h"
#include "settings/SettingsLocation.h"
#include "settings/SettingsStore.h"
#include "support/FuzzCheck.h"
#include "support/FuzzEnvironment.h"
#include "tests/support/FakeTime.h"
#include "tests/support/ScriptedMsgBox.h"

#include <QFile>
#include <optional>

namespace {

const QString kFileName = QStringLiteral("742.in4");

// The record the codec reads from bytes, or nothing when it refuses them.
std::optional<SettingsRecord> decoded(const QByteArray& bytes)
{
    try {
        return ini::decodeSettings(bytes, kFileName);
    } catch (const VbError& e) {
        FUZZ_CHECK(e.number() == vberr::InputPastEnd || e.number() == vberr::InvalidFileFormat,
                   QString::number(e.number()));
        return std::nullopt;
    }
}

// A board started once, as the program starts; message boxes are
// answered, sounds go nowhere and settings to the scratch folder.
struct Board {
    Board()
    {
        files::setProgramBaseName(QStringLiteral("742"));
        // The settings file in the scratch folder, never the user's.
        ini::setUserSettingsFolder(fuzzenv::scratchDir());
        mci::setMciHandler([](const QByteArray&) { return 0; });
        QFile::remove(ini::settingsFilePath());
        startBoard();
    }
    FakeTime time;
    ScriptedMsgBox boxes;
    BoardApp app{makeControlPanel};
};

Board& theBoard()
{
    fuzzenv::ensureGuiApp();
    static Board* board = new Board;
    return *board;
}

void writeSettings(const QByteArray& bytes)
{
    QFile file(ini::settingsFilePath());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        std::abort();
}

// What the board saves now.
QByteArray saved()
{
    settings::save(board::settingsHost());
    return fuzzenv::readFile(ini::settingsFilePath());
}

void loadBytes(const QByteArray& bytes)
{
    writeSettings(bytes);
    settings::load(board::settingsHost());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const std::optional<SettingsRecord> record = decoded(bytes);
    if (record)
        FUZZ_CHECK(decoded(ini::encodeSettings(*record)) == record);

    Board& board = theBoard();
    const QByteArray before = saved();
    board.boxes.calls.clear();
    loadBytes(bytes);
    const QByteArray after = saved();
    if (!record) {
        FUZZ_CHECK(board.boxes.calls.size() == 1, QStringLiteral("a refused file shows one box"));
        FUZZ_CHECK(after == before, QStringLiteral("a refused file changed the settings"));
        return 0;
    }
    loadBytes(after);
    FUZZ_CHECK(saved() == after, QStringLiteral("saved settings read back to other settings"));
    return 0;
}
