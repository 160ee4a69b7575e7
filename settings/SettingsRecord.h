#pragma once
// The settings record: the transfer area between the windows and the
// settings file <program>.in4, one struct per section of the file, each
// field with the width it has in the file and the control it mirrors.
// While the board runs the controls hold the settings; only CustColors is
// used directly (by the colour chooser), so custom colours live on from
// one run to the next.
//
// Value conventions of the fields: a check box is 0, 1 or 2 (grayed); an
// option button -1 (selected) or 0; a list position is 0-based, -1 for
// none; a colour is 0x00BBGGRR. The byte layout is in SettingsCodec.h.
#include "companion/ApiLib.h"
#include "widgets/FareCells.h"
#include "widgets/FormPos.h"

#include <QString>
#include <array>
#include <cstdint>

// 1. Folders of the route data.
struct FolderInfo {
    QString strFareDir;  // frmOption.Text2(0): folder of the fare data files
    QString strTapeDir;  // frmOption.Text2(1): folder of the broadcast data files

    bool operator==(const FolderInfo&) const = default;
};

// 2. Ticket-number labels and panel pictures.
struct PanelInfo {
    int16_t nAutoSeiriNum = 0;             // frmOption.Check1: ticket numbers shown
    std::array<int32_t, 3> lSeiriColor{};  // frmOption.Command5(0..2): label colour OFF, ON1, ON2
    int16_t nSeiriMode = 0;                // frmOption.Combo2 position: numbering mode
    int16_t nSeiriZero = 0;                // frmOption.Check2: leading 0 for one digit
    int16_t nPanelAuto = 0;                // frmOption.Option3(0): built-in pictures for all
    int16_t nPanelEach = 0;                // frmOption.Option3(1): a picture per state
    int16_t nOffBuiltIn = 0;               // frmOption.Option3(7): OFF built in
    int16_t nOffUser = 0;                  // frmOption.Option3(6): OFF from a file
    int16_t nOn1BuiltIn = 0;               // frmOption.Option3(3): ON1 built in
    int16_t nOn1User = 0;                  // frmOption.Option3(2): ON1 from a file
    int16_t nOn2BuiltIn = 0;               // frmOption.Option3(4): ON2 built in
    int16_t nOn2User = 0;                  // frmOption.Option3(5): ON2 from a file
    std::array<QString, 3> strPanelFile;   // frmOption.txtSelectPanel(0..2): picture files

    bool operator==(const PanelInfo&) const = default;
};

// 3. Digit colours and information digits.
struct DegitInfo {
    int32_t lDegitBackColor = 0;  // frmOption.Command8(0): cell background
    int32_t lDegitBaseColor = 0;  // frmOption.Command8(1): unlit segments
    int32_t lDegitLitColor = 0;   // frmOption.Command8(2): lit segments
    int16_t nStopNoUse = 0;       // frmOption.Check3(0): stop order number shown
    int16_t nStopNoCell = 0;      // frmOption.Combo4(0) position: its cell, 0 = cell 1
    int16_t nStopNoFromZero = 0;  // frmOption.Check3(4): counted from 0
    int16_t nSeiriNoUse = 0;      // frmOption.Check3(1): ticket number shown
    int16_t nSeiriNoCell = 0;     // frmOption.Combo4(1) position: its cell
    int16_t nRouteNoUse = 0;      // frmOption.Check3(2): route number shown
    int16_t nRouteNoCell = 0;     // frmOption.Combo4(2) position: its cell
    int16_t nColumnUse = 0;       // frmOption.Check3(3): a data column's value shown
    int16_t nColumnNo = 0;        // frmOption.Combo4(4) position: the column, 0 = column 1
    int16_t nColumnCell = 0;      // frmOption.Combo4(3) position: its cell

    bool operator==(const DegitInfo&) const = default;
};

// 4. The stop-name strip.
struct ChimeiInfo {
    int32_t lChimeiBackColor = 0;  // frmOption.Command9(0): strip background
    int32_t lChimeiForeColor = 0;  // frmOption.Command9(1): strip characters
    int16_t nFontMode = 0;         // frmOption.Combo3 position: font option
    int16_t nFontBold = 0;         // frmOption.Check4: bold characters

    bool operator==(const ChimeiInfo&) const = default;
};

// 5. Sounds.
struct SoundInfo {
    QString strRouteSetSound;   // frmOption.txtSelectSound(0): at route set
    QString strResetSound;      // frmOption.txtSelectSound(1): at reset
    int16_t nStepAlways = 0;    // frmOption.Option2(0): step sound always the same
    int16_t nStepByColumn = 0;  // frmOption.Option2(1): step sound by a data column
    int16_t nStepSync = 0;      // frmOption.Option6(0): step sound played to its end first
    int16_t nStepAsync = 0;     // frmOption.Option6(1): step sound played while stepping
    QString strStepSound;       // frmOption.txtSelectSound(7): the fixed step sound
    int16_t nStepColumn = 0;    // frmOption.Combo1 position: the deciding column
    QString strStepSound1;      // frmOption.txtSelectSound(8): for column value 1
    QString strStepSound2;      // frmOption.txtSelectSound(9): for value 2
    QString strStepSound3;      // frmOption.txtSelectSound(10): for value 3
    int16_t nPreAlways = 0;     // frmOption.Option2(2): pre-broadcast sound always the same
    int16_t nPreByFlag = 0;     // frmOption.Option2(3): pre-broadcast sound by the flag
    int16_t nPreSync = 0;       // frmOption.Option7(0): played to its end first
    int16_t nPreAsync = 0;      // frmOption.Option7(1): played while speaking starts
    QString strPreSound;        // frmOption.txtSelectSound(3): the fixed pre-broadcast sound
    QString strPreSound1;       // frmOption.txtSelectSound(4): for flag 1
    QString strPreSound2;       // frmOption.txtSelectSound(5): for flag 2
    QString strPreSound3;       // frmOption.txtSelectSound(6): for flag 3

    bool operator==(const SoundInfo&) const = default;
};

// 6. Ticket preview.
struct SeirikenInfo {
    int16_t nUsePreview = 0;     // frmOption.chkUseSeiriPrev: preview used
    QString strPluginFile;       // frmOption.txtSeiriPlgDir: the ticket plug-in
    int16_t nDateEachPrint = 0;  // frmOption.Option4(0): date at each drawing
    int16_t nDateRouteSet = 0;   // frmOption.Option4(1): date kept from the route set
    int16_t nDateFixed = 0;      // frmOption.Option4(2): fixed date
    QString strFixedDate;        // frmOption.Label10 caption: the fixed date, yyyy/mm/dd

    bool operator==(const SeirikenInfo&) const = default;
};

// 7. The control panel.
struct CtrlInfo {
    int16_t nEntryFrame = 0;      // frmCtl's entry-frame state, 0 or 1
    int32_t lScrollSpeed = 0;     // frmCtl.HScroll1(0) value: strip scroll speed
    int32_t lScrollInterval = 0;  // frmCtl.HScroll1(1) value: strip scroll interval
    int16_t nNightFare = 0;       // frmCtl.Check2 ("深夜料金")
    int16_t nPreviewOpen = 0;     // frmCtl.Check4 (">>"): preview area open
    int32_t lCtlLeft = 0;         // frmCtl left edge, twips
    int32_t lCtlTop = 0;          // frmCtl top edge, twips

    bool operator==(const CtrlInfo&) const = default;
};

// 11. The digit settings of one fare cell Form1.Degit(i).
struct CellRecord {
    int16_t nShift = 0;     // Shift
    int16_t nZeroMode = 0;  // ZeroMode
    int16_t nFillZero = 0;  // FillZero

    bool operator==(const CellRecord&) const = default;
};

struct SettingsRecord {
    FolderInfo folderInfo;
    PanelInfo panelInfo;
    DegitInfo degitInfo;
    ChimeiInfo chimeiInfo;
    SoundInfo soundInfo;
    SeirikenInfo seirikenInfo;
    CtrlInfo ctrlInfo;
    FormPos formPos;  // 8. Form1's left and top edge, twips
    // 9. The colour chooser's custom colours, shared by every colour button.
    CustomColors CustColors{};
    // 10. The cell count is no field: the file always holds 72.
    // 11. Form1.Degit(1) to Form1.Degit(72); cell(i) is the record of Degit(i).
    std::array<CellRecord, kFareCells> cellInfo{};

    CellRecord& cell(int i) { return cellInfo.at(static_cast<size_t>(i - 1)); }
    const CellRecord& cell(int i) const { return cellInfo.at(static_cast<size_t>(i - 1)); }

    bool operator==(const SettingsRecord&) const = default;
};
