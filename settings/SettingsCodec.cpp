/*
 * Turns a SettingsRecord into the bytes of the settings file and back. One template, visitFields,
 * walks the record and calls an Encoder or a Decoder for each field; the field's C++ type selects
 * the overload and so the width on disk. The file has no names or tags, so a value is found only
 * by its position after all earlier ones. Section and field names serve the error messages alone.
 * A failure throws VbError, so callers get a whole result or none.
 */
#include "settings/SettingsCodec.h"

#include "platform/Cp932.h"
#include "platform/VbError.h"

#include <QtEndian>

namespace ini {
namespace {

// Every field of the file in file order, for writing (R = const record) and
// reading (R = record) alike, so the two can never disagree on the layout.
template <class Io, class R>
void visitFields(Io& io, R& r)
{
    // Texts shift all that follows: with both folder texts empty nAutoSeiriNum lies at offset 4,
    // and a 10-byte strFareDir moves it to 14. Reordering, adding or retyping a field therefore
    // changes how existing files are read.
    io.section("FolderInfo");
    io("strFareDir", r.folderInfo.strFareDir);
    io("strTapeDir", r.folderInfo.strTapeDir);

    io.section("PanelInfo");
    auto& panel = r.panelInfo;
    io("nAutoSeiriNum", panel.nAutoSeiriNum);
    // The index only labels the element in an error, as in "lSeiriColor(1)"; the three colours lie
    // one after another as int32.
    for (int i = 0; i < 3; ++i)
        io("lSeiriColor", panel.lSeiriColor[i], i);
    io("nSeiriMode", panel.nSeiriMode);
    io("nSeiriZero", panel.nSeiriZero);
    io("nPanelAuto", panel.nPanelAuto);
    io("nPanelEach", panel.nPanelEach);
    io("nOffBuiltIn", panel.nOffBuiltIn);
    io("nOffUser", panel.nOffUser);
    io("nOn1BuiltIn", panel.nOn1BuiltIn);
    io("nOn1User", panel.nOn1User);
    io("nOn2BuiltIn", panel.nOn2BuiltIn);
    io("nOn2User", panel.nOn2User);
    for (int i = 0; i < 3; ++i)
        io("strPanelFile", panel.strPanelFile[i], i);

    io.section("DegitInfo");
    auto& degit = r.degitInfo;
    io("lDegitBackColor", degit.lDegitBackColor);
    io("lDegitBaseColor", degit.lDegitBaseColor);
    io("lDegitLitColor", degit.lDegitLitColor);
    io("nStopNoUse", degit.nStopNoUse);
    io("nStopNoCell", degit.nStopNoCell);
    io("nStopNoFromZero", degit.nStopNoFromZero);
    io("nSeiriNoUse", degit.nSeiriNoUse);
    io("nSeiriNoCell", degit.nSeiriNoCell);
    io("nRouteNoUse", degit.nRouteNoUse);
    io("nRouteNoCell", degit.nRouteNoCell);
    io("nColumnUse", degit.nColumnUse);
    io("nColumnNo", degit.nColumnNo);
    io("nColumnCell", degit.nColumnCell);

    io.section("ChimeiInfo");
    auto& chimei = r.chimeiInfo;
    io("lChimeiBackColor", chimei.lChimeiBackColor);
    io("lChimeiForeColor", chimei.lChimeiForeColor);
    io("nFontMode", chimei.nFontMode);
    io("nFontBold", chimei.nFontBold);

    io.section("SoundInfo");
    auto& sound = r.soundInfo;
    io("strRouteSetSound", sound.strRouteSetSound);
    io("strResetSound", sound.strResetSound);
    io("nStepAlways", sound.nStepAlways);
    io("nStepByColumn", sound.nStepByColumn);
    io("nStepSync", sound.nStepSync);
    io("nStepAsync", sound.nStepAsync);
    io("strStepSound", sound.strStepSound);
    io("nStepColumn", sound.nStepColumn);
    io("strStepSound1", sound.strStepSound1);
    io("strStepSound2", sound.strStepSound2);
    io("strStepSound3", sound.strStepSound3);
    io("nPreAlways", sound.nPreAlways);
    io("nPreByFlag", sound.nPreByFlag);
    io("nPreSync", sound.nPreSync);
    io("nPreAsync", sound.nPreAsync);
    io("strPreSound", sound.strPreSound);
    io("strPreSound1", sound.strPreSound1);
    io("strPreSound2", sound.strPreSound2);
    io("strPreSound3", sound.strPreSound3);

    io.section("SeirikenInfo");
    auto& seiriken = r.seirikenInfo;
    io("nUsePreview", seiriken.nUsePreview);
    io("strPluginFile", seiriken.strPluginFile);
    io("nDateEachPrint", seiriken.nDateEachPrint);
    io("nDateRouteSet", seiriken.nDateRouteSet);
    io("nDateFixed", seiriken.nDateFixed);
    io("strFixedDate", seiriken.strFixedDate);

    io.section("CtrlInfo");
    auto& ctrl = r.ctrlInfo;
    io("nEntryFrame", ctrl.nEntryFrame);
    io("lScrollSpeed", ctrl.lScrollSpeed);
    io("lScrollInterval", ctrl.lScrollInterval);
    io("nNightFare", ctrl.nNightFare);
    io("nPreviewOpen", ctrl.nPreviewOpen);
    io("lCtlLeft", ctrl.lCtlLeft);
    io("lCtlTop", ctrl.lCtlTop);

    io.section("FormPos");
    io("lLeft", r.formPos.lLeft);
    io("lTop", r.formPos.lTop);

    io.section("CustColors");
    // The number of colours comes from the record's own array, so resizing that array would change
    // the file layout and kEmptyTextsBytes with it.
    for (int i = 0; i < static_cast<int>(r.CustColors.size()); ++i)
        io("CustColors", r.CustColors[static_cast<size_t>(i)], i);

    io.section("nCellCount");
    // The count is not a field of the record, so each side has its own cellCount instead of the
    // usual call.
    io.cellCount();

    io.section("CellInfo");
    // A cell's three numbers stand together, 6 bytes per cell, before the next cell begins. The
    // order of fareCellIndices is thus part of the file format.
    for (int i : fareCellIndices()) {
        auto& cell = r.cell(i);
        io("nShift", cell.nShift, i);
        io("nZeroMode", cell.nZeroMode, i);
        io("nFillZero", cell.nFillZero, i);
    }
}

// "lSeiriColor(1)" for an element of an array field, else the bare name.
QString fieldName(const char* name, int index)
{
    const QString bare = QString::fromLatin1(name);
    // Index -1, the default of the io calls, marks a field that is not an array element; index 0
    // is a real element and gets its brackets.
    return index < 0 ? bare : QStringLiteral("%1(%2)").arg(bare).arg(index);
}

// The writing side of visitFields: appends each value to out and keeps the section name for the
// error about an overlong text.
class Encoder {
public:
    // Keeps the pointer, not a copy; visitFields passes string literals, which live as long as the
    // program.
    void section(const char* name) { section_ = name; }
    void operator()(const char*, int16_t v, int = -1) { append<qint16>(v); }
    void operator()(const char*, int32_t v, int = -1) { append<qint32>(v); }
    void operator()(const char* name, const QString& text, int index = -1)
    {
        // The limit applies to the encoded bytes, not the characters: a kanji takes two bytes in
        // code page 932, so 40000 of them make 80000 bytes and are refused.
        const QByteArray bytes = cp932::encode(text);
        if (bytes.size() > kMaxTextBytes) {
            throw VbError(vberr::Overflow, vbErrorDescription(vberr::Overflow) +
                                               QStringLiteral("（%1 の %2 は %3 バイトで、%4 バイトを超えています）")
                                                   .arg(QString::fromLatin1(section_), fieldName(name, index))
                                                   .arg(bytes.size())
                                                   .arg(kMaxTextBytes));
        }
        // The check above makes this cast lossless, 65535 being the largest count that fits. "ABC"
        // is written as 03 00 41 42 43.
        append<quint16>(static_cast<quint16>(bytes.size()));
        out.append(bytes);
    }
    void cellCount() { append<qint16>(kCellCount); }

    QByteArray out;

private:
    template <class T>
    void append(T v)
    {
        // Going through a byte buffer fixes the order on any machine: the int16 value 1 becomes 01
        // 00.
        char le[sizeof(T)];
        qToLittleEndian<T>(v, le);
        out.append(le, sizeof(T));
    }

    const char* section_ = "";
};

// The reading side of visitFields: takes values from a view of the bytes and moves pos_ forward.
// It does not own the bytes, so they must outlive it. Each read is checked against what is left,
// so pos_ never passes the end.
class Decoder {
public:
    Decoder(QByteArrayView bytes, const QString& fileName) : bytes_(bytes), fileName_(fileName) {}

    void section(const char* name) { section_ = name; }
    // The reference must bind to the field's exact type, so the record's declaration decides
    // whether 2 or 4 bytes are taken.
    void operator()(const char* name, int16_t& v, int index = -1) { v = take<qint16>(name, index); }
    void operator()(const char* name, int32_t& v, int index = -1) { v = take<qint32>(name, index); }
    void operator()(const char* name, QString& text, int index = -1)
    {
        // Taking the count already moves pos_, so the offset in the error below is that of the
        // text's first byte, not of its count.
        const quint16 length = take<quint16>(name, index);
        if (!has(length)) {
            raiseCut(name, index,
                     QStringLiteral("の長さ %1 バイトがオフセット %2 からファイルの終わりを越えています")
                         .arg(length)
                         .arg(pos_));
        }
        text = cp932::decode(QByteArray(bytes_.data() + pos_, length));
        pos_ += length;
    }
    // The stored number is dropped, yet its 2 bytes must be taken or each cell value would be read
    // from the wrong place. The number of cells read does not depend on it.
    void cellCount() { (void)take<qint16>("nCellCount", -1); }

private:
    // Compares with what remains: in 12 bytes with pos_ at 10, a value of 2 bytes fits and a text
    // of 5 does not.
    bool has(qint64 n) const { return bytes_.size() - pos_ >= n; }

    template <class T>
    T take(const char* name, int index)
    {
        // Must come before the read below, which does no bounds check of its own.
        if (!has(sizeof(T)))
            raiseCut(name, index, QStringLiteral("がオフセット %1 で途切れています").arg(pos_));
        const T v = qFromLittleEndian<T>(bytes_.data() + pos_);
        pos_ += sizeof(T);
        return v;
    }

    [[noreturn]] void raiseCut(const char* name, int index, const QString& what) const
    {
        const QString field = fieldName(name, index);
        const QString section = QString::fromLatin1(section_);
        // For nCellCount the section and the field have the same name, which is then given once;
        // an element such as "CustColors(0)" differs from its section and shows both.
        const QString where = section == field ? field : section + QStringLiteral(" の ") + field;
        // One arg call with three strings replaces the markers together, so a "%2" inside a file
        // name is left as it is.
        const QString detail = QStringLiteral("%1 の %2 %3").arg(fileName_, where, what);
        throw VbError(vberr::InputPastEnd,
                      vbErrorDescription(vberr::InputPastEnd) + QStringLiteral("（") + detail + QStringLiteral("）"));
    }

    QByteArrayView bytes_;
    QString fileName_;
    const char* section_ = "";
    // Offset of the next unread byte, counted from the start of the file.
    qint64 pos_ = 0;
};

}  // namespace

QByteArray encodeSettings(const SettingsRecord& record)
{
    Encoder encoder;
    visitFields(encoder, record);
    return encoder.out;
}

void checkSettingsSize(qint64 size, const QString& fileName)
{
    // The limit is 670 + 17 x 65535 = 1114765 bytes; a file of just that size still passes.
    if (size <= kLargestFileBytes)
        return;
    throw VbError(vberr::InvalidFileFormat,
                  vbErrorDescription(vberr::InvalidFileFormat) +
                      QStringLiteral("（%1 は %2 バイトあり、設定ファイルの最大 %3 バイトを超えています）")
                          .arg(fileName)
                          .arg(size)
                          .arg(kLargestFileBytes));
}

SettingsRecord decodeSettings(QByteArrayView bytes, const QString& fileName)
{
    // Repeated here for callers that bring bytes from elsewhere than readSettingsFile.
    checkSettingsSize(bytes.size(), fileName);
    SettingsRecord record;
    Decoder decoder(bytes, fileName);
    // If this throws, the partly filled local record is dropped and the caller's settings stay as
    // they were.
    visitFields(decoder, record);
    return record;
}

}  // namespace ini
