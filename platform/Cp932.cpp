#include "platform/Cp932.h"

#include <cerrno>
#include <iconv.h>

namespace cp932 {
namespace {

// One open converter per direction and thread; iconv_open is not cheap.
class Converter {
public:
    Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
    ~Converter()
    {
        if (cd_ != reinterpret_cast<iconv_t>(-1))
            iconv_close(cd_);
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    bool valid() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

    // Converts in[0..inLen); on an unconvertible or invalid unit of
    // skipUnit bytes, appends replacement and goes on. Returns false when
    // anything was replaced.
    bool convert(const char* in, size_t inLen, size_t skipUnit, const QByteArray& replacement, QByteArray& out)
    {
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        bool clean = true;
        char buffer[1024];
        char* src = const_cast<char*>(in);
        size_t left = inLen;
        while (left > 0) {
            char* dst = buffer;
            size_t room = sizeof buffer;
            size_t r = iconv(cd_, &src, &left, &dst, &room);
            out.append(buffer, dst - buffer);
            if (r != static_cast<size_t>(-1))
                continue;
            if (errno == E2BIG)
                continue;
            // EILSEQ or EINVAL (cut-off sequence): replace one unit, go on.
            clean = false;
            out.append(replacement);
            size_t skip = left < skipUnit ? left : skipUnit;
            src += skip;
            left -= skip;
            iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        }
        char* dst = buffer;
        size_t room = sizeof buffer;
        iconv(cd_, nullptr, nullptr, &dst, &room);
        out.append(buffer, dst - buffer);
        return clean;
    }

private:
    iconv_t cd_;
};

Converter& encoder()
{
    thread_local Converter c("CP932", "UTF-16LE");
    return c;
}

Converter& decoder()
{
    thread_local Converter c("UTF-16LE", "CP932");
    return c;
}

}  // namespace

QByteArray encode(const QString& text, bool* ok)
{
    QByteArray out;
    bool clean = true;
    // Work per UTF-16 unit so that an unencodable character is skipped as a
    // whole (a surrogate pair counts as one character).
    const auto* units = reinterpret_cast<const char*>(text.utf16());
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n) {
        const qsizetype len = characterLength(text, i);
        QByteArray piece;
        if (!encoder().convert(units + i * 2, len * 2, len * 2, QByteArrayLiteral("?"), piece))
            clean = false;
        out.append(piece);
        i += len;
    }
    if (ok)
        *ok = clean && encoder().valid();
    return out;
}

QString decode(const QByteArray& bytes, bool* ok)
{
    QByteArray utf16;
    const QByteArray replacement("\xFB\x30", 2);  // U+30FB "・" in UTF-16LE
    bool clean = decoder().convert(bytes.constData(), bytes.size(), 1, replacement, utf16);
    if (ok)
        *ok = clean && decoder().valid();
    return QString::fromUtf16(reinterpret_cast<const char16_t*>(utf16.constData()), utf16.size() / 2);
}

bool canEncode(const QString& text)
{
    bool ok = false;
    encode(text, &ok);
    return ok;
}

qsizetype characterLength(QStringView text, qsizetype i)
{
    const bool pair = text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate();
    return pair ? 2 : 1;
}

}  // namespace cp932
