#include "app/TextColumns.h"

#include <QStringList>
#include <algorithm>

namespace {

constexpr int kIndent = 2;
constexpr int kGap = 2;
// Terms wider than this do not push every description to the right.
constexpr int kWidestTerm = 30;

// East Asian Wide and Fullwidth characters (Unicode's EastAsianWidth W and
// F): the blocks that Japanese text draws from.
bool isWide(char32_t c)
{
    struct Range {
        char32_t first, last;
    };
    static constexpr Range kWide[] = {
        {0x1100, 0x115F}, {0x2E80, 0x303E}, {0x3041, 0x33FF}, {0x3400, 0x4DBF}, {0x4E00, 0x9FFF}, {0xA000, 0xA4CF},
        {0xAC00, 0xD7A3}, {0xF900, 0xFAFF}, {0xFE30, 0xFE4F}, {0xFF00, 0xFF60}, {0xFFE0, 0xFFE6}, {0x20000, 0x3FFFD},
    };
    return std::any_of(std::begin(kWide), std::end(kWide), [c](const Range& r) { return c >= r.first && c <= r.last; });
}

int widthOf(char32_t c) { return isWide(c) ? 2 : 1; }

// Marks and small kana, which never begin a line.
bool closesLine(char32_t c)
{
    return QStringView(u"、。，．）」』】〕・：；！？ーぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ")
        .contains(QChar(c));
}

// The pieces a line may break between: a run of half-width characters
// without spaces (a word, an option name) stays whole; every full-width
// character is a piece of its own, with the marks that follow it. Spaces
// are pieces too, dropped at a break.
QStringList piecesOf(const QString& text)
{
    QStringList pieces;
    bool lastWasWord = false;
    for (const char32_t c : text.toUcs4()) {
        const QString s = QString::fromUcs4(&c, 1);
        const bool word = !isWide(c) && c != U' ';
        if (!pieces.isEmpty() && ((word && lastWasWord) || closesLine(c)))
            pieces.last() += s;
        else
            pieces << s;
        lastWasWord = word;
    }
    return pieces;
}

QStringList wrapped(const QString& text, int width)
{
    QStringList lines{QString()};
    int used = 0;
    for (const QString& piece : piecesOf(text)) {
        const int w = displayWidth(piece);
        if (used > 0 && used + w > width) {
            lines.last() = lines.last().trimmed();
            lines << QString();
            used = 0;
        }
        if (used == 0 && piece == QLatin1String(" "))
            continue;
        lines.last() += piece;
        used += w;
    }
    return lines;
}

QString padded(const QString& text, int width) { return text + QString(width - displayWidth(text), u' '); }

}  // namespace

int displayWidth(const QString& text)
{
    int width = 0;
    for (const char32_t c : text.toUcs4())
        width += widthOf(c);
    return width;
}

QString formatColumns(const QList<ColumnRow>& rows, int width)
{
    int termWidth = 0;
    for (const ColumnRow& row : rows) {
        if (displayWidth(row.term) <= kWidestTerm)
            termWidth = std::max(termWidth, displayWidth(row.term));
    }
    const int start = kIndent + termWidth + kGap;
    const QString indent(kIndent, u' ');
    QString out;
    for (const ColumnRow& row : rows) {
        const QStringList lines = wrapped(row.description, width - start);
        QString first = indent + row.term;
        if (displayWidth(first) + kGap > start) {
            out += first + u'\n';
            first.clear();
        }
        for (qsizetype i = 0; i < lines.size(); ++i)
            out += padded(i == 0 ? first : QString(), start) + lines.at(i) + u'\n';
    }
    return out;
}
