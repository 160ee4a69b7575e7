// The settings file's bytes: the layout field by field, the length that
// texts add, and decoding that yields a whole record or an error.
#include "settings/SettingsCodec.h"
#include "platform/Cp932.h"
#include "platform/VbError.h"
#include "tests/settings/ChangedSettings.h"
#include "tests/settings/IniBytes.h"
#include "tests/support/RaisedError.h"

#include <QtEndian>
#include <functional>
#include <gtest/gtest.h>

namespace {

namespace at = emptyTextOffsets;

// The record as the controls stand right after start-up, with every text
// empty and the control panel at (15360, 8955) twips.
SettingsRecord startupRecord()
{
    // Fields not assigned here keep the values that SettingsRecord gives them.
    // FirstShutdownIsTheLayoutByteForByte compares the encoded result with startUpFile, so a
    // change to one has to be made in the other.
    SettingsRecord r;
    r.panelInfo.ticketNumbersShown = 1;
    r.panelInfo.ticketNumberColors = {0x00FFFFFF, 0x00C0FFC0, 0x00C0FFC0};
    r.panelInfo.panelAuto = r.panelInfo.offBuiltIn = r.panelInfo.on1BuiltIn = r.panelInfo.on2BuiltIn = -1;
    r.fareCellInfo.backColor = 0x00808080;
    r.fareCellInfo.baseColor = 0x00969696;
    r.fareCellInfo.litColor = 0x0072D2F8;
    r.stopNameStripInfo.backColor = 0x00808080;
    r.stopNameStripInfo.foreColor = 0x0000FFFF;
    r.stopNameStripInfo.fontMode = -1;
    r.soundInfo.stepAlways = r.soundInfo.stepAsync = r.soundInfo.preAlways = r.soundInfo.preSync = -1;
    r.ticketInfo.dateEachPrint = -1;
    r.controlPanelInfo.scrollSpeed = 1;
    r.controlPanelInfo.left = 15360;
    r.controlPanelInfo.top = 8955;
    // Six cells start with shift 1; the loop leaves the other 66 as constructed.
    for (int cell : {56, 58, 60, 68, 70, 72})
        r.cell(cell).shift = 1;
    return r;
}

// A record in which every field holds a value of its own, texts in
// Japanese, numbers at their extremes.
SettingsRecord everyFieldSet()
{
    // Starts from changedSettings and then overrides single fields, so that the limits of both
    // number widths in the file, 2 and 4 bytes, pass through the encoder and the decoder.
    SettingsRecord r = changedSettings();
    r.panelInfo.ticketNumberColors = {0x00123456, INT32_MIN, INT32_MAX};
    r.panelInfo.on2User = INT16_MIN;
    // An empty text ahead of the filled panelFiles[2]: it takes up just its 2-byte length, and the
    // texts behind it must still be found.
    r.panelInfo.panelFiles[1].clear();
    r.fareCellInfo.columnCell = INT16_MAX;
    r.controlPanelInfo.top = INT32_MAX;
    r.displayPosition = {INT32_MIN, 7};
    // Cell i gets -i, from -1 to -72, so two cells swapped or read one place off make the records
    // unequal.
    for (int i = 1; i <= 72; ++i)
        r.cell(i).fillZero = static_cast<int16_t>(-i);
    return r;
}

// Decodes bytes that are expected to be refused and hands back the error raised. The name is there
// for the messages; the bytes come from the argument, so no such file has to exist.
VbError decodeError(const QByteArray& bytes)
{
    return raisedError([&] { ini::decodeSettings(bytes, QStringLiteral("742.in4")); });
}

}  // namespace

// Without any text the file is 670 bytes: 17 text lengths of 2 bytes plus the numbers. The date's
// ten characters take one byte each and bring it to 680. The bytes are compared with startUpFile
// and not read back, so a mistake made alike in encoder and decoder can't hide.
TEST(SettingsCodec, FirstShutdownIsTheLayoutByteForByte)
{
    EXPECT_EQ(ini::encodeSettings(startupRecord()), startUpFile("", 15360, 8955));
    EXPECT_EQ(ini::encodeSettings(startupRecord()).size(), 670);

    SettingsRecord dated = startupRecord();
    dated.ticketInfo.fixedDate = QStringLiteral("2008/03/05");
    EXPECT_EQ(ini::encodeSettings(dated), startUpFile("2008/03/05", 15360, 8955));
    EXPECT_EQ(ini::encodeSettings(dated).size(), 680);
}

// A text is stored as a 2-byte little-endian length and then its bytes, and the length counts
// bytes, not characters. Three kanji of two bytes give length 6, so the file grows from 670 to 676
// and the next text's length moves from offset 2 to 8.
TEST(SettingsCodec, TextsAddTheirCodePage932ByteCount)
{
    SettingsRecord r = startupRecord();
    r.folderInfo.fareFolder = QStringLiteral("運賃表");
    const QByteArray bytes = ini::encodeSettings(r);
    ASSERT_EQ(bytes.size(), 676);
    EXPECT_EQ(bytes.left(8), QByteArray::fromHex("0600") + cp932::encode(QStringLiteral("運賃表")));
    EXPECT_EQ(bytes.mid(8, 2), QByteArray::fromHex("0000"));  // the broadcast folder, empty

    // The fare folder is still set, so these 1 + 2 bytes come on top of 676.
    r.soundInfo.preSound3 = QStringLiteral("ｱ①");  // half-width kana is one byte
    EXPECT_EQ(ini::encodeSettings(r).size(), 679);
}

// Plants known numbers in the sections and looks for them at fixed offsets. The texts stay empty
// because a filled one would push whatever follows it away from its position in emptyTextOffsets.
TEST(SettingsCodec, EachSectionStartsAtItsOffset)
{
    SettingsRecord r;
    // Each value repeats one byte that no other value here uses, so a read that strays even one
    // byte into a neighbour gives a different number.
    r.panelInfo.ticketNumbersShown = 0x1111;
    r.panelInfo.on2User = 0x1212;
    r.fareCellInfo.backColor = 0x22222222;
    r.fareCellInfo.columnCell = 0x2323;
    r.stopNameStripInfo.backColor = 0x33333333;
    r.stopNameStripInfo.fontBold = 0x3434;
    r.soundInfo.stepAlways = 0x4444;
    r.soundInfo.stepColumn = 0x4545;
    r.soundInfo.preAsync = 0x4646;
    r.ticketInfo.previewUsed = 0x5555;
    r.ticketInfo.dateFixed = 0x5656;
    r.controlPanelInfo.entryFrame = 0x6666;
    r.controlPanelInfo.top = 0x67676767;
    r.displayPosition = {0x77777777, 0x78787878};
    r.customColors[0] = 0x08080808;
    r.customColors[16] = 0x09090909;
    r.cell(1) = {0x0A0A, 0x0B0B, 0x0C0C};
    // cell() counts from 1 to 72. This field takes the final two bytes of the file, which ties the
    // end of the layout to the offsets before it.
    r.cell(72).fillZero = 0x0D0D;
    const QByteArray bytes = ini::encodeSettings(r);
    ASSERT_EQ(bytes.size(), at::End);

    // One expected number: where it starts, how many bytes it takes (2 or 4) and what it reads as.
    // The name just labels a failure.
    struct Field {
        const char* name;
        int offset;
        int width;
        int64_t value;
    };
    const Field fields[] = {
        {"nAutoSeiriNum", at::PanelInfo, 2, 0x1111},
        {"nOn2User", at::PanelInfo + 32, 2, 0x1212},
        {"strPanelFile(0) length", at::PanelInfo + 34, 2, 0},
        {"lDegitBackColor", at::FareCellInfo, 4, 0x22222222},
        {"nColumnCell", at::FareCellInfo + 30, 2, 0x2323},
        {"lChimeiBackColor", at::StopNameStripInfo, 4, 0x33333333},
        {"nFontBold", at::StopNameStripInfo + 10, 2, 0x3434},
        {"nStepAlways", at::SoundInfo + 4, 2, 0x4444},
        {"nStepColumn", at::SoundInfo + 14, 2, 0x4545},
        {"nPreAsync", at::SoundInfo + 28, 2, 0x4646},
        {"nUsePreview", at::TicketInfo, 2, 0x5555},
        {"nDateFixed", at::TicketInfo + 8, 2, 0x5656},
        {"nEntryFrame", at::CtrlInfo, 2, 0x6666},
        {"lCtlTop", at::CtrlInfo + 18, 4, 0x67676767},
        {"lLeft", at::FormPos, 4, 0x77777777},
        {"lTop", at::FormPos + 4, 4, 0x78787878},
        {"CustColors(0)", at::CustColors, 4, 0x08080808},
        {"CustColors(16)", at::CustColors + 64, 4, 0x09090909},
        {"nCellCount", at::CellCount, 2, 72},
        {"cell 1 nShift", at::CellInfo, 2, 0x0A0A},
        {"cell 1 nZeroMode", at::CellInfo + 2, 2, 0x0B0B},
        {"cell 1 nFillZero", at::CellInfo + 4, 2, 0x0C0C},
        {"cell 72 nFillZero", at::End - 2, 2, 0x0D0D},
    };
    for (const Field& f : fields) {
        const char* p = bytes.constData() + f.offset;
        // A width other than 2 is read as 4 bytes. Both reads are signed; the planted values keep
        // the top bit clear, so widening them to int64_t changes nothing.
        const int64_t value = f.width == 2 ? qFromLittleEndian<qint16>(p) : qFromLittleEndian<qint32>(p);
        EXPECT_EQ(value, f.value) << f.name;
    }
}

// The filled record makes a dropped or misplaced field show. The default one covers the opposite
// case, in which the texts add no bytes at all.
TEST(SettingsCodec, DecodingGivesBackWhatWasEncoded)
{
    const SettingsRecord r = everyFieldSet();
    EXPECT_EQ(ini::decodeSettings(ini::encodeSettings(r), QStringLiteral("742.in4")), r);
    EXPECT_EQ(ini::decodeSettings(ini::encodeSettings(SettingsRecord{}), QStringLiteral("742.in4")), SettingsRecord{});
}

// The stored count does not steer the decoder: with 0, 5, -1 or 300 in its place it still takes 72
// cells and raises no error, even where the count asks for more cells than the file holds.
TEST(SettingsCodec, AnotherCellCountStillReadsSeventyTwoCells)
{
    const SettingsRecord r = everyFieldSet();
    QByteArray bytes = ini::encodeSettings(r);
    // Counted back from the end: 72 cells of 6 bytes are 432, and the count itself takes 2. The
    // filled texts have shifted what lies behind them, so emptyTextOffsets can't be used here.
    const int cellCountAt = bytes.size() - 432 - 2;
    for (int16_t count : {int16_t{0}, int16_t{5}, int16_t{-1}, int16_t{300}}) {
        qToLittleEndian<qint16>(count, bytes.data() + cellCountAt);
        EXPECT_EQ(ini::decodeSettings(bytes, QStringLiteral("742.in4")), r) << count;
    }
}

// The decoder does not require the file to end with the last cell. The limit on the whole size
// still holds, as LargestValidFileReadsAndOneByteMoreIsRefused shows.
TEST(SettingsCodec, BytesAfterTheLastFieldAreIgnored)
{
    const SettingsRecord r = everyFieldSet();
    EXPECT_EQ(ini::decodeSettings(ini::encodeSettings(r) + QByteArray(100, 'x'), QStringLiteral("742.in4")), r);
}

TEST(SettingsCodec, FileCutAnywhereIsInputPastEnd)
{
    const QByteArray whole = ini::encodeSettings(everyFieldSet());
    // Runs from an empty file to one byte short of the whole, so cuts fall inside numbers, lengths
    // and texts as well as between them. ASSERT ends the test at the first wrong cut instead of
    // repeating the failure for the lengths after it.
    for (qsizetype n = 0; n < whole.size(); ++n)
        ASSERT_EQ(decodeError(whole.left(n)).number(), vberr::InputPastEnd) << "cut at " << n;

    // The description names the file, the section, the field and where.
    const QByteArray empty = ini::encodeSettings(SettingsRecord{});
    // at is the number of bytes kept, and names is a piece of text that the description must
    // contain.
    struct Cut {
        int at;
        const char* names;
    };
    // Apart from the empty file, each cut stops inside the named field, while the offset reported
    // is where that field starts. PanelInfo begins at 4, so PanelInfo + 3 keeps 7 bytes:
    // lSeiriColor(0) starts at 4 + 2 = 6 and has one of its four bytes.
    const Cut cuts[] = {
        {0, "742.in4 の FolderInfo の strFareDir がオフセット 0 で"},
        {at::PanelInfo + 3, "PanelInfo の lSeiriColor(0) がオフセット 6 で"},
        {at::FareCellInfo + 31, "DegitInfo の nColumnCell がオフセット 74 で"},
        {at::StopNameStripInfo + 1, "ChimeiInfo の lChimeiBackColor"},
        {at::SoundInfo + 37, "SoundInfo の strPreSound3"},
        {at::TicketInfo + 11, "SeirikenInfo の strFixedDate"},
        {at::CtrlInfo + 21, "CtrlInfo の lCtlTop"},
        {at::FormPos + 5, "FormPos の lTop"},
        {at::CustColors + 67, "CustColors の CustColors(16)"},
        {at::CellCount + 1, "nCellCount"},
        {at::End - 1, "CellInfo の nFillZero(72)"},
    };
    for (const Cut& c : cuts) {
        const VbError e = decodeError(empty.left(c.at));
        EXPECT_EQ(e.number(), vberr::InputPastEnd) << c.names;
        EXPECT_TRUE(e.description().contains(QString::fromUtf8(c.names))) << qPrintable(e.description());
    }
}

// A text one byte short: the message names its own field, its length and
// the offset where its bytes begin.
TEST(SettingsCodec, TextCutShortNamesItsFieldAndOffset)
{
    const SettingsRecord r = everyFieldSet();
    const QByteArray whole = ini::encodeSettings(r);
    const std::pair<QString, const char*> texts[] = {
        {r.folderInfo.fareFolder, "FolderInfo の strFareDir"},
        {r.folderInfo.broadcastFolder, "FolderInfo の strTapeDir"},
        {r.panelInfo.panelFiles[2], "PanelInfo の strPanelFile(2)"},
        {r.soundInfo.preSound, "SoundInfo の strPreSound"},
        {r.ticketInfo.fixedDate, "SeirikenInfo の strFixedDate"},
    };
    for (const auto& [text, field] : texts) {
        const QByteArray bytes = cp932::encode(text);
        // The text is found by its bytes, so it must not occur earlier in the file. The first text
        // starts at 2, behind its length; 0 would mean an empty text and -1 a missing one, and the
        // assertion below rules out both.
        const qsizetype at = whole.indexOf(bytes);
        ASSERT_GT(at, 0) << field;
        // Keeps the length and all but the last byte of the text. For 6 bytes at offset 2 that is
        // 2 + 6 - 1 = 7 bytes.
        const VbError e = decodeError(whole.left(at + bytes.size() - 1));
        EXPECT_EQ(e.number(), vberr::InputPastEnd);
        const QString expected =
            QStringLiteral("742.in4 の %1 の長さ %2 バイトがオフセット %3 からファイルの終わりを越えています")
                .arg(QString::fromUtf8(field))
                .arg(bytes.size())
                .arg(at);
        EXPECT_TRUE(e.description().contains(expected)) << qPrintable(e.description());
    }
}

// Bytes read as "・" would be saved back as other bytes (and 40,000 of them
// as 80,000, more than a text may hold): such a file is refused.
TEST(SettingsCodec, TextThatIsNotCodePage932IsRefusedNamingItsField)
{
    // The bytes to plant, the setter of the text that receives them, and the field name the
    // message must carry.
    struct Case {
        QByteArray bytes;
        std::function<void(SettingsRecord&, const QString&)> put;
        const char* field;
    };
    // The 40000 bytes of the first case also exceed 32767, so their length has to be read as
    // unsigned. 0x81 opens a two-byte character: in the second case the text ends before its other
    // byte, and in the third 0x20 can't be that byte.
    const Case cases[] = {
        {QByteArray(40000, '\xFF'), [](SettingsRecord& r, const QString& t) { r.ticketInfo.fixedDate = t; },
         "SeirikenInfo の strFixedDate"},
        {"/data\x81", [](SettingsRecord& r, const QString& t) { r.folderInfo.fareFolder = t; },
         "FolderInfo の strFareDir"},
        {"\x81\x20.bmp", [](SettingsRecord& r, const QString& t) { r.panelInfo.panelFiles[1] = t; },
         "PanelInfo の strPanelFile(1)"},
    };
    for (const Case& c : cases) {
        SettingsRecord r = changedSettings();
        // The encoder writes valid code page 932, so bad bytes can't be passed in through the
        // record. A run of # of the same length is encoded first and then overwritten, which keeps
        // the length field and the later offsets right.
        const QString placeholder(c.bytes.size(), u'#');
        c.put(r, placeholder);
        QByteArray file = ini::encodeSettings(r);
        const qsizetype at = file.indexOf(placeholder.toLatin1());
        ASSERT_GT(at, 0) << c.field;
        file.replace(at, c.bytes.size(), c.bytes);
        const VbError e = decodeError(file);
        EXPECT_EQ(e.number(), vberr::InvalidFileFormat) << c.field;
        const QString expected =
            QStringLiteral("742.in4 の %1 のオフセット %2 からの %3 バイトはシフト JIS の文字ではありません")
                .arg(QString::fromUtf8(c.field))
                .arg(at)
                .arg(c.bytes.size());
        EXPECT_TRUE(e.description().contains(expected)) << qPrintable(e.description());
    }
    // Characters that code page 932 writes in two ways read as themselves.
    SettingsRecord r = changedSettings();
    // Planting the two bytes over two ASCII characters tests this code for ≒ whichever of its
    // codes the encoder would choose.
    r.folderInfo.fareFolder = QStringLiteral("XX");
    QByteArray file = ini::encodeSettings(r);
    file.replace(file.indexOf("XX"), 2, "\x87\x90");  // NEC's ≒
    EXPECT_EQ(ini::decodeSettings(file, QStringLiteral("742.in4")).folderInfo.fareFolder, QStringLiteral("≒"));
}

TEST(SettingsCodec, TextLengthPastTheEndIsInputPastEnd)
{
    // The fare folder's length field claims 65535 bytes; the file holds 670.
    QByteArray bytes = ini::encodeSettings(SettingsRecord{});
    // The file opens with the length of strFareDir, low byte first. FF FF must read as 65535;
    // taken as signed it would be -1 and could slip under a test for too long a text.
    bytes[0] = '\xFF';
    bytes[1] = '\xFF';
    const VbError e = decodeError(bytes);
    EXPECT_EQ(e.number(), vberr::InputPastEnd);
    EXPECT_TRUE(e.description().contains(QStringLiteral("strFareDir の長さ 65535 バイト")))
        << qPrintable(e.description());
}

// All 17 texts are at their maximum, so the size is 670 + 17 × kMaxTextBytes. Bytes behind the
// last field are ignored in a smaller file, but here a single one passes kLargestFileBytes and the
// file is refused.
TEST(SettingsCodec, LargestValidFileReadsAndOneByteMoreIsRefused)
{
    SettingsRecord r;
    const QString longest(ini::kMaxTextBytes, u'a');
    r.folderInfo = {longest, longest};
    r.panelInfo.panelFiles = {longest, longest, longest};
    auto& s = r.soundInfo;
    for (QString* t : {&s.routeSetSound, &s.resetSound, &s.stepSound, &s.stepSound1, &s.stepSound2, &s.stepSound3,
                       &s.preSound, &s.preSound1, &s.preSound2, &s.preSound3})
        *t = longest;
    r.ticketInfo.pluginFile = r.ticketInfo.fixedDate = longest;
    const QByteArray bytes = ini::encodeSettings(r);
    ASSERT_EQ(bytes.size(), ini::kLargestFileBytes);
    EXPECT_EQ(ini::decodeSettings(bytes, QStringLiteral("742.in4")), r);
    EXPECT_EQ(decodeError(bytes + 'x').number(), vberr::InvalidFileFormat);
}

// A 2-byte length ends at 65535, so 65536 would wrap to 0 and the text's bytes would be read as
// the fields that follow. The encoder raises Overflow and names the field.
TEST(SettingsCodec, TextLongerThanItsLengthFieldIsOverflowNotCut)
{
    SettingsRecord r;
    r.soundInfo.stepSound2 = QString(ini::kMaxTextBytes / 2 + 1, u'運');  // 65536 bytes
    const VbError e = raisedError([&] { ini::encodeSettings(r); });
    EXPECT_EQ(e.number(), vberr::Overflow);
    EXPECT_TRUE(e.description().contains(QStringLiteral("strStepSound2"))) << qPrintable(e.description());
}

// Saving goes on without an error, at the price of the letter: é has no code in code page 932, so
// the record read back differs from the one saved.
TEST(SettingsCodec, CharacterOutsideCodePage932IsWrittenAsQuestionMark)
{
    SettingsRecord r;
    r.folderInfo.fareFolder = QStringLiteral("caf\u00E9");
    const SettingsRecord back = ini::decodeSettings(ini::encodeSettings(r), QStringLiteral("742.in4"));
    EXPECT_EQ(back.folderInfo.fareFolder, QStringLiteral("caf?"));
}
