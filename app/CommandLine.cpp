#include "app/CommandLine.h"

#include "app/TextColumns.h"
#include "platform/Version.h"
#include "remote/SendCommand.h"
#include "remote/TimetableRun.h"

#include <QFileInfo>
#include <algorithm>
#include <map>

namespace {

using Action = ParsedCommandLine::Action;

// The longest route and section the keypad takes, and the sections a
// route holds.
constexpr int kRouteDigits = 5;
constexpr int kSectionDigits = 3;
// Three digits reach 999, so the section needs this bound besides its length.
constexpr int kLastSection = 300;

bool isDigits(const QString& text, int maxLength)
{
    if (text.isEmpty() || text.size() > maxLength)
        return false;
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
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

QString checkRoute(const QString& option, const QString& route)
{
    if (!isDigits(route, kRouteDigits))
        return QStringLiteral("--%1 には数字 1～%2 桁の系統を指定してください: %3")
            .arg(option)
            .arg(kRouteDigits)
            .arg(route);
    return {};
}

QString checkSection(const QString& option, const QString& section)
{
    if (!isDigits(section, kSectionDigits) || section.toInt() < 1 || section.toInt() > kLastSection)
        return QStringLiteral("--%1 には 1～%2 の区間を指定してください: %3")
            .arg(option)
            .arg(kLastSection)
            .arg(section);
    return {};
}

// A feed is a .zip file or a folder; the import says what is wrong inside.
QString checkFeed(const QString& option, const QString& feed)
{
    if (!QFileInfo::exists(feed))
        return QStringLiteral("--%1 のフィード（ZIP ファイルかフォルダ）がありません: %2").arg(option, feed);
    return {};
}

// With --gtfs, --route names a route of the feed by its id, which may be
// any text.
QString checkRouteId(const QString& option, const QString& id)
{
    if (id.isEmpty())
        return QStringLiteral("--%1 には路線 ID を指定してください").arg(option);
    return {};
}

QString checkDirection(const QString& option, const QString& direction)
{
    if (direction != u"0" && direction != u"1")
        return QStringLiteral("--%1 には 0 か 1 を指定してください: %2").arg(option, direction);
    return {};
}

QString checkScreen(const QString& option, const QString& screen)
{
    if (!isDigits(screen, 2) || screen.toInt() < 1)
        return QStringLiteral("--%1 には 1 からの画面の番号を指定してください: %2").arg(option, screen);
    return {};
}

QString checkSpeed(const QString& option, const QString& speed)
{
    const auto& speeds = TimetableRun::kSpeeds;
    const bool listed = std::any_of(speeds.begin(), speeds.end(), [&](int s) { return speed == QString::number(s); });
    if (!listed)
        return QStringLiteral("--%1 には 1、2、5、10、30、60 のどれかを指定してください: %2").arg(option, speed);
    return {};
}

QString checkSendCommand(const QString& option, const QString& command)
{
    if (command.isEmpty())
        return QStringLiteral("--%1 にはコマンドを指定してください").arg(option);
    return {};
}

QString absoluteFolder(const QString& folder) { return QFileInfo(folder).absoluteFilePath(); }

// One row per option of the program. An option with a value name takes a
// value (--name value or --name=value); one without is a switch. check
// refuses a bad value (nullptr: any value will do); store puts the value
// into the run's request, in the order of the rows (a section after its
// route, a route after the feed it belongs to). Help and the version ask
// for an action of their own instead of a run.
struct OptionRow {
    char shortName;  // 0 for none
    const char* longName;
    const char* valueName;  // nullptr for a switch
    const char* description;
    Action action;
    QString (*check)(const QString& option, const QString& value);
    void (*store)(RunRequest& request, const QString& value);
};

const OptionRow kOptions[] = {
    {'h', "help", nullptr, "この説明を表示します。", Action::ShowHelp, nullptr, nullptr},
    {'v', "version", nullptr, "プログラム名とバージョンを表示します。", Action::ShowVersion, nullptr, nullptr},
    {0, "fare-dir", "フォルダ",
     "運賃データ（.hy3）のフォルダ。この起動の間だけ設定のフォルダの代わりに使い、保存しません。", Action::Run,
     checkFolder, [](RunRequest& r, const QString& v) { r.fareDir = absoluteFolder(v); }},
    {0, "tape-dir", "フォルダ",
     "放送データ（12tp.csv など）のフォルダ。この起動の間だけ設定のフォルダの代わりに使い、保存しません。", Action::Run,
     checkFolder, [](RunRequest& r, const QString& v) { r.tapeDir = absoluteFolder(v); }},
    {0, "gtfs", "フィード",
     "起動の前に GTFS-JP のフィード（ZIP ファイルかフォルダ）から --route の路線を読み込み、その系統を設定します。"
     "読み込んだフォルダをこの起動の間の運賃データと放送データのフォルダにします。",
     Action::Run, checkFeed,
     [](RunRequest& r, const QString& v) {
         r.gtfs = GtfsStart{QFileInfo(v).absoluteFilePath(), {}};
     }},
    {0, "direction", "0|1",
     "--gtfs とともに使い、読み込む便の方向（direction_id）を選びます。省略すると路線の最初の方向です。", Action::Run,
     checkDirection, [](RunRequest& r, const QString& v) { r.gtfs->direction = v.toInt(); }},
    {0, "route", "系統",
     "起動したらすぐ、この系統（数字 1～5 桁）をキーで入力したように設定します。--gtfs とともに使うと、フィードの路線 "
     "ID です。",
     Action::Run, checkRoute,
     [](RunRequest& r, const QString& v) {
         if (r.gtfs)
             r.gtfs->routeId = v;
         r.startRoute = StartRoute{r.gtfs ? QString() : v, {}};
     }},
    {0, "section", "区間", "--route とともに使い、開始区間（1～300）を入力します。省略すると 1 です。", Action::Run,
     checkSection, [](RunRequest& r, const QString& v) { r.startRoute->section = v; }},
    {0, "fullscreen", nullptr, "表示器を画面いっぱいに拡大して表示します。Esc で戻ります。", Action::Run, nullptr,
     [](RunRequest& r, const QString&) { r.fullScreen = true; }},
    {0, "screen", "番号", "--fullscreen とともに使い、表示する画面（1 から）を選びます。", Action::Run, checkScreen,
     [](RunRequest& r, const QString& v) { r.screenIndex = v.toInt() - 1; }},
    {0, "auto", nullptr, "--route とともに使い、系統設定のあと時刻表（系統番号tt.csv）どおりに自動運行します。",
     Action::Run, nullptr, [](RunRequest& r, const QString&) { r.timetableRun = true; }},
    {0, "speed", "倍率", "--auto とともに使い、自動運行の速さ（1、2、5、10、30、60 倍）を選びます。省略すると 1 です。",
     Action::Run, checkSpeed, [](RunRequest& r, const QString& v) { r.runSpeed = v.toInt(); }},
    {0, "new-instance", nullptr,
     "表示器がすでに動いていても、別の設定ファイル（742-2.in4 など）でもう 1 つ起動します。", Action::Run, nullptr,
     [](RunRequest& r, const QString&) { r.newInstance = true; }},
    {0, "send", "コマンド",
     "動いている表示器にコマンド（step-forward、route 12 1、state など）を送ります。後ろの語はすべてその引数です。",
     Action::Run, checkSendCommand,
     [](RunRequest& r, const QString& v) { r.sendCommand = v.split(u' ', Qt::SkipEmptyParts); }},
};

// Options that only make sense with another one.
struct Needs {
    const char* option;
    const char* needed;
};
constexpr Needs kNeeds[] = {{"section", "route"}, {"screen", "fullscreen"}, {"direction", "gtfs"},
                            {"gtfs", "route"},    {"auto", "route"},        {"speed", "auto"}};

// Options whose value is checked otherwise when another option is given.
struct CheckWith {
    const char* option;
    const char* with;
    QString (*check)(const QString& option, const QString& value);
};
const CheckWith kChecksWith[] = {{"route", "gtfs", checkRouteId}};

// Qt's own options (Qt 6.4: QGuiApplication, QApplication and the xcb
// platform), which QApplication takes from the command line: the names
// that take the next word as their value, and the switches.
const char* const kQtValueOptions[] = {
    "platform",
    "platformpluginpath",
    "platformtheme",
    "plugin",
    "qwindowgeometry",
    "qwindowtitle",
    "qwindowicon",
    "session",
    "style",
    "stylesheet",
    "qmljsdebugger",
    "display",
    "geometry",
    "name",
    "title",
    "visual",
    "icon",
};
const char* const kQtSwitches[] = {"reverse", "widgetcount", "testability", "nograb", "dograb"};
// Those Qt also takes as -name=value.
const char* const kQtJoinedValueOptions[] = {"style", "stylesheet", "qmljsdebugger"};

template <size_t N>
bool listed(const char* const (&names)[N], const QString& name)
{
    return std::any_of(std::begin(names), std::end(names), [&](const char* n) { return name == QLatin1String(n); });
}

QString dashed(const OptionRow& row) { return QStringLiteral("--") + QLatin1String(row.longName); }

const OptionRow* rowNamed(const QString& word)
{
    for (const OptionRow& row : kOptions) {
        if (word == dashed(row) || (row.shortName && word == QStringLiteral("-") + QLatin1Char(row.shortName)))
            return &row;
    }
    return nullptr;
}

// What the words of a line say, before their values are checked.
struct Reading {
    std::map<const OptionRow*, QString> given;  // the value of each option given
    QStringList extra;                          // words that are no option
    QString fault;                              // the first word that could not be read
};

class LineReader {
public:
    explicit LineReader(const QStringList& words) : words_(words) {}

    Reading read()
    {
        while (next_ < words_.size()) {
            const QString word = words_.at(next_++);
            if (word == QLatin1String("--")) {
                reading_.extra += words_.mid(next_);
                break;
            }
            if (word == QLatin1String("--send")) {
                // The command and its arguments, which may look like options.
                reading_.given[rowNamed(word)] = words_.mid(next_).join(u' ');
                break;
            }
            if (word.size() > 1 && word.startsWith(u'-'))
                readOption(word);
            else
                reading_.extra << word;
        }
        return reading_;
    }

private:
    void readOption(const QString& word)
    {
        const qsizetype equals = word.startsWith(QLatin1String("--")) ? word.indexOf(u'=') : -1;
        const QString name = equals < 0 ? word : word.left(equals);
        if (const OptionRow* row = rowNamed(name))
            return readOwn(*row, name, equals < 0 ? std::nullopt : std::optional(word.mid(equals + 1)));
        readQtOption(word);
    }

    void readOwn(const OptionRow& row, const QString& name, const std::optional<QString>& joined)
    {
        // Given twice, one of the two would be dropped without a word.
        if (reading_.given.count(&row))
            faultOnce(QStringLiteral("オプションが重複しています: %1").arg(dashed(row)));
        if (!row.valueName) {
            if (joined)
                faultOnce(QStringLiteral("%1 は値をとりません: %2").arg(name, *joined));
            reading_.given[&row] = QString();
        } else if (joined) {
            reading_.given[&row] = *joined;
        } else if (const std::optional<QString> value = nextValue(name)) {
            reading_.given[&row] = *value;
        }
    }

    void readQtOption(const QString& word)
    {
        const QString bare = word.mid(word.startsWith(QLatin1String("--")) ? 2 : 1);
        const qsizetype equals = bare.indexOf(u'=');
        if (equals > 0 && listed(kQtJoinedValueOptions, bare.left(equals)))
            return;
        if (listed(kQtSwitches, bare))
            return;
        if (listed(kQtValueOptions, bare)) {
            nextValue(word);
            return;
        }
        faultOnce(QStringLiteral("不明なオプションです: %1").arg(word));
    }

    std::optional<QString> nextValue(const QString& name)
    {
        if (next_ < words_.size())
            return words_.at(next_++);
        faultOnce(QStringLiteral("%1 の値がありません").arg(name));
        return std::nullopt;
    }

    void faultOnce(const QString& fault)
    {
        if (reading_.fault.isEmpty())
            reading_.fault = fault;
    }

    const QStringList& words_;
    qsizetype next_ = 0;
    Reading reading_;
};

bool given(const Reading& reading, const char* longName)
{
    const OptionRow* row = rowNamed(QStringLiteral("--") + QLatin1String(longName));
    return reading.given.count(row) != 0;
}

// The check of a row's value: another one where kChecksWith says so.
auto checkOf(const Reading& reading, const OptionRow& row)
{
    for (const CheckWith& c : kChecksWith) {
        if (QLatin1String(c.option) == QLatin1String(row.longName) && given(reading, c.with))
            return c.check;
    }
    return row.check;
}

// The first refusal that a read line gives, or empty.
QString firstFault(const Reading& reading)
{
    if (!reading.fault.isEmpty())
        return reading.fault;
    if (!reading.extra.isEmpty())
        return QStringLiteral("余分な引数があります: %1").arg(reading.extra.join(u' '));
    for (const OptionRow& row : kOptions) {
        const auto value = reading.given.find(&row);
        if (value == reading.given.end() || !row.check)
            continue;
        if (const QString fault = checkOf(reading, row)(QLatin1String(row.longName), value->second); !fault.isEmpty())
            return fault;
    }
    for (const Needs& n : kNeeds) {
        if (given(reading, n.option) && !given(reading, n.needed))
            return QStringLiteral("--%1 は --%2 とともに指定してください")
                .arg(QLatin1String(n.option), QLatin1String(n.needed));
    }
    return {};
}

QList<ColumnRow> sendCommandColumns()
{
    QList<ColumnRow> rows;
    for (const auto& [command, description] : remote::sendCommandRows())
        rows << ColumnRow{command, description};
    return rows;
}

QString helpText(const QString& program)
{
    QList<ColumnRow> rows;
    for (const OptionRow& row : kOptions) {
        QString term = row.shortName ? QStringLiteral("-%1, ").arg(QLatin1Char(row.shortName)) : QString();
        term += dashed(row);
        if (row.valueName)
            term += QStringLiteral(" <%1>").arg(QString::fromUtf8(row.valueName));
        rows << ColumnRow{term, QString::fromUtf8(row.description)};
    }
    return QStringLiteral("使い方: %1 [オプション]\n"
                          "ルミトラ 742 — バス運賃表示器シミュレータ\n"
                          "\n"
                          "オプション:\n")
               .arg(program) +
           formatColumns(rows) + QStringLiteral("\n--send のコマンド:\n") + formatColumns(sendCommandColumns());
}

ParsedCommandLine answer(Action action, const QString& text)
{
    ParsedCommandLine parsed;
    parsed.action = action;
    parsed.text = text;
    return parsed;
}

ParsedCommandLine refusal(const QString& program, const QString& message)
{
    return answer(Action::Refuse, QStringLiteral("%1: %2\n使い方は %1 --help で表示します。\n").arg(program, message));
}

}  // namespace

ParsedCommandLine parseCommandLine(const QStringList& arguments)
{
    const QString program = arguments.isEmpty() ? QStringLiteral("742") : QFileInfo(arguments.first()).fileName();
    const Reading reading = LineReader(arguments.mid(1)).read();
    // Help before the version, whatever their order, as with the rest.
    for (const Action wanted : {Action::ShowHelp, Action::ShowVersion}) {
        for (const auto& [row, value] : reading.given) {
            if (row->action == wanted)
                return answer(wanted, wanted == Action::ShowHelp ? helpText(program) : versionLine(program));
        }
    }
    if (const QString fault = firstFault(reading); !fault.isEmpty())
        return refusal(program, fault);
    ParsedCommandLine parsed;
    for (const OptionRow& row : kOptions) {
        if (const auto value = reading.given.find(&row); value != reading.given.end() && row.store)
            row.store(parsed.request, value->second);
    }
    return parsed;
}
