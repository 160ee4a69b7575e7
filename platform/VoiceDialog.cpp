#include "platform/VoiceDialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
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
    value->setMinimumWidth(value->fontMetrics().horizontalAdvance(QStringLiteral("0000")));
    value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QObject::connect(slider, &QSlider::valueChanged, value, [value](int v) { value->setNum(v); });
    layout->addWidget(slider);
    layout->addWidget(value);
    return row;
}

}  // namespace

VoiceDialog::VoiceDialog(QWidget* owner, const QString& title, const VoiceSettings& settings, VoicePreview preview)
    : QDialog(owner), preview(std::move(preview))
{
    setWindowTitle(title);
    auto* form = new QFormLayout;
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
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(previewButton, &QPushButton::clicked, this, [this] {
        if (this->preview)
            this->preview(this->settings());
    });

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
    setFixedSize(sizeHint());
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
    VoiceDialog dialog(call.owner, call.title, call.settings, call.preview);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    call.settings = dialog.settings();
    return true;
}

void setVoiceDialogHandler(VoiceDialogHandler h) { handler() = std::move(h); }

}  // namespace speech
