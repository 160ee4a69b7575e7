// The speech engine's reading step over any text, as a tape line can hold
// it (code page 932 decoded, UTF-8, or UTF-16 units with lone surrogates):
// the phrases are never empty, hold only katakana (with ー and the
// iteration marks) and Latin letters, with single blanks between words;
// a number found at any place takes no more of the text than
// there is, and has a reading exactly when it takes some. The text's voice
// runs are never blank, English ones plain ASCII, and together they hold
// the whole text but the blanks around them.
#include "platform/Cp932.h"
#include "platform/JapaneseReading.h"
#include "platform/NumberReading.h"
#include "platform/VoiceRuns.h"
#include "support/FuzzCheck.h"
#include "support/FuzzInput.h"

#include <algorithm>
#include <memory>

namespace {

const speech::JapaneseReader& theReader()
{
    static const std::unique_ptr<speech::JapaneseReader> reader = [] {
        for (const QString& folder : speech::mecabDictionaryCandidates()) {
            if (auto r = speech::JapaneseReader::open(folder))
                return r;
        }
        std::fprintf(stderr, "no MeCab dictionary\n");
        std::abort();
    }();
    return *reader;
}

bool isSpoken(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 0x30A1 && u <= 0x30FA) || (u >= 0x30FC && u <= 0x30FE) || u == u' ' || (u >= u'A' && u <= u'Z') ||
           (u >= u'a' && u <= u'z');
}

QString textOf(FuzzInput& input)
{
    const int form = input.choice(3);
    const QByteArray bytes = input.rest();
    if (form == 0)
        return cp932::decode(bytes);
    return form == 1 ? QString::fromUtf8(bytes) : FuzzInput::utf16Units(bytes);
}

QString withoutBlanks(QString text)
{
    text.removeIf([](QChar c) { return c.isSpace(); });
    return text;
}

void checkVoiceRuns(const QString& text)
{
    QString joined;
    for (const speech::VoiceRun& run : speech::voiceRuns(text)) {
        FUZZ_CHECK(!run.text.trimmed().isEmpty() && run.text.trimmed() == run.text, run.text);
        if (run.language == speech::Language::English)
            FUZZ_CHECK(std::all_of(run.text.begin(), run.text.end(), [](QChar c) { return c >= u' ' && c <= u'~'; }),
                       run.text);
        joined += run.text;
    }
    FUZZ_CHECK(withoutBlanks(joined) == withoutBlanks(text), joined);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzInput input(data, size);
    const QString text = textOf(input);
    for (const QString& phrase : theReader().phrases(text)) {
        FUZZ_CHECK(!phrase.isEmpty() && phrase.trimmed() == phrase && !phrase.contains(QStringLiteral("  ")), phrase);
        for (QChar c : phrase)
            FUZZ_CHECK(isSpoken(c), QStringLiteral("U+%1 in \"%2\"").arg(c.unicode(), 4, 16, QChar(u'0')).arg(phrase));
    }
    for (qsizetype at = 0; at < text.size(); ++at) {
        const speech::NumberAt number = speech::numberAt(QStringView(text).sliced(at));
        FUZZ_CHECK(number.length >= 0 && number.length <= text.size() - at);
        FUZZ_CHECK((number.length > 0) == !number.reading.isEmpty());
    }
    checkVoiceRuns(text);
    return 0;
}
