// The sounds bundled in data/sounds open on the real audio device, with
// the lengths their README gives.
#include "platform/AudioBackend.h"
#include "platform/SdlAudio.h"

#include <QDir>
#include <gtest/gtest.h>

TEST(BundledSounds, EachOpensWithItsLength)
{
    const QDir folder(QStringLiteral(FB_SOURCE_DIR "/data/sounds"));
    struct Case {
        const char* file;
        int lengthMs;
    };
    const Case cases[] = {{"click.wav", 40}, {"route.wav", 900}, {"step.wav", 400}, {"chime.wav", 1800}};
    platform::SdlAudio& audio = platform::SdlAudio::instance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        ASSERT_EQ(audio.open(0, folder.filePath(QString::fromLatin1(c.file))), platform::OpenResult::Ok);
        EXPECT_NEAR(audio.lengthMs(0), c.lengthMs, 1);
        audio.close(0);
    }
    EXPECT_EQ(folder.entryList({QStringLiteral("*.wav")}).size(), std::size(cases)) << "a sound without a case here";
}
