#pragma once
// The board's options: what the options dialog shows and the settings file
// stores, as one value. Each option is typed once here with the value a
// first start gives it. A group of option buttons is an optional enum (a
// stored file may leave none selected), a drop-down list an optional
// 0-based item, a check box its three states (a stored file may say
// grayed), a colour 0x00BBGGRR.
#include "widgets/Backlight.h"

#include <QString>
#include <Qt>

#include <array>
#include <cstdint>
#include <optional>

// Which pictures the display window shows behind the fare cells.
enum class PanelPictures { BuiltInForAll, OnePerState };
// The picture of one backlight state.
enum class PanelPicture { BuiltIn, User };
// How a sound is played: to its end before the board goes on, or while it
// goes on.
enum class Playback { Sync, Async };
// Which sound plays: always the same one, or one chosen by the route data
// (the step sound by a data column, the pre-broadcast sound by its flag).
enum class SoundRule { Always, ByData };
// The date a ticket shows: the moment of each drawing, the moment of the
// route set, or a fixed date.
enum class TicketDate { EachPrint, RouteSet, Fixed };

// A drop-down list's choice: its 0-based item, none when nothing is selected.
using ListChoice = std::optional<int>;

struct Options {
    // The number of items of the lists that are no cell list (a cell list
    // has kFareCells items).
    static constexpr int kNumberingModes = 12;
    static constexpr int kDataColumns = 150;
    static constexpr int kStripFonts = 5;

    // The folders of the route data.
    static constexpr int kFareFolder = 0;
    static constexpr int kBroadcastFolder = 1;
    std::array<QString, 2> folders;

    // The ticket-number labels.
    Qt::CheckState ticketNumbersShown = Qt::Checked;
    // The labels' text colour by backlight:: state.
    std::array<int32_t, backlight::kStates> ticketNumberColors{0x00FFFFFF, 0x00C0FFC0, 0x00C0FFC0};
    ListChoice numberingMode = 0;  // the twelve numbering modes
    Qt::CheckState leadingZero = Qt::Unchecked;

    // The panel pictures: a choice and a file by backlight:: state.
    std::optional<PanelPictures> panelPictures = PanelPictures::BuiltInForAll;
    std::array<std::optional<PanelPicture>, backlight::kStates> panelPicture{
        PanelPicture::BuiltIn, PanelPicture::BuiltIn, PanelPicture::BuiltIn};
    std::array<QString, backlight::kStates> panelFiles;

    // The fare cells' colours.
    int32_t cellBackColor = 0x00808080;
    int32_t unlitColor = 0x00969696;
    int32_t litColor = 0x0072D2F8;

    // The information digits: each is shown or not, in the cell its list
    // chooses (item 0 is cell 1).
    Qt::CheckState stopOrderShown = Qt::Unchecked;
    ListChoice stopOrderCell = 0;
    Qt::CheckState stopOrderFromZero = Qt::Unchecked;  // the stop order counts from 0
    Qt::CheckState ticketNoShown = Qt::Unchecked;
    ListChoice ticketNoCell = 0;
    Qt::CheckState routeNoShown = Qt::Unchecked;
    ListChoice routeNoCell = 0;
    Qt::CheckState columnShown = Qt::Unchecked;  // a data column's value
    ListChoice column = 0;                       // the column shown, item 0 is column 1
    ListChoice columnCell = 0;

    // The stop-name strip.
    int32_t stripBackColor = 0x00808080;
    int32_t stripCharColor = 0x0000FFFF;
    ListChoice stripFont;  // none at the first start
    Qt::CheckState stripBold = Qt::Unchecked;

    // The sounds at route set and at reset.
    QString routeSetSound;
    QString resetSound;
    // The step sound: one for every step, or one by the value (1, 2, 3) of
    // a data column (item 0 is column 1).
    std::optional<SoundRule> stepSoundRule = SoundRule::Always;
    std::optional<Playback> stepPlayback = Playback::Async;
    QString stepSound;
    ListChoice stepSoundColumn = 0;
    std::array<QString, 3> stepSoundsByValue;
    // The pre-broadcast sound: one for every line, or one by the line's
    // flag (1, 2, 3).
    std::optional<SoundRule> preSoundRule = SoundRule::Always;
    std::optional<Playback> prePlayback = Playback::Sync;
    QString preSound;
    std::array<QString, 3> preSoundsByFlag;

    // The ticket preview.
    Qt::CheckState ticketPreviewUsed = Qt::Unchecked;
    QString pluginFile;
    std::optional<TicketDate> ticketDate = TicketDate::EachPrint;
    QString fixedDate;  // yyyy/mm/dd; a first start gives today's date

    bool operator==(const Options&) const = default;
};

// The options of a first start: the defaults above, with today's date as
// the fixed date.
Options builtInOptions();
// Today's date as a fixed date, yyyy/mm/dd.
QString fixedDateToday();

// The 1-based number of a list's choice, 0 when none.
inline int choiceNumber(const ListChoice& choice) { return choice ? *choice + 1 : 0; }
