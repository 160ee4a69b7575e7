#pragma once
// A board with a fare folder of hand-made routes, fake time (the lamp
// test's three seconds pass at once), scripted message boxes and a record
// of the sound commands.
#include "core/BoardApp.h"
#include "core/FareTable.h"
#include "core/RouteSet.h"
#include "panel/ControlPanel.h"
#include "platform/Cp932.h"
#include "platform/Files.h"
#include "settings/OptionsDialog.h"
#include "tests/support/ChangeOptions.h"
#include "tests/support/FakeTime.h"
#include "tests/support/ScriptedMsgBox.h"
#include "tests/support/SoundLog.h"
#include "widgets/DisplayWindow.h"
#include "widgets/FareCell.h"
#include "widgets/StopNameStrip.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>
#include <vector>

struct TestStop {
    QString name;
    int16_t ticket = 0;
    std::vector<int16_t> columns;  // columns 1.. in order; the rest are 0
};

// A .hy3 file written field by field: count, then per stop the name length,
// the name in code page 932, the ticket number and 150 columns.
inline QByteArray hy3Bytes(int16_t count, const std::vector<TestStop>& stops)
{
    QByteArray bytes;
    auto put16 = [&](int v) {
        char le[2];
        qToLittleEndian<int16_t>(static_cast<int16_t>(v), le);
        bytes.append(le, 2);
    };
    put16(count);
    for (const TestStop& stop : stops) {
        const QByteArray name = cp932::encode(stop.name);
        put16(static_cast<int>(name.size()));
        bytes.append(name);
        put16(stop.ticket);
        for (int c = 0; c < 150; ++c)
            put16(c < static_cast<int>(stop.columns.size()) ? stop.columns[c] : 0);
    }
    return bytes;
}

// count stops named 停留所1, 停留所2, ...: stop r has ticket number r and
// fare 100 × r + k in cell k.
inline std::vector<TestStop> plainStops(int count)
{
    std::vector<TestStop> stops;
    for (int r = 1; r <= count; ++r) {
        TestStop stop{QStringLiteral("停留所%1").arg(r), static_cast<int16_t>(r), {}};
        for (int k = 1; k <= kFareCells; ++k)
            stop.columns.push_back(static_cast<int16_t>(100 * r + k));
        stops.push_back(stop);
    }
    return stops;
}

class RouteFixture : public ::testing::Test {
protected:
    RouteFixture()
    {
        files::setProgramBaseName(QStringLiteral("742"));
        changeOptions([&](Options& o) { o.folders[Options::kFareFolder] = fares.path(); });
    }

    void writeRoute(int route, int16_t count, const std::vector<TestStop>& stops)
    {
        writeFile(QStringLiteral("%1.hy3").arg(route), hy3Bytes(count, stops));
    }
    void writeRoute(int route, const std::vector<TestStop>& stops)
    {
        writeRoute(route, static_cast<int16_t>(stops.size()), stops);
    }
    void writeFile(const QString& name, const QByteArray& bytes)
    {
        QFile file(fares.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // Types the route and section into the keypad's fields and sets them.
    void setRoute(const QString& route, const QString& section)
    {
        controlPanel().routeField->setText(route);
        controlPanel().sectionField->setText(section);
        controlPanel().setRoute(ControlPanel::Entry::Keypad);
    }

    ControlPanel& controlPanel() { return board::controlPanel(); }
    DisplayWindow& displayWindow() { return app.displayWindow(); }
    FareTable& table() { return app.fareTable(); }
    BoardPosition& position() { return app.boardPosition(); }
    // The cell that shows data column k (1 for the first cell).
    FareCell* fareCell(int k) { return displayWindow().fareCells[k - 1]; }
    QString cell(int k) { return fareCell(k)->displayText(); }

    // The strip image that a name gives, drawn on a strip of its own.
    QImage stripOf(const QString& name)
    {
        StopNameStrip other;
        other.showName(name);
        return other.stripImage();
    }

    FakeTime time;
    ScriptedMsgBox boxes;
    SoundLog sound;
    QTemporaryDir fares;
    BoardApp app{makeControlPanel};
};
