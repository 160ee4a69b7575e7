#pragma once
// Strict reading of parsed TOML: every value is checked for its type and
// range, every key that nobody asked for is an error, and every error names
// the line and column of the value (or of the table that lacks a key) and
// what was expected there.
#include "plugin/PluginError.h"

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QString>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>

#include <toml++/toml.h>

namespace ticket {

struct Place {
    int line = 0;
    int column = 0;
};

Place placeOf(const toml::node& node);

// One allowed word of a text value and what it stands for.
template <class Value>
struct Choice {
    const char* word;
    Value value;
};

// The words of a choice list, for messages: "left, center, right".
template <class Value>
QString choiceWords(std::span<const Choice<Value>> choices)
{
    QStringList words;
    for (const auto& c : choices)
        words.append(QString::fromUtf8(c.word));
    return words.join(QStringLiteral(", "));
}

// Checks on single values; what names the value in the message.
std::optional<int> readInteger(const toml::node& node, const QString& what, int min, int max, ErrorList& errors);
std::optional<QString> readString(const toml::node& node, const QString& what, int maxChars, ErrorList& errors);
// Only for text that a ticket shows: no line breaks or other control
// characters.
std::optional<QString> readLabel(const toml::node& node, const QString& what, int maxChars, ErrorList& errors);

template <class Value>
std::optional<Value> readChoice(const toml::node& node, const QString& what, std::span<const Choice<Value>> choices,
                                ErrorList& errors)
{
    const auto word = readString(node, what, 40, errors);
    if (!word)
        return std::nullopt;
    for (const auto& c : choices) {
        if (*word == QString::fromUtf8(c.word))
            return c.value;
    }
    const Place at = placeOf(node);
    errors.add(at.line, at.column,
               QStringLiteral("%1 must be one of: %2; not \"%3\"").arg(what, choiceWords(choices), *word));
    return std::nullopt;
}

// A table read key by key. Each accessor takes the key as known; finish()
// reports the keys that no accessor asked for.
class TableReader {
public:
    // context names the table in messages, for example "[ticket]" or
    // "element 3".
    TableReader(const toml::table& table, QString context, ErrorList& errors);

    const toml::node* node(std::string_view key, bool required = false);
    std::optional<int> integer(std::string_view key, int min, int max, bool required = false);
    std::optional<QString> string(std::string_view key, int maxChars, bool required = false);
    std::optional<QString> label(std::string_view key, int maxChars, bool required = false);
    std::optional<bool> boolean(std::string_view key);
    // "#RRGGBB".
    std::optional<QColor> colour(std::string_view key);
    // [x, y, width, height], width and height at least 1, inside bounds.
    std::optional<QRect> box(std::string_view key, const QRect& bounds, bool required = false);
    // [x, y] inside bounds.
    std::optional<QPoint> point(std::string_view key, const QRect& bounds, bool required = false);
    const toml::array* array(std::string_view key, bool required = false);
    const toml::table* table(std::string_view key, bool required = false);

    template <class Value>
    std::optional<Value> choice(std::string_view key, std::span<const Choice<Value>> choices, bool required = false)
    {
        const toml::node* n = node(key, required);
        return n ? readChoice(*n, what(key), choices, errors_) : std::nullopt;
    }

    // Reports every key of the table that was not asked for.
    void finish();

    Place place() const { return placeOf(table_); }
    const QString& context() const { return context_; }
    // The key as messages name it: element 3: "size".
    QString what(std::string_view key) const;
    ErrorList& errors() { return errors_; }

private:
    const toml::table& table_;
    QString context_;
    ErrorList& errors_;
    std::set<std::string, std::less<>> asked_;
};

}  // namespace ticket
