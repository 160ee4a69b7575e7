/*
 * Measures and cuts texts by byte, so a cut can split a two-byte character.
 */
#include "companion/ApiLib.h"

int32_t LenB_ASCII(const QByteArray& text) { return static_cast<int32_t>(text.size()); }

QByteArray MidB_ASCII(const QByteArray& text, int32_t start, int32_t count)
{
    if (start < 1 || count <= 0 || start > text.size())
        return {};
    return text.mid(start - 1, count);
}
