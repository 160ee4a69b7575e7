// The options dialog's page 5 (整理券プレビュー): the preview switch, the
// plug-in chooser and its clear button, the fixed date, and SetPlgin.
#include "settings/frmOption.h"

#include "companion/ApiLib.h"
#include "platform/Cp932.h"
#include "platform/MsgBox.h"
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

void frmOption::connectTicketPage()
{
    connect(chkUseSeiriPrev, &QCheckBox::stateChanged, this, [this] { chkUseSeiriPrev_Click(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command11, &QPushButton::clicked, this, [this] { Command11_Click(); });
    connect(Command7, &QPushButton::clicked, this, [this] { Command7_Click(); });
}

// Keeps a callback instead of a pointer, so the preview box is looked up afresh at each use.
void frmOption::setTicketPreview(std::function<TicketPreviewBox*()> preview) { ticketPreview_ = std::move(preview); }

// Gives null when no callback has been set; Command1_Click tests for that before it clears the
// company list.
TicketPreviewBox* frmOption::previewBox() const { return ticketPreview_ ? ticketPreview_() : nullptr; }

int32_t frmOption::SetPlgin(const QString& strFileName)
{
    return ticket::selectPlugin(strFileName, {*List1, *txtPlginComment}, previewBox());
}

void frmOption::chkUseSeiriPrev_Click()
{
    // A partially checked box would count as off. Enabled and visible change together, the same
    // pair that setDesignDisabledHidden sets at the start.
    const bool on = chkUseSeiriPrev->checkState() == Qt::Checked;
    for (QGroupBox* frame : {Frame10, Frame7}) {
        frame->setEnabled(on);
        frame->setVisible(on);
    }
}

void frmOption::Command1_Click()
{
    // The file dialog takes and returns CP932 bytes, so the filter and the title are encoded here
    // and the chosen path is decoded below.
    const QByteArray chosen = Zt3FileDlg(this, 0, cp932::encode(chooser::pluginFilter()), QByteArray(),
                                         cp932::encode(QStringLiteral("プラグインの選択")));
    if (TicketPreviewBox* preview = previewBox())
        preview->companyList().clear();
    const QString path = cp932::decode(chosen);
    // The path goes into the text box, and from there into the settings, only when SetPlgin
    // returns nonzero; otherwise the box keeps its earlier path.
    if (SetPlgin(path) != 0) {
        txtSeiriPlgDir->setText(path);
        return;
    }
    MsgBox(QStringLiteral("指定したファイルはプラグインでないか、内容が不正です"), msgbox::Critical,
           QStringLiteral("プラグインロードエラー"));
}

void frmOption::Command11_Click()
{
    txtSeiriPlgDir->clear();
    List1->clear();
    txtPlginComment->clear();
}

void frmOption::Command7_Click()
{
    // A result of 0 leaves the label, and with it the fixed date to be saved, as it was.
    DateRecord date{};
    if (Call_dlg111(this, date) == 0)
        return;
    Label10->setText(ticketdate::fixedDateText(date.wYear, date.wMonth, date.wDay));
}
