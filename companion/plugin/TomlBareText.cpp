#include "companion/plugin/TomlBareText.h"

namespace ticket {
namespace {

// Walks TOML text byte by byte, keeping the place of the next character.
class Scanner {
public:
    explicit Scanner(std::string_view text) : text_(text) {}

    bool atEnd() const { return pos_ >= text_.size(); }
    char peek(size_t ahead = 0) const { return pos_ + ahead < text_.size() ? text_[pos_ + ahead] : '\0'; }
    bool atNonAscii() const { return !atEnd() && static_cast<unsigned char>(peek()) >= 0x80; }
    TextPlace place() const { return place_; }

    void advance()
    {
        const auto byte = static_cast<unsigned char>(text_[pos_++]);
        if (byte == '\n') {
            ++place_.line;
            place_.column = 1;
        } else if ((byte & 0xC0) != 0x80) {  // a continuation byte is no character of its own
            ++place_.column;
        }
    }
    void advance(size_t n)
    {
        for (size_t i = 0; i < n && !atEnd(); ++i)
            advance();
    }
    // The quotation marks q in a row from here.
    size_t run(char q) const
    {
        size_t n = 0;
        while (peek(n) == q)
            ++n;
        return n;
    }

private:
    std::string_view text_;
    size_t pos_ = 0;
    TextPlace place_;
};

bool isBlankOrLineEnd(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// A one-line string after its opening mark; a line end ends it too (the
// reader refuses that).
void skipString(Scanner& s, char mark, bool escapes)
{
    while (!s.atEnd() && s.peek() != '\n') {
        if (escapes && s.peek() == '\\') {
            s.advance();
            if (!s.atEnd() && s.peek() != '\n')
                s.advance();
            continue;
        }
        const bool closing = s.peek() == mark;
        s.advance();
        if (closing)
            return;
    }
}

// A multi-line string after its opening marks, up to its three closing
// ones (with the one or two marks that may stand before them). In a basic
// one, a backslash before a blank or a line end skips every blank and line
// end after it, and the character that follows must be ASCII.
std::optional<TextPlace> skipMultiLineString(Scanner& s, char mark, bool escapes)
{
    while (!s.atEnd()) {
        if (escapes && s.peek() == '\\') {
            s.advance();
            if (!isBlankOrLineEnd(s.peek())) {
                s.advance();
                continue;
            }
            while (isBlankOrLineEnd(s.peek()))
                s.advance();
            if (s.atNonAscii())
                return s.place();
            continue;
        }
        const size_t marks = s.run(mark);
        if (marks >= 3) {
            s.advance(marks);
            return std::nullopt;
        }
        s.advance(marks > 0 ? marks : 1);
    }
    return std::nullopt;
}

// Whether a quotation mark after c opens a string: at the start of a line,
// of a value, of an array element or of a key, with blanks between.
// Anywhere else (4"x", a "b") the file is no TOML, and the reader, looking
// for where the mistaken word ends, reads on as if no string began.
bool stringMayFollow(char c) { return c == '\n' || c == '=' || c == '[' || c == ',' || c == '{' || c == '.'; }

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

}  // namespace

std::optional<TextPlace> firstNonAsciiOutsideStrings(std::string_view text)
{
    Scanner s(text);
    bool stringMayOpen = true;
    while (!s.atEnd()) {
        if (s.atNonAscii())
            return s.place();
        const char c = s.peek();
        if (c == '#') {
            while (!s.atEnd() && s.peek() != '\n')
                s.advance();
        } else if ((c == '"' || c == '\'') && stringMayOpen) {
            const bool escapes = c == '"';
            if (s.run(c) >= 3) {
                s.advance(3);
                if (const auto bad = skipMultiLineString(s, c, escapes))
                    return bad;
            } else {
                s.advance();
                skipString(s, c, escapes);
            }
            stringMayOpen = false;
        } else {
            if (!isBlank(c))
                stringMayOpen = stringMayFollow(c);
            s.advance();
        }
    }
    return std::nullopt;
}

}  // namespace ticket
