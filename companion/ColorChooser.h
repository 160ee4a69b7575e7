#pragma once
// The colour chooser: Qt's colour dialog on a 0x00BBGGRR colour, with the
// caller's table of custom colours. The dialog has 16 custom slots; the
// table's 17th entry is kept as it is.
#include "companion/CompanionLibrary.h"

#include <QColorDialog>

#include <memory>
#include <optional>

std::unique_ptr<QColorDialog> makeColorDialog(QWidget* owner, int32_t color, const CustomColors& table);

// After the dialog has closed: the custom colours go back into the table
// whatever the result (colours the user added stay added). The chosen
// colour when accepted, else none.
std::optional<int32_t> takeChosenColor(const QColorDialog& dialog, CustomColors& table);
