#pragma once
// A board for the benchmarks: route 12 in a temporary fare folder, 301
// stops with short names (nothing scrolls) and fares in every cell, entered
// on the keypad; fake time, so the lamp test's three seconds pass at once.
#include "core/BoardApp.h"
#include "panel/ControlPanel.h"
#include "platform/Cp932.h"
#include "settings/OptionsDialog.h"
#include "tests/support/ChangeOptions.h"
#include "tests/support/FakeTime.h"
#include "tests/support/ScriptedMsgBox.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QtEndian>

inline QByteArray fullTable()
{
    QByteArray bytes;
    auto put16 = [&](int v) {
        char le[2];
        qToLittleEndian<int16_t>(static_cast<int16_t>(v), le);
        bytes.append(le, 2);
    };
    put16(301);
    for (int r = 1; r <= 301; ++r) {
        const QByteArray name = cp932::encode(QStringLiteral("停%1").arg(r));
        put16(static_cast<int>(name.size()));
        bytes.append(name);
        put16(r);
        for (int c = 1; c <= 150; ++c)
            put16(c <= 72 ? 170 + 10 * ((r + c) % 50) : 0);
    }
    return bytes;
}

struct BenchBoard {
    BenchBoard()
    {
        QFile file(dir.filePath("12.hy3"));
        file.open(QIODevice::WriteOnly);
        file.write(fullTable());
        file.close();
        changeOptions([&](Options& o) { o.folders[Options::kFareFolder] = dir.path(); });
        board::controlPanel().routeField->setText(QStringLiteral("12"));
        board::controlPanel().sectionField->setText(QStringLiteral("1"));
    }
    FakeTime time;
    ScriptedMsgBox boxes;
    QTemporaryDir dir;
    BoardApp app{makeControlPanel};
};
