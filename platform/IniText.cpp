#include "platform/IniText.h"

#include <QStringDecoder>
#include <array>
#include <cstring>

namespace initext {
namespace {

bool isSpace(char ch) { return ch == ' ' || ch == '\t' || ch == '\n' || ch == '\r' || ch == '\f' || ch == '\v'; }

// One logical line: from its first non-space byte to its end (a newline
// outside quotes, or a ";" that starts a comment); equals is the first "="
// outside quotes, -1 for none.
struct Line {
    qsizetype start = 0;
    qsizetype length = 0;
    qsizetype equals = -1;
};

// The line from pos on, pos moved past it; false when no line is left.
// A comment that starts a line is skipped whole; a "\" escapes the next
// byte (a line end after it continues the line).
bool nextLine(QByteArrayView data, qsizetype& pos, Line& line)
{
    const qsizetype size = data.size();
    bool quoted = false;
    line.equals = -1;
    qsizetype start = pos;
    while (start < size && isSpace(data[start]))
        ++start;
    qsizetype i = start;
    while (i < size) {
        const char ch = data[i++];
        if (ch == '=') {
            if (!quoted && line.equals < 0)
                line.equals = i - 1;
        } else if (ch == '\n' || ch == '\r') {
            if (i == start + 1)
                ++start;
            else if (!quoted) {
                --i;
                break;
            }
        } else if (ch == '\\') {
            if (i < size) {
                const char escaped = data[i++];
                if (i < size && ((escaped == '\n' && data[i] == '\r') || (escaped == '\r' && data[i] == '\n')))
                    ++i;
            }
        } else if (ch == '"') {
            quoted = !quoted;
        } else if (ch == ';') {
            if (i == start + 1) {
                while (i < size && data[i] != '\n' && data[i] != '\r')
                    ++i;
                while (i < size && isSpace(data[i]))
                    ++i;
                start = i;
            } else if (!quoted) {
                --i;
                break;
            }
        }
    }
    pos = i;
    line.start = start;
    line.length = i - start;
    return line.length > 0;
}

// A section's or a key's name: "\" stands for "/", "%XX" and "%UXXXX" for
// the character of that hexadecimal code.
QString unescapedName(QByteArrayView bytes)
{
    const QString text = QString::fromUtf8(bytes);
    QString name;
    qsizetype i = 0;
    while (i < text.size()) {
        const QChar ch = text[i];
        if (ch == u'\\') {
            name += u'/';
            ++i;
            continue;
        }
        if (ch != u'%' || i == text.size() - 1) {
            name += ch;
            ++i;
            continue;
        }
        const bool wide = text[i + 1] == u'U';
        const qsizetype first = i + 1 + (wide ? 1 : 0);
        const qsizetype digits = wide ? 4 : 2;
        bool ok = first + digits <= text.size();
        const ushort code = ok ? QStringView(text).sliced(first, digits).toUShort(&ok, 16) : 0;
        if (!ok) {
            name += u'%';
            ++i;
            continue;
        }
        name += QChar(code);
        i = first + digits;
    }
    return name;
}

struct EscapeCode {
    char letter;
    char16_t character;
};
constexpr std::array<EscapeCode, 11> kEscapeCodes{{
    {'a', u'\a'},
    {'b', u'\b'},
    {'f', u'\f'},
    {'n', u'\n'},
    {'r', u'\r'},
    {'t', u'\t'},
    {'v', u'\v'},
    {'"', u'"'},
    {'?', u'?'},
    {'\'', u'\''},
    {'\\', u'\\'},
}};

int hexDigit(char ch)
{
    if (ch >= '0' && ch <= '9')
        return ch - '0';
    if (ch >= 'a' && ch <= 'f')
        return ch - 'a' + 10;
    if (ch >= 'A' && ch <= 'F')
        return ch - 'A' + 10;
    return -1;
}

// Reads a value as QSettings' ini reader does: spaces before a part are
// skipped and spaces after an unquoted value dropped, quoted parts and
// unquoted ones join, "\" escapes give characters (\n, \x41, \101) or
// continue the line, and a "," outside quotes makes the value a list.
class ValueReader {
public:
    explicit ValueReader(QByteArrayView bytes) : bytes_(bytes) {}

    // The text, or no text for a list.
    std::optional<QString> read()
    {
        skipSpaces();
        while (i_ < bytes_.size()) {
            const char ch = bytes_[i_];
            if (ch == '\\')
                readEscape();
            else if (ch == '"')
                readQuote();
            else if (ch == ',' && !quoted_)
                return std::nullopt;
            else
                readPlain();
        }
        if (!anyQuote_)
            chopTrailingSpaces();
        return text_;
    }

private:
    void skipSpaces()
    {
        while (i_ < bytes_.size() && (bytes_[i_] == ' ' || bytes_[i_] == '\t'))
            ++i_;
        chopLimit_ = text_.size();
    }

    void chopTrailingSpaces()
    {
        while (text_.size() > chopLimit_ && (text_.back() == u' ' || text_.back() == u'\t'))
            text_.chop(1);
    }

    void readQuote()
    {
        ++i_;
        anyQuote_ = true;
        quoted_ = !quoted_;
        if (!quoted_)
            skipSpaces();
    }

    void readPlain()
    {
        qsizetype end = i_ + 1;
        while (end < bytes_.size() && bytes_[end] != '\\' && bytes_[end] != '"' && bytes_[end] != ',')
            ++end;
        text_ += decoder_(bytes_.sliced(i_, end - i_));
        i_ = end;
    }

    // A number of the digits that follow, in base 16 or 8.
    void readCode(int base, char16_t code)
    {
        while (i_ < bytes_.size()) {
            const int digit = hexDigit(bytes_[i_]);
            if (digit < 0 || digit >= base)
                break;
            code = char16_t(code * base + digit);
            ++i_;
        }
        text_ += QChar(code);
        chopLimit_ = text_.size();
    }

    void readEscape()
    {
        ++i_;
        if (i_ >= bytes_.size())
            return;
        const char ch = bytes_[i_++];
        for (const EscapeCode& code : kEscapeCodes) {
            if (ch == code.letter) {
                text_ += QChar(code.character);
                chopLimit_ = text_.size();
                return;
            }
        }
        if (ch == 'x') {
            if (i_ < bytes_.size() && hexDigit(bytes_[i_]) >= 0)
                return readCode(16, 0);
        } else if (ch >= '0' && ch <= '7') {
            return readCode(8, char16_t(ch - '0'));
        } else if ((ch == '\n' || ch == '\r') && i_ < bytes_.size()) {
            const char next = bytes_[i_];
            if ((next == '\n' || next == '\r') && next != ch)
                ++i_;
        }
        // Any other escaped byte is dropped.
        chopLimit_ = text_.size();
    }

    QByteArrayView bytes_;
    QStringDecoder decoder_{QStringDecoder::Utf8};
    QString text_;
    qsizetype i_ = 0;
    qsizetype chopLimit_ = 0;
    bool quoted_ = false;
    bool anyQuote_ = false;
};

// The text a value stands for: "@ByteArray(...)" and "@String(...)" their
// contents, "@@..." the text after the first "@", any other "@" form (an
// encoded variant, a rectangle, @Invalid()) no text. QSettings decodes an
// "@Variant(...)" of a number to the number; such a form is never written
// for a plain value, so it is not decoded here.
std::optional<QString> textOf(const QString& value)
{
    if (!value.startsWith(u'@'))
        return value;
    if (value.endsWith(u')')) {
        for (const QLatin1String form : {QLatin1String("@ByteArray("), QLatin1String("@String(")}) {
            if (value.startsWith(form))
                return value.sliced(form.size()).chopped(1);
        }
        for (const char* form : {"@Variant(", "@DateTime(", "@Rect(", "@Size(", "@Point("}) {
            if (value.startsWith(QLatin1String(form)))
                return std::nullopt;
        }
        if (value == u"@Invalid()")
            return std::nullopt;
    }
    if (value.startsWith(QLatin1String("@@")))
        return value.sliced(1);
    return value;
}

// The prefix of a section's entries: none for [General].
QString sectionPrefix(QByteArrayView header)
{
    const QByteArray name = header.toByteArray().trimmed();
    if (name.compare("general", Qt::CaseInsensitive) == 0)
        return QString();
    if (name.compare("%general", Qt::CaseInsensitive) == 0)
        return QString::fromLatin1(name.mid(1)) + u'/';
    return unescapedName(name) + u'/';
}

}  // namespace

QHash<QString, std::optional<QString>> iniEntries(QByteArrayView text)
{
    QHash<QString, std::optional<QString>> entries;
    qsizetype pos = text.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    QString prefix;
    Line line;
    while (nextLine(text, pos, line)) {
        const QByteArrayView body = text.sliced(line.start, line.length);
        if (body.startsWith('[')) {
            const qsizetype close = body.indexOf(']');
            prefix = sectionPrefix(close < 0 ? body.sliced(1) : body.sliced(1, close - 1));
            continue;
        }
        if (line.equals < 0)
            continue;
        qsizetype keyEnd = line.equals - line.start;
        while (keyEnd > 0 && (body[keyEnd - 1] == ' ' || body[keyEnd - 1] == '\t'))
            --keyEnd;
        const QString key = unescapedName(body.first(keyEnd));
        // QSettings does not find a "section/key" written in [General].
        if (prefix.isEmpty() && key.contains(u'/'))
            continue;
        const std::optional<QString> value = ValueReader(body.sliced(line.equals - line.start + 1)).read();
        entries.insert(prefix + key, value ? textOf(*value) : std::nullopt);
    }
    return entries;
}

}  // namespace initext
