#pragma once
// Finds the first byte of text that is not UTF-8, by line and column (both
// 1-based, the column counted in characters, as the TOML reader counts).
#include <QByteArrayView>
#include <optional>

namespace ticket {

struct TextPlace {
    int line = 1;
    int column = 1;
};

std::optional<TextPlace> firstNonUtf8(QByteArrayView text);

}  // namespace ticket
