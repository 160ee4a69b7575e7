// The backlight: the panel picture behind the board and the colour of the
// ticket-number labels for each of the three states.
#include "panel/ControlPanel.h"

#include "core/BoardApp.h"
#include "panel/BacklightError.h"
#include "platform/Files.h"
#include "platform/VbError.h"
#include "settings/Options.h"
#include "widgets/Backlight.h"
#include "widgets/DisplayWindow.h"
#include "widgets/TicketNumberLabels.h"

#include <QLabel>
#include <QRadioButton>
#include <new>

namespace {

// Whether state's picture is the user's file: pictures are set one by one
// and the state's "ユーザーパネル" is selected.
bool userPictureFor(const Options& options, int state)
{
    return options.panelPictures == PanelPictures::OnePerState && options.panelPicture.at(state) == PanelPicture::User;
}

}  // namespace

std::optional<Backlight> ControlPanel::selectedBacklight() const
{
    for (const Backlight state : backlight::kAll) {
        if (backlightSwitches[backlight::slot(state)]->isChecked())
            return state;
    }
    return std::nullopt;
}

void ControlPanel::showBacklight(Backlight state)
{
    DisplayWindow& display = board::displayWindow();
    const int Index = backlight::slot(state);
    int32_t labelColor = 0;
    try {
        const Options& options = board::options();
        labelColor = options.ticketNumberColors[Index];
        if (userPictureFor(options, Index)) {
            // A missing file, or none named, leaves the picture as it is.
            const QString file = options.panelFiles[Index];
            if (files::fileExists(file)) {
                if (const std::optional<QPixmap> picture = lastPanelPicture_.load(files::findFile(file)))
                    display.setBackgroundPicture(*picture);
            }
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
