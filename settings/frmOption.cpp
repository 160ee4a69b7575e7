#include "settings/frmOption.h"

#include "companion/ApiLib.h"
#include "platform/Colors.h"
#include "platform/Cp932.h"
#include "platform/MsgBox.h"
#include "platform/Timing.h"
#include "platform/Twips.h"
#include "platform/VbError.h"
#include "settings/ChooserFilters.h"
#include "settings/ColorButton.h"
#include "settings/SettingsErrorText.h"
#include "settings/SettingsHost.h"
#include "settings/SettingsRecord.h"
#include "settings/SoundPathGuard.h"
#include "widgets/FareCells.h"
#include "widgets/Q_Degit.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDesktopServices>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QUrl>

namespace {

constexpr int OuterWidthTwips = 9570;
constexpr int OuterHeightTwips = 5610;
constexpr int32_t BackgroundColor = 0x00C0C0C0;
constexpr int32_t DisabledTextColor = 0x00808080;

// A control of an array by its design index; an index outside the array,
// or one the design leaves unused, is a subscript error.
template <typename Control, size_t N>
Control* at(const std::array<Control*, N>& controls, int Index)
{
    if (Index < 0 || Index >= static_cast<int>(N) || !controls[Index])
        throw VbError(vberr::SubscriptOutOfRange);
    return controls[Index];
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

// A check box runs its handler on every change of its value.
template <size_t N, typename Handler>
void onValueChanges(const std::array<QCheckBox*, N>& boxes, Handler handler)
{
    for (int i = 0; i < static_cast<int>(N); ++i)
        QObject::connect(boxes[i], &QCheckBox::stateChanged, boxes[i], [handler, i] { handler(i); });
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
constexpr NumberingMode numberingModes[12] = {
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

frmOption::frmOption(SettingsHost& host, QWidget* parent) : QWidget(parent), host_(host)
{
    setWindowTitle(QStringLiteral("オプション"));
    // A fixed dialog frame with a caption and no system buttons: OK is the
    // only way out.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint);
    setWindowModality(Qt::ApplicationModal);
    // The design's outer size is taken as the window's own area: the pages
    // and the OK button fill it to within a few pixels of its edges, so no
    // room is left for a caption and border inside it.
    setFixedSize(twipsToPx(OuterWidthTwips), twipsToPx(OuterHeightTwips));
    QPalette grey = palette();
    grey.setColor(QPalette::Window, toQColor(BackgroundColor));
    // Disabled captions in dark grey, readable on the grey background.
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        grey.setColor(QPalette::Disabled, role, toQColor(DisabledTextColor));
    setPalette(grey);
    setAutoFillBackground(true);

    buildWindow();
    connectHandlers();
    Form_Load();
}

frmOption::~frmOption() = default;

void frmOption::connectHandlers()
{
    onSelections(Option1, [this](int i) { Option1_Click(i); });
    onSelections(Option5, [this](int i) { Option5_Click(i); });
    onSelections(Option3, [this](int i) { Option3_Click(i); });
    connect(Check1, &QCheckBox::stateChanged, this, [this] { Check1_Click(); });
    onValueChanges(Check3, [this](int i) { Check3_Click(i); });
    onClicks(Command3, [this](int i) { Command3_Click(i); });
    onClicks(Command10, [this](int i) { Command10_Click(i); });
    onClicks(cmdSelectSound, [this](int i) { cmdSelectSound_Click(i); });
    for (QLineEdit* box : txtSelectSound)
        if (box)
            guardSoundPathBox(box);
    onClicks(Command6, [this](int i) { Command6_Click(i); });
    onClicks(Command5, [this](int i) { Command5_Click(i); });
    onClicks(Command8, [this](int i) { Command8_Click(i); });
    onClicks(Command9, [this](int i) { Command9_Click(i); });
    connect(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });
    connectTicketPage();
}

void frmOption::closeEvent(QCloseEvent* event)
{
    // The window system's close request is refused: only OK hides the
    // dialog, and it is never destroyed while the program runs.
    event->ignore();
}

void frmOption::Form_Load()
{
    Q_Degit1->setDegitSize(0);
    for (int i = 0; i <= 3; ++i)
        addNumbers(Combo4[i], kFareCells);
    addNumbers(Combo1, 150);
    addNumbers(Combo4[kDataColumnChoice], 150);
    AddComboItem();
    Label10->setText(platform::today().toString(QStringLiteral("yyyy/MM/dd")));
}

int32_t frmOption::buttonColor(const QPushButton* button)
{
    const auto* colorButton = qobject_cast<const ColorButton*>(button);
    return colorButton ? colorButton->BackColor() : 0;
}

void frmOption::setButtonColor(QPushButton* button, int32_t color)
{
    if (auto* colorButton = qobject_cast<ColorButton*>(button))
        colorButton->setBackColor(color);
}

QString frmOption::GetPathString(const QString& strDefPath)
{
    Q_UNUSED(strDefPath);
    return cp932::decode(Zt3FolderDlg(this, cp932::encode(QStringLiteral("フォルダーを選択してください"))));
}

void frmOption::GetBtnColor(QPushButton* objBtn)
{
    int32_t color = buttonColor(objBtn);
    if (Zt3ChooseColor(this, color, host_.record().CustColors) != 0)
        setButtonColor(objBtn, color);
}

void frmOption::AddComboItem()
{
    Combo2->clear();
    for (const NumberingMode& mode : numberingModes) {
        QString item = QString::fromUtf8(mode.beginning) + u' ' + QString::number(mode.lastNumber);
        if (Combo2->count() == 0)
            item += QStringLiteral(" （既定の表示）");
        Combo2->addItem(item);
    }
    Combo2->setCurrentIndex(0);
}

void frmOption::Option1_Click(int Index) { at(Frame1, Index)->raise(); }

void frmOption::Option5_Click(int Index) { at(Frame2, Index)->raise(); }

void frmOption::Option3_Click(int Index)
{
    Q_UNUSED(Index);
    const bool each = !Option3[0]->isChecked();
    for (QGroupBox* frame : Frame6) {
        frame->setEnabled(each);
        frame->setVisible(each);
    }
}

// The enabling rules invert on every change of the check box's value; as
// each change runs them once, the controls stay enabled exactly while the
// box is checked.
void frmOption::Check1_Click() { invertEnabled(Frame3); }

void frmOption::Check3_Click(int Index)
{
    switch (Index) {
    case 0:
        invertEnabled(Combo4[kStopOrderDigit]);
        invertEnabled(Check3[kCountFromZero]);
        break;
    case 1:
        invertEnabled(Combo4[kTicketNoDigit]);
        break;
    case 2:
        invertEnabled(Combo4[kRouteNoDigit]);
        break;
    case 3:
        invertEnabled(Combo4[kDataColumnDigit]);
        invertEnabled(Combo4[kDataColumnChoice]);
        break;
    default:
        break;
    }
}

void frmOption::Command3_Click(int Index)
{
    QLineEdit* box = at(Text2, Index);
    const QString folder = GetPathString(QString());
    if (!folder.isEmpty())
        box->setText(folder);
}

void frmOption::Command10_Click(int Index)
{
    // Whether the file manager opens is not reported: an empty or wrong
    // folder simply opens nothing.
    const QString folder = at(Text2, Index)->text();
    if (!folder.isEmpty())
        QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
}

void frmOption::cmdSelectSound_Click(int Index)
{
    chooseFileInto(at(txtSelectSound, Index), chooser::soundFilter(), QStringLiteral("サウンドの選択"),
                   &acceptSoundPath);
}

void frmOption::Command6_Click(int Index)
{
    chooseFileInto(at(txtSelectPanel, Index), chooser::pictureFilter(), QStringLiteral("パネル画像の選択"));
}

void frmOption::chooseFileInto(QLineEdit* target, const QString& filter, const QString& title,
                               bool (*accept)(const QString&))
{
    const QByteArray chosen = Zt3FileDlg(this, 0, cp932::encode(filter), QByteArray(), cp932::encode(title));
    if (chosen.isEmpty())
        return;
    const QString path = cp932::decode(chosen);
    if (!accept || accept(path))
        target->setText(path);
}

void frmOption::Command5_Click(int Index) { GetBtnColor(at(Command5, Index)); }

void frmOption::Command9_Click(int Index) { GetBtnColor(at(Command9, Index)); }

void frmOption::Command8_Click(int Index)
{
    GetBtnColor(at(Command8, Index));
    Q_Degit1->setBackColor(Command8[kCellBackColor]->BackColor());
    Q_Degit1->setBaseForeColor(Command8[kUnlitColor]->BackColor());
    Q_Degit1->setDegitForeColor(Command8[kLitColor]->BackColor());
}

void frmOption::Command4_Click()
{
    // Applying is not expected to fail; should it, the operator is told,
    // and the dialog closes all the same.
    try {
        SetProp();
    } catch (const VbError& e) {
        MsgBox(settingsErrorText(e), msgbox::OKOnly);
    }
    hide();
}
