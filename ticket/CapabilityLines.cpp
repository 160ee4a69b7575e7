#include "ticket/CapabilityLines.h"

namespace {

struct FlagLine {
    const char* caption;
    int32_t PluginInfo::*flag;
};

constexpr FlagLine kPrintLines[] = {
    {"日付の印字 ", &PluginInfo::printsDate},      {"時刻の印字 ", &PluginInfo::printsTime},
    {"系統番号の印字 ", &PluginInfo::printsRoute}, {"停名の印字 ", &PluginInfo::printsStopName},
    {"バーコード印字 ", &PluginInfo::hasBarcodes},
};

QString yesNo(bool yes) { return yes ? QStringLiteral("---> 可能") : QStringLiteral("---> 不可"); }

}  // namespace

QStringList capabilityLines(const PluginInfo& info)
{
    QStringList lines;
    for (const FlagLine& line : kPrintLines)
        lines.append(QString::fromUtf8(line.caption) + yesNo(info.*line.flag == 1));
    if (info.hasBarcodes == 1) {
        lines.append(QStringLiteral("バーコード本数 ---> %1").arg(info.barcodeCount));
        lines.append(QStringLiteral("バーコード系統方式 ") + (info.barcodeMode == 1
                                                                  ? QStringLiteral("---> 連番式")
                                                                  : QStringLiteral("---> 系統番号＋往復フラグ")));
        lines.append(QStringLiteral("設定可能な系統範囲 ---> 1 ～ %1").arg(info.routeMax));
        lines.append(QStringLiteral("停留所認識範囲 ---> %1 ～ %2").arg(info.stopFrom).arg(info.stopTo));
    }
    lines.append(QStringLiteral("社名切り替え:") + yesNo(info.companyCount >= 1));
    return lines;
}
