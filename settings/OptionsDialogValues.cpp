// The options to and from the dialog's controls. Setting a control runs
// its handling, as a user's change would.
#include "settings/ColorButton.h"
#include "settings/ControlValues.h"
#include "settings/OptionsDialog.h"
#include "widgets/Backlight.h"
#include "widgets/FareCell.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include <initializer_list>
#include <utility>

namespace {

ListChoice choiceIn(const QComboBox* list)
{
    const int item = list->currentIndex();
    return item < 0 ? std::nullopt : ListChoice(item);
}

void choose(QComboBox* list, const ListChoice& choice) { list->setCurrentIndex(choice.value_or(-1)); }

// The choice of a group of option buttons, none when none is selected.
template <class Choice>
std::optional<Choice> selectedIn(std::initializer_list<std::pair<const QRadioButton*, Choice>> buttons)
{
    for (const auto& [button, choice] : buttons)
        if (button->isChecked())
            return choice;
    return std::nullopt;
}

// Selects the choice's button and clears the others; none clears them all.
template <class Choice>
void select(std::initializer_list<std::pair<QRadioButton*, Choice>> buttons, const std::optional<Choice>& chosen)
{
    for (const auto& [button, choice] : buttons)
        if (chosen != choice)
            clearOptionButton(button);
    for (const auto& [button, choice] : buttons)
        if (chosen == choice)
            button->setChecked(true);
}

}  // namespace

Options OptionsDialog::options() const
{
    Options o;
    for (int i : {kFareFolder, kBroadcastFolder})
        o.folders[i] = folderPathEdits[i]->text();
    o.ticketNumbersShown = ticketNumbersSwitch->checkState();
    for (int state = 0; state < backlight::kStates; ++state) {
        o.ticketNumberColors[state] = ticketNumberColorButtons[state]->backColor();
        o.panelPicture[state] =
            selectedIn<PanelPicture>({{panelPictureChoices[kBuiltInPanel[state]], PanelPicture::BuiltIn},
                                      {panelPictureChoices[kUserPanel[state]], PanelPicture::User}});
        o.panelFiles[state] = panelPathEdits[state]->text();
    }
    o.numberingMode = choiceIn(numberingModeList);
    o.leadingZero = leadingZeroSwitch->checkState();
    o.panelPictures = selectedIn<PanelPictures>({{panelPictureChoices[kPanelAuto], PanelPictures::BuiltInForAll},
                                                 {panelPictureChoices[kPanelEach], PanelPictures::OnePerState}});

    o.cellBackColor = digitColorButtons[kCellBackColor]->backColor();
    o.unlitColor = digitColorButtons[kUnlitColor]->backColor();
    o.litColor = digitColorButtons[kLitColor]->backColor();
    o.stopOrderShown = infoDigitSwitches[kStopOrderDigit]->checkState();
    o.stopOrderCell = choiceIn(infoDigitLists[kStopOrderDigit]);
    o.stopOrderFromZero = infoDigitSwitches[kCountFromZero]->checkState();
    o.ticketNoShown = infoDigitSwitches[kTicketNoDigit]->checkState();
    o.ticketNoCell = choiceIn(infoDigitLists[kTicketNoDigit]);
    o.routeNoShown = infoDigitSwitches[kRouteNoDigit]->checkState();
    o.routeNoCell = choiceIn(infoDigitLists[kRouteNoDigit]);
    o.columnShown = infoDigitSwitches[kDataColumnDigit]->checkState();
    o.column = choiceIn(infoDigitLists[kDataColumnChoice]);
    o.columnCell = choiceIn(infoDigitLists[kDataColumnDigit]);

    o.stripBackColor = stripColorButtons[kStripBackColor]->backColor();
    o.stripCharColor = stripColorButtons[kStripCharColor]->backColor();
    o.stripFont = choiceIn(stripFontList);
    o.stripBold = stripBoldSwitch->checkState();
    readSounds(o);

    o.ticketPreviewUsed = ticketPreviewSwitch->checkState();
    o.pluginFile = pluginPathEdit->text();
    o.ticketDate = selectedIn<TicketDate>({{ticketDateChoices[kDateEachPrint], TicketDate::EachPrint},
                                           {ticketDateChoices[kDateRouteSet], TicketDate::RouteSet},
                                           {ticketDateChoices[kDateFixed], TicketDate::Fixed}});
    o.fixedDate = fixedDateLabel->text();
    return o;
}

void OptionsDialog::readSounds(Options& o) const
{
    o.routeSetSound = soundPathEdits[kRouteSetSound]->text();
    o.resetSound = soundPathEdits[kResetSound]->text();
    o.stepSoundRule = selectedIn<SoundRule>(
        {{soundRuleChoices[kStepAlways], SoundRule::Always}, {soundRuleChoices[kStepByColumn], SoundRule::ByData}});
    o.stepPlayback = selectedIn<Playback>(
        {{stepPlaybackChoices[kSync], Playback::Sync}, {stepPlaybackChoices[kAsync], Playback::Async}});
    o.stepSound = soundPathEdits[kStepSound]->text();
    o.stepSoundColumn = choiceIn(stepSoundColumnList);
    for (int i = 0; i < 3; ++i) {
        o.stepSoundsByValue[i] = soundPathEdits[kStepSound1 + i]->text();
        o.preSoundsByFlag[i] = soundPathEdits[kPreSound1 + i]->text();
    }
    o.preSoundRule = selectedIn<SoundRule>(
        {{soundRuleChoices[kPreAlways], SoundRule::Always}, {soundRuleChoices[kPreByFlag], SoundRule::ByData}});
    o.prePlayback = selectedIn<Playback>(
        {{preBroadcastPlaybackChoices[kSync], Playback::Sync}, {preBroadcastPlaybackChoices[kAsync], Playback::Async}});
    o.preSound = soundPathEdits[kPreSound]->text();
}

void OptionsDialog::setOptions(const Options& o)
{
    for (int i : {kFareFolder, kBroadcastFolder})
        folderPathEdits[i]->setText(o.folders[i]);
    ticketNumbersSwitch->setCheckState(o.ticketNumbersShown);
    for (int state = 0; state < backlight::kStates; ++state) {
        ticketNumberColorButtons[state]->setBackColor(o.ticketNumberColors[state]);
        select<PanelPicture>({{panelPictureChoices[kBuiltInPanel[state]], PanelPicture::BuiltIn},
                              {panelPictureChoices[kUserPanel[state]], PanelPicture::User}},
                             o.panelPicture[state]);
        panelPathEdits[state]->setText(o.panelFiles[state]);
    }
    choose(numberingModeList, o.numberingMode);
    leadingZeroSwitch->setCheckState(o.leadingZero);
    select<PanelPictures>({{panelPictureChoices[kPanelAuto], PanelPictures::BuiltInForAll},
                           {panelPictureChoices[kPanelEach], PanelPictures::OnePerState}},
                          o.panelPictures);

    digitColorButtons[kCellBackColor]->setBackColor(o.cellBackColor);
    digitColorButtons[kUnlitColor]->setBackColor(o.unlitColor);
    digitColorButtons[kLitColor]->setBackColor(o.litColor);
    showDigitColors();
    infoDigitSwitches[kStopOrderDigit]->setCheckState(o.stopOrderShown);
    choose(infoDigitLists[kStopOrderDigit], o.stopOrderCell);
    infoDigitSwitches[kCountFromZero]->setCheckState(o.stopOrderFromZero);
    infoDigitSwitches[kTicketNoDigit]->setCheckState(o.ticketNoShown);
    choose(infoDigitLists[kTicketNoDigit], o.ticketNoCell);
    infoDigitSwitches[kRouteNoDigit]->setCheckState(o.routeNoShown);
    choose(infoDigitLists[kRouteNoDigit], o.routeNoCell);
    infoDigitSwitches[kDataColumnDigit]->setCheckState(o.columnShown);
    choose(infoDigitLists[kDataColumnChoice], o.column);
    choose(infoDigitLists[kDataColumnDigit], o.columnCell);

    stripColorButtons[kStripBackColor]->setBackColor(o.stripBackColor);
    stripColorButtons[kStripCharColor]->setBackColor(o.stripCharColor);
    choose(stripFontList, o.stripFont);
    stripBoldSwitch->setCheckState(o.stripBold);
    showSounds(o);

    ticketPreviewSwitch->setCheckState(o.ticketPreviewUsed);
    pluginPathEdit->setText(o.pluginFile);
    select<TicketDate>({{ticketDateChoices[kDateEachPrint], TicketDate::EachPrint},
                        {ticketDateChoices[kDateRouteSet], TicketDate::RouteSet},
                        {ticketDateChoices[kDateFixed], TicketDate::Fixed}},
                       o.ticketDate);
    fixedDateLabel->setText(o.fixedDate);
}

void OptionsDialog::showSounds(const Options& o)
{
    soundPathEdits[kRouteSetSound]->setText(o.routeSetSound);
    soundPathEdits[kResetSound]->setText(o.resetSound);
    select<SoundRule>(
        {{soundRuleChoices[kStepAlways], SoundRule::Always}, {soundRuleChoices[kStepByColumn], SoundRule::ByData}},
        o.stepSoundRule);
    select<Playback>({{stepPlaybackChoices[kSync], Playback::Sync}, {stepPlaybackChoices[kAsync], Playback::Async}},
                     o.stepPlayback);
    soundPathEdits[kStepSound]->setText(o.stepSound);
    choose(stepSoundColumnList, o.stepSoundColumn);
    for (int i = 0; i < 3; ++i) {
        soundPathEdits[kStepSound1 + i]->setText(o.stepSoundsByValue[i]);
        soundPathEdits[kPreSound1 + i]->setText(o.preSoundsByFlag[i]);
    }
    select<SoundRule>(
        {{soundRuleChoices[kPreAlways], SoundRule::Always}, {soundRuleChoices[kPreByFlag], SoundRule::ByData}},
        o.preSoundRule);
    select<Playback>(
        {{preBroadcastPlaybackChoices[kSync], Playback::Sync}, {preBroadcastPlaybackChoices[kAsync], Playback::Async}},
        o.prePlayback);
    soundPathEdits[kPreSound]->setText(o.preSound);
}

void OptionsDialog::showDigitColors()
{
    colorPreviewCell->setBackColor(digitColorButtons[kCellBackColor]->backColor());
    colorPreviewCell->setBaseColor(digitColorButtons[kUnlitColor]->backColor());
    colorPreviewCell->setLitColor(digitColorButtons[kLitColor]->backColor());
}
