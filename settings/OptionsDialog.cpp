#include "settings/OptionsDialog.h"

#include "companion/CompanionLibrary.h"
#include "platform/Colors.h"
#include "platform/FolderOpener.h"
#include "platform/MessageBox.h"
#include "platform/Twips.h"
#include "platform/VbError.h"
#include "settings/ApplyOptions.h"
#include "settings/ChooserFilters.h"
#include "settings/ColorButton.h"
#include "settings/SettingsErrorText.h"
#include "settings/SettingsHost.h"
#include "settings/SettingsRecord.h"
#include "settings/SoundPathGuard.h"
#include "widgets/FareCell.h"
#include "widgets/FareCells.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QShowEvent>

#include <optional>
#include <utility>
#include <vector>

namespace {

constexpr int kOuterWidthTwips = 9570;
constexpr int kOuterHeightTwips = 5610;
constexpr int32_t kBackgroundColor = 0x00C0C0C0;
constexpr int32_t kDisabledTextColor = 0x00808080;

// A control of an array by its index; an index outside the array, or one
// of a slot that no control uses, is a subscript error.
template <typename Control, size_t N>
Control* at(const std::array<Control*, N>& controls, int index)
{
    if (index < 0 || index >= static_cast<int>(N) || !controls[index])
        throw VbError(vberr::SubscriptOutOfRange);
    return controls[index];
}

// The enabled state a widget has of its own, whatever its containers say.
void invertEnabled(QWidget* widget) { widget->setEnabled(!widget->isEnabledTo(widget->parentWidget())); }

template <typename Button, size_t N, typename Handler>
void onClicks(const std::array<Button*, N>& buttons, Handler handler)
{
    for (int i = 0; i < static_cast<int>(N); ++i)
        if (buttons[i])
            QObject::connect(buttons[i], &QAbstractButton::clicked, buttons[i], [handler, i] { handler(i); });
}

// An option button runs its handler when it becomes selected, by the user
// or by code; becoming deselected runs nothing.
template <size_t N, typename Handler>
void onSelections(const std::array<QRadioButton*, N>& options, Handler handler)
{
    for (int i = 0; i < static_cast<int>(N); ++i)
        QObject::connect(options[i], &QAbstractButton::toggled, options[i], [handler, i](bool selected) {
            if (selected)
                handler(i);
        });
}

void addNumbers(QComboBox* list, int last)
{
    // In one insertion: item by item, each one is announced to the view.
    QStringList numbers;
    for (int i = 1; i <= last; ++i)
        numbers << QString::number(i);
    list->addItems(numbers);
    list->setCurrentIndex(0);
}

struct NumberingMode {
    const char* beginning;
    int lastNumber;
};

// In the order of the modes: the item's position is the mode.
constexpr NumberingMode kNumberingModes[Options::kNumberingModes] = {
    {"1,2,3...", kFareCells},
    {"0,1,2...", kFareCells - 1},
    {"「なし」、1,2...", kFareCells - 1},
    {"「なし」、2,3...", kFareCells},
    {"「無券」、1,2...", kFareCells - 1},
    {"「無券」、2,3...", kFareCells},
    {"「券なし」、1,2...", kFareCells - 1},
    {"「券なし」、2,3...", kFareCells},
    {"「券無し」、1,2...", kFareCells - 1},
    {"「券無し」、2,3...", kFareCells},
    {"(無地)、1,2...", kFareCells - 1},
    {"(無地)、2,3...", kFareCells},
};

}  // namespace

OptionsDialog::OptionsDialog(SettingsHost& host, QWidget* parent) : QWidget(parent), host_(host)
{
    setWindowTitle(QStringLiteral("オプション"));
    // A fixed dialog frame with a caption and a close box: OK keeps the
    // changes, キャンセル, Esc and the close box discard them.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setWindowModality(Qt::ApplicationModal);
    // The fixed size is the window's own area: the pages and the OK and
    // キャンセル buttons fill it to within a few pixels of its edges, so no
    // room is left for a caption and border inside it.
    setFixedSize(twipsToPx(kOuterWidthTwips), twipsToPx(kOuterHeightTwips));
    QPalette grey = palette();
    grey.setColor(QPalette::Window, toQColor(kBackgroundColor));
    // Disabled captions in dark grey, readable on the grey background.
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        grey.setColor(QPalette::Disabled, role, toQColor(kDisabledTextColor));
    setPalette(grey);
    setAutoFillBackground(true);

    buildWindow();
    connectHandlers();
    load();
}

OptionsDialog::~OptionsDialog() = default;

void OptionsDialog::connectHandlers()
{
    onSelections(pageButtons, [this](int i) { showPage(i); });
    onSelections(soundPageButtons, [this](int i) { showSoundPage(i); });
    onSelections(panelPictureChoices, [this](int) { updateBacklightPictureFrames(); });
    connectEnablingRules();
    onClicks(folderChooserButtons, [this](int i) { chooseFolder(i); });
    onClicks(folderOpenButtons, [this](int i) { openFolder(i); });
    onClicks(soundChooserButtons, [this](int i) { chooseSound(i); });
    for (QLineEdit* box : soundPathEdits)
        if (box)
            guardSoundPathBox(box);
    onClicks(panelChooserButtons, [this](int i) { choosePanelPicture(i); });
    onClicks(ticketNumberColorButtons, [this](int i) { chooseTicketNumberColor(i); });
    onClicks(digitColorButtons, [this](int i) { chooseDigitColor(i); });
    onClicks(stripColorButtons, [this](int i) { chooseStripColor(i); });
    connect(okButton, &QPushButton::clicked, this, [this] { accept(); });
    connect(cancelButton, &QPushButton::clicked, this, [this] { cancel(); });
    connectTicketPage();
}

void OptionsDialog::showEvent(QShowEvent* event)
{
    setOptions(host_.options());
    QWidget::showEvent(event);
}

void OptionsDialog::closeEvent(QCloseEvent* event)
{
    // The close box discards the changes; the dialog is only hidden, never
    // destroyed while the program runs.
    event->ignore();
    cancel();
}

void OptionsDialog::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        cancel();
        return;
    }
    QWidget::keyPressEvent(event);
}

void OptionsDialog::load()
{
    colorPreviewCell->setDigitSize(0);
    for (int i = 0; i <= 3; ++i)
        addNumbers(infoDigitLists[i], kFareCells);
    addNumbers(stepSoundColumnList, Options::kDataColumns);
    addNumbers(infoDigitLists[kDataColumnChoice], Options::kDataColumns);
    fillNumberingModes();
    fixedDateLabel->setText(fixedDateToday());
    setOptions(host_.options());
}

int32_t OptionsDialog::buttonColor(const QPushButton* button)
{
    const auto* colorButton = qobject_cast<const ColorButton*>(button);
    return colorButton ? colorButton->backColor() : 0;
}

void OptionsDialog::setButtonColor(QPushButton* button, int32_t color)
{
    if (auto* colorButton = qobject_cast<ColorButton*>(button))
        colorButton->setBackColor(color);
}

std::optional<QString> OptionsDialog::askForFolder()
{
    const QString folder = runFolderDialog(this, QStringLiteral("フォルダーを選択してください"));
    return folder.isEmpty() ? std::nullopt : std::optional(folder);
}

void OptionsDialog::chooseButtonColor(QPushButton* button)
{
    if (const auto color = runColorDialog(this, buttonColor(button), host_.record().customColors))
        setButtonColor(button, *color);
}

void OptionsDialog::fillNumberingModes()
{
    numberingModeList->clear();
    for (const NumberingMode& mode : kNumberingModes) {
        QString item = QString::fromUtf8(mode.beginning) + u' ' + QString::number(mode.lastNumber);
        if (numberingModeList->count() == 0)
            item += QStringLiteral(" （既定の表示）");
        numberingModeList->addItem(item);
    }
    numberingModeList->setCurrentIndex(0);
}

void OptionsDialog::showPage(int index) { at(pages, index)->raise(); }

void OptionsDialog::showSoundPage(int index) { at(soundPages, index)->raise(); }

void OptionsDialog::updateBacklightPictureFrames()
{
    const bool each = !panelPictureChoices[0]->isChecked();
    for (QGroupBox* frame : backlightPictureFrames) {
        frame->setEnabled(each);
        frame->setVisible(each);
    }
}

// The enabling rules invert the enabled state of a check box's followers
// on every change of its value; as each change runs them once, the
// followers stay enabled exactly while the box is checked.
void OptionsDialog::connectEnablingRules()
{
    const std::pair<QCheckBox*, std::vector<QWidget*>> rules[] = {
        {ticketNumbersSwitch, {ticketNumbersFrame}},
        {infoDigitSwitches[kStopOrderDigit], {infoDigitLists[kStopOrderDigit], infoDigitSwitches[kCountFromZero]}},
        {infoDigitSwitches[kTicketNoDigit], {infoDigitLists[kTicketNoDigit]}},
        {infoDigitSwitches[kRouteNoDigit], {infoDigitLists[kRouteNoDigit]}},
        {infoDigitSwitches[kDataColumnDigit], {infoDigitLists[kDataColumnDigit], infoDigitLists[kDataColumnChoice]}},
    };
    // The followers are copied by name: clang (the fuzzers' compiler) does
    // not capture a structured binding.
    for (const auto& [box, followers] : rules)
        connect(box, &QCheckBox::stateChanged, this, [followers = followers] {
            for (QWidget* follower : followers)
                invertEnabled(follower);
        });
}

void OptionsDialog::chooseFolder(int index)
{
    QLineEdit* box = at(folderPathEdits, index);
    if (const std::optional<QString> folder = askForFolder())
        box->setText(*folder);
}

namespace {

// Why the folder of a text box cannot be opened, or nothing when it can.
std::optional<QString> folderToOpenProblem(const QString& folder)
{
    if (folder.trimmed().isEmpty())
        return QStringLiteral("フォルダが指定されていません。\n参照ボタンでフォルダを選んでください。");
    if (!QFileInfo(folder).isDir())
        return QStringLiteral("フォルダ「%1」が見つかりません。").arg(folder);
    return std::nullopt;
}

}  // namespace

void OptionsDialog::openFolder(int index)
{
    const QString folder = at(folderPathEdits, index)->text();
    std::optional<QString> problem = folderToOpenProblem(folder);
    if (!problem && !platform::openFolderInFileManager(folder))
        problem =
            QStringLiteral("フォルダ「%1」を開けませんでした。\nフォルダを開くファイルマネージャが見つかりません。")
                .arg(folder);
    if (problem)
        showMessageBox(*problem, msgbox::Icon::Exclamation);
}

void OptionsDialog::chooseSound(int index)
{
    chooseFileInto(at(soundPathEdits, index), chooser::soundFilter(), QStringLiteral("サウンドの選択"),
                   &acceptSoundPath);
}

void OptionsDialog::choosePanelPicture(int index)
{
    chooseFileInto(at(panelPathEdits, index), chooser::pictureFilter(), QStringLiteral("パネル画像の選択"));
}

void OptionsDialog::chooseFileInto(QLineEdit* target, const QString& filter, const QString& title,
                                   bool (*acceptPath)(const QString&))
{
    const QString path = runFileDialog(this, parseFileFilter(filter), title);
    if (path.isEmpty())
        return;
    if (!acceptPath || acceptPath(path))
        target->setText(path);
}

void OptionsDialog::chooseTicketNumberColor(int index) { chooseButtonColor(at(ticketNumberColorButtons, index)); }

void OptionsDialog::chooseStripColor(int index) { chooseButtonColor(at(stripColorButtons, index)); }

void OptionsDialog::chooseDigitColor(int index)
{
    chooseButtonColor(at(digitColorButtons, index));
    showDigitColors();
}

void OptionsDialog::accept()
{
    // Applying is not expected to fail; should it, the operator is told,
    // and the dialog closes all the same.
    try {
        host_.setOptions(options());
        applyOptions(host_, host_.options());
    } catch (const VbError& e) {
        showMessageBox(settingsErrorText(e), msgbox::Buttons::Ok);
    }
    hide();
}

void OptionsDialog::cancel()
{
    const Options& current = host_.options();
    const bool pluginChanged = pluginPathEdit->text() != current.pluginFile;
    setOptions(current);
    // The plug-in page and the preview box show the old plug-in again, or
    // none when the old one is not accepted.
    if (pluginChanged && !offerPlugin(current.pluginFile)) {
        pluginCapabilitiesList->clear();
        pluginNotesText->clear();
    }
    hide();
}
