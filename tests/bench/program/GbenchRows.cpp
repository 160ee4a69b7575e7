#include "GbenchRows.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <stdexcept>

namespace {

// The per-stop costs the board keeps to. A benchmark whose name starts with
// `prefix` is judged on its time (in ms), or on the counter when one is
// named.
struct Limit {
    const char* prefix;
    const char* counter;
    double limit;
    const char* text;
};

const Limit kLimits[] = {
    {"BM_RouteSet301", nullptr, 5.0, "< 5 ms"},
    {"BM_ShowStop", nullptr, 2.0, "< 2 ms"},
    {"BM_ClickToFirstSample", nullptr, 20.0, "< 20 ms"},
    {"BM_LoadReadingsFile", nullptr, 50.0, "< 50 ms"},
    {"BM_ScrollCpuShare", "cpu_share_percent", 5.0, "< 5 %"},
    {"BM_InterfaceStep", nullptr, 5.0, "< 5 ms"},
    {"BM_TimetableStepLateness", nullptr, 20.0, "< 20 ms"},
    {"BM_ReadingOf1000Names", nullptr, 2000.0, "< 2 s"},
};

// Benchmarks whose counters are rows of their own, one row a counter, in
// place of the time: the name's prefix, the counter, its unit and, for a
// goal, the range it is to stay in.
struct CounterRow {
    const char* prefix;
    const char* counter;
    const char* unit;
    int decimals;
    double low, high;  // no goal when both are 0
    const char* text;
};

const CounterRow kCounterRows[] = {
    {"BM_ScrollSteps", "step_p10_ms", "ms", 1, 37, 43, "40 ± 3 ms"},
    {"BM_ScrollSteps", "step_p50_ms", "ms", 1, 37, 43, "40 ± 3 ms"},
    {"BM_ScrollSteps", "step_p90_ms", "ms", 1, 37, 43, "40 ± 3 ms"},
    {"BM_ScrollSteps", "polls_per_s", "a second", 1, 0, 0, ""},
    {"BM_ScrollSteps", "waits_per_s", "a second", 1, 0, 0, ""},
    {"BM_ScrollSteps", "cpu_share_percent", "%", 2, 0, 0.5, "< 0.5 %"},
};

// The first matching prefix wins, so a longer prefix must stand before a shorter one that it
// starts with. Null means the benchmark has no goal.
const Limit* limitFor(const QString& name)
{
    for (const Limit& l : kLimits) {
        if (name.startsWith(QLatin1String(l.prefix)))
            return &l;
    }
    return nullptr;
}

// 1,500,000 ns and 1,500 us both give 1.5. Any other unit is taken as milliseconds already.
double toMs(double value, const QString& unit)
{
    if (unit == QLatin1String("ns"))
        return value / 1e6;
    if (unit == QLatin1String("us"))
        return value / 1e3;
    if (unit == QLatin1String("s"))
        return value * 1e3;
    return value;
}

// Single runs all stay. Of the aggregates only median and max do; mean, standard deviation and the
// like are dropped.
bool kept(const QJsonObject& b)
{
    if (b.value(QLatin1String("run_type")).toString() != QLatin1String("aggregate"))
        return true;
    const QString aggregate = b.value(QLatin1String("aggregate_name")).toString();
    return aggregate == QLatin1String("median") || aggregate == QLatin1String("max");
}

// The name without the run settings that Google Benchmark appends
// ("/iterations:1/repeats:200/manual_time_median" becomes "_median").
QString shortName(QString name)
{
    static const QRegularExpression settings(QStringLiteral("/(iterations|repeats):\\d+|/(real|manual)_time"));
    return name.remove(settings);
}

Row rowOf(const std::string& program, const QJsonObject& b)
{
    const QString name = b.value(QLatin1String("name")).toString();
    Row row{program + ": " + shortName(name).toStdString(), ""};
    if (b.value(QLatin1String("error_occurred")).toBool()) {
        row.board = "error: " + b.value(QLatin1String("error_message")).toString().toStdString();
        // Returns before any judging: a failed run has no time to hold against a limit.
        return row;
    }
    const Limit* limit = limitFor(name);
    if (limit && limit->counter) {
        const double value = b.value(QLatin1String(limit->counter)).toDouble();
        row.board = fixed(value, 2) + " %";
        // Strictly below, as the text says: a share of exactly 5 % misses the goal.
        row.goal = judged(limit->text, value < limit->limit);
        return row;
    }
    const double ms =
        toMs(b.value(QLatin1String("real_time")).toDouble(), b.value(QLatin1String("time_unit")).toString());
    row.board = fixed(ms, 3) + " ms";
    if (limit)
        row.goal = judged(limit->text, ms < limit->limit);
    return row;
}

}  // namespace

// The counter rows of a benchmark; none when it has none.
std::vector<Row> counterRowsOf(const std::string& program, const QJsonObject& b)
{
    const QString name = b.value(QLatin1String("name")).toString();
    std::vector<Row> rows;
    for (const CounterRow& c : kCounterRows) {
        if (!name.startsWith(QLatin1String(c.prefix)))
            continue;
        const double value = b.value(QLatin1String(c.counter)).toDouble();
        Row row{program + ": " + shortName(name).toStdString() + " " + c.counter,
                fixed(value, c.decimals) + " " + c.unit};
        if (c.low != 0 || c.high != 0)
            row.goal = judged(c.text, value >= c.low && value <= c.high);
        rows.push_back(row);
    }
    return rows;
}

std::vector<Row> gbenchRows(const std::string& program, const std::string& jsonPath)
{
    QFile file(QString::fromStdString(jsonPath));
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + jsonPath);
    const QJsonArray benchmarks =
        QJsonDocument::fromJson(file.readAll()).object().value(QLatin1String("benchmarks")).toArray();
    std::vector<Row> rows;
    for (const QJsonValue& v : benchmarks) {
        if (!kept(v.toObject()))
            continue;
        const std::vector<Row> counters = counterRowsOf(program, v.toObject());
        if (counters.empty())
            rows.push_back(rowOf(program, v.toObject()));
        rows.insert(rows.end(), counters.begin(), counters.end());
    }
    return rows;
}
