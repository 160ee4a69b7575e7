// The panel picture loader over any file: it refuses with the error its
// contract names, or gives a picture that is not empty and has no more
// pixels than the panels' bound.
#include "platform/PictureFile.h"
#include "platform/VbError.h"
#include "support/FuzzCheck.h"
#include "support/FuzzEnvironment.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzenv::ensureGuiApp();
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QString path = fuzzenv::writeScratchFile(QStringLiteral("picture"), bytes);
    try {
        const QPixmap picture = loadPictureFile(path);
        FUZZ_CHECK(!picture.isNull() && picture.width() > 0 && picture.height() > 0);
        FUZZ_CHECK(qint64(picture.width()) * picture.height() <= kMaxPanelPicturePixels,
                   QStringLiteral("%1 x %2").arg(picture.width()).arg(picture.height()));
    } catch (const VbError& e) {
        FUZZ_CHECK(e.number() == vberr::InvalidPicture, QString::number(e.number()));
    }
    return 0;
}
