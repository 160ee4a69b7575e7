// The stop-name strip's showName over any text (code page 932 bytes,
// UTF-8 or raw UTF-16 units with lone surrogates), in any mode and font.
// The call returns (a long name scrolls until a later name stops it, as
// the board's next stop does), leaves the text as code page 932 gives it
// back, and draws a strip of the strip's width, of at most 1024 cells,
// holding only background and dots.
#include "platform/Colors.h"
#include "platform/Cp932.h"
#include "support/FuzzCheck.h"
#include "support/FuzzEnvironment.h"
#include "support/FuzzInput.h"
#include "tests/support/FakeTime.h"
#include "widgets/StopNameStrip.h"
#include "widgets/StripRules.h"

namespace {

constexpr int kMostCells = 1024;
const QString kStopName = QStringLiteral("駅");

enum class TextForm { Cp932, Utf8, Utf16Units };

QString textOf(TextForm form, const QByteArray& bytes)
{
    switch (form) {
    case TextForm::Cp932:
        return cp932::decode(bytes);
    case TextForm::Utf8:
        return QString::fromUtf8(bytes);
    case TextForm::Utf16Units:
        return FuzzInput::utf16Units(bytes);
    }
    return {};
}

void checkStrip(const StopNameStrip& strip)
{
    const QImage& image = strip.stripImage();
    FUZZ_CHECK(image.width() == strip::kStripWidth);
    FUZZ_CHECK(image.height() >= strip::kStripHeight && image.height() <= kMostCells * strip::kCellPitch,
               QStringLiteral("%1 px high").arg(image.height()));
    const QRgb back = toQColor(strip.backColor()).rgb();
    const QRgb dot = toQColor(strip.foreColor()).rgb();
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            FUZZ_CHECK(line[x] == back || line[x] == dot, QStringLiteral("pixel %1, %2").arg(x).arg(y));
    }
}

struct Strip {
    Strip()
    {
        strip.setBackColor(rgbValue(0, 0, 0));
        strip.setForeColor(rgbValue(255, 160, 0));
        strip.show();
    }
    FakeTime time;
    StopNameStrip strip;
};

Strip& theStrip()
{
    fuzzenv::ensureGuiApp();
    static Strip* s = new Strip;
    return *s;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Strip& s = theStrip();
    FuzzInput input(data, size);
    s.strip.setLayoutMode(static_cast<StopNameStrip::LayoutMode>(input.i16()));
    s.strip.setFontMode(static_cast<StopNameStrip::FontMode>(input.i16()));
    s.strip.setFontBold(input.flag());
    const int waitsBeforeNextStop = 1 + input.choice(32);
    const auto form = static_cast<TextForm>(input.choice(3));
    const QString given = textOf(form, input.rest());

    // A scrolling name is checked at the first wait, then the next stop's
    // name ends the scroll after a few more.
    int waits = 0;
    s.time.onWait = [&](int) {
        if (++waits == 1)
            checkStrip(s.strip);
        if (waits == waitsBeforeNextStop)
            s.strip.showName(kStopName);
    };
    const QString text = s.strip.showName(given);
    s.time.onWait = nullptr;
    FUZZ_CHECK(s.strip.scrollDepth() == 0);
    FUZZ_CHECK(text == cp932::decode(cp932::encode(given)));
    checkStrip(s.strip);
    return 0;
}
