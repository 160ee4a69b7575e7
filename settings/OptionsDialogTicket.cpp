// The options dialog's page 5 (整理券プレビュー): the preview switch, the
// plug-in chooser and its clear button, the fixed date, and offering a
// plug-in to the companion library.
#include "settings/OptionsDialog.h"

#include "companion/CompanionLibrary.h"
#include "platform/MessageBox.h"
#include "settings/ChooserFilters.h"
#include "ticket/PluginSelection.h"
#include "ticket/TicketDates.h"
#include "ticket/TicketPreviewBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

void OptionsDialog::connectTicketPage()
{
    connect(ticketPreviewSwitch, &QCheckBox::stateChanged, this, [this] { updateTicketPreviewFrames(); });
    connect(pluginChooserButton, &QPushButton::clicked, this, [this] { choosePlugin(); });
    connect(pluginClearButton, &QPushButton::clicked, this, [this] { clearPlugin(); });
    connect(fixedDateButton, &QPushButton::clicked, this, [this] { chooseFixedDate(); });
}

void OptionsDialog::setTicketPreview(std::function<TicketPreviewBox*()> preview)
{
    ticketPreview_ = std::move(preview);
}

TicketPreviewBox* OptionsDialog::previewBox() const { return ticketPreview_ ? ticketPreview_() : nullptr; }

bool OptionsDialog::offerPlugin(const QString& path)
{
    return ticket::selectPlugin(path, {*pluginCapabilitiesList, *pluginNotesText}, previewBox());
}

void OptionsDialog::updateTicketPreviewFrames()
{
    const bool on = ticketPreviewSwitch->checkState() == Qt::Checked;
    for (QGroupBox* frame : {pluginFrame, ticketDateFrame}) {
        frame->setEnabled(on);
        frame->setVisible(on);
    }
}

void OptionsDialog::choosePlugin()
{
    const QString path =
        runFileDialog(this, parseFileFilter(chooser::pluginFilter()), QStringLiteral("プラグインの選択"));
    // A cancelled chooser changes nothing and is no failure to report.
    if (path.isEmpty())
        return;
    if (TicketPreviewBox* preview = previewBox())
        preview->companyList().clear();
    if (offerPlugin(path)) {
        pluginPathEdit->setText(path);
        return;
    }
    showMessageBox(QStringLiteral("指定したファイルはプラグインでないか、内容が不正です"), msgbox::Icon::Critical,
                   QStringLiteral("プラグインロードエラー"));
}

void OptionsDialog::clearPlugin()
{
    pluginPathEdit->clear();
    pluginCapabilitiesList->clear();
    pluginNotesText->clear();
}

void OptionsDialog::chooseFixedDate()
{
    const std::optional<QDate> date = runDateDialog(this);
    if (!date)
        return;
    fixedDateLabel->setText(ticketdate::fixedDateText(date->year(), date->month(), date->day()));
}
