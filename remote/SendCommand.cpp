/*
 * Translates the words after --send into one call of the board's interface. sendCommand looks the
 * first word up in kCommands, lets that row's reader check and convert the rest, and passes the
 * result to callBoard. Words that do not fit end here with a usage text, before the bus is
 * touched. The help rows come from the same table, so they follow it when a command is added.
 */
#include "remote/SendCommand.h"

#include <optional>

namespace remote {
namespace {

// Differs from kExitRefused (1) and kExitNoBoard (3), so a script can tell the three apart.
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
    // value(1) gives an empty text when no section was typed, which setRoute takes as 1: the word
    // "12" sends "12" and "".
    return QVariantList{words.at(0), words.value(1)};
}

std::optional<QVariantList> oneWord(const QStringList& words)
{
    // The word itself is not checked here; that is left to the board.
    return words.size() == 1 ? std::optional(QVariantList{words.at(0)}) : std::nullopt;
}

std::optional<QVariantList> onOff(const QStringList& words)
{
    if (words.size() != 1 || (words.at(0) != u"on" && words.at(0) != u"off"))
        return std::nullopt;
    // Sent as a bool, because the slot takes one and D-Bus matches calls by argument type.
    return QVariantList{words.at(0) == u"on"};
}

std::optional<QVariantList> speedArgument(const QStringList& words)
{
    if (words.size() > 1)
        return std::nullopt;
    bool ok = true;
    // ok stays true for the default of 1; "2x" makes toInt clear it, and the command ends as a
    // usage error.
    const int speed = words.isEmpty() ? 1 : words.at(0).toInt(&ok);
    return ok ? std::optional(QVariantList{speed}) : std::nullopt;
}

struct SendRow {
    const char* command;
    const char* arguments;  // as the help shows them
    const char* method;
    ArgumentReader read;
    const char* description;  // as the help shows it
};

// method must be spelled as the slot in BusInterface and read must yield its argument types, or
// the call finds no matching method.
const SendRow kCommands[] = {
    {"route", "ROUTE [SECTION]", "SetRoute", routeArguments, "系統設定（区間を省くと 1）"},
    {"step-forward", "", "StepForward", noArguments, "データ送り"},
    {"step-back", "", "StepBack", noArguments, "データ戻し"},
    {"clear", "", "ClearDisplay", noArguments, "表示消去"},
    {"restore", "", "RestoreDisplay", noArguments, "表示消去の解除"},
    {"tape-forward", "", "TapeForward", noArguments, "テープの送り"},
    {"tape-back", "", "TapeBack", noArguments, "テープの戻し"},
    {"tape-stop", "", "TapeStop", noArguments, "テープの■"},
    {"backlight", "off|on1|on2", "SetBacklight", oneWord, "バックライト"},
    {"late-night", "on|off", "SetLateNightFares", onOff, "深夜料金"},
    {"run-start", "[SPEED]", "StartRun", speedArgument, "自動運行の開始（速さを省くと 1 倍）"},
    {"run-pause", "", "PauseRun", noArguments, "自動運行の一時停止"},
    {"run-resume", "", "ResumeRun", noArguments, "自動運行の再開"},
    {"run-stop", "", "StopRun", noArguments, "自動運行の終了"},
    {"state", "", "GetState", noArguments, "いまの状態を「名前=値」の行で表示"},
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

std::vector<std::pair<QString, QString>> sendCommandRows()
{
    std::vector<std::pair<QString, QString>> rows;
    // A command without arguments leaves a trailing space, which trimmed removes.
    for (const SendRow& row : kCommands)
        rows.emplace_back((QLatin1String(row.command) + u' ' + QLatin1String(row.arguments)).trimmed(),
                          QString::fromUtf8(row.description));
    return rows;
}

}  // namespace remote
