// The tape's broadcast data over any file: its lines, each line's three
// fields, and the tape's load. Reading refuses only with the errors its
// contract names; a line read writes back (its text quoted) to a line that
// reads the same; a file with any fault loads as no tape at all, and a
// sound one as exactly its lines.
#include "platform/Cp932.h"
#include "platform/VbError.h"
#include "sound/Tape.h"
#include "support/FuzzCheck.h"
#include "support/FuzzEnvironment.h"

#include <QSet>
#include <optional>
#include <vector>

namespace {

// The lines of data, or nothing when the file has a fault.
std::optional<std::vector<tape::TapeLine>> readLines(QByteArrayView data)
{
    static const QSet<int> kTapeErrors{vberr::OutOfMemory, vberr::TypeMismatch, vberr::Overflow, vberr::InputPastEnd};
    try {
        std::vector<tape::TapeLine> lines;
        for (const QByteArrayView line : tape::tapeLines(data)) {
            FUZZ_CHECK(!line.contains('\r') && !line.contains('\n'));
            lines.push_back(tape::parseTapeLine(line));
        }
        return lines;
    } catch (const VbError& e) {
        FUZZ_CHECK(kTapeErrors.contains(e.number()), QString::number(e.number()));
        return std::nullopt;
    }
}

bool sameLine(const tape::TapeLine& a, const tape::TapeLine& b)
{
    return a.text == b.text && a.stepFlag == b.stepFlag && a.soundFlag == b.soundFlag;
}

// A text holding a quotation mark cannot be written back: the tape reads a
// quoted text up to the next mark.
void checkWrittenBack(const tape::TapeLine& line)
{
    if (line.text.contains(u'"'))
        return;
    const QByteArray written = '"' + cp932::encode(line.text) + "\"," + QByteArray::number(line.stepFlag) + ',' +
                               QByteArray::number(line.soundFlag);
    FUZZ_CHECK(sameLine(tape::parseTapeLine(written), line), QString::fromLatin1(written.toHex(' ')));
}

void checkLoaded(const std::optional<std::vector<tape::TapeLine>>& lines)
{
    // No host: every option off, nothing shown.
    tape::load(fuzzenv::scratchDir() + u'/', QStringLiteral("1"));
    if (!lines || lines->empty()) {
        FUZZ_CHECK(tape::lineCount() == 0 && !tape::groupUsable());
        return;
    }
    FUZZ_CHECK(tape::lineCount() == static_cast<int32_t>(lines->size()));
    for (int32_t pos = 1; pos <= tape::lineCount(); ++pos) {
        const std::optional<tape::TapeLine> loaded = tape::lineAt(pos);
        FUZZ_CHECK(loaded && sameLine(*loaded, (*lines)[size_t(pos - 1)]), QStringLiteral("line %1").arg(pos));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray file(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const std::optional<std::vector<tape::TapeLine>> lines = readLines(file);
    if (lines) {
        for (const tape::TapeLine& line : *lines)
            checkWrittenBack(line);
    }
    fuzzenv::writeScratchFile(QStringLiteral("1tp.csv"), file);
    checkLoaded(lines);
    return 0;
}
