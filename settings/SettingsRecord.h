#pragma once
// The settings record: the image of the settings file <program>.in4, one
// struct per section of the file, each field with the width it has in the
// file. Sections 1 to 6 map to and from the board's Options
// (OptionsRecord.h), 7 and 8 to and from the windows' places and the
// control panel's state, 11 to and from the fare cells. While the board
// runs, only customColors is used directly (by the colour chooser), so
// custom colours live on from one run to the next.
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
    QString fareFolder;       // folder of the fare data files
    QString broadcastFolder;  // folder of the broadcast data files

    bool operator==(const FolderInfo&) const = default;
};

// 2. Ticket-number labels and panel pictures.
struct PanelInfo {
    int16_t ticketNumbersShown = 0;               // ticket numbers shown
    std::array<int32_t, 3> ticketNumberColors{};  // label colour OFF, ON1, ON2
    int16_t numberingMode = 0;                    // numbering mode
    int16_t leadingZero = 0;                      // leading 0 for one digit
    int16_t panelAuto = 0;                        // built-in pictures for all
    int16_t panelEach = 0;                        // a picture per state
    int16_t offBuiltIn = 0;                       // OFF built in
    int16_t offUser = 0;                          // OFF from a file
    int16_t on1BuiltIn = 0;                       // ON1 built in
    int16_t on1User = 0;                          // ON1 from a file
    int16_t on2BuiltIn = 0;                       // ON2 built in
    int16_t on2User = 0;                          // ON2 from a file
    std::array<QString, 3> panelFiles;            // picture files

    bool operator==(const PanelInfo&) const = default;
};

// 3. Digit colours and information digits.
struct FareCellInfo {
    int32_t backColor = 0;          // cell background
    int32_t baseColor = 0;          // unlit segments
    int32_t litColor = 0;           // lit segments
    int16_t stopOrderShown = 0;     // stop order number shown
    int16_t stopOrderCell = 0;      // its cell, 0 = cell 1
    int16_t stopOrderFromZero = 0;  // counted from 0
    int16_t ticketNoShown = 0;      // ticket number shown
    int16_t ticketNoCell = 0;       // its cell
    int16_t routeNoShown = 0;       // route number shown
    int16_t routeNoCell = 0;        // its cell
    int16_t columnShown = 0;        // a data column's value shown
    int16_t column = 0;             // the column, 0 = column 1
    int16_t columnCell = 0;         // its cell

    bool operator==(const FareCellInfo&) const = default;
};

// 4. The stop-name strip.
struct StopNameStripInfo {
    int32_t backColor = 0;  // strip background
    int32_t foreColor = 0;  // strip characters
    int16_t fontMode = 0;   // font option
    int16_t fontBold = 0;   // bold characters

    bool operator==(const StopNameStripInfo&) const = default;
};

// 5. Sounds.
struct SoundInfo {
    QString routeSetSound;     // at route set
    QString resetSound;        // at reset
    int16_t stepAlways = 0;    // step sound always the same
    int16_t stepByColumn = 0;  // step sound by a data column
    int16_t stepSync = 0;      // step sound played to its end first
    int16_t stepAsync = 0;     // step sound played while stepping
    QString stepSound;         // the fixed step sound
    int16_t stepColumn = 0;    // the deciding column
    QString stepSound1;        // for column value 1
    QString stepSound2;        // for value 2
    QString stepSound3;        // for value 3
    int16_t preAlways = 0;     // pre-broadcast sound always the same
    int16_t preByFlag = 0;     // pre-broadcast sound by the flag
    int16_t preSync = 0;       // played to its end first
    int16_t preAsync = 0;      // played while speaking starts
    QString preSound;          // the fixed pre-broadcast sound
    QString preSound1;         // for flag 1
    QString preSound2;         // for flag 2
    QString preSound3;         // for flag 3

    bool operator==(const SoundInfo&) const = default;
};

// 6. Ticket preview.
struct TicketInfo {
    int16_t previewUsed = 0;    // preview used
    QString pluginFile;         // the ticket plug-in
    int16_t dateEachPrint = 0;  // date at each drawing
    int16_t dateRouteSet = 0;   // date kept from the route set
    int16_t dateFixed = 0;      // fixed date
    QString fixedDate;          // the fixed date, yyyy/mm/dd

    bool operator==(const TicketInfo&) const = default;
};

// 7. The control panel.
struct ControlPanelInfo {
    int16_t entryFrame = 0;      // the route entry behind, 0 or 1
    int32_t scrollSpeed = 0;     // the strip's scroll speed bar
    int32_t scrollInterval = 0;  // the strip's scroll interval bar
    int16_t lateNightFare = 0;   // the "深夜料金" check box
    int16_t previewOpen = 0;     // the ">>" switch: preview area open
    int32_t left = 0;            // the control panel's left edge, twips
    int32_t top = 0;             // the control panel's top edge, twips

    bool operator==(const ControlPanelInfo&) const = default;
};

// 11. The digit settings of one fare cell.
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
    WindowPosition displayPosition;  // 8. the display window's left and top edge, twips
    // 9. The colour chooser's custom colours, shared by every colour button.
    CustomColors customColors{};
    // 10. The cell count is no field: the file always holds 72.
    // 11. Fare cells 1 to 72; cell(i) is the record of fare cell i.
    std::array<CellRecord, kFareCells> cellInfo{};

    CellRecord& cell(int i) { return cellInfo.at(static_cast<size_t>(i - 1)); }
    const CellRecord& cell(int i) const { return cellInfo.at(static_cast<size_t>(i - 1)); }

    bool operator==(const SettingsRecord&) const = default;
};
