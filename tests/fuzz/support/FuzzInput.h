#pragma once
// Reads a fuzz input as a sequence of choices: small numbers, flags and
// byte strings taken from its front. Past the end every read gives zeros or
// nothing, so every input is a valid sequence of choices.
#include <QByteArray>
#include <QString>
#include <cstddef>
#include <cstdint>

class FuzzInput {
public:
    FuzzInput(const uint8_t* data, size_t size) : data_(data), size_(size) {}

    bool empty() const { return pos_ >= size_; }
    size_t remaining() const { return size_ - pos_; }

    uint8_t byte() { return empty() ? 0 : data_[pos_++]; }
    bool flag() { return byte() & 1; }
    uint16_t u16() { return static_cast<uint16_t>(byte() | byte() << 8); }
    int16_t i16() { return static_cast<int16_t>(u16()); }
    uint32_t u32() { return static_cast<uint32_t>(u16() | static_cast<uint32_t>(u16()) << 16); }
    // A number in 0..count-1 (count > 0).
    int choice(int count) { return byte() % count; }

    QByteArray bytes(size_t n)
    {
        n = n < remaining() ? n : remaining();
        const QByteArray out(reinterpret_cast<const char*>(data_ + pos_), static_cast<qsizetype>(n));
        pos_ += n;
        return out;
    }
    // A string of the length given by the next byte.
    QByteArray shortBytes() { return bytes(byte()); }
    // Up to the next byte equal to end (which is consumed), or the rest.
    QByteArray until(char end)
    {
        const size_t start = pos_;
        while (pos_ < size_ && data_[pos_] != static_cast<uint8_t>(end))
            ++pos_;
        const QByteArray out(reinterpret_cast<const char*>(data_ + start), static_cast<qsizetype>(pos_ - start));
        if (pos_ < size_)
            ++pos_;
        return out;
    }
    QByteArray rest() { return bytes(remaining()); }

    // UTF-16 units taken two bytes each, lone surrogates and all.
    static QString utf16Units(const QByteArray& bytes)
    {
        QString text;
        for (qsizetype i = 0; i + 1 < bytes.size(); i += 2)
            text.append(QChar(static_cast<char16_t>(uint8_t(bytes[i]) | uint8_t(bytes[i + 1]) << 8)));
        return text;
    }

private:
    const uint8_t* data_;
    size_t size_;
    size_t pos_ = 0;
};
