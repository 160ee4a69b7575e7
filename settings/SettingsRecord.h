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
#include "companion/CompanionLibrary.h"
#include "widgets/FareCells.h"
#include "widgets/WindowPosition.h"

#include <QString>
#include <array>
#include <cstdint>

// 1. Folders of the route data.
struct FolderInfo {
    QString fareFolder;       // frmOption.Text2(0): folder of the fare data files
    QString broadcastFolder;  // frmOption.Text2(1): folder of the broadcast data files

    bool operator==(const FolderInfo&) const = default;
};

// 2. Ticket-number labels and panel pictures.
struct PanelInfo {
    int16_t ticketNumbersShown = 0;               // frmOption.Check1: ticket numbers shown
    std::array<int32_t, 3> ticketNumberColors{};  // frmOption.Command5(0..2): label colour OFF, ON1, ON2
    int16_t numberingMode = 0;                    // frmOption.Combo2 position: numbering mode
    int16_t leadingZero = 0;                      // frmOption.Check2: leading 0 for one digit
    int16_t panelAuto = 0;                        // frmOption.Option3(0): built-in pictures for all
    int16_t panelEach = 0;                        // frmOption.Option3(1): a picture per state
    int16_t offBuiltIn = 0;                       // frmOption.Option3(7): OFF built in
    int16_t offUser = 0;                          // frmOption.Option3(6): OFF from a file
    int16_t on1BuiltIn = 0;                       // frmOption.Option3(3): ON1 built in
    int16_t on1User = 0;                          // frmOption.Option3(2): ON1 from a file
    int16_t on2BuiltIn = 0;                       // frmOption.Option3(4): ON2 built in
    int16_t on2User = 0;                          // frmOption.Option3(5): ON2 from a file
    std::array<QString, 3> panelFiles;            // frmOption.txtSelectPanel(0..2): picture files

    bool operator==(const PanelInfo&) const = default;
};

// 3. Digit colours and information digits.
struct FareCellInfo {
    int32_t backColor = 0;          // frmOption.Command8(0): cell background
    int32_t baseColor = 0;          // frmOption.Command8(1): unlit segments
    int32_t litColor = 0;           // frmOption.Command8(2): lit segments
    int16_t stopOrderShown = 0;     // frmOption.Check3(0): stop order number shown
    int16_t stopOrderCell = 0;      // frmOption.Combo4(0) position: its cell, 0 = cell 1
    int16_t stopOrderFromZero = 0;  // frmOption.Check3(4): counted from 0
    int16_t ticketNoShown = 0;      // frmOption.Check3(1): ticket number shown
    int16_t ticketNoCell = 0;       // frmOption.Combo4(1) position: its cell
    int16_t routeNoShown = 0;       // frmOption.Check3(2): route number shown
    int16_t routeNoCell = 0;        // frmOption.Combo4(2) position: its cell
    int16_t columnShown = 0;        // frmOption.Check3(3): a data column's value shown
    int16_t column = 0;             // frmOption.Combo4(4) position: the column, 0 = column 1
    int16_t columnCell = 0;         // frmOption.Combo4(3) position: its cell

    bool operator==(const FareCellInfo&) const = default;
};

// 4. The stop-name strip.
struct StopNameStripInfo {
    int32_t backColor = 0;  // frmOption.Command9(0): strip background
    int32_t foreColor = 0;  // frmOption.Command9(1): strip characters
    int16_t fontMode = 0;   // frmOption.Combo3 position: font option
    int16_t fontBold = 0;   // frmOption.Check4: bold characters

    bool operator==(const StopNameStripInfo&) const = default;
};

// 5. Sounds.
struct SoundInfo {
    QString routeSetSound;     // frmOption.txtSelectSound(0): at route set
    QString resetSound;        // frmOption.txtSelectSound(1): at reset
    int16_t stepAlways = 0;    // frmOption.Option2(0): step sound always the same
    int16_t stepByColumn = 0;  // frmOption.Option2(1): step sound by a data column
    int16_t stepSync = 0;      // frmOption.Option6(0): step sound played to its end first
    int16_t stepAsync = 0;     // frmOption.Option6(1): step sound played while stepping
    QString stepSound;         // frmOption.txtSelectSound(7): the fixed step sound
    int16_t stepColumn = 0;    // frmOption.Combo1 position: the deciding column
    QString stepSound1;        // frmOption.txtSelectSound(8): for column value 1
    QString stepSound2;        // frmOption.txtSelectSound(9): for value 2
    QString stepSound3;        // frmOption.txtSelectSound(10): for value 3
    int16_t preAlways = 0;     // frmOption.Option2(2): pre-broadcast sound always the same
    int16_t preByFlag = 0;     // frmOption.Option2(3): pre-broadcast sound by the flag
    int16_t preSync = 0;       // frmOption.Option7(0): played to its end first
    int16_t preAsync = 0;      // frmOption.Option7(1): played while speaking starts
    QString preSound;          // frmOption.txtSelectSound(3): the fixed pre-broadcast sound
    QString preSound1;         // frmOption.txtSelectSound(4): for flag 1
    QString preSound2;         // frmOption.txtSelectSound(5): for flag 2
    QString preSound3;         // frmOption.txtSelectSound(6): for flag 3

    bool operator==(const SoundInfo&) const = default;
};

// 6. Ticket preview.
struct TicketInfo {
    int16_t previewUsed = 0;    // frmOption.chkUseSeiriPrev: preview used
    QString pluginFile;         // frmOption.txtSeiriPlgDir: the ticket plug-in
    int16_t dateEachPrint = 0;  // frmOption.Option4(0): date at each drawing
    int16_t dateRouteSet = 0;   // frmOption.Option4(1): date kept from the route set
    int16_t dateFixed = 0;      // frmOption.Option4(2): fixed date
    QString fixedDate;          // frmOption.Label10 caption: the fixed date, yyyy/mm/dd

    bool operator==(const TicketInfo&) const = default;
};

// 7. The control panel.
struct ControlPanelInfo {
    int16_t entryFrame = 0;      // frmCtl's entry-frame state, 0 or 1
    int32_t scrollSpeed = 0;     // frmCtl.HScroll1(0) value: strip scroll speed
    int32_t scrollInterval = 0;  // frmCtl.HScroll1(1) value: strip scroll interval
    int16_t lateNightFare = 0;   // frmCtl.Check2 ("深夜料金")
    int16_t previewOpen = 0;     // frmCtl.Check4 (">>"): preview area open
    int32_t left = 0;            // frmCtl left edge, twips
    int32_t top = 0;             // frmCtl top edge, twips

    bool operator==(const ControlPanelInfo&) const = default;
};

// 11. The digit settings of one fare cell Form1.Degit(i).
struct CellRecord {
    int16_t shift = 0;     // Shift
    int16_t zeroMode = 0;  // ZeroMode
    int16_t fillZero = 0;  // FillZero

    bool operator==(const CellRecord&) const = default;
};

struct SettingsRecord {
    FolderInfo folderInfo;
    PanelInfo panelInfo;
    FareCellInfo fareCellInfo;
    StopNameStripInfo stopNameStripInfo;
    SoundInfo soundInfo;
    TicketInfo ticketInfo;
    ControlPanelInfo controlPanelInfo;
    WindowPosition displayPosition;  // 8. Form1's left and top edge, twips
    // 9. The colour chooser's custom colours, shared by every colour button.
    CustomColors customColors{};
    // 10. The cell count is no field: the file always holds 72.
    // 11. Form1.Degit(1) to Form1.Degit(72); cell(i) is the record of Degit(i).
    std::array<CellRecord, kFareCells> cellInfo{};

    CellRecord& cell(int i) { return cellInfo.at(static_cast<size_t>(i - 1)); }
    const CellRecord& cell(int i) const { return cellInfo.at(static_cast<size_t>(i - 1)); }

    bool operator==(const SettingsRecord&) const = default;
};
