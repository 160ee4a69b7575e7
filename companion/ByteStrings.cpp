/*
 * Measures and slices byte strings by byte, with positions counted from 1.
 */
#include "companion/CompanionLibrary.h"

int32_t byteLength(const QByteArray& text) { return static_cast<int32_t>(text.size()); }

QByteArray bytesFrom(const QByteArray& text, int32_t start, int32_t count)
{
    if (start < 1 || count <= 0 || start > text.size())
        return {};
    // mid stops at the end: start 4, count 5 of 6 bytes gives 3.
    return text.mid(start - 1, count);
}
