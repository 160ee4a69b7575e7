/*
 * Reads a fare table file into stop records and turns each failure into a VbError. FareTableFile
 * finds and opens the file, reads the count and then fetches the record bytes in one block;
 * parseStopRecords walks that block with a Cursor and reports where it ended early. The file
 * position carries over from openAndReadCount to readRecords, so the count must be read first and
 * the file left open in between.
 */
#include "core/FareTableFile.h"

#include "platform/Cp932.h"
#include "platform/Files.h"
#include "platform/SafeWrite.h"
#include "platform/VbError.h"

#include <QFileInfo>
#include <QtEndian>
#include <algorithm>
#include <array>

namespace fare {
namespace {

// Reads little-endian fields from memory, remembering how far it got.
class Cursor {
public:
    Cursor(QByteArrayView bytes, qint64 firstOffset) : bytes_(bytes), firstOffset_(firstOffset) {}

    bool has(qint64 n) const { return bytes_.size() - pos_ >= n; }
    qint64 fileOffset() const { return firstOffset_ + pos_; }

    uint16_t u16() { return qFromLittleEndian<quint16>(take(2)); }
    int16_t i16() { return qFromLittleEndian<qint16>(take(2)); }
    QByteArrayView bytes(qint64 n) { return QByteArrayView(take(n), n); }
    void i16s(int16_t* out, qsizetype n) { qFromLittleEndian<qint16>(take(2 * n), n, out); }

private:
    // Moves on without a bounds check, so each read must follow a has() for at least as many
    // bytes.
    const char* take(qint64 n)
    {
        const char* p = bytes_.data() + pos_;
        pos_ += n;
        return p;
    }

    // A view only: the bytes belong to the caller and must outlive the cursor.
    QByteArrayView bytes_;
    qint64 firstOffset_;
    qint64 pos_ = 0;
};

}  // namespace

ParsedRecords parseStopRecords(QByteArrayView bytes, qint64 firstOffset, int count)
{
    ParsedRecords parsed;
    parsed.end = firstOffset;
    Cursor in(bytes, firstOffset);
    if (count > 0)
        parsed.records.reserve(static_cast<size_t>(count));
    for (int r = 1; r <= count; ++r) {
        // Called before the field is taken, so the offset is where that field starts. If the data
        // starts at file offset 2 and ends inside the first record's name, the cut is record 1,
        // Name, offset 4.
        auto cutAt = [&](RecordField field) { parsed.cut = RecordCut{r, field, in.fileOffset()}; };
        if (!in.has(2)) {
            cutAt(RecordField::NameLength);
            break;
        }
        const uint16_t nameLength = in.u16();
        if (!in.has(nameLength)) {
            cutAt(RecordField::Name);
            break;
        }
        StopRecord record;
        bool nameOk = true;
        // Wraps the bytes without copying them, so name is valid only while the input block lives;
        // record.name holds the decoded text.
        const QByteArray name = QByteArray::fromRawData(in.bytes(nameLength).data(), nameLength);
        record.name = cp932::decode(name, &nameOk);
        if (!in.has(2)) {
            cutAt(RecordField::TicketNo);
            break;
        }
        record.ticketNo = in.i16();
        if (!in.has(2 * kColumns)) {
            cutAt(RecordField::Columns);
            break;
        }
        in.i16s(record.columns.data(), kColumns);
        // A name that failed to decode is not tested for the round trip, so a record number enters
        // at most one of the lists. Either way the record itself is kept.
        if (!nameOk)
            parsed.undecodableNames.push_back(r);
        else if (cp932::encode(record.name) != name)
            parsed.oneWayNames.push_back(r);
        parsed.records.push_back(std::move(record));
        // Moved only after a whole record, so a later cut leaves it at the end of the last good
        // one. A first record with an empty name, starting at offset 2, sets it to 306.
        parsed.end = in.fileOffset();
    }
    return parsed;
}

}  // namespace fare

namespace {
QString fieldName(fare::RecordField field)
{
    // Indexed by the enum's value, so the order must match RecordField.
    static const std::array names{
        QStringLiteral("停留所名の長さ"),
        QStringLiteral("停留所名"),
        QStringLiteral("整理券番号"),
        QStringLiteral("データ列"),
    };
    return names[static_cast<size_t>(field)];
}

QString withDetail(int number, const QString& detail)
{
    return vbErrorDescription(number) + QStringLiteral("（") + detail + QStringLiteral("）");
}
}  // namespace

FareTableFile::FareTableFile(const QString& path) : path_(path) {}

void FareTableFile::resolve()
{
    // Only plain files are found: a named pipe would block the open until
    // something writes to it, and a device node need never end.
    resolved_ = files::findFile(path_);
    if (resolved_.isEmpty())
        throw VbError(files::folderExists(path_) ? vberr::FileNotFound : vberr::PathNotFound);
    file_.setFileName(resolved_);
}

void FareTableFile::open()
{
    // Opened without blocking and only as a regular file: the file found
    // may have been replaced by a named pipe since it was looked up.
    if (safefile::openRegularFile(resolved_, file_))
        throw VbError(vberr::PathFileAccess);
}

void FareTableFile::checkExists()
{
    resolve();
    open();
    file_.close();
}

int16_t FareTableFile::openAndReadCount()
{
    // Lets the same object be used again: a QFile must not be given a new name while it is open.
    close();
    resolve();
    open();
    const QByteArray count = file_.read(fare::kCountBytes);
    if (count.size() < fare::kCountBytes) {
        const QString name = QFileInfo(resolved_).fileName();
        throw VbError(
            vberr::InputPastEnd,
            withDetail(vberr::InputPastEnd, QStringLiteral("%1 は %2 バイトしかなく、オフセット 0 の記録数を読めません")
                                                .arg(name)
                                                .arg(count.size())));
    }
    // The count is signed: the bytes FF FF give -1, which readRecords refuses.
    return qFromLittleEndian<qint16>(count.constData());
}

std::vector<StopRecord> FareTableFile::readRecords(int count)
{
    if (count < 0 || count > fare::kStops)
        throw VbError(vberr::SubscriptOutOfRange);
    if (!file_.isOpen())
        throw VbError(vberr::BadFileNameOrNumber);
    // One read of at most what count records can take: the parse works
    // from memory, and a huge file is never read further than that.
    const qint64 offset = file_.pos();
    // One record can take at most 304 + 65535 = 65839 bytes, so a count of 1 never asks for more,
    // whatever the file's size.
    const qint64 wanted = std::min(file_.size() - offset, fare::longestRecordsBytes(count));
    // The difference is negative if the file is now shorter than the current position; zero then
    // gives an empty block, which the parse reports as a cut when count is above 0.
    const QByteArray bytes = file_.read(std::max<qint64>(wanted, 0));
    if (file_.error() != QFileDevice::NoError)
        throw VbError(vberr::DeviceIo);
    // On a cut the records already parsed are dropped with the exception, so the caller gets all
    // count records or none.
    fare::ParsedRecords parsed = fare::parseStopRecords(bytes, offset, count);
    if (parsed.cut)
        raiseCut(*parsed.cut);
    // A member of a local is not moved by a plain return, so without std::move the whole vector
    // would be copied.
    return std::move(parsed.records);
}

void FareTableFile::raiseCut(const fare::RecordCut& cut) const
{
    const QString detail = QStringLiteral("%1 の %2 件目の記録の%3がオフセット %4 で途切れています")
                               .arg(QFileInfo(resolved_).fileName())
                               .arg(cut.record)
                               .arg(fieldName(cut.field))
                               .arg(cut.offset);
    throw VbError(vberr::InputPastEnd, withDetail(vberr::InputPastEnd, detail));
}

void FareTableFile::close()
{
    if (file_.isOpen())
        file_.close();
}
