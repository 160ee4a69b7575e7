// Code page 932 both ways over any input. Decoding gives one character per
// character or bad byte, each of which encodes, and decoding what it
// encodes to gives it back. Encoding works character by character (a
// surrogate pair is one character, a lone surrogate another): the result is
// the characters' encodings one after the other, clean exactly when every
// character is, and what it gives decodes cleanly and encodes back to the
// same bytes.
#include "platform/Cp932.h"
#include "support/FuzzCheck.h"
#include "support/FuzzInput.h"

#include <QStringList>

namespace {

const QChar kBadByte(0x30FB);  // "・"

QString hex(const QByteArray& bytes) { return QString::fromLatin1(bytes.toHex(' ')); }

void checkDecode(const QByteArray& bytes)
{
    bool ok = false;
    const QString text = cp932::decode(bytes, &ok);
    FUZZ_CHECK(text.size() <= bytes.size() && 2 * text.size() >= bytes.size(), hex(bytes));
    FUZZ_CHECK(ok || text.contains(kBadByte), hex(bytes));
    bool encodes = false;
    const QByteArray again = cp932::encode(text, &encodes);
    FUZZ_CHECK(encodes, hex(bytes));
    FUZZ_CHECK(cp932::decode(again) == text, hex(bytes));
}

// The characters of text: a high surrogate followed by a low one is one,
// every other unit one of its own.
QStringList charactersOf(const QString& text)
{
    QStringList characters;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const bool pair = text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
        characters.append(text.mid(i, pair ? 2 : 1));
        i += pair ? 1 : 0;
    }
    return characters;
}

void checkEncode(const QString& text)
{
    bool ok = false;
    const QByteArray bytes = cp932::encode(text, &ok);
    QByteArray oneByOne;
    bool allClean = true;
    for (const QString& character : charactersOf(text)) {
        bool clean = false;
        oneByOne += cp932::encode(character, &clean);
        allClean = allClean && clean;
    }
    FUZZ_CHECK(bytes == oneByOne, hex(text.toUtf8()) + QStringLiteral(" gives ") + hex(bytes));
    FUZZ_CHECK(ok == allClean && cp932::canEncode(text) == ok);
    if (!ok)
        return;
    bool decodes = false;
    const QString back = cp932::decode(bytes, &decodes);
    FUZZ_CHECK(decodes, hex(bytes));
    FUZZ_CHECK(cp932::encode(back) == bytes, hex(bytes));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzInput input(data, size);
    const bool fromUtf8 = input.flag();
    const QByteArray bytes = input.rest();
    checkDecode(bytes);
    checkEncode(fromUtf8 ? QString::fromUtf8(bytes) : FuzzInput::utf16Units(bytes));
    return 0;
}
