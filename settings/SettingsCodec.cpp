/*
 * Turns a settings record into the bytes of its file and back. A single walk over the fields,
 * visitFields, drives either an Encoder, which appends each value to a buffer, or a Decoder, which
 * takes each value at a moving offset. The bytes carry no names or tags, so the order and the
 * types of the visited fields are the format itself; the names passed along serve the error
 * messages. Decoding checks the size first, then fills a fresh record that reaches the caller only
 * if the whole walk succeeds.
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
    // Adds and consumes no bytes; it only sets the section name that error messages give for the
    // fields after it.
    io.section("FolderInfo");
    io("strFareDir", r.folderInfo.fareFolder);
    io("strTapeDir", r.folderInfo.broadcastFolder);

    io.section("PanelInfo");
    auto& panel = r.panelInfo;
    io("nAutoSeiriNum", panel.ticketNumbersShown);
    // The elements lie one after another in the file. The index passed as third argument matters
    // only for messages, as in "lSeiriColor(1)".
    for (int i = 0; i < 3; ++i)
        io("lSeiriColor", panel.ticketNumberColors[i], i);
    io("nSeiriMode", panel.numberingMode);
    io("nSeiriZero", panel.leadingZero);
    io("nPanelAuto", panel.panelAuto);
    io("nPanelEach", panel.panelEach);
    io("nOffBuiltIn", panel.offBuiltIn);
    io("nOffUser", panel.offUser);
    io("nOn1BuiltIn", panel.on1BuiltIn);
    io("nOn1User", panel.on1User);
    io("nOn2BuiltIn", panel.on2BuiltIn);
    io("nOn2User", panel.on2User);
    for (int i = 0; i < 3; ++i)
        io("strPanelFile", panel.panelFiles[i], i);

    io.section("DegitInfo");
    auto& degit = r.fareCellInfo;
    io("lDegitBackColor", degit.backColor);
    io("lDegitBaseColor", degit.baseColor);
    io("lDegitLitColor", degit.litColor);
    io("nStopNoUse", degit.stopOrderShown);
    io("nStopNoCell", degit.stopOrderCell);
    io("nStopNoFromZero", degit.stopOrderFromZero);
    io("nSeiriNoUse", degit.ticketNoShown);
    io("nSeiriNoCell", degit.ticketNoCell);
    io("nRouteNoUse", degit.routeNoShown);
    io("nRouteNoCell", degit.routeNoCell);
    io("nColumnUse", degit.columnShown);
    io("nColumnNo", degit.column);
    io("nColumnCell", degit.columnCell);

    io.section("ChimeiInfo");
    auto& chimei = r.stopNameStripInfo;
    io("lChimeiBackColor", chimei.backColor);
    io("lChimeiForeColor", chimei.foreColor);
    io("nFontMode", chimei.fontMode);
    io("nFontBold", chimei.fontBold);

    io.section("SoundInfo");
    auto& sound = r.soundInfo;
    io("strRouteSetSound", sound.routeSetSound);
    io("strResetSound", sound.resetSound);
    io("nStepAlways", sound.stepAlways);
    io("nStepByColumn", sound.stepByColumn);
    io("nStepSync", sound.stepSync);
    io("nStepAsync", sound.stepAsync);
    io("strStepSound", sound.stepSound);
    io("nStepColumn", sound.stepColumn);
    io("strStepSound1", sound.stepSound1);
    io("strStepSound2", sound.stepSound2);
    io("strStepSound3", sound.stepSound3);
    io("nPreAlways", sound.preAlways);
    io("nPreByFlag", sound.preByFlag);
    io("nPreSync", sound.preSync);
    io("nPreAsync", sound.preAsync);
    io("strPreSound", sound.preSound);
    io("strPreSound1", sound.preSound1);
    io("strPreSound2", sound.preSound2);
    io("strPreSound3", sound.preSound3);

    io.section("SeirikenInfo");
    auto& seiriken = r.ticketInfo;
    io("nUsePreview", seiriken.previewUsed);
    io("strPluginFile", seiriken.pluginFile);
    io("nDateEachPrint", seiriken.dateEachPrint);
    io("nDateRouteSet", seiriken.dateRouteSet);
    io("nDateFixed", seiriken.dateFixed);
    io("strFixedDate", seiriken.fixedDate);

    io.section("CtrlInfo");
    auto& ctrl = r.controlPanelInfo;
    io("nEntryFrame", ctrl.entryFrame);
    io("lScrollSpeed", ctrl.scrollSpeed);
    io("lScrollInterval", ctrl.scrollInterval);
    io("nNightFare", ctrl.lateNightFare);
    io("nPreviewOpen", ctrl.previewOpen);
    io("lCtlLeft", ctrl.left);
    io("lCtlTop", ctrl.top);

    io.section("FormPos");
    io("lLeft", r.displayPosition.left);
    io("lTop", r.displayPosition.top);

    io.section("CustColors");
    // The array's size decides how many int32 values the file holds, so changing it would shift
    // everything behind this section.
    for (int i = 0; i < static_cast<int>(r.customColors.size()); ++i)
        io("CustColors", r.customColors[static_cast<size_t>(i)], i);

    io.section("nCellCount");
    // The record has no field for the count: the encoder writes a constant and the decoder drops
    // what it reads. The loop below runs to kFareCells whatever number the file holds.
    io.cellCount();

    io.section("CellInfo");
    // Cells are numbered from 1, both for cell() and in messages, so the first is "nShift(1)".
    // Each takes 6 bytes.
    for (int i = 1; i <= kFareCells; ++i) {
        auto& cell = r.cell(i);
        io("nShift", cell.shift, i);
        io("nZeroMode", cell.zeroMode, i);
        io("nFillZero", cell.fillZero, i);
    }
}

// "lSeiriColor(1)" for an element of an array field, else the bare name.
QString fieldName(const char* name, int index)
{
    // Index 0 is a real element and yields "(0)"; the default of -1 marks a field that is no
    // array.
    const QString bare = QString::fromLatin1(name);
    return index < 0 ? bare : QStringLiteral("%1(%2)").arg(bare).arg(index);
}

// Collects the file's bytes in out. Integers cannot fail here, so name and index are used only by
// the text overload, for its error.
class Encoder {
public:
    void section(const char* name) { section_ = name; }
    // The field's type in the record picks the overload and with it the width in the file.
    // Changing a field from int16_t to int32_t would therefore change the file format.
    void operator()(const char*, int16_t v, int = -1) { append<qint16>(v); }
    void operator()(const char*, int32_t v, int = -1) { append<qint32>(v); }
    void operator()(const char* name, const QString& text, int index = -1)
    {
        // The limit and the stored count are in encoded bytes, not characters: "あい" counts as 4.
        const QByteArray bytes = cp932::encode(text);
        // Must come before the cast below, which would wrap a length of 65536 to 0 and make the
        // reader take the text's bytes for the next fields.
        if (bytes.size() > kMaxTextBytes) {
            throw VbError(vberr::Overflow, vbErrorDescription(vberr::Overflow) +
                                               QStringLiteral("（%1 の %2 は %3 バイトで、%4 バイトを超えています）")
                                                   .arg(QString::fromLatin1(section_), fieldName(name, index))
                                                   .arg(bytes.size())
                                                   .arg(kMaxTextBytes));
        }
        append<quint16>(static_cast<quint16>(bytes.size()));
        out.append(bytes);
    }
    void cellCount() { append<qint16>(kCellCount); }

    QByteArray out;

private:
    template <class T>
    void append(T v)
    {
        // Byte order is fixed whatever the machine: 258 as an int16 becomes the bytes 02 01.
        char le[sizeof(T)];
        qToLittleEndian<T>(v, le);
        out.append(le, sizeof(T));
    }

    const char* section_ = "";
};

// Reads fields from a view that it does not own, so the bytes must outlive the decoder. Each read
// is checked against the bytes left before it happens.
class Decoder {
public:
    Decoder(QByteArrayView bytes, const QString& fileName) : bytes_(bytes), fileName_(fileName) {}

    void section(const char* name) { section_ = name; }
    void operator()(const char* name, int16_t& v, int index = -1) { v = take<qint16>(name, index); }
    void operator()(const char* name, int32_t& v, int index = -1) { v = take<qint32>(name, index); }
    void operator()(const char* name, QString& text, int index = -1)
    {
        const quint16 length = take<quint16>(name, index);
        // pos_ is already past the count, so the offset reported is that of the text's first byte.
        // A text that ends exactly at the end of the file passes, as does an empty one there.
        if (!has(length)) {
            raiseCut(name, index,
                     QStringLiteral("の長さ %1 バイトがオフセット %2 からファイルの終わりを越えています")
                         .arg(length)
                         .arg(pos_));
        }
        bool valid = true;
        text = cp932::decode(QByteArray(bytes_.data() + pos_, length), &valid);
        // Read as "・", such bytes would be saved back as other bytes, and
        // twice as many: a text that could no longer be saved at all.
        if (!valid)
            raiseDamaged(name, index);
        // Advances only after the validity check, because raiseDamaged finds the count in the two
        // bytes just before pos_.
        pos_ += length;
    }
    // The value is ignored, but the two bytes must exist: a file ending here still raises the
    // error for a cut field.
    void cellCount() { (void)take<qint16>("nCellCount", -1); }

private:
    // pos_ never passes the end, since it moves only after this test, so the difference is never
    // negative.
    bool has(qint64 n) const { return bytes_.size() - pos_ >= n; }

    template <class T>
    T take(const char* name, int index)
    {
        if (!has(sizeof(T)))
            raiseCut(name, index, QStringLiteral("がオフセット %1 で途切れています").arg(pos_));
        // Works at any offset, which is needed because texts of odd length leave later numbers
        // unaligned.
        const T v = qFromLittleEndian<T>(bytes_.data() + pos_);
        pos_ += sizeof(T);
        return v;
    }

    // "742.in4 の FolderInfo の strFareDir".
    QString fieldIn(const char* name, int index) const
    {
        const QString field = fieldName(name, index);
        const QString section = QString::fromLatin1(section_);
        // Section and field are the same for nCellCount, which is then named once instead of
        // twice.
        const QString where = section == field ? field : section + QStringLiteral(" の ") + field;
        return QStringLiteral("%1 の %2").arg(fileName_, where);
    }

    [[noreturn]] void raiseCut(const char* name, int index, const QString& what) const
    {
        const QString detail = fieldIn(name, index) + u' ' + what;
        throw VbError(vberr::InputPastEnd,
                      vbErrorDescription(vberr::InputPastEnd) + QStringLiteral("（") + detail + QStringLiteral("）"));
    }

    [[noreturn]] void raiseDamaged(const char* name, int index) const
    {
        // Reads the length again from the file instead of being passed it, so it may be called
        // only while pos_ is still at the start of the text.
        const QString detail = QStringLiteral("%1 のオフセット %2 からの %3 バイトはシフト JIS の文字ではありません")
                                   .arg(fieldIn(name, index))
                                   .arg(pos_)
                                   .arg(qFromLittleEndian<quint16>(bytes_.data() + pos_ - 2));
        throw VbError(vberr::InvalidFileFormat, vbErrorDescription(vberr::InvalidFileFormat) + QStringLiteral("（") +
                                                    detail + QStringLiteral("）"));
    }

    QByteArrayView bytes_;
    QString fileName_;
    const char* section_ = "";
    // Offset of the next unread byte, from 0 up to the size of the bytes.
    qint64 pos_ = 0;
};

}  // namespace

// The result is as long as the empty layout plus the encoded texts: a fare folder of 8 ASCII
// characters and no other text gives 670 + 8 = 678 bytes.
QByteArray encodeSettings(const SettingsRecord& record)
{
    Encoder encoder;
    visitFields(encoder, record);
    return encoder.out;
}

// Simply returns for a size within the limit, the limit itself included: 670 + 17 * 65535 =
// 1114765 bytes pass, one more raises. It needs no bytes, so it can also be called for a file that
// has not been read.
void checkSettingsSize(qint64 size, const QString& fileName)
{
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
    checkSettingsSize(bytes.size(), fileName);
    // Local until the walk is done, so an error midway discards the partly filled record,
    // including a text already assigned before it was found invalid.
    SettingsRecord record;
    Decoder decoder(bytes, fileName);
    visitFields(decoder, record);
    return record;
}

}  // namespace ini
