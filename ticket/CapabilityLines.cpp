/*
 * Turns the PlgInfo of a plug-in into display lines: a table pairs captions with flags, a loop
 * prints each as possible or not, and the barcode and company lines follow from their own fields.
 */
#include "ticket/CapabilityLines.h"

namespace {

// The pointer to member lets one loop read a different PlgInfo field for each row; lines appear in
// table order.
struct FlagLine {
    const char* caption;
    int32_t PlgInfo::*flag;
};

constexpr FlagLine kPrintLines[] = {
    {"日付の印字 ", &PlgInfo::lCanDate},        {"時刻の印字 ", &PlgInfo::lCanTime},
    {"系統番号の印字 ", &PlgInfo::lCanRouteNo}, {"停名の印字 ", &PlgInfo::lCanStopName},
    {"バーコード印字 ", &PlgInfo::lCanBarcode},
};

QString yesNo(bool yes) { return yes ? QStringLiteral("---> 可能") : QStringLiteral("---> 不可"); }

}  // namespace

QStringList capabilityLines(const PlgInfo& info)
{
    QStringList lines;
    for (const FlagLine& line : kPrintLines)
        lines.append(QString::fromUtf8(line.caption) + yesNo(info.*line.flag == 1));
    // Without barcodes these four lines are left out, so the list has six lines instead of ten.
    if (info.lCanBarcode == 1) {
        lines.append(QStringLiteral("バーコード本数 ---> %1").arg(info.lBarcodeCount));
        lines.append(QStringLiteral("バーコード系統方式 ") + (info.lBarcodeMode == 1
                                                                  ? QStringLiteral("---> 連番式")
                                                                  : QStringLiteral("---> 系統番号＋往復フラグ")));
        lines.append(QStringLiteral("設定可能な系統範囲 ---> 1 ～ %1").arg(info.lRouteMax));
        lines.append(QStringLiteral("停留所認識範囲 ---> %1 ～ %2").arg(info.lStopFrom).arg(info.lStopTo));
    }
    lines.append(QStringLiteral("社名切り替え:") + yesNo(info.lCorpCount >= 1));
    return lines;
}
