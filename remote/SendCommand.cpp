#include "remote/SendCommand.h"

#include <optional>

namespace remote {
namespace {

constexpr int kExitUsage = 2;

// The method's arguments from the command's words, or none when they do
// not fit.
using ArgumentReader = std::optional<QVariantList> (*)(const QStringList& words);

std::optional<QVariantList> noArguments(const QStringList& words)
{
    return words.isEmpty() ? std::optional(QVariantList()) : std::nullopt;
}

std::optional<QVariantList> routeArguments(const QStringList& words)
{
    if (words.size() < 1 || words.size() > 2)
        return std::nullopt;
    return QVariantList{words.at(0), words.value(1)};
}

std::optional<QVariantList> oneWord(const QStringList& words)
{
    return words.size() == 1 ? std::optional(QVariantList{words.at(0)}) : std::nullopt;
}

std::optional<QVariantList> onOff(const QStringList& words)
{
    if (words.size() != 1 || (words.at(0) != u"on" && words.at(0) != u"off"))
        return std::nullopt;
    return QVariantList{words.at(0) == u"on"};
}

std::optional<QVariantList> speedArgument(const QStringList& words)
{
    if (words.size() > 1)
        return std::nullopt;
    bool ok = true;
    const int speed = words.isEmpty() ? 1 : words.at(0).toInt(&ok);
    return ok ? std::optional(QVariantList{speed}) : std::nullopt;
}

struct SendRow {
    const char* command;
    const char* arguments;  // as the help shows them
    const char* method;
    ArgumentReader read;
};

const SendRow kCommands[] = {
    {"route", "ROUTE [SECTION]", "SetRoute", routeArguments},
    {"step-forward", "", "StepForward", noArguments},
    {"step-back", "", "StepBack", noArguments},
    {"clear", "", "ClearDisplay", noArguments},
    {"restore", "", "RestoreDisplay", noArguments},
    {"tape-forward", "", "TapeForward", noArguments},
    {"tape-back", "", "TapeBack", noArguments},
    {"tape-stop", "", "TapeStop", noArguments},
    {"backlight", "off|on1|on2", "SetBacklight", oneWord},
    {"late-night", "on|off", "SetLateNightFares", onOff},
    {"run-start", "[SPEED]", "StartRun", speedArgument},
    {"run-pause", "", "PauseRun", noArguments},
    {"run-resume", "", "ResumeRun", noArguments},
    {"run-stop", "", "StopRun", noArguments},
    {"state", "", "GetState", noArguments},
};

}  // namespace

CallOutcome sendCommand(const QString& baseName, const QStringList& words)
{
    if (words.isEmpty())
        return {kExitUsage, QStringLiteral("--send にコマンドがありません")};
    for (const SendRow& row : kCommands) {
        if (words.first() != QLatin1String(row.command))
            continue;
        const std::optional<QVariantList> arguments = row.read(words.mid(1));
        if (!arguments)
            return {
                kExitUsage,
                QStringLiteral("使い方: --send %1 %2").arg(QLatin1String(row.command), QLatin1String(row.arguments))};
        return callBoard(baseName, QLatin1String(row.method), *arguments);
    }
    return {kExitUsage, QStringLiteral("不明なコマンドです: %1").arg(words.first())};
}

QString sendCommandsHelp()
{
    QStringList lines;
    for (const SendRow& row : kCommands)
        lines << QStringLiteral("  ") + (QLatin1String(row.command) + u' ' + QLatin1String(row.arguments)).trimmed();
    return lines.join(u'\n');
}

}  // namespace remote
