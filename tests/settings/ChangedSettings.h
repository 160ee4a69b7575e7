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
    p.nAutoSeiriNum = 0;
    p.lSeiriColor = {0x00112233, 0x00445566, 0x00778899};
    p.nSeiriMode = 5;
    p.nSeiriZero = 1;
    p.nPanelAuto = 0;
    p.nPanelEach = -1;
    p.nOffBuiltIn = 0;
    p.nOffUser = -1;
    p.nOn1BuiltIn = -1;
    p.nOn1User = 0;
    p.nOn2BuiltIn = 0;
    p.nOn2User = -1;
    p.strPanelFile = {QStringLiteral("off.bmp"), QStringLiteral("on1.gif"), QStringLiteral("/写真/on2.jpg")};

    r.degitInfo = {0x00102030, 0x00405060, 0x00708090, 1, 71, 1, 1, 5, 0, 7, 1, 149, 3};
    r.chimeiInfo = {0x00203040, 0x00A0B0C0, 4, 1};

    SoundInfo& s = r.soundInfo;
    s.strRouteSetSound = QStringLiteral("系統.wav");
    s.strResetSound = QStringLiteral("reset.wav");
    s.nStepAlways = 0;
    s.nStepByColumn = -1;
    s.nStepSync = -1;
    s.nStepAsync = 0;
    s.strStepSound = QStringLiteral("step.mp3");
    s.nStepColumn = 42;
    s.strStepSound1 = QStringLiteral("1.mid");
    s.strStepSound2 = QStringLiteral("2.mid");
    s.strStepSound3 = QStringLiteral("3.mid");
    s.nPreAlways = 0;
    s.nPreByFlag = -1;
    s.nPreSync = 0;
    s.nPreAsync = -1;
    s.strPreSound = QStringLiteral("チャイム.wav");
    s.strPreSound1 = QStringLiteral("p1.wav");
    s.strPreSound2 = QStringLiteral("p2.wav");
    s.strPreSound3 = QStringLiteral("p3.wav");

    r.seirikenInfo = {1, QStringLiteral("/opt/券.4SP"), 0, 0, -1, QStringLiteral("2008/03/05")};
    // Both windows off the screen, the lists in front, the preview open.
    r.ctrlInfo = {1, 25, 2500, 1, 1, -30000, 150000};
    r.formPos = {45000, -7500};
    for (int i = 0; i < 17; ++i)
        r.CustColors[static_cast<size_t>(i)] = 0x00010203 * (i + 1);
    for (int i = 1; i <= kFareCells; ++i)
        r.cell(i) = {static_cast<int16_t>(i % 4), static_cast<int16_t>(i / 4 % 4), static_cast<int16_t>(i % 5)};
    return r;
}
