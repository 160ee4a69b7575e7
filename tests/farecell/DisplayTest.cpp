// What a cell lights for a value and its settings, read from its pixels.
#include "FareCellProbe.h"

#include <gtest/gtest.h>

namespace {

// An invalid QVariant, which is not the same as one that holds an empty string; the table tries
// both, and in zero mode 1 both show a 0.
const QVariant Empty;
// Keeps the type at 16 bits. Bare literals in the table become 32-bit integers or doubles, so the
// cases also cover values of different types.
QVariant i16(short v) { return QVariant::fromValue<short>(v); }
QVariant text(const char* s) { return QString::fromUtf8(s); }

// The table fills these fields by position, so their order must match its columns.
struct DisplayCase {
    const char* name;
    QVariant value;
    int16_t digitCount, zeroMode, fillZero, shift;
    const char* shown;  // per position: the lit character, " " for only the dim 8
};

// Settings go in through the properties (with their limits), then the
// value is assigned, which redraws.
void configure(FareCell& cell, const DisplayCase& c)
{
    // The digit count goes first because the limits of the shift and the zero fill follow it. With
    // 2 positions a shift of 5 is held to 1; set before the count, it would be held to the limit
    // for 4 positions instead.
    cell.setDigitCount(c.digitCount);
    cell.setZeroMode(static_cast<FareCell::ZeroMode>(c.zeroMode));
    cell.setFillZero(c.fillZero);
    cell.setShift(c.shift);
    // Shift, zero fill and zero mode do not redraw by themselves, so the value must come last for
    // the picture to show them.
    cell.setValue(c.value);
}

}  // namespace

// A value is formatted, zero-filled if it counts as a number, moved left by the shift, and cut to
// the last positions. So 1234 with shift 1 in 4 positions becomes "1234 " and then "234 ". The
// fill counts digits without the sign: -5 with fill 3 gives "-005". Filling also rounds halves
// away from zero, so 2.5 gives "003" and -.5 gives "-001". A text that is no number is not filled:
// "1e999" is too large for a double and is just cut to its last four characters.
TEST(FareCellDisplay, ValueAndSettingsLightTheRightPositions)
{
    const DisplayCase cases[] = {
        // name                     value          digits zm fill shift shown
        {"right aligned", i16(230), 4, 0, 0, 0, " 230"},
        {"zero fill", i16(5), 4, 0, 3, 0, " 005"},
        {"zero fill negative", i16(-5), 4, 0, 3, 0, "-005"},
        {"fill keeps longer", 1234, 4, 0, 3, 0, "1234"},
        {"shift", i16(120), 4, 0, 0, 1, "120 "},
        {"cut at the left", 12345, 4, 0, 0, 0, "2345"},
        {"shift cuts too", i16(1234), 4, 0, 0, 1, "234 "},
        {"mode 0 zero", i16(0), 4, 0, 0, 0, "    "},
        {"mode 0 empty variant", Empty, 4, 0, 0, 0, "    "},
        {"mode 0 text zero", text("0"), 4, 0, 0, 0, "    "},
        {"mode 0 double zero", 0.0, 4, 0, 0, 0, "    "},
        {"mode 0 minus one", i16(-1), 4, 0, 0, 0, "  -1"},
        {"mode 1 empty text", text(""), 4, 1, 0, 0, "   0"},
        {"mode 1 empty, fill 2", text(""), 4, 1, 2, 0, "  00"},
        {"mode 1 empty variant", Empty, 4, 1, 0, 0, "   0"},
        {"mode 2 minus one", i16(-1), 4, 2, 0, 0, "   0"},
        {"mode 2 text minus one", text("-1"), 4, 2, 0, 0, "   0"},
        {"mode 2 zero", i16(0), 4, 2, 0, 0, "    "},
        {"mode 2 five", i16(5), 4, 2, 0, 0, "   5"},
        {"mode 3 minus one", i16(-1), 4, 3, 0, 0, "   0"},
        {"mode 3 zero", i16(0), 4, 3, 0, 0, "   0"},
        {"mode 3 empty text", text(""), 4, 3, 0, 0, "   0"},
        {"mode 3 double -1", -1.0, 4, 3, 0, 0, "   0"},
        {"mode 0 one space", text(" "), 4, 0, 0, 0, "    "},
        {"mode 1 one space", text(" "), 4, 1, 0, 0, "    "},
        {"text not a number", text("12H"), 4, 1, 3, 0, " 12H"},
        {"text number is filled", text("7"), 4, 0, 3, 0, " 007"},
        // Only ASCII blanks count around a number; U+3000 makes it a text.
        {"text number: spaces around", text("\t7\u3000"), 4, 0, 3, 0, "  7 "},
        {"text number: sign, point", text("+7."), 4, 0, 3, 0, " 007"},
        {"text number: leading point", text("-.5"), 4, 0, 3, 0, "-001"},
        {"text number: exponent", text("1E2"), 4, 0, 3, 0, " 100"},
        {"text: exponent without digits", text("1e"), 4, 0, 3, 0, "  1E"},
        {"text: lone point", text("."), 4, 0, 3, 0, "    "},
        {"text: two signs", text("--1"), 4, 0, 3, 0, " --1"},
        {"text: space inside", text("1 2"), 4, 0, 3, 0, " 1 2"},
        {"text: full-width digits", text("\uFF17"), 4, 0, 3, 0, "    "},
        {"text: hexadecimal", text("0x1"), 4, 0, 3, 0, " 0 1"},
        {"text: too large", text("1e999"), 4, 0, 3, 0, "E999"},
        {"negative mode keeps 0", i16(0), 4, -1, 0, 0, "   0"},
        {"double whole number", 230.0, 4, 0, 0, 0, " 230"},
        {"fill rounds a fraction", 2.5, 4, 0, 3, 0, " 003"},
        {"point lights nothing", 2.5, 4, 0, 0, 0, " 2 5"},
        {"two positions", i16(59), 2, 0, 0, 0, "59"},
        {"fifteen positions", 1234567890, 15, 0, 0, 2, "   1234567890  "},
        {"shift the whole row", i16(7), 4, 0, 0, 3, "7   "},
    };
    for (const DisplayCase& c : cases) {
        FareCell cell;
        configure(cell, c);
        // leftJustified() pads a short expectation with blanks up to the digit count, because
        // read() returns one character per position.
        EXPECT_EQ(probe::read(cell), QString::fromUtf8(c.shown).leftJustified(c.digitCount)) << c.name;
        EXPECT_EQ(cell.value(), c.value) << c.name << ": the stored value stays as assigned";
        // The type is checked on its own because QVariant compares numbers by value: a 16-bit 5
        // equals a 32-bit 5.
        EXPECT_EQ(cell.value().typeId(), c.value.typeId()) << c.name;
    }
}

// An 8 lights all segments, so a glyph drawn away from its expected place gives a "?" or another
// character. The empty text then checks the dim row: read() gives a blank only if no sampled point
// shows the background.
TEST(FareCellDisplay, EveryFaceAndSizeLightsWholeEightsOverTheDimRow)
{
    for (int16_t size : {0, 1, 2, 3}) {
        for (int16_t style : {0, 1, 2}) {
            FareCell cell;
            cell.setDigitSize(size);
            cell.setDigitStyle(static_cast<FareCell::DigitStyle>(style));
            cell.setValue(QStringLiteral("8888"));
            EXPECT_EQ(probe::read(cell), QStringLiteral("8888")) << "size " << size << " style " << style;
            cell.setValue(QString());
            EXPECT_EQ(probe::read(cell), QStringLiteral("    ")) << "size " << size << " style " << style;
            // right(4) drops the sign and the first digits, leaving "7890".
            cell.setValue(QStringLiteral("-1234567890").right(4));
            EXPECT_EQ(probe::read(cell), QStringLiteral("7890")) << "size " << size << " style " << style;
        }
    }
}

// The value 1 stands in the last of the 4 positions, so position 0 shows its dim 8 alone and
// position 3 has lit segments. Each colour can thus be read at one known point.
TEST(FareCellDisplay, ColoursComeFromTheCellsProperties)
{
    FareCell cell;
    cell.setValue(QVariant::fromValue<short>(1));
    // The three colours differ from each other and from the defaults, so a mixed-up or ignored
    // property shows.
    cell.setBackColor(rgbValue(0, 0, 0x40));
    cell.setBaseColor(rgbValue(0x30, 0x30, 0x30));
    cell.setLitColor(rgbValue(0, 0xFF, 0));

    const QImage image = grabWidget(&cell);
    const sevenseg::Face face = probe::faceOf(cell);
    // The width of one position in size class 0, which a new cell has. It is 13 pixels, so
    // position 3 starts at 39.
    const int step = FareCell::positionSize(0).width();
    EXPECT_EQ(image.pixelColor(0, 0).name(), QColor(0, 0, 0x40).name()) << "background";
    const QPointF dimCentre = face.segmentCentre(sevenseg::G, QPointF(0, -1));
    EXPECT_EQ(image.pixelColor(int(dimCentre.x()), int(dimCentre.y())).name(), QColor(0x30, 0x30, 0x30).name())
        << "dim 8 of position 1";
    // Segment B is one of the two that a 1 lights. The -1 follows the glyphs, which are painted
    // one pixel above the cell's top.
    const QPointF litCentre = face.segmentCentre(sevenseg::B, QPointF(3 * step, -1));
    EXPECT_EQ(image.pixelColor(int(litCentre.x()), int(litCentre.y())).name(), QColor(0, 0xFF, 0).name()) << "lit 1";
}

TEST(FareCellDisplay, SettingsTakeEffectAtTheNextRedraw)
{
    FareCell cell;
    cell.setValue(QVariant::fromValue<short>(120));
    cell.setShift(1);
    cell.setFillZero(4);
    cell.setZeroMode(FareCell::ZeroMode::ShowZero);
    EXPECT_EQ(probe::read(cell), QStringLiteral(" 120")) << "no redraw on Shift, FillZero, ZeroMode";
    // Assigning the value it already has is enough to redraw. Fill 4 makes "0120", shift 1 makes
    // "0120 ", and the cut to 4 positions leaves "120 ".
    cell.setValue(cell.value());
    EXPECT_EQ(probe::read(cell), QStringLiteral("120 ")) << "fill 4 with shift 1 keeps the last 3 digits";
    cell.setBaseColor(cell.baseColor());
    EXPECT_EQ(probe::read(cell), QStringLiteral("120 ")) << "a colour assignment redraws with the settings";
}
