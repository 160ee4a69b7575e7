/*
 * Builds the voice dialog and runs it modally through editVoiceSettings, which copies the answer
 * into the caller's VoiceDialogCall only after OK. The widgets themselves hold the edited state:
 * settings() and readings() read it from them on demand, so the trial functions hear values that
 * are not yet accepted. An installed handler takes the place of the whole dialog, and its result
 * is returned unchanged.
 */
#include "platform/VoiceDialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>
#include <QVBoxLayout>

namespace speech {
namespace {

VoiceDialogHandler& handler()
{
    static VoiceDialogHandler h;
    return h;
}

QSlider* sliderFor(const VoiceParameter& parameter, int value)
{
    auto* slider = new QSlider(Qt::Horizontal);
    // The range comes before the value: a new slider ends at 99, so a rate of 160 set first would
    // be cut to 99. A value outside the range is moved to its nearer end.
    slider->setRange(parameter.minimum, parameter.maximum);
    slider->setValue(value);
    slider->setMinimumWidth(200);
    return slider;
}

// The slider with its value written beside it.
QWidget* withValueLabel(QSlider* slider)
{
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* value = new QLabel(QString::number(slider->value()));
    // Room for four digits keeps the slider's width steady when the value goes from 99 to 100.
    value->setMinimumWidth(value->fontMetrics().horizontalAdvance(QStringLiteral("0000")));
    value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QObject::connect(slider, &QSlider::valueChanged, value, [value](int v) { value->setNum(v); });
    layout->addWidget(slider);
    layout->addWidget(value);
    return row;
}

}  // namespace

VoiceDialog::VoiceDialog(QWidget* owner, const QString& title, const VoiceSettings& settings, VoicePreview preview,
                         ReadingsEdit readings)
    : QDialog(owner), preview(std::move(preview))
{
    setWindowTitle(title);
    auto* voicePage = new QWidget;
    auto* form = new QFormLayout(voicePage);
    // sliders[i] belongs to kVoiceFields[i]; settings() relies on the same pairing.
    for (size_t i = 0; i < kVoiceFields.size(); ++i) {
        const VoiceField& field = kVoiceFields[i];
        sliders[i] = sliderFor(field.parameter, settings.*field.value);
        form->addRow(QString::fromUtf8(field.parameter.label) + u'：', withValueLabel(sliders[i]));
    }

    auto* buttons = new QDialogButtonBox;
    previewButton = buttons->addButton(QStringLiteral("試聴"), QDialogButtonBox::ActionRole);
    okButton = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    cancelButton = buttons->addButton(QStringLiteral("キャンセル"), QDialogButtonBox::RejectRole);
    okButton->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &VoiceDialog::confirm);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Inside the constructor the plain name preview means the parameter, already moved from, so
    // the member is reached through this. An empty function makes the button do nothing.
    connect(previewButton, &QPushButton::clicked, this, [this] {
        if (this->preview)
            this->preview(this->settings());
    });

    readingsPage = new ReadingsPage(
        readings.entries, readings.problems,
        [this, tryText = std::move(readings.tryText)](const QString& text, const QList<ReadingEntry>& entries) {
            if (tryText)
                tryText(this->settings(), text, entries);
        });
    pages = new QTabWidget;
    pages->addTab(voicePage, QStringLiteral("声"));
    pages->addTab(readingsPage, QStringLiteral("読み"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pages);
    layout->addWidget(buttons);
    // Taken once both pages and the buttons are in the layout, so that the hint covers them all.
    setMinimumSize(sizeHint());
}

// Runs in place of accept() when OK is pressed. A row problem keeps the dialog open and brings the
// readings page forward, as the user may be on the voice page.
void VoiceDialog::confirm()
{
    const QString problem = readingsPage->rowProblem();
    if (problem.isEmpty()) {
        accept();
        return;
    }
    readingsPage->problemsLabel->setText(problem);
    readingsPage->problemsLabel->show();
    pages->setCurrentWidget(readingsPage);
}

VoiceSettings VoiceDialog::settings() const
{
    VoiceSettings out;
    for (size_t i = 0; i < kVoiceFields.size(); ++i)
        out.*kVoiceFields[i].value = sliders[i]->value();
    return out;
}

bool editVoiceSettings(VoiceDialogCall& call)
{
    if (handler())
        return handler()(call);
    VoiceDialog dialog(call.owner, call.title, call.settings, call.preview, call.readings);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // Reached only after OK, so a cancelled dialog leaves the caller's settings and entries as
    // they were.
    call.settings = dialog.settings();
    call.readings.entries = dialog.readings();
    return true;
}

void setVoiceDialogHandler(VoiceDialogHandler h) { handler() = std::move(h); }

}  // namespace speech
