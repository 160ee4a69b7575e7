#pragma once
// The speech engine's settings dialog: a 声 page of rate, pitch and volume
// sliders, a 読み page that edits the user's readings (ReadingsPage), and a
// 試聴 button that speaks a sample with the values on the sliders. Shown
// modally over its owner; tests install a handler that answers in its place.
#include "platform/ReadingsPage.h"
#include "platform/VoiceSettings.h"

#include <QDialog>
#include <QString>
#include <array>
#include <functional>

class QSlider;
class QLabel;
class QPushButton;
class QTabWidget;
class QWidget;

namespace speech {

using VoicePreview = std::function<void(const VoiceSettings&)>;
// Speaks text with the voice values and the readings entries tried.
using ReadingsTry = std::function<void(const VoiceSettings&, const QString& text, const QList<ReadingEntry>&)>;

struct ReadingsEdit {
    QList<ReadingEntry> entries;  // the page starts from them
    QStringList problems;         // of the file they came from, shown on the page
    ReadingsTry tryText;
};

class VoiceDialog : public QDialog {
    Q_OBJECT
public:
    VoiceDialog(QWidget* owner, const QString& title, const VoiceSettings& settings, VoicePreview preview,
                ReadingsEdit readings = {});

    VoiceSettings settings() const;
    QList<ReadingEntry> readings() const { return readingsPage->entries(); }

    std::array<QSlider*, kVoiceFields.size()> sliders{};  // in the order of kVoiceFields
    QTabWidget* pages;                                    // 声, 読み
    ReadingsPage* readingsPage;
    QPushButton* previewButton;  // "試聴"
    QPushButton* okButton;
    QPushButton* cancelButton;

private:
    // OK: accepted unless a row of the readings cannot be kept, which the
    // readings page then names.
    void confirm();

    VoicePreview preview;
};

struct VoiceDialogCall {
    QWidget* owner = nullptr;
    QString title;
    VoiceSettings settings;  // the values the dialog starts from; the answer's values when confirmed
    VoicePreview preview;
    ReadingsEdit readings = {};  // entries: the answer's entries when confirmed
};

// Shows the dialog; true when it was closed with OK, the chosen values then
// in call.settings.
bool editVoiceSettings(VoiceDialogCall& call);

// Replaces the real dialog (nullptr restores it).
using VoiceDialogHandler = std::function<bool(VoiceDialogCall&)>;
void setVoiceDialogHandler(VoiceDialogHandler handler);

}  // namespace speech
