/*
 * Walks the text sequence by sequence, keeping line and column, and stops at the first one that
 * sequenceLength rejects with 0. The place then still points at that sequence, since it moves on
 * only after a good one; a text that is well formed to its end, or empty, gives no place.
 */
#include "plugin/Utf8Check.h"

namespace ticket {

namespace {

// The length of the well-formed UTF-8 sequence at text[i], 0 when there is
// none (a stray continuation byte, an overlong form, a surrogate, a cut).
int sequenceLength(QByteArrayView text, qsizetype i)
{
    const auto byte = [&](qsizetype k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    if (lead < 0x80)
        return 1;
    int length = 0;
    char32_t code = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        code = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        code = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        code = lead & 0x07;
    } else {
        return 0;
    }
    // Must come before the loop, which would otherwise read past the end of a text cut inside a
    // sequence.
    if (i + length > text.size())
        return 0;
    for (int k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80)
            return 0;
        code = (code << 6) | (byte(i + k) & 0x3F);
    }
    // Indexed by length, the smallest code that needs that many bytes: E0 80 80 decodes to 0,
    // below 0x800, and is refused as overlong.
    const char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < smallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return 0;
    return length;
}

}  // namespace

std::optional<TextPlace> firstNonUtf8(QByteArrayView text)
{
    TextPlace place;
    for (qsizetype i = 0; i < text.size();) {
        const int length = sequenceLength(text, i);
        if (length == 0)
            return place;
        if (text[i] == '\n') {
            ++place.line;
            place.column = 1;
        } else {
            ++place.column;
        }
        i += length;
    }
    return std::nullopt;
}

}  // namespace ticket
