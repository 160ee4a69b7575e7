// The backlight: the panel picture behind the board and the colour of the
// ticket-number labels for each of the three states.
#include "panel/ControlPanel.h"

#include "core/BoardApp.h"
#include "panel/BacklightError.h"
#include "platform/Files.h"
#include "platform/PictureFile.h"
#include "platform/VbError.h"
#include "settings/OptionsDialog.h"
#include "widgets/Backlight.h"
#include "widgets/DisplayWindow.h"
#include "widgets/TicketNumberLabels.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <new>

namespace {

// Whether state's picture is the user's file: pictures are set one by one
// and the state's "ユーザーパネル" is selected.
bool userPictureFor(const OptionsDialog& options, int state)
{
    return options.panelPictureChoices[OptionsDialog::kPanelEach]->isChecked() &&
           options.panelPictureChoices[OptionsDialog::kUserPanel.at(state)]->isChecked();
}

}  // namespace

int16_t ControlPanel::selectedBacklight() const
{
    for (int16_t state = 0; state < backlight::kStates; ++state) {
        if (backlightSwitches[state]->isChecked())
            return state;
    }
    return -1;
}

void ControlPanel::showBacklight(int16_t Index)
{
    DisplayWindow& display = board::displayWindow();
    int32_t labelColor = 0;
    try {
        if (Index < 0 || Index >= backlight::kStates)
            throw VbError(vberr::SubscriptOutOfRange);
        const OptionsDialog& options = board::optionsDialog();
        labelColor = options.ticketNumberColorButtons[Index]->backColor();
        if (userPictureFor(options, Index)) {
            // A missing file, or none named, leaves the picture as it is.
            const QString file = options.panelPathEdits[Index]->text();
            if (files::fileExists(file))
                display.setBackgroundPicture(loadPictureFile(files::findFile(file)));
        } else {
            display.setBackgroundPicture(display.panelPictures[Index]->pixmap());
        }
    } catch (const VbError& e) {
        showBacklightError(e.number());
    } catch (const std::bad_alloc&) {
        showBacklightError(vberr::OutOfMemory);
    } catch (const std::exception&) {
        showBacklightError(vberr::Internal);
    }
    setTicketNumberColor(display, labelColor);
}
