#include "SoundProbe.h"

#include "FuzzCheck.h"
#include "FuzzEnvironment.h"
#include "platform/SdlAudio.h"

namespace fuzzenv {

OpenedSound openSound(const QByteArray& bytes)
{
    qputenv("SDL_AUDIODRIVER", "dummy");
    constexpr int kChannel = 0;
    platform::SdlAudio& audio = platform::SdlAudio::instance();
    OpenedSound opened;
    opened.result = audio.open(kChannel, writeScratchFile(QStringLiteral("sound"), bytes));
    FUZZ_CHECK(opened.result == platform::OpenResult::Ok || opened.result == platform::OpenResult::InvalidFile);
    opened.lengthMs = audio.lengthMs(kChannel);
    if (opened.result == platform::OpenResult::Ok) {
        FUZZ_CHECK(opened.lengthMs <= platform::SdlAudio::kMaxSeconds * 1000 + kDecodedSlackMs,
                   QStringLiteral("%1 ms").arg(opened.lengthMs));
    } else {
        FUZZ_CHECK(opened.lengthMs == 0 && !audio.isPlaying(kChannel), QStringLiteral("a refused sound holds the channel"));
    }
    audio.close(kChannel);
    return opened;
}

}  // namespace fuzzenv
