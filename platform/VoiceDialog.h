#pragma once
// The speech engine's settings dialog: rate, pitch and volume sliders and a
// 試聴 button that speaks a sample with the values on the sliders. Shown
// modally over its owner; tests install a handler that answers in its place.
#include "platform/VoiceSettings.h"

#include <QDialog>
#include <QString>
#include <array>
#include <functional>

class QSlider;
class QLabel;
class QPushButton;
class QWidget;

namespace speech {

using VoicePreview = std::function<void(const VoiceSettings&)>;

class VoiceDialog : public QDialog {
    Q_OBJECT
public:
    VoiceDialog(QWidget* owner, const QString& title, const VoiceSettings& settings, VoicePreview preview);

    VoiceSettings settings() const;

    std::array<QSlider*, kVoiceFields.size()> sliders{};  // in the order of kVoiceFields
    QPushButton* previewButton;                           // "試聴"
    QPushButton* okButton;
    QPushButton* cancelButton;

private:
    VoicePreview preview;
};

struct VoiceDialogCall {
    QWidget* owner = nullptr;
    QString title;
    VoiceSettings settings;  // the values the dialog starts from; the answer's values when confirmed
    VoicePreview preview;
};

// Shows the dialog; true when it was closed with OK, the chosen values then
// in call.settings.
bool editVoiceSettings(VoiceDialogCall& call);

// Replaces the real dialog (nullptr restores it).
using VoiceDialogHandler = std::function<bool(VoiceDialogCall&)>;
void setVoiceDialogHandler(VoiceDialogHandler handler);

}  // namespace speech
