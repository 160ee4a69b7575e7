// The options to and from sections 1 to 6 of the settings record.
#include "settings/OptionsRecord.h"

#include "platform/VbError.h"
#include "settings/ControlValues.h"
#include "settings/SettingsRecord.h"
#include "widgets/FareCells.h"

#include <initializer_list>
#include <utility>

namespace {

// An empty choice becomes -1 and item 2 stays 2. No upper bound is tested on the way out; itemFrom
// does that against the list's length on the way back.
int16_t storedItem(const ListChoice& choice) { return static_cast<int16_t>(choice.value_or(-1)); }

// Inverse of storedItem for a list of the given length. With items = 3, stored 0, 1 and 2 come
// back as those items and -1 as no choice, while -2 and 3 raise the error. The throw comes before
// the caller's assignment, so the option concerned keeps the value it had.
ListChoice itemFrom(int16_t position, int items)
{
    if (position < -1 || position >= items)
        throw VbError(vberr::InvalidPropertyValue);
    // Past the check above, -1 is the one negative value left, so testing the sign is enough.
    return position < 0 ? std::nullopt : ListChoice(position);
}

// Callers pass the comparison of a group's choice with one button's value. An empty choice equals
// no value, so a group with nothing selected is stored as 0 in all its fields.
int16_t storedButton(bool selected) { return selected ? -1 : 0; }

// A group of option buttons from its stored fields, set in their order:
// selecting one deselects the others, so the last selected one holds.
template <class Choice>
std::optional<Choice> choiceFrom(std::initializer_list<std::pair<int16_t, Choice>> buttons)
{
    // Stays empty when all the stored fields are 0, which loads as a group with no button
    // selected.
    std::optional<Choice> chosen;
    // Any nonzero number counts as selected, not just -1, and the loop must run to the end for the
    // last one to win. Stored -1 and -1 give the second choice, which writes back as 0 and -1.
    for (const auto& [stored, choice] : buttons)
        if (stored != 0)
            chosen = choice;
    return chosen;
}

void writeFoldersAndPanel(const Options& o, SettingsRecord& r)
{
    // The reading side fills folders by position, fare folder first, so the two index constants
    // have to keep naming positions 0 and 1 for a round trip.
    r.folderInfo = {o.folders[Options::kFareFolder], o.folders[Options::kBroadcastFolder]};
    PanelInfo& panel = r.panelInfo;
    panel.ticketNumbersShown = storedCheck(o.ticketNumbersShown);
    panel.ticketNumberColors = o.ticketNumberColors;
    panel.numberingMode = storedItem(o.numberingMode);
    panel.leadingZero = storedCheck(o.leadingZero);
    // One choice is spread over a field per button. As it holds a single value, at most one of the
    // two fields becomes -1.
    panel.panelAuto = storedButton(o.panelPictures == PanelPictures::BuiltInForAll);
    panel.panelEach = storedButton(o.panelPictures == PanelPictures::OnePerState);
    // Each backlight state has its own pair of buttons, independent of the other two states.
    const auto& picture = o.panelPicture;
    panel.offBuiltIn = storedButton(picture[backlight::kOff] == PanelPicture::BuiltIn);
    panel.offUser = storedButton(picture[backlight::kOff] == PanelPicture::User);
    panel.on1BuiltIn = storedButton(picture[backlight::kOn1] == PanelPicture::BuiltIn);
    panel.on1User = storedButton(picture[backlight::kOn1] == PanelPicture::User);
    panel.on2BuiltIn = storedButton(picture[backlight::kOn2] == PanelPicture::BuiltIn);
    panel.on2User = storedButton(picture[backlight::kOn2] == PanelPicture::User);
    panel.panelFiles = o.panelFiles;
}

void writeDigits(const Options& o, SettingsRecord& r)
{
    // Filled by position, so this list must follow the declaration order of the struct's fields.
    // Neighbours share a type, and two swapped entries would compile and store each value under
    // the other's name.
    r.fareCellInfo = {o.cellBackColor,
                      o.unlitColor,
                      o.litColor,
                      storedCheck(o.stopOrderShown),
                      storedItem(o.stopOrderCell),
                      storedCheck(o.stopOrderFromZero),
                      storedCheck(o.ticketNoShown),
                      storedItem(o.ticketNoCell),
                      storedCheck(o.routeNoShown),
                      storedItem(o.routeNoCell),
                      storedCheck(o.columnShown),
                      storedItem(o.column),
                      storedItem(o.columnCell)};
}

void writeStripSoundsAndTicket(const Options& o, SettingsRecord& r)
{
    r.stopNameStripInfo = {o.stripBackColor, o.stripCharColor, storedItem(o.stripFont), storedCheck(o.stripBold)};

    SoundInfo& sound = r.soundInfo;
    sound.routeSetSound = o.routeSetSound;
    sound.resetSound = o.resetSound;
    // Rule and playback are two separate groups, each with its own pair of fields.
    // SoundRule::ByData is stored as stepByColumn here and as preByFlag in the group further down.
    sound.stepAlways = storedButton(o.stepSoundRule == SoundRule::Always);
    sound.stepByColumn = storedButton(o.stepSoundRule == SoundRule::ByData);
    sound.stepSync = storedButton(o.stepPlayback == Playback::Sync);
    sound.stepAsync = storedButton(o.stepPlayback == Playback::Async);
    sound.stepSound = o.stepSound;
    sound.stepColumn = storedItem(o.stepSoundColumn);
    // Array positions 0 to 2 go to the fields numbered 1 to 3.
    sound.stepSound1 = o.stepSoundsByValue[0];
    sound.stepSound2 = o.stepSoundsByValue[1];
    sound.stepSound3 = o.stepSoundsByValue[2];
    sound.preAlways = storedButton(o.preSoundRule == SoundRule::Always);
    sound.preByFlag = storedButton(o.preSoundRule == SoundRule::ByData);
    sound.preSync = storedButton(o.prePlayback == Playback::Sync);
    sound.preAsync = storedButton(o.prePlayback == Playback::Async);
    sound.preSound = o.preSound;
    sound.preSound1 = o.preSoundsByFlag[0];
    sound.preSound2 = o.preSoundsByFlag[1];
    sound.preSound3 = o.preSoundsByFlag[2];

    // Positional again: the three date buttons stand between the plugin file and the fixed date,
    // in the order each print, route set, fixed.
    r.ticketInfo = {storedCheck(o.ticketPreviewUsed),
                    o.pluginFile,
                    storedButton(o.ticketDate == TicketDate::EachPrint),
                    storedButton(o.ticketDate == TicketDate::RouteSet),
                    storedButton(o.ticketDate == TicketDate::Fixed),
                    o.fixedDate};
}

}  // namespace

// Works on its own copy of the record, so the caller's original is unchanged unless the result is
// assigned back to it. The three steps fill different sections and don't depend on each other's
// order.
SettingsRecord withOptions(SettingsRecord record, const Options& options)
{
    writeFoldersAndPanel(options, record);
    writeDigits(options, record);
    writeStripSoundsAndTicket(options, record);
    return record;
}

// Assigns straight into o with no rollback. If numberingMode is out of range, the folders,
// ticketNumbersShown and the colors are already new, while leadingZero and all after it are still
// old.
void readFoldersAndPanel(const SettingsRecord& r, Options& o)
{
    o.folders = {r.folderInfo.fareFolder, r.folderInfo.broadcastFolder};
    const PanelInfo& panel = r.panelInfo;
    o.ticketNumbersShown = checkFromStored(panel.ticketNumbersShown);
    o.ticketNumberColors = panel.ticketNumberColors;
    o.numberingMode = itemFrom(panel.numberingMode, Options::kNumberingModes);
    o.leadingZero = checkFromStored(panel.leadingZero);
    // If both fields are set, OnePerState wins because it is listed last. Reordering the pairs
    // would change how such a record loads.
    o.panelPictures = choiceFrom<PanelPictures>(
        {{panel.panelAuto, PanelPictures::BuiltInForAll}, {panel.panelEach, PanelPictures::OnePerState}});
    o.panelPicture[backlight::kOff] =
        choiceFrom<PanelPicture>({{panel.offBuiltIn, PanelPicture::BuiltIn}, {panel.offUser, PanelPicture::User}});
    o.panelPicture[backlight::kOn1] =
        choiceFrom<PanelPicture>({{panel.on1BuiltIn, PanelPicture::BuiltIn}, {panel.on1User, PanelPicture::User}});
    o.panelPicture[backlight::kOn2] =
        choiceFrom<PanelPicture>({{panel.on2BuiltIn, PanelPicture::BuiltIn}, {panel.on2User, PanelPicture::User}});
    o.panelFiles = panel.panelFiles;
}

void readDigits(const SettingsRecord& r, Options& o)
{
    const FareCellInfo& digits = r.fareCellInfo;
    o.cellBackColor = digits.backColor;
    o.unlitColor = digits.baseColor;
    o.litColor = digits.litColor;
    o.stopOrderShown = checkFromStored(digits.stopOrderShown);
    // The four cell choices in this step share the bound kFareCells; the data column has its own,
    // kDataColumns. Passing the wrong one would accept items the list lacks or refuse valid ones.
    o.stopOrderCell = itemFrom(digits.stopOrderCell, kFareCells);
    o.stopOrderFromZero = checkFromStored(digits.stopOrderFromZero);
    o.ticketNoShown = checkFromStored(digits.ticketNoShown);
    o.ticketNoCell = itemFrom(digits.ticketNoCell, kFareCells);
    o.routeNoShown = checkFromStored(digits.routeNoShown);
    o.routeNoCell = itemFrom(digits.routeNoCell, kFareCells);
    o.columnShown = checkFromStored(digits.columnShown);
    o.column = itemFrom(digits.column, Options::kDataColumns);
    o.columnCell = itemFrom(digits.columnCell, kFareCells);
}

void readStripSoundsAndTicket(const SettingsRecord& r, Options& o)
{
    const StopNameStripInfo& strip = r.stopNameStripInfo;
    o.stripBackColor = strip.backColor;
    o.stripCharColor = strip.foreColor;
    o.stripFont = itemFrom(strip.fontMode, Options::kStripFonts);
    o.stripBold = checkFromStored(strip.fontBold);

    const SoundInfo& sound = r.soundInfo;
    o.routeSetSound = sound.routeSetSound;
    o.resetSound = sound.resetSound;
    // Button groups accept any stored number, so they cannot stop the load; list items and check
    // boxes can.
    o.stepPlayback = choiceFrom<Playback>({{sound.stepSync, Playback::Sync}, {sound.stepAsync, Playback::Async}});
    o.stepSoundRule =
        choiceFrom<SoundRule>({{sound.stepAlways, SoundRule::Always}, {sound.stepByColumn, SoundRule::ByData}});
    o.stepSound = sound.stepSound;
    // A bad column stops here, with the strip, the playback, the rule and stepSound already taken
    // over but the pre sounds and the ticket options not.
    o.stepSoundColumn = itemFrom(sound.stepColumn, Options::kDataColumns);
    o.stepSoundsByValue = {sound.stepSound1, sound.stepSound2, sound.stepSound3};
    o.prePlayback = choiceFrom<Playback>({{sound.preSync, Playback::Sync}, {sound.preAsync, Playback::Async}});
    o.preSoundRule =
        choiceFrom<SoundRule>({{sound.preAlways, SoundRule::Always}, {sound.preByFlag, SoundRule::ByData}});
    o.preSound = sound.preSound;
    o.preSoundsByFlag = {sound.preSound1, sound.preSound2, sound.preSound3};

    const TicketInfo& ticket = r.ticketInfo;
    o.ticketPreviewUsed = checkFromStored(ticket.previewUsed);
    o.pluginFile = ticket.pluginFile;
    // With stored -1, 0, -1 the result is Fixed, the last selected of the three.
    o.ticketDate = choiceFrom<TicketDate>({{ticket.dateEachPrint, TicketDate::EachPrint},
                                           {ticket.dateRouteSet, TicketDate::RouteSet},
                                           {ticket.dateFixed, TicketDate::Fixed}});
    // Taken over whichever date button is selected, so the text survives a load and save even
    // while another choice is active.
    o.fixedDate = ticket.fixedDate;
}
