/*
 * Parses the words after "render" into the values of one ticket, the output file and the scale.
 * Defaults are set first and options then overwrite them through setOption, which finds the target
 * field in tables of member pointers. The first problem found stops the loop, and the check for
 * missing files runs only when there was none, so one message is reported. Callers must test that
 * message before using the values.
 */
#include "tools/4sp/RenderArgs.h"

#include <QDateTime>
#include <array>
#include <limits>
#include <optional>

namespace {

// One whole-number option: the field it sets and its limits, both inclusive. A new option of this
// kind needs only a row in the table.
struct NumberOption {
    const char* name;
    int ticket::TicketValues::*field;
    qint64 min;
    qint64 max;
};

// Stop and ticket numbers are held to 16 bits although the fields are int, so "--stop 40000" is
// refused. The company may go down to -1, which stands for none chosen.
constexpr std::array kNumbers{
    NumberOption{"--stop", &ticket::TicketValues::stopNo, std::numeric_limits<int16_t>::min(),
                 std::numeric_limits<int16_t>::max()},
    NumberOption{"--ticket", &ticket::TicketValues::ticketNo, std::numeric_limits<int16_t>::min(),
                 std::numeric_limits<int16_t>::max()},
    NumberOption{"--company", &ticket::TicketValues::company, -1, std::numeric_limits<int16_t>::max()},
};

struct TextOption {
    const char* name;
    QString RenderArgs::*field;
};

constexpr std::array kTexts{TextOption{"-o", &RenderArgs::output}};

struct ValueTextOption {
    const char* name;
    QString ticket::TicketValues::*field;
};

constexpr std::array kValueTexts{
    ValueTextOption{"--name", &ticket::TicketValues::stopName},
    ValueTextOption{"--date", &ticket::TicketValues::date},
    ValueTextOption{"--time", &ticket::TicketValues::time},
};

// Empty when the text is no decimal integer, overflows 64 bits or lies outside the limits.
std::optional<qint64> number(const QString& text, qint64 min, qint64 max)
{
    bool ok = false;
    const qint64 value = text.toLongLong(&ok);
    if (!ok || value < min || value > max)
        return std::nullopt;
    return value;
}

// Sets the option name to value; false when name is no option of render.
bool setOption(RenderArgs& r, const QString& name, const QString& value, QString& problem)
{
    for (const auto& o : kNumbers) {
        if (name != QLatin1String(o.name))
            continue;
        const auto v = number(value, o.min, o.max);
        if (!v)
            problem = QStringLiteral("%1 takes a whole number from %2 to %3, not '%4'")
                          .arg(name)
                          .arg(o.min)
                          .arg(o.max)
                          .arg(value);
        // The 0 is only a filler for a refused number. True is still returned because the option
        // is known; problem carries the error.
        r.values.*o.field = static_cast<int>(v.value_or(0));
        return true;
    }
    for (const auto& o : kValueTexts) {
        if (name == QLatin1String(o.name)) {
            r.values.*o.field = value;
            return true;
        }
    }
    for (const auto& o : kTexts) {
        if (name == QLatin1String(o.name)) {
            r.*o.field = value;
            return true;
        }
    }
    if (name == QLatin1String("--route")) {
        const auto v = number(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max());
        if (!v)
            problem = QStringLiteral("--route takes a whole number, not '%1'").arg(value);
        r.values.route = static_cast<int32_t>(v.value_or(0));
        return true;
    }
    if (name == QLatin1String("--scale")) {
        const auto v = number(value, 1, 4);
        if (!v)
            problem = QStringLiteral("--scale takes 1, 2, 3 or 4, not '%1'").arg(value);
        // As above, the fallback only keeps the field filled; problem already rejects the run.
        r.scale = static_cast<int>(v.value_or(1));
        return true;
    }
    return false;
}

// The picture is always PNG: a name that says another format would get
// bytes it does not hold.
QString missingOrWrongFile(const RenderArgs& r)
{
    // Checked in this order, so a bare "render" asks for the plug-in first.
    if (r.plugin.isEmpty())
        return QStringLiteral("render needs a plug-in file");
    if (r.output.isEmpty())
        return QStringLiteral("render needs -o FILE.png");
    if (!r.output.endsWith(QLatin1String(".png"), Qt::CaseInsensitive))
        return QStringLiteral("render writes PNG only: -o must name a .png file, not '%1'").arg(r.output);
    return {};
}

}  // namespace

ParsedRenderArgs parseRenderArgs(const QStringList& args)
{
    ParsedRenderArgs parsed;
    RenderArgs& r = parsed.args;
    const QDateTime now = QDateTime::currentDateTime();
    r.values.stopNo = 1;
    r.values.ticketNo = 1;
    r.values.route = 1;
    r.values.date = now.toString(QStringLiteral("MM-dd-yyyy"));
    r.values.time = now.toString(QStringLiteral("HH:mm:ss"));
    QStringList given;
    for (qsizetype i = 0; i < args.size() && parsed.problem.isEmpty(); ++i) {
        const QString& arg = args.at(i);
        // A lone "-" counts as a file name, not as an option.
        if (!arg.startsWith(u'-') || arg == QLatin1String("-")) {
            if (!r.plugin.isEmpty())
                parsed.problem = QStringLiteral("render takes one plug-in file, got '%1' too").arg(arg);
            r.plugin = arg;
            continue;
        }
        if (i + 1 >= args.size()) {
            parsed.problem = QStringLiteral("%1 needs a value").arg(arg);
            break;
        }
        // A repeat is an error rather than an override: "--stop 3 --stop 4" stops at the second
        // --stop.
        if (given.contains(arg)) {
            parsed.problem = QStringLiteral("render: %1 given twice").arg(arg);
            break;
        }
        given.append(arg);
        if (!setOption(r, arg, args.at(i + 1), parsed.problem))
            parsed.problem = QStringLiteral("render: unknown option '%1'").arg(arg);
        // Skips the value just used, so in "--company -1" the -1 is never read as an option.
        ++i;
    }
    if (parsed.problem.isEmpty())
        parsed.problem = missingOrWrongFile(r);
    return parsed;
}
