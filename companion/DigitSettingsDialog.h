#pragma once
// The digit settings dialog: a cell's zero mode (0 to 3), shift (0 to
// digit count - 1) and zero fill (0 to digit count). Build it, show it
// modally (or accept it from code), then take its values back.
#include <QDialog>

#include <array>
#include <cstdint>

class QRadioButton;
class QSpinBox;
class QPushButton;

// A cell's three digit settings.
struct DigitSettings {
    int16_t zeroMode = 0;
    int16_t shift = 0;
    int16_t fillZero = 0;
};

class DigitSettingsDialog : public QDialog {
    Q_OBJECT
public:
    DigitSettingsDialog(QWidget* owner, int16_t digitCount, const DigitSettings& initial);

    // The values the dialog passes back: as edited once accepted, as they
    // came in otherwise.
    DigitSettings passedBack() const;

    std::array<QRadioButton*, 4> zeroModeButtons{};
    QSpinBox* shiftSpinBox = nullptr;
    QSpinBox* fillZeroSpinBox = nullptr;
    QPushButton* okButton = nullptr;
    QPushButton* cancelButton = nullptr;

private:
    int16_t checkedZeroMode() const;

    DigitSettings initial_;
};
