#pragma once
// A route's broadcast data file, <folder><route>tp.csv: code page 932 text,
// one announcement a line, lines ended by CR LF (a lone CR or LF also ends
// a line). Line n is tape position n; there is no header. Each line holds
// exactly three fields separated by commas:
//
//   1  text       in double quotation marks it may hold commas (the marks
//                 are not part of it), unquoted it ends at the next comma
//                 and loses the blanks around it
//   2  stepFlag   16-bit integer; 1 steps the board along with the tape
//   3  soundFlag  16-bit integer; 1..3 choose the pre-broadcast sound
//
// An empty number field reads as 0. Blank lines at the end of the file are
// no lines. Every fault is a VbError, which the tape's load catches as a
// whole: 53 no such file, 7 a file or line beyond the limits below, 13 a
// line without three fields, a flag that is no number or text that is not
// code page 932, 6 a flag beyond 16 bits, 62 a quotation not closed on its
// line. A fault of a line is a TapeFault, which also says where and why.
#include "platform/VbError.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <cstdint>
#include <optional>

namespace tape {

// A tape of a few hundred lines takes some ten kilobytes; the limits only
// keep a wrong file from filling memory.
constexpr qint64 kMaxFileBytes = 1024 * 1024;
constexpr qsizetype kMaxLineBytes = 8 * 1024;

// The pre-broadcast sounds a line chooses with its sound flag 1, 2 or 3.
enum class PreSound { First, Second, Third };

// A fault of a line: the field it is in (1 to 3; 0 for the line as a whole),
// the line (1 on; 0 when the fault is not of one line, and for the faults
// of parseTapeLine, which sees one line only) and why, in English.
class TapeFault : public VbError {
public:
    TapeFault(int number, int field, const QString& reason, int line = 0)
        : VbError(number), field_(field), line_(line), reason_(reason)
    {}
    int field() const { return field_; }
    int line() const { return line_; }
    const QString& reason() const { return reason_; }

private:
    int field_;
    int line_;
    QString reason_;
};

// The names of the three fields, as faults name them.
inline const QString kFieldNames[] = {QStringLiteral("text"), QStringLiteral("step flag"),
                                      QStringLiteral("sound flag")};

struct TapeLine {
    QString text;
    int16_t stepFlag = 0;  // the two flags as the file holds them
    int16_t soundFlag = 0;

    // Whether the board steps along with the tape on this line.
    bool steps() const { return stepFlag == 1; }
    // The pre-broadcast sound the line chooses; none for other flags.
    std::optional<PreSound> preSound() const;
};

// The whole file at path (found also when its name differs in letter case).
QByteArray readTapeFile(const QString& path);

// The lines of the data, without their ends and the blank lines at the end.
QList<QByteArrayView> tapeLines(QByteArrayView data);

// One line's three fields.
TapeLine parseTapeLine(QByteArrayView line);

}  // namespace tape
