// The backlight: the panel picture behind the board and the colour of the
// ticket-number labels for each of the three states.
#include "panel/frmCtl.h"

#include "core/BoardApp.h"
#include "panel/BacklightError.h"
#include "platform/Files.h"
#include "platform/LoadPicture.h"
#include "platform/VbError.h"
#include "settings/frmOption.h"
#include "widgets/Backlight.h"
#include "widgets/Form1.h"
#include "widgets/SeiriNumLabels.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <new>

namespace {

// Whether state's picture is the user's file: pictures are set one by one
// and the state's "ユーザーパネル" is selected.
bool userPictureFor(const frmOption& options, int state)
{
    return options.Option3[frmOption::kPanelEach]->isChecked() &&
           options.Option3[frmOption::kUserPanel.at(state)]->isChecked();
}

}  // namespace

int16_t frmCtl::selectedBacklight() const
{
    for (int16_t state = 0; state < backlight::kStates; ++state) {
        if (Option4[state]->isChecked())
            return state;
    }
    return -1;
}

void frmCtl::Option4_Click(int16_t Index)
{
    Form1& display = board::form1();
    int32_t labelColor = 0;
    try {
        if (Index < 0 || Index >= backlight::kStates)
            throw VbError(vberr::SubscriptOutOfRange);
        const frmOption& options = board::option();
        labelColor = options.Command5[Index]->BackColor();
        if (userPictureFor(options, Index)) {
            // A missing file, or none named, leaves the picture as it is.
            const QString file = options.txtSelectPanel[Index]->text();
            if (files::FileExists(file))
                display.setPicture(LoadPicture(files::findFile(file)));
        } else {
            display.setPicture(display.imgRes[Index]->pixmap());
        }
    } catch (const VbError& e) {
        showBacklightError(e.number());
    } catch (const std::bad_alloc&) {
        showBacklightError(vberr::OutOfMemory);
    } catch (const std::exception&) {
        showBacklightError(vberr::Internal);
    }
    setSeiriNumColor(display, labelColor);
}
