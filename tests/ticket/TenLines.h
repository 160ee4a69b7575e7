#pragma once
// The capability lines of a plug-in that prints date, time, route number
// and stop name and two sequentially numbered barcodes for routes 1 to 30
// and stops 1 to 99, with company names: the barcode sample.
#include <QStringList>

inline QStringList tenLines()
{
    const QString tilde = QString(QChar(0xFF5E));  // the full-width ～
    return {QStringLiteral("日付の印字 ---> 可能"),
            QStringLiteral("時刻の印字 ---> 可能"),
            QStringLiteral("系統番号の印字 ---> 可能"),
            QStringLiteral("停名の印字 ---> 可能"),
            QStringLiteral("バーコード印字 ---> 可能"),
            QStringLiteral("バーコード本数 ---> 2"),
            QStringLiteral("バーコード系統方式 ---> 連番式"),
            QStringLiteral("設定可能な系統範囲 ---> 1 ") + tilde + QStringLiteral(" 30"),
            QStringLiteral("停留所認識範囲 ---> 1 ") + tilde + QStringLiteral(" 99"),
            QStringLiteral("社名切り替え:---> 可能")};
}
