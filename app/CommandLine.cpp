/*
 * Turns the argument list into a run request, a text to print or a refusal. Both entry points
 * build a fresh Parser, which holds the Qt parser together with the option objects that its
 * results are looked up by. After parsing, help and the version are tested first, then Qt's own
 * error, then the checks made here, and requestOf reads the values only once those have passed.
 * Nothing here prints or exits: the caller gets the action and the text.
 */
#include "app/CommandLine.h"

#include "platform/Files.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QFileInfo>

namespace {

// The longest route and section the keypad takes, and the sections a
// route holds.
constexpr int kRouteDigits = 5;
constexpr int kSectionDigits = 3;
// Three digits reach 999, so the section needs this bound besides its length.
constexpr int kLastSection = 300;

// A folder used for this run only, in place of the options' folder.
QCommandLineOption folderOption(const QString& name, const QString& what)
{
    return {name, what + QStringLiteral("のフォルダ。この起動の間だけ設定のフォルダの代わりに使い、保存しません。"),
            QStringLiteral("フォルダ")};
}

struct Options {
    QCommandLineOption fareDir = folderOption(QStringLiteral("fare-dir"), QStringLiteral("運賃データ（.hy3）"));
    QCommandLineOption tapeDir = folderOption(QStringLiteral("tape-dir"), QStringLiteral("放送データ（tp.csv）"));
    QCommandLineOption route{
        QStringLiteral("route"),
        QStringLiteral("起動したらすぐ、この系統（数字 1～5 桁）をキーで入力したように設定します。"),
        QStringLiteral("系統")};
    QCommandLineOption section{
        QStringLiteral("section"),
        QStringLiteral("--route とともに使い、開始区間（1～300）を入力します。省略すると 1 です。"),
        QStringLiteral("区間")};
};

struct Parser {
    QCommandLineParser qt;
    Options options;
    // Our own help and version options: Qt's describe themselves in English.
    QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("この説明を表示します。")};
    QCommandLineOption version{{QStringLiteral("v"), QStringLiteral("version")},
                               QStringLiteral("バージョンを表示します。")};

    Parser()
    {
        qt.setApplicationDescription(QStringLiteral("ルミトラ 742 — バス運賃表示器シミュレータ"));
        qt.addOptions({help, version, options.fareDir, options.tapeDir, options.route, options.section});
    }
};

QString versionLine()
{
    return QStringLiteral("%1 %2.%3.%4\n")
        .arg(files::programBaseName())
        .arg(FB_VERSION_MAJOR)
        .arg(FB_VERSION_MINOR)
        .arg(FB_VERSION_PATCH);
}

// Takes ASCII digits only, and at least one. toInt() alone would let "+5" through, but the
// accepted text is later typed key by key, so each character must be 0 to 9.
bool isDigits(const QString& text, int maxLength)
{
    if (text.isEmpty() || text.size() > maxLength)
        return false;
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    return true;
}

// Each check returns the message of a refusal, or an empty text.
QString checkFolder(const QString& option, const QString& folder)
{
    const QFileInfo info(folder);
    // An option given with an empty value fails here too, since an empty path does not exist; an
    // empty folder in the request therefore means that the option was not given.
    if (!info.exists())
        return QStringLiteral("--%1 のフォルダがありません: %2").arg(option, folder);
    if (!info.isDir())
        return QStringLiteral("--%1 に指定したものはフォルダではありません: %2").arg(option, folder);
    return {};
}

QString checkRoute(const QString& route)
{
    if (!isDigits(route, kRouteDigits))
        return QStringLiteral("--route には数字 1～%1 桁の系統を指定してください: %2").arg(kRouteDigits).arg(route);
    return {};
}

QString checkSection(const QString& section)
{
    // The digit test comes first, so toInt() sees at most three digits and cannot fail or
    // overflow. "007" passes as 7; "000" and "301" are refused.
    if (!isDigits(section, kSectionDigits) || section.toInt() < 1 || section.toInt() > kLastSection)
        return QStringLiteral("--section には 1～%1 の区間を指定してください: %2").arg(kLastSection).arg(section);
    return {};
}

ParsedCommandLine refuse(const QString& message)
{
    ParsedCommandLine parsed;
    parsed.action = ParsedCommandLine::Action::Refuse;
    // The message is joined with + and kept out of arg(), so a percent sign in what the user typed
    // stays as it is.
    parsed.text = files::programBaseName() + QStringLiteral(": ") + message + QStringLiteral("\n") +
                  QStringLiteral("使い方は %1 --help で表示します。\n").arg(files::programBaseName());
    return parsed;
}

QString absoluteFolder(const QString& folder)
{
    // A relative folder is resolved against the current directory. Empty stays empty, because Qt
    // defines no absolute path for it.
    return folder.isEmpty() ? folder : QFileInfo(folder).absoluteFilePath();
}

// The first refusal that the values of a parsed line give, or empty.
QString firstFault(const Parser& p)
{
    const QCommandLineParser& qt = p.qt;
    if (!qt.positionalArguments().isEmpty())
        return QStringLiteral("余分な引数があります: %1").arg(qt.positionalArguments().join(QLatin1Char(' ')));
    const std::pair<const QCommandLineOption*, QString> folders[] = {
        {&p.options.fareDir, QStringLiteral("fare-dir")},
        {&p.options.tapeDir, QStringLiteral("tape-dir")},
    };
    for (const auto& [option, name] : folders) {
        if (!qt.isSet(*option))
            continue;
        if (const QString fault = checkFolder(name, qt.value(*option)); !fault.isEmpty())
            return fault;
    }
    // Tested before the section's own value, so a lone --section 999 gets the message about the
    // missing --route, not the one about the range.
    if (qt.isSet(p.options.section) && !qt.isSet(p.options.route))
        return QStringLiteral("--section は --route とともに指定してください");
    if (qt.isSet(p.options.route)) {
        if (const QString fault = checkRoute(qt.value(p.options.route)); !fault.isEmpty())
            return fault;
    }
    if (qt.isSet(p.options.section))
        return checkSection(qt.value(p.options.section));
    return {};
}

RunRequest requestOf(const Parser& p)
{
    const QCommandLineParser& qt = p.qt;
    RunRequest request;
    request.fareDir = absoluteFolder(qt.value(p.options.fareDir));
    request.tapeDir = absoluteFolder(qt.value(p.options.tapeDir));
    if (qt.isSet(p.options.route))
        request.startRoute = StartRoute{qt.value(p.options.route), qt.value(p.options.section)};
    return request;
}

}  // namespace

ParsedCommandLine parseCommandLine(const QStringList& arguments)
{
    Parser p;
    // parse() returns false on an error instead of ending the program as process() would, so help
    // can still win over a bad option.
    const bool parsedWell = p.qt.parse(arguments);
    ParsedCommandLine parsed;
    if (p.qt.isSet(p.help)) {
        parsed.action = ParsedCommandLine::Action::ShowHelp;
        parsed.text = p.qt.helpText();
        return parsed;
    }
    if (p.qt.isSet(p.version)) {
        parsed.action = ParsedCommandLine::Action::ShowVersion;
        parsed.text = versionLine();
        return parsed;
    }
    if (!parsedWell)
        return refuse(p.qt.errorText());
    if (const QString fault = firstFault(p); !fault.isEmpty())
        return refuse(fault);
    parsed.request = requestOf(p);
    return parsed;
}

bool asksForHelpOrVersion(const QStringList& arguments)
{
    Parser p;
    // The result is dropped: the raw list may still hold Qt's own options, such as -platform,
    // which this parser does not know.
    p.qt.parse(arguments);
    return p.qt.isSet(p.help) || p.qt.isSet(p.version);
}
