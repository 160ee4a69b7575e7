/*
 * Turns a plug-in's description into caption-and-answer lines for the options dialog. A constant
 * table pairs the plain yes/no captions with the test that answers them, so the table's order is
 * the order shown. The barcode details follow only when info.barcodes is set, and the company line
 * closes the list either way.
 */
#include "ticket/CapabilityLines.h"

namespace {

struct FlagLine {
    const char* caption;
    bool (*yes)(const PluginInfo&);
};

constexpr FlagLine kPrintLines[] = {
    {"日付の印字 ", [](const PluginInfo& i) { return i.prints.date; }},
    {"時刻の印字 ", [](const PluginInfo& i) { return i.prints.time; }},
    {"系統番号の印字 ", [](const PluginInfo& i) { return i.prints.route; }},
    {"停名の印字 ", [](const PluginInfo& i) { return i.prints.stopName; }},
    {"バーコード印字 ", [](const PluginInfo& i) { return i.barcodes.has_value(); }},
};

QString yesNo(bool yes) { return yes ? QStringLiteral("---> 可能") : QStringLiteral("---> 不可"); }

QString modeText(ticket::BarcodeMode mode)
{
    return mode == ticket::BarcodeMode::Sequential ? QStringLiteral("---> 連番式")
                                                   : QStringLiteral("---> 系統番号＋往復フラグ");
}

}  // namespace

QStringList capabilityLines(const PluginInfo& info)
{
    QStringList lines;
    for (const FlagLine& line : kPrintLines)
        lines.append(QString::fromUtf8(line.caption) + yesNo(line.yes(info)));
    if (const auto& barcodes = info.barcodes) {
        lines.append(QStringLiteral("バーコード本数 ---> %1").arg(barcodes->count));
        lines.append(QStringLiteral("バーコード系統方式 ") + modeText(barcodes->mode));
        lines.append(QStringLiteral("設定可能な系統範囲 ---> 1 ～ %1").arg(barcodes->routeMax));
        // Chained arg calls each fill the lowest marker left, so stops 1 and 99 give "1 ～ 99".
        lines.append(QStringLiteral("停留所認識範囲 ---> %1 ～ %2").arg(barcodes->stopFrom).arg(barcodes->stopTo));
    }
    // One company name is already enough for 可能; zero gives 不可.
    lines.append(QStringLiteral("社名切り替え:") + yesNo(info.companyCount >= 1));
    return lines;
}
