// Moving the options between the dialog's controls and sections 1 to 6 of
// the settings record. Each control is paired with its field once, in the
// order the restore sets them; reading the controls walks the same pairs.
#include "settings/ColorButton.h"
#include "settings/ControlValues.h"
#include "settings/SettingsHost.h"
#include "settings/SettingsRecord.h"
#include "settings/frmOption.h"
#include "widgets/Backlight.h"
#include "widgets/Q_Degit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace {

// The controls into the record's fields.
struct ReadControls {
    void operator()(const QLineEdit* box, QString& field) const { field = box->text(); }
    void operator()(const QLabel* label, QString& field) const { field = label->text(); }
    // Numeric fields are taken by non-const reference, so pairing a control with a field of
    // another integer width fails to compile. SetControls takes them by value and would convert
    // silently, which makes this side the one that checks the pairs.
    void operator()(const QCheckBox* box, int16_t& field) const { field = checkValue(box); }
    void operator()(const QRadioButton* button, int16_t& field) const { field = optionValue(button); }
    void operator()(const QComboBox* list, int16_t& field) const { field = listPosition(list); }
    void operator()(const ColorButton* button, int32_t& field) const { field = button->BackColor(); }
};

// The record's fields into the controls, each as a user's change.
struct SetControls {
    void operator()(QLineEdit* box, const QString& field) const { box->setText(field); }
    void operator()(QLabel* label, const QString& field) const { label->setText(field); }
    void operator()(QCheckBox* box, int16_t field) const { setCheckValue(box, field); }
    void operator()(QRadioButton* button, int16_t field) const { setOptionValue(button, field); }
    void operator()(QComboBox* list, int16_t field) const { setListPosition(list, field); }
    void operator()(ColorButton* button, int32_t field) const { button->setBackColor(field); }
};

// Folders, ticket-number labels and panel pictures.
template <class Copy, class Record>
void pairFoldersAndPanel(const frmOption& o, Record& r, Copy copy)
{
    // Record is SettingsRecord when reading and const SettingsRecord when restoring, so a restore
    // cannot write to the record. The dialog is const both ways, yet its controls can still be
    // changed: it holds pointers, and const does not reach through them.
    copy(o.Text2[frmOption::kFareFolder], r.folderInfo.strFareDir);
    copy(o.Text2[frmOption::kBroadcastFolder], r.folderInfo.strTapeDir);
    auto& panel = r.panelInfo;
    copy(o.Check1, panel.nAutoSeiriNum);
    // The same index picks the button and the field, so state 0 goes to lSeiriColor[0], and so on
    // up to kStates - 1. A new state needs room in both arrays.
    for (int state = 0; state < backlight::kStates; ++state)
        copy(o.Command5[state], panel.lSeiriColor[state]);
    copy(o.Combo2, panel.nSeiriMode);
    copy(o.Check2, panel.nSeiriZero);
    // Each option button has a field of its own, so one choice between two buttons is kept as two
    // values. Both have to be stored, because nothing here works one out from the other.
    copy(o.Option3[frmOption::kPanelAuto], panel.nPanelAuto);
    copy(o.Option3[frmOption::kPanelEach], panel.nPanelEach);
    copy(o.Option3[frmOption::kOffBuiltIn], panel.nOffBuiltIn);
    copy(o.Option3[frmOption::kOffUser], panel.nOffUser);
    copy(o.Option3[frmOption::kOn1BuiltIn], panel.nOn1BuiltIn);
    copy(o.Option3[frmOption::kOn1User], panel.nOn1User);
    copy(o.Option3[frmOption::kOn2BuiltIn], panel.nOn2BuiltIn);
    copy(o.Option3[frmOption::kOn2User], panel.nOn2User);
    for (int state = 0; state < backlight::kStates; ++state)
        copy(o.txtSelectPanel[state], panel.strPanelFile[state]);
}

// Digit colours and information digits.
template <class Copy, class Record>
void pairDigits(const frmOption& o, Record& r, Copy copy)
{
    auto& digits = r.degitInfo;
    copy(o.Command8[frmOption::kCellBackColor], digits.lDegitBackColor);
    copy(o.Command8[frmOption::kUnlitColor], digits.lDegitBaseColor);
    copy(o.Command8[frmOption::kLitColor], digits.lDegitLitColor);
    // The check box comes before its list, so on a restore a handler of the box runs before the
    // list gets its stored position.
    copy(o.Check3[frmOption::kStopOrderDigit], digits.nStopNoUse);
    copy(o.Combo4[frmOption::kStopOrderDigit], digits.nStopNoCell);
    copy(o.Check3[frmOption::kCountFromZero], digits.nStopNoFromZero);
    copy(o.Check3[frmOption::kTicketNoDigit], digits.nSeiriNoUse);
    copy(o.Combo4[frmOption::kTicketNoDigit], digits.nSeiriNoCell);
    copy(o.Check3[frmOption::kRouteNoDigit], digits.nRouteNoUse);
    copy(o.Combo4[frmOption::kRouteNoDigit], digits.nRouteNoCell);
    copy(o.Check3[frmOption::kDataColumnDigit], digits.nColumnUse);
    // This option has two lists under one check box: kDataColumnChoice picks the data column and
    // kDataColumnDigit the cell that shows it.
    copy(o.Combo4[frmOption::kDataColumnChoice], digits.nColumnNo);
    copy(o.Combo4[frmOption::kDataColumnDigit], digits.nColumnCell);
}

// The strip, the sounds and the ticket preview.
template <class Copy, class Record>
void pairStripSoundsAndTicket(const frmOption& o, Record& r, Copy copy)
{
    auto& strip = r.chimeiInfo;
    copy(o.Command9[frmOption::kStripBackColor], strip.lChimeiBackColor);
    copy(o.Command9[frmOption::kStripCharColor], strip.lChimeiForeColor);
    copy(o.Combo3, strip.nFontMode);
    copy(o.Check4, strip.nFontBold);

    auto& sound = r.soundInfo;
    copy(o.txtSelectSound[frmOption::kRouteSetSound], sound.strRouteSetSound);
    copy(o.txtSelectSound[frmOption::kResetSound], sound.strResetSound);
    copy(o.Option6[frmOption::kSync], sound.nStepSync);
    copy(o.Option6[frmOption::kAsync], sound.nStepAsync);
    // Option2 holds two independent pairs, one for the step sounds and one for the sounds before a
    // broadcast. Option6 and Option7 both use kSync and kAsync, so there it is the array that
    // tells the two apart.
    copy(o.Option2[frmOption::kStepAlways], sound.nStepAlways);
    copy(o.Option2[frmOption::kStepByColumn], sound.nStepByColumn);
    copy(o.txtSelectSound[frmOption::kStepSound], sound.strStepSound);
    copy(o.Combo1, sound.nStepColumn);
    copy(o.txtSelectSound[frmOption::kStepSound1], sound.strStepSound1);
    copy(o.txtSelectSound[frmOption::kStepSound2], sound.strStepSound2);
    copy(o.txtSelectSound[frmOption::kStepSound3], sound.strStepSound3);
    copy(o.Option7[frmOption::kSync], sound.nPreSync);
    copy(o.Option7[frmOption::kAsync], sound.nPreAsync);
    copy(o.Option2[frmOption::kPreAlways], sound.nPreAlways);
    copy(o.Option2[frmOption::kPreByFlag], sound.nPreByFlag);
    copy(o.txtSelectSound[frmOption::kPreSound], sound.strPreSound);
    copy(o.txtSelectSound[frmOption::kPreSound1], sound.strPreSound1);
    copy(o.txtSelectSound[frmOption::kPreSound2], sound.strPreSound2);
    copy(o.txtSelectSound[frmOption::kPreSound3], sound.strPreSound3);

    auto& ticket = r.seirikenInfo;
    copy(o.chkUseSeiriPrev, ticket.nUsePreview);
    copy(o.txtSeiriPlgDir, ticket.strPluginFile);
    copy(o.Option4[frmOption::kDateEachPrint], ticket.nDateEachPrint);
    copy(o.Option4[frmOption::kDateRouteSet], ticket.nDateRouteSet);
    copy(o.Option4[frmOption::kDateFixed], ticket.nDateFixed);
    // The fixed date is kept as the label's own text, not as year, month and day. Command7_Click
    // writes that text, and a restore puts it back as it was stored.
    copy(o.Label10, ticket.strFixedDate);
}

}  // namespace

void frmOption::GetOptionInfo(SettingsRecord& record) const
{
    // These calls fill only the sections that belong to the dialog; SaveIni adds the cell, control
    // and form data separately in fillFromWindows.
    pairFoldersAndPanel(*this, record, ReadControls{});
    pairDigits(*this, record, ReadControls{});
    pairStripSoundsAndTicket(*this, record, ReadControls{});
}

void frmOption::SetOptionInfo(const SettingsRecord& record)
{
    pairFoldersAndPanel(*this, record, SetControls{});
    // The display window takes the picture the panel options now give.
    host_.Option4_Click(host_.currentBacklight());

    pairDigits(*this, record, SetControls{});
    // Q_Degit1 is the colour preview and is not among the pairs, so it is set from the buttons.
    // Doing this before pairDigits would leave it showing the colours from before the load.
    Q_Degit1->setBackColor(Command8[kCellBackColor]->BackColor());
    Q_Degit1->setBaseForeColor(Command8[kUnlitColor]->BackColor());
    Q_Degit1->setDegitForeColor(Command8[kLitColor]->BackColor());

    // This fills txtSeiriPlgDir, which the SetPlgin call below reads; the other way round,
    // SetPlgin would be given the path from before the load.
    pairStripSoundsAndTicket(*this, record, SetControls{});
    // A stored plug-in the library no longer accepts is passed over.
    SetPlgin(txtSeiriPlgDir->text());
}
