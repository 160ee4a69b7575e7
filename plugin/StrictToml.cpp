/*
 * Reads typed values out of a parsed TOML table and reports each mismatch at its place in the
 * file. The free functions check a single node; the TableReader methods look a key up through
 * node(), which notes that it was asked for, and then apply such a check. Failures go into the
 * ErrorList and come back as an empty optional or null pointer, so reading can go on and gather
 * more errors. Call finish() last: it reports the keys that nobody asked for.
 */
#include "plugin/StrictToml.h"

#include "plugin/PluginLimits.h"

#include <QRegularExpression>
#include <QStringList>

namespace ticket {

Place placeOf(const toml::node& node)
{
    const auto& begin = node.source().begin;
    return {static_cast<int>(begin.line), static_cast<int>(begin.column)};
}

namespace {

struct TypeName {
    toml::node_type type;
    const char* name;
};

constexpr TypeName kTypeNames[] = {
    {toml::node_type::table, "a table"},
    {toml::node_type::array, "an array"},
    {toml::node_type::string, "a string"},
    {toml::node_type::integer, "a whole number"},
    {toml::node_type::floating_point, "a floating-point number"},
    {toml::node_type::boolean, "true or false"},
    {toml::node_type::date, "a date"},
    {toml::node_type::time, "a time"},
    {toml::node_type::date_time, "a date and time"},
};

QString typeName(toml::node_type type)
{
    for (const TypeName& t : kTypeNames) {
        if (t.type == type)
            return QString::fromUtf8(t.name);
    }
    // Reached for a node type that has no row in the table.
    return QStringLiteral("nothing");
}

void wrongType(const toml::node& node, const QString& what, const QString& expected, ErrorList& errors)
{
    const Place at = placeOf(node);
    errors.add(at.line, at.column, QStringLiteral("%1 must be %2, not %3").arg(what, expected, typeName(node.type())));
}

// Reads a list of exactly count whole numbers in [min, max].
bool readNumbers(const toml::node& node, const QString& what, int count, int min, int max, int* out, ErrorList& errors)
{
    const toml::array* numbers = node.as_array();
    const QString expected = QStringLiteral("an array of %1 whole numbers").arg(count);
    if (!numbers) {
        wrongType(node, what, expected, errors);
        return false;
    }
    if (static_cast<int>(numbers->size()) != count) {
        const Place at = placeOf(node);
        errors.add(at.line, at.column,
                   QStringLiteral("%1 must be %2, not %3 values").arg(what, expected).arg(numbers->size()));
        return false;
    }
    bool ok = true;
    for (int i = 0; i < count; ++i) {
        // The entry is read before ok is looked at, so one bad number does not hide the next: [1,
        // "a", 2.5, 4] gives two errors, each at its own entry.
        const auto value = readInteger(*numbers->get(static_cast<size_t>(i)), what, min, max, errors);
        ok = ok && value.has_value();
        out[i] = value.value_or(0);
    }
    return ok;
}

void outside(const toml::node& node, const QString& what, const QRect& bounds, ErrorList& errors)
{
    const Place at = placeOf(node);
    errors.add(at.line, at.column,
               QStringLiteral("%1 lies outside the ticket (%2 × %3 pixels)")
                   .arg(what)
                   .arg(bounds.width())
                   .arg(bounds.height()));
}

}  // namespace

std::optional<int> readInteger(const toml::node& node, const QString& what, int min, int max, ErrorList& errors)
{
    const auto* number = node.as_integer();
    const QString expected = QStringLiteral("a whole number from %1 to %2").arg(min).arg(max);
    if (!number) {
        wrongType(node, what, expected, errors);
        return std::nullopt;
    }
    const int64_t value = number->get();
    // The range is checked on the 64-bit value, before the cast. Cast first, 4294967297 would turn
    // into 1 and pass. A number written 3.0 never gets here, because TOML holds it as
    // floating-point.
    if (value < min || value > max) {
        const Place at = placeOf(node);
        errors.add(at.line, at.column, QStringLiteral("%1 must be %2, not %3").arg(what, expected).arg(value));
        return std::nullopt;
    }
    return static_cast<int>(value);
}

std::optional<QString> readString(const toml::node& node, const QString& what, int maxChars, ErrorList& errors)
{
    const auto* text = node.as_string();
    if (!text) {
        wrongType(node, what, QStringLiteral("a string"), errors);
        return std::nullopt;
    }
    // A UTF-8 character takes at most 4 bytes, so with a limit of 100 anything over 400 bytes is
    // surely too long. Shorter texts may still be too long and are counted after conversion.
    const std::string& bytes = text->get();
    // Checked on the bytes first, so that a huge string is never converted.
    const QString value = bytes.size() > static_cast<size_t>(maxChars) * 4
                              ? QString()
                              : QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
    // A null string marks the text that was not converted. The second condition lets an empty
    // string from the file through as a valid value.
    if (value.isNull() && !bytes.empty()) {
        const Place at = placeOf(node);
        errors.add(at.line, at.column, QStringLiteral("%1 is longer than %2 characters").arg(what).arg(maxChars));
        return std::nullopt;
    }
    // The size counts UTF-16 units, so a character outside the basic plane, such as an emoji,
    // counts as two.
    if (value.size() > maxChars) {
        const Place at = placeOf(node);
        errors.add(at.line, at.column,
                   QStringLiteral("%1 is longer than %2 characters (%3)").arg(what).arg(maxChars).arg(value.size()));
        return std::nullopt;
    }
    return value;
}

std::optional<QString> readLabel(const toml::node& node, const QString& what, int maxChars, ErrorList& errors)
{
    auto value = readString(node, what, maxChars, errors);
    if (!value)
        return std::nullopt;
    for (const QChar c : *value) {
        // This category includes tab, line feed and carriage return. The first one found ends the
        // check, so a label gives at most one such error.
        if (c.category() == QChar::Other_Control) {
            const Place at = placeOf(node);
            errors.add(at.line, at.column, QStringLiteral("%1 must be one line without control characters").arg(what));
            return std::nullopt;
        }
    }
    return value;
}

TableReader::TableReader(const toml::table& table, QString context, ErrorList& errors)
    : table_(table), context_(std::move(context)), errors_(errors)
{}

QString TableReader::what(std::string_view key) const
{
    return QStringLiteral("%1: \"%2\"")
        .arg(context_, QString::fromUtf8(key.data(), static_cast<qsizetype>(key.size())));
}

const toml::node* TableReader::node(std::string_view key, bool required)
{
    // Noted before the lookup, so that an optional key that is absent still appears among the
    // expected keys in finish().
    asked_.emplace(key);
    const toml::node* found = table_.get(key);
    if (!found && required) {
        // A missing key has no position of its own, so the error stands at the table's place.
        const Place at = place();
        errors_.add(at.line, at.column,
                    QStringLiteral("%1 needs \"%2\"")
                        .arg(context_, QString::fromUtf8(key.data(), static_cast<qsizetype>(key.size()))));
    }
    return found;
}

std::optional<int> TableReader::integer(std::string_view key, int min, int max, bool required)
{
    const toml::node* n = node(key, required);
    // An empty result means either an absent key or a bad value. For an optional key, only the
    // error list tells the two apart; the same holds for the methods below.
    return n ? readInteger(*n, what(key), min, max, errors_) : std::nullopt;
}

std::optional<QString> TableReader::string(std::string_view key, int maxChars, bool required)
{
    const toml::node* n = node(key, required);
    return n ? readString(*n, what(key), maxChars, errors_) : std::nullopt;
}

std::optional<QString> TableReader::label(std::string_view key, int maxChars, bool required)
{
    const toml::node* n = node(key, required);
    return n ? readLabel(*n, what(key), maxChars, errors_) : std::nullopt;
}

std::optional<bool> TableReader::boolean(std::string_view key)
{
    const toml::node* n = node(key);
    if (!n)
        return std::nullopt;
    if (const auto* flag = n->as_boolean())
        return flag->get();
    wrongType(*n, what(key), QStringLiteral("true or false"), errors_);
    return std::nullopt;
}

std::optional<QColor> TableReader::colour(std::string_view key)
{
    const toml::node* n = node(key);
    if (!n)
        return std::nullopt;
    // The limit of 20 leaves room to quote a wrong value in the message below, while a very long
    // one is reported for its length only.
    const auto text = readString(*n, what(key), 20, errors_);
    if (!text)
        return std::nullopt;
    // QColor also understands names such as "red" and short forms such as #RGB, so this pattern is
    // what holds the file to six hex digits.
    static const QRegularExpression hex(QStringLiteral("^#[0-9A-Fa-f]{6}$"));
    if (!hex.match(*text).hasMatch()) {
        const Place at = placeOf(*n);
        errors_.add(at.line, at.column,
                    QStringLiteral("%1 must be a colour written #RRGGBB, not \"%2\"").arg(what(key), *text));
        return std::nullopt;
    }
    return QColor(*text);
}

std::optional<QRect> TableReader::box(std::string_view key, const QRect& bounds, bool required)
{
    const toml::node* n = node(key, required);
    if (!n)
        return std::nullopt;
    int v[4] = {};
    // Negative numbers pass here so that a box off the ticket gets the clearer message from
    // outside(). The range also keeps x plus width small enough not to overflow.
    if (!readNumbers(*n, what(key) + QStringLiteral(" [x, y, width, height]"), 4, -limits::kMaxTicketSide,
                     limits::kMaxTicketSide, v, errors_))
        return std::nullopt;
    if (v[2] < 1 || v[3] < 1) {
        const Place at = placeOf(*n);
        errors_.add(at.line, at.column, QStringLiteral("%1 needs a width and a height of at least 1").arg(what(key)));
        return std::nullopt;
    }
    const QRect rect(v[0], v[1], v[2], v[3]);
    // Empty bounds switch this check off. Otherwise the whole box must fit: on a ticket 300 wide,
    // x 290 with width 10 ends at pixel 299 and passes, while width 11 does not.
    if (!bounds.isEmpty() && !bounds.contains(rect)) {
        outside(*n, what(key), bounds, errors_);
        return std::nullopt;
    }
    return rect;
}

std::optional<QPoint> TableReader::point(std::string_view key, const QRect& bounds, bool required)
{
    const toml::node* n = node(key, required);
    if (!n)
        return std::nullopt;
    int v[2] = {};
    if (!readNumbers(*n, what(key) + QStringLiteral(" [x, y]"), 2, -limits::kMaxTicketSide, limits::kMaxTicketSide, v,
                     errors_))
        return std::nullopt;
    // On a ticket 300 wide the last pixel column is 299, and the widened bounds accept x up to
    // 300. Empty bounds switch the check off, as in box().
    const QPoint p(v[0], v[1]);
    // A line may run along the right or bottom edge: the far edge counts.
    if (!bounds.isEmpty() && !bounds.adjusted(0, 0, 1, 1).contains(p)) {
        outside(*n, what(key), bounds, errors_);
        return std::nullopt;
    }
    return p;
}

const toml::array* TableReader::array(std::string_view key, bool required)
{
    const toml::node* n = node(key, required);
    if (!n)
        return nullptr;
    // The list stays part of the parsed table, so the pointer must not be freed or used after that
    // table is gone. The same goes for table() below.
    if (const auto* list = n->as_array())
        return list;
    wrongType(*n, what(key), QStringLiteral("an array"), errors_);
    return nullptr;
}

const toml::table* TableReader::table(std::string_view key, bool required)
{
    const toml::node* n = node(key, required);
    if (!n)
        return nullptr;
    if (const auto* t = n->as_table())
        return t;
    wrongType(*n, what(key), QStringLiteral("a table"), errors_);
    return nullptr;
}

void TableReader::finish()
{
    QStringList expected;
    for (const auto& k : asked_)
        expected.append(QString::fromStdString(k));
    for (auto&& [key, value] : table_) {
        // A key that was asked for but held a bad value is skipped, as it has its own error
        // already. A key first asked for after this call would be reported here as unknown.
        if (asked_.count(key.str()))
            continue;
        // The position is that of the key, not of its value, so the error points at the misspelt
        // word.
        const auto& begin = key.source().begin;
        errors_.add(
            static_cast<int>(begin.line), static_cast<int>(begin.column),
            QStringLiteral("%1: unknown key \"%2\"; expected one of: %3")
                .arg(context_, QString::fromStdString(std::string(key.str())), expected.join(QStringLiteral(", "))));
    }
}

}  // namespace ticket
