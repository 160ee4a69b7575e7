// Moving the options between the dialog's controls and sections 1 to 6 of
// the settings record. Each control is paired with its field once, in the
// order the restore sets them; reading the controls walks the same pairs.
#include "settings/ColorButton.h"
#include "settings/ControlValues.h"
#include "settings/OptionsDialog.h"
#include "settings/SettingsHost.h"
#include "settings/SettingsRecord.h"
#include "widgets/Backlight.h"
#include "widgets/FareCell.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace {

// The controls into the record's fields.
struct ReadControls {
    // The control's static type picks the overload. The field is a non-const reference, so pairing
    // a control with a field of another width, such as a check box with an int32_t, does not
    // compile. Only this direction gives that check, because SetControls takes its numbers by
    // value and would convert them.
    void operator()(const QLineEdit* box, QString& field) const { field = box->text(); }
    void operator()(const QLabel* label, QString& field) const { field = label->text(); }
    void operator()(const QCheckBox* box, int16_t& field) const { field = checkValue(box); }
    void operator()(const QRadioButton* button, int16_t& field) const { field = optionValue(button); }
    // The field is signed because a list with nothing selected holds -1.
    void operator()(const QComboBox* list, int16_t& field) const { field = listPosition(list); }
    void operator()(const ColorButton* button, int32_t& field) const { field = button->backColor(); }
};

// The record's fields into the controls, each as a user's change.
struct SetControls {
    // Setting a control emits its Qt signals, so the handlers made in connectHandlers run in the
    // middle of a restore, in the order of the pairs below.
    void operator()(QLineEdit* box, const QString& field) const { box->setText(field); }
    void operator()(QLabel* label, const QString& field) const { label->setText(field); }
    void operator()(QCheckBox* box, int16_t field) const { setCheckValue(box, field); }
    void operator()(QRadioButton* button, int16_t field) const { setOptionValue(button, field); }
    void operator()(QComboBox* list, int16_t field) const { setListPosition(list, field); }
    void operator()(ColorButton* button, int32_t field) const { button->setBackColor(field); }
};

// Folders, ticket-number labels and panel pictures.
template <class Copy, class Record>
void pairFoldersAndPanel(const OptionsDialog& o, Record& r, Copy copy)
{
    // Record is deduced as const when restoring and non-const when storing, so one list of pairs
    // serves both directions. The dialog can stay const even while its controls are set, since its
    // members are pointers to non-const widgets.
    copy(o.folderPathEdits[OptionsDialog::kFareFolder], r.folderInfo.fareFolder);
    copy(o.folderPathEdits[OptionsDialog::kBroadcastFolder], r.folderInfo.broadcastFolder);
    auto& panel = r.panelInfo;
    // A change here inverts the enabled state of ticketNumbersFrame through connectEnablingRules.
    // Qt emits stateChanged only when the state differs, so restoring the value already shown
    // leaves the frame as it is.
    copy(o.ticketNumbersSwitch, panel.ticketNumbersShown);
    // The index is the backlight state in the button array and in the record alike. The button
    // array has three slots, so kStates must not exceed 3.
    for (int state = 0; state < backlight::kStates; ++state)
        copy(o.ticketNumberColorButtons[state], panel.ticketNumberColors[state]);
    // The item's position is the mode, so reordering kNumberingModes would give stored values
    // another meaning.
    copy(o.numberingModeList, panel.numberingMode);
    copy(o.leadingZeroSwitch, panel.leadingZero);
    // Selecting any button of panelPictureChoices runs updateBacklightPictureFrames, which looks
    // at kPanelAuto alone: the per-state frames show while that button is unchecked.
    copy(o.panelPictureChoices[OptionsDialog::kPanelAuto], panel.panelAuto);
    copy(o.panelPictureChoices[OptionsDialog::kPanelEach], panel.panelEach);
    // These indices do not follow the state order: off uses 7 and 6, on1 uses 3 and 2, on2 uses 4
    // and 5. Pairing by name keeps each button with its field.
    copy(o.panelPictureChoices[OptionsDialog::kOffBuiltIn], panel.offBuiltIn);
    copy(o.panelPictureChoices[OptionsDialog::kOffUser], panel.offUser);
    copy(o.panelPictureChoices[OptionsDialog::kOn1BuiltIn], panel.on1BuiltIn);
    copy(o.panelPictureChoices[OptionsDialog::kOn1User], panel.on1User);
    copy(o.panelPictureChoices[OptionsDialog::kOn2BuiltIn], panel.on2BuiltIn);
    copy(o.panelPictureChoices[OptionsDialog::kOn2User], panel.on2User);
    for (int state = 0; state < backlight::kStates; ++state)
        copy(o.panelPathEdits[state], panel.panelFiles[state]);
}

// Digit colours and information digits.
template <class Copy, class Record>
void pairDigits(const OptionsDialog& o, Record& r, Copy copy)
{
    auto& digits = r.fareCellInfo;
    copy(o.digitColorButtons[OptionsDialog::kCellBackColor], digits.backColor);
    copy(o.digitColorButtons[OptionsDialog::kUnlitColor], digits.baseColor);
    copy(o.digitColorButtons[OptionsDialog::kLitColor], digits.litColor);
    // A change of this switch inverts the enabled state of both the cell list and the
    // count-from-zero switch. Their values are copied whether they are enabled or not, so a choice
    // survives while its digit is switched off.
    copy(o.infoDigitSwitches[OptionsDialog::kStopOrderDigit], digits.stopOrderShown);
    // The items start at "1", so a position is one less than the number shown: cell 5 is at
    // position 4.
    copy(o.infoDigitLists[OptionsDialog::kStopOrderDigit], digits.stopOrderCell);
    copy(o.infoDigitSwitches[OptionsDialog::kCountFromZero], digits.stopOrderFromZero);
    copy(o.infoDigitSwitches[OptionsDialog::kTicketNoDigit], digits.ticketNoShown);
    copy(o.infoDigitLists[OptionsDialog::kTicketNoDigit], digits.ticketNoCell);
    copy(o.infoDigitSwitches[OptionsDialog::kRouteNoDigit], digits.routeNoShown);
    copy(o.infoDigitLists[OptionsDialog::kRouteNoDigit], digits.routeNoCell);
    copy(o.infoDigitSwitches[OptionsDialog::kDataColumnDigit], digits.columnShown);
    // Index 4 means the data column in infoDigitLists but count-from-zero in infoDigitSwitches.
    // The column comes from list 4, and the cell that shows it from list 3.
    copy(o.infoDigitLists[OptionsDialog::kDataColumnChoice], digits.column);
    copy(o.infoDigitLists[OptionsDialog::kDataColumnDigit], digits.columnCell);
}

// The strip, the sounds and the ticket preview.
template <class Copy, class Record>
void pairStripSoundsAndTicket(const OptionsDialog& o, Record& r, Copy copy)
{
    auto& strip = r.stopNameStripInfo;
    copy(o.stripColorButtons[OptionsDialog::kStripBackColor], strip.backColor);
    copy(o.stripColorButtons[OptionsDialog::kStripCharColor], strip.foreColor);
    copy(o.stripFontList, strip.fontMode);
    copy(o.stripBoldSwitch, strip.fontBold);

    auto& sound = r.soundInfo;
    // Slot 2 of soundPathEdits is nullptr and the copy operators dereference without a test, so a
    // loop over the whole array would have to skip it.
    copy(o.soundPathEdits[OptionsDialog::kRouteSetSound], sound.routeSetSound);
    copy(o.soundPathEdits[OptionsDialog::kResetSound], sound.resetSound);
    copy(o.stepPlaybackChoices[OptionsDialog::kSync], sound.stepSync);
    copy(o.stepPlaybackChoices[OptionsDialog::kAsync], sound.stepAsync);
    // soundRuleChoices holds two independent pairs, 0 and 1 for the step sound, 2 and 3 for the
    // pre-broadcast sound.
    copy(o.soundRuleChoices[OptionsDialog::kStepAlways], sound.stepAlways);
    copy(o.soundRuleChoices[OptionsDialog::kStepByColumn], sound.stepByColumn);
    copy(o.soundPathEdits[OptionsDialog::kStepSound], sound.stepSound);
    copy(o.stepSoundColumnList, sound.stepColumn);
    copy(o.soundPathEdits[OptionsDialog::kStepSound1], sound.stepSound1);
    copy(o.soundPathEdits[OptionsDialog::kStepSound2], sound.stepSound2);
    copy(o.soundPathEdits[OptionsDialog::kStepSound3], sound.stepSound3);
    copy(o.preBroadcastPlaybackChoices[OptionsDialog::kSync], sound.preSync);
    copy(o.preBroadcastPlaybackChoices[OptionsDialog::kAsync], sound.preAsync);
    copy(o.soundRuleChoices[OptionsDialog::kPreAlways], sound.preAlways);
    copy(o.soundRuleChoices[OptionsDialog::kPreByFlag], sound.preByFlag);
    copy(o.soundPathEdits[OptionsDialog::kPreSound], sound.preSound);
    copy(o.soundPathEdits[OptionsDialog::kPreSound1], sound.preSound1);
    copy(o.soundPathEdits[OptionsDialog::kPreSound2], sound.preSound2);
    copy(o.soundPathEdits[OptionsDialog::kPreSound3], sound.preSound3);

    auto& ticket = r.ticketInfo;
    copy(o.ticketPreviewSwitch, ticket.previewUsed);
    // Only the path text is copied here; restoreOptions offers the plug-in to the library
    // afterwards.
    copy(o.pluginPathEdit, ticket.pluginFile);
    copy(o.ticketDateChoices[OptionsDialog::kDateEachPrint], ticket.dateEachPrint);
    copy(o.ticketDateChoices[OptionsDialog::kDateRouteSet], ticket.dateRouteSet);
    copy(o.ticketDateChoices[OptionsDialog::kDateFixed], ticket.dateFixed);
    // The label's text is itself the stored date, so a restore replaces the current date that load
    // put there.
    copy(o.fixedDateLabel, ticket.fixedDate);
}

}  // namespace

// Only the paired fields are written. Others, such as the custom colours of the colour chooser,
// keep what the record already held.
void OptionsDialog::storeOptions(SettingsRecord& record) const
{
    pairFoldersAndPanel(*this, record, ReadControls{});
    pairDigits(*this, record, ReadControls{});
    pairStripSoundsAndTicket(*this, record, ReadControls{});
}

void OptionsDialog::restoreOptions(const SettingsRecord& record)
{
    pairFoldersAndPanel(*this, record, SetControls{});
    // The display window takes the picture the panel options now give.
    host_.showBacklight(host_.currentBacklight());

    pairDigits(*this, record, SetControls{});
    // Setting the buttons from code does not pass through chooseDigitColor, so the preview cell
    // has to be coloured here, after pairDigits has filled the buttons it reads.
    colorPreviewCell->setBackColor(digitColorButtons[kCellBackColor]->backColor());
    colorPreviewCell->setBaseColor(digitColorButtons[kUnlitColor]->backColor());
    colorPreviewCell->setLitColor(digitColorButtons[kLitColor]->backColor());

    // This has to come before offerPlugin, which takes the path from the text box filled here.
    pairStripSoundsAndTicket(*this, record, SetControls{});
    // A stored plug-in the library no longer accepts is passed over.
    offerPlugin(pluginPathEdit->text());
}
