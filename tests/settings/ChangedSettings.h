#pragma once
// A settings record in which every option, colour, position and cell
// setting differs from what start-up gives, with every value one that its
// control takes: a file of it loads without a box and saves back the same.
#include "settings/SettingsRecord.h"

inline SettingsRecord changedSettings()
{
    SettingsRecord r;
    r.folderInfo = {QStringLiteral("/データ/運賃"), QStringLiteral("/放送")};

    PanelInfo& p = r.panelInfo;
    p.ticketNumbersShown = 0;
    p.ticketNumberColors = {0x00112233, 0x00445566, 0x00778899};
    p.numberingMode = 5;
    p.leadingZero = 1;
    p.panelAuto = 0;
    p.panelEach = -1;
    p.offBuiltIn = 0;
    p.offUser = -1;
    p.on1BuiltIn = -1;
    p.on1User = 0;
    p.on2BuiltIn = 0;
    p.on2User = -1;
    p.panelFiles = {QStringLiteral("off.bmp"), QStringLiteral("on1.gif"), QStringLiteral("/写真/on2.jpg")};

    r.fareCellInfo = {0x00102030, 0x00405060, 0x00708090, 1, 71, 1, 1, 5, 0, 7, 1, 149, 3};
    r.stopNameStripInfo = {0x00203040, 0x00A0B0C0, 4, 1};

    SoundInfo& s = r.soundInfo;
    s.routeSetSound = QStringLiteral("系統.wav");
    s.resetSound = QStringLiteral("reset.wav");
    s.stepAlways = 0;
    s.stepByColumn = -1;
    s.stepSync = -1;
    s.stepAsync = 0;
    s.stepSound = QStringLiteral("step.mp3");
    s.stepColumn = 42;
    s.stepSound1 = QStringLiteral("1.mid");
    s.stepSound2 = QStringLiteral("2.mid");
    s.stepSound3 = QStringLiteral("3.mid");
    s.preAlways = 0;
    s.preByFlag = -1;
    s.preSync = 0;
    s.preAsync = -1;
    s.preSound = QStringLiteral("チャイム.wav");
    s.preSound1 = QStringLiteral("p1.wav");
    s.preSound2 = QStringLiteral("p2.wav");
    s.preSound3 = QStringLiteral("p3.wav");

    r.ticketInfo = {1, QStringLiteral("/opt/券.4SP"), 0, 0, -1, QStringLiteral("2008/03/05")};
    // Both windows off the screen, the lists in front, the preview open.
    r.controlPanelInfo = {1, 25, 2500, 1, 1, -30000, 150000};
    r.displayPosition = {45000, -7500};
    for (int i = 0; i < 17; ++i)
        r.customColors[static_cast<size_t>(i)] = 0x00010203 * (i + 1);
    for (int i = 1; i <= kFareCells; ++i)
        r.cell(i) = {static_cast<int16_t>(i % 4), static_cast<int16_t>(i / 4 % 4), static_cast<int16_t>(i % 5)};
    return r;
}
