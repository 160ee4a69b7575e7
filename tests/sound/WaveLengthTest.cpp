// The checks a wave file passes before SDL's loader sees it.
#include "platform/WaveLength.h"
#include "tests/sound/SoundFiles.h"

#include <gtest/gtest.h>

namespace {

using soundfiles::appendLittle;
using soundfiles::withChunk;

// The wave with its data chunk's size field set to size.
QByteArray withDataSize(QByteArray wave, uint32_t size)
{
    QByteArray field;
    appendLittle(field, size, 4);
    return wave.replace(40, 4, field);  // after the 36 bytes up to the data chunk's id
}

TEST(WaveLength, EveryChunkMustLieWithinTheFile)
{
    const QByteArray tone = soundfiles::wave(100);
    const QByteArray oddLast = tone + "LIST" + QByteArray("\x03\x00\x00\x00", 4) + "abc";
    struct Case {
        const char* name;
        QByteArray data;
        bool fits;
    };
    const Case cases[] = {
        {"a plain tone", tone, true},
        {"an odd last chunk without its pad byte", oddLast, true},
        {"a few bytes after the last chunk", tone + "xyz", true},
        // 381 bytes whose data chunk claims 4 GB: the loader asked for 4 GB
        {"a data chunk claiming 4 GB", withDataSize(soundfiles::wave(5), 0xFFFFFFF0).left(381), false},
        {"a data chunk one byte longer than the file", withDataSize(tone, 8821), false},
        {"a chunk before the data claiming more than the file",
         withChunk(tone, "fact", "1234").replace(40, 4, "\xF0\xFF\xFF\x7F"), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(wave::chunksFitFile(c.data), c.fits) << c.name;
        if (!c.fits) {
            EXPECT_FALSE(wave::playingSeconds(c.data).has_value()) << c.name;
        }
    }
    EXPECT_DOUBLE_EQ(wave::playingSeconds(tone).value_or(-1), 0.1);
}

}  // namespace
