// The options dialog's window and its six pages: every control at its
// place with its caption and start value. Handlers are connected
// afterwards, so building runs none of them.
#include "settings/OptionsDialog.h"

#include "settings/ColorButton.h"
#include "settings/GapLabel.h"
#include "settings/OptionCheckBox.h"
#include "settings/OptionFactory.h"
#include "widgets/Backlight.h"
#include "widgets/FareCell.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>

using namespace optionui;

namespace {

constexpr OptionButton::Look kGraphical = OptionButton::Look::Graphical;

struct PageButton {
    const char* buttonCaption;
    int y;
    const char* frameCaption;
};

// The blanks in captions 0 and 5 are full-width spaces: they break the
// caption into lines on the button.
constexpr PageButton kPageButtons[6] = {
    {"運賃データと　放送用データ", 45, "運賃データと放送用データ"},
    {"パネルと整理券番号表示", 900, "パネルと整理券番号表示"},
    {"デジタル部品と情報用数字", 1740, "デジタル部品と情報用数字"},
    {"停名の設定", 2580, "停名の設定"},
    {"サウンド", 3420, "サウンド（鳴らさなくてもいい項目にはファイル名を入れないで下さい）"},
    {"　　整理券　　　プレビュー", 4260, "整理券プレビュー"},
};

QString text(const char* utf8) { return QString::fromUtf8(utf8); }

// A frame that hides whatever lies behind it, for frames that share one
// place and are brought to the front in turn.
QGroupBox* page(QWidget* parent, const QString& caption, Place place)
{
    QGroupBox* f = frame(parent, caption, place);
    f->setAutoFillBackground(true);
    return f;
}

// Every check box of the dialog is made by checkBox(), so it is an
// OptionCheckBox.
void captionLists(QCheckBox* box, const QList<QWidget*>& lists)
{
    static_cast<OptionCheckBox*>(box)->setCaptionLists(lists);
}

// Option buttons group by container, but a container here may hold further
// groups inside its frames; each group is therefore explicit.
void exclusiveGroup(const QList<QRadioButton*>& buttons)
{
    auto* group = new QButtonGroup(buttons.front()->parentWidget());
    for (QRadioButton* b : buttons)
        group->addButton(b);
}

// For the few captions that need more lines, or taller lines, than their
// place holds in our face: one point smaller (11 pixels, lines 12
// pixels apart).
void useSmallerFace(QWidget* control)
{
    QFont smaller = control->font();
    smaller.setPointSize(8);
    control->setFont(smaller);
}

void setDesignDisabledHidden(QWidget* widget)
{
    widget->setEnabled(false);
    widget->hide();
}

// The "..." button beside a sound's text box, vertically centred on it.
QPushButton* soundButton(QWidget* parent, const QLineEdit* box)
{
    constexpr int Width = 435, Height = 330;
    const QRect r = box->geometry();
    auto* b = button(parent, QStringLiteral("..."), {0, 0, Width, Height});
    b->move(r.right() + 2, r.center().y() - b->height() / 2);
    return b;
}

}  // namespace

void OptionsDialog::buildWindow()
{
    for (int i = 0; i < 6; ++i) {
        const PageButton& p = kPageButtons[i];
        pages[i] = page(this, text(p.frameCaption), {1455, 75, 8000, 5000});
        pageButtons[i] = optionButton(this, text(p.buttonCaption), {90, p.y, 1250, 833}, kGraphical);
    }
    okButton = button(this, QStringLiteral("OK"), {6525, 5145, 1380, 375});
    cancelButton = button(this, QStringLiteral("キャンセル"), {7995, 5145, 1380, 375});

    buildFoldersPage();
    buildPanelPage();
    buildDigitsPage();
    buildStripPage();
    buildSoundsPage();
    buildTicketPage();

    exclusiveGroup(QList<QRadioButton*>(pageButtons.begin(), pageButtons.end()));
    pageButtons[kFoldersPage]->setChecked(true);
    pages[kFoldersPage]->raise();
}

void OptionsDialog::buildFoldersPage()
{
    QWidget* p = pages[kFoldersPage];
    folderCaptions[kFareFolder] = label(p, text("運賃データ(*.hy3)のあるフォルダー："), {270, 495, 2850, 300});
    folderPathEdits[kFareFolder] = textBox(p, {465, 795, 6645, 315});
    folderChooserButtons[kFareFolder] = button(p, QStringLiteral("..."), {7140, 780, 735, 360});
    folderOpenButtons[kFareFolder] =
        button(p, text("上記運賃データの場所をエクスプローラで開く"), {495, 1200, 4425, 390});
    folderCaptions[kBroadcastFolder] =
        label(p, text("放送用データ(*****Tp.csv)のあるフォルダー："), {285, 1875, 3765, 300});
    folderPathEdits[kBroadcastFolder] = textBox(p, {480, 2130, 6645, 315});
    folderChooserButtons[kBroadcastFolder] = button(p, QStringLiteral("..."), {7155, 2115, 735, 360});
    folderOpenButtons[kBroadcastFolder] =
        button(p, text("上記放送用データの場所をエクスプローラで開く"), {525, 2535, 4425, 390});
}

void OptionsDialog::buildPanelPage()
{
    QWidget* p = pages[kPanelPage];
    // ticketNumbersFrame has no caption: ticketNumbersSwitch stands on its
    // top edge in place of one, outside the frame so that disabling the
    // frame leaves it usable.
    ticketNumbersFrame = frame(p, QString(), {135, 300, 3495, 3885});
    ticketNumbersFrame->setEnabled(false);
    ticketNumbersSwitch = checkBox(p, text("整理券番号自動表示機能を使用"), {285, 315, 2835, 210});
    ticketNumbersSwitch->setBackgroundRole(QPalette::Window);
    ticketNumbersSwitch->setAutoFillBackground(true);

    QWidget* f = ticketNumbersFrame;
    ticketNumbersNote =
        label(f, text("※ユーザーパネルに直接番号をデザインしている場合には上記チェックをOFFにしてください。"),
              {105, 300, 3255, 570});
    ticketNumberCaptions[1] = label(f, text("整理券番号のバックライトカラー(文字色)"), {150, 990, 3150, 255});
    ticketNumberColorButtons[backlight::kOff] = colorButton(f, 0x00008000, {165, 1455, 960, 270});
    ticketNumberColorButtons[backlight::kOn1] = colorButton(f, 0x0000C000, {1215, 1455, 960, 270});
    ticketNumberColorButtons[backlight::kOn2] = colorButton(f, 0x00C0FFC0, {2250, 1455, 960, 270});
    ticketNumberCaptions[2] = labelAbove(f, text("OFF："), ticketNumberColorButtons[backlight::kOff]);
    ticketNumberCaptions[3] = labelAbove(f, text("ON1："), ticketNumberColorButtons[backlight::kOn1]);
    ticketNumberCaptions[4] = labelAbove(f, text("ON2："), ticketNumberColorButtons[backlight::kOn2]);
    numberingModeList = dropDown(f, {135, 2130, 3270, 300});
    ticketNumberCaptions[5] = labelAbove(f, text("整理券番号表示設定"), numberingModeList);
    leadingZeroSwitch = checkBox(f, text("数字が1桁の番号は頭に0を付け足す"), {165, 2670, 3210, 210});

    buildPanelPictureFrame();

    // The yellow bar lies behind the first line of the note.
    userPanelNoteBar = label(p, QString(), {420, 4305, 5040, 195});
    userPanelNoteBar->setAutoFillBackground(true);
    QPalette yellow = userPanelNoteBar->palette();
    yellow.setColor(QPalette::Window, Qt::yellow);
    userPanelNoteBar->setPalette(yellow);
    userPanelNotes[1] = label(p,
                              text("※ユーザーパネルには、現在の機種に対応の画像をご使用ください。大きいパネルの場合、"
                                   "はみ出た部分（右・下）が切り取られます。逆に小さいパネルの場合は左上から表示され、"
                                   "余白部分はグレーになりますのでご注意ください。"),
                              {270, 4320, 7470, 525});
    // Three lines of the dialog's face need 39 pixels; the place has 35.
    useSmallerFace(userPanelNotes[1]);
}

void OptionsDialog::buildPanelPictureFrame()
{
    panelPictureFrame = frame(pages[kPanelPage], text("本体パネル"), {3720, 285, 4185, 3900});
    QWidget* f = panelPictureFrame;
    panelPictureChoices[0] = optionButton(f, text("内蔵しているパネルを自動で割り当てる"), {210, 225, 3420, 195});
    panelPictureChoices[1] = optionButton(f, text("個別に設定する"), {210, 510, 1560, 195});
    exclusiveGroup({panelPictureChoices[0], panelPictureChoices[1]});
    panelPictureChoices[0]->setChecked(true);

    struct PictureFrame {
        const char* caption;
        Place frame;
        int builtIn, user;  // indices of its two option buttons
        Place builtInPlace, userPlace, box, chooser;
    };
    const PictureFrame frames[3] = {
        {"バックライトOFF時の画像：",
         {150, 840, 3915, 885},
         7,
         6,
         {225, 225, 1020, 195},
         {1635, 225, 1560, 195},
         {105, 480, 3225, 285},
         {3405, 465, 420, 300}},
        {"ON1の画像：",
         {150, 1815, 3915, 945},
         3,
         2,
         {240, 270, 780, 195},
         {1650, 270, 1560, 195},
         {105, 510, 3255, 285},
         {3420, 495, 420, 300}},
        {"ON2の画像：",
         {150, 2880, 3930, 900},
         4,
         5,
         {255, 240, 780, 195},
         {1650, 225, 1875, 195},
         {105, 480, 3240, 285},
         {3405, 480, 420, 300}},
    };
    for (int i = 0; i < 3; ++i) {
        const PictureFrame& d = frames[i];
        backlightPictureFrames[i] = frame(f, text(d.caption), d.frame);
        panelPictureChoices[d.builtIn] = optionButton(backlightPictureFrames[i], text("内蔵"), d.builtInPlace);
        panelPictureChoices[d.user] = optionButton(backlightPictureFrames[i], text("ユーザーパネル"), d.userPlace);
        exclusiveGroup({panelPictureChoices[d.builtIn], panelPictureChoices[d.user]});
        panelPictureChoices[d.builtIn]->setChecked(true);
        panelPathEdits[i] = textBox(backlightPictureFrames[i], d.box);
        panelChooserButtons[i] = button(backlightPictureFrames[i], QStringLiteral("..."), d.chooser);
        setDesignDisabledHidden(backlightPictureFrames[i]);
    }
}

void OptionsDialog::buildDigitsPage()
{
    QWidget* p = pages[kDigitsPage];
    digitFrames[0] = frame(p, text("デジタル部品の背景色と文字色（時計つきの場合はこの部分も同色となります）"),
                           {150, 285, 7710, 825});
    QWidget* colours = digitFrames[0];
    digitColorButtons[kCellBackColor] = colorButton(colours, 0x00808080, {705, 390, 975, 285});
    digitColorCaptions[0] = labelBefore(colours, text("背景色："), digitColorButtons[kCellBackColor]);
    digitColorButtons[kUnlitColor] = colorButton(colours, 0x00969696, {3270, 375, 975, 285});
    digitColorCaptions[1] = labelBefore(colours, text("未発光時の文字色："), digitColorButtons[kUnlitColor]);
    digitColorButtons[kLitColor] = colorButton(colours, 0x0072D2F8, {5700, 405, 975, 285});
    digitColorCaptions[2] = labelBefore(colours, text("発光時の文字色："), digitColorButtons[kLitColor]);
    digitColorCaptions[3] = label(colours, text("プレビュー"), {6795, 165, 780, 225}, Qt::AlignHCenter);
    colorPreviewCell = new FareCell(colours);
    setPlace(colorPreviewCell, {6795, 390, 780, 300});
    colorPreviewCell->setUserSettable(false);
    colorPreviewCell->setBackColor(digitColorButtons[kCellBackColor]->backColor());
    colorPreviewCell->setBaseColor(digitColorButtons[kUnlitColor]->backColor());
    colorPreviewCell->setLitColor(digitColorButtons[kLitColor]->backColor());
    colorPreviewCell->setValue(QVariant::fromValue<short>(123));

    digitFrames[1] = frame(p, text("情報用数字の設定"), {150, 1245, 7755, 3060});
    QWidget* f = digitFrames[1];
    // The lists stand in the blanks of the captions; they are made after
    // the check boxes so that they lie on top of them.
    infoDigitSwitches[kStopOrderDigit] =
        checkBox(f, text("停留所の順番（区間・個数）を、　　　　　　  コマ目に表示する。"), {285, 435, 5100, 285});
    infoDigitSwitches[kCountFromZero] = checkBox(f, text("0から数える"), {5595, 450, 1245, 285});
    infoDigitSwitches[kTicketNoDigit] =
        checkBox(f, text("整理券番号を、  　　　　　　コマ目に表示する。"), {285, 915, 4410, 285});
    infoDigitSwitches[kRouteNoDigit] =
        checkBox(f, text("系統番号を、  　　　　　　コマ目に表示する。"), {285, 1380, 4410, 285});
    infoDigitSwitches[kDataColumnDigit] = checkBox(
        f, text("データの　　　  　　　　　列目の値を、  　　　　　　コマ目に表示する。"), {285, 1890, 5415, 285});
    infoDigitLists[kStopOrderDigit] = dropDown(f, {2865, 405, 825, 300});
    infoDigitLists[kTicketNoDigit] = dropDown(f, {1695, 900, 825, 300});
    infoDigitLists[kRouteNoDigit] = dropDown(f, {1530, 1380, 825, 300});
    infoDigitLists[kDataColumnChoice] = dropDown(f, {1410, 1875, 825, 300});
    infoDigitLists[kDataColumnDigit] = dropDown(f, {3270, 1860, 825, 300});
    captionLists(infoDigitSwitches[kStopOrderDigit], {infoDigitLists[kStopOrderDigit]});
    captionLists(infoDigitSwitches[kTicketNoDigit], {infoDigitLists[kTicketNoDigit]});
    captionLists(infoDigitSwitches[kRouteNoDigit], {infoDigitLists[kRouteNoDigit]});
    captionLists(infoDigitSwitches[kDataColumnDigit],
                 {infoDigitLists[kDataColumnChoice], infoDigitLists[kDataColumnDigit]});
    for (QComboBox* c : infoDigitLists)
        c->setEnabled(false);
    infoDigitSwitches[kCountFromZero]->setEnabled(false);
    infoDigitNote = label(f,
                          text("デジタル数字の桁ずらし、ゼロ埋めの設定は各部品をダブルクリックして設定してください。"
                               "また、これら情報用数字は運賃の表示よりも優先されます。"),
                          {270, 2505, 6825, 390});
}

void OptionsDialog::buildStripPage()
{
    QWidget* p = pages[kStripPage];
    stripColorButtons[kStripBackColor] = colorButton(p, 0x00808080, {1005, 345, 1275, 300});
    stripColorCaptions[0] = labelBefore(p, text("背景色："), stripColorButtons[kStripBackColor]);
    stripColorButtons[kStripCharColor] = colorButton(p, 0x0000FFFF, {3135, 330, 1275, 300});
    stripColorCaptions[1] = labelBefore(p, text("文字色："), stripColorButtons[kStripCharColor]);
    stripFontList = dropDown(p, {1905, 960, 3765, 300});
    stripFontCaption = labelBefore(p, text("フォントオプション："), stripFontList);
    stripFontList->addItems({text("ゴシック体"), text("明朝体"), text("漢字はゴシック、それ以外は明朝"),
                             text("漢字は明朝、それ以外はゴシック"), text("英数字はゴシック、それ以外は明朝")});
    Q_ASSERT(stripFontList->count() == Options::kStripFonts);
    stripFontList->setCurrentIndex(-1);
    stripBoldSwitch = checkBox(p, text("太字（表示の不具合はサポート対象外）"), {2025, 1395, 3600, 210});
}

void OptionsDialog::buildSoundsPage()
{
    QWidget* p = pages[kSoundsPage];
    soundPathEdits[kRouteSetSound] = textBox(p, {2070, 285, 5385, 285});
    soundCaptions[0] = labelBefore(p, text("系統設定時のサウンド："), soundPathEdits[kRouteSetSound]);
    soundPathEdits[kResetSound] = textBox(p, {2070, 675, 5385, 285});
    soundCaptions[1] = labelBefore(p, text("リセット時のサウンド："), soundPathEdits[kResetSound]);
    soundPageButtons[kStepSounds] =
        optionButton(p, text("送り・戻し時のサウンド..."), {210, 1080, 2655, 375}, kGraphical);
    soundPageButtons[kPreBroadcastSounds] =
        optionButton(p, text("放送前のサウンド..."), {2865, 1080, 2655, 375}, kGraphical);

    buildPreBroadcastFrame();
    buildStepSoundFrame();
    exclusiveGroup({soundPageButtons[kPreBroadcastSounds], soundPageButtons[kStepSounds]});
    soundPageButtons[kStepSounds]->setChecked(true);
    soundPages[kStepSounds]->raise();

    soundCaptions[7] = label(p,
                             text("「放送前のサウンド」再生時は、停名のスクロールが停止することがありますので、"
                                  "あらかじめご了承ください。"),
                             {255, 4500, 6240, 450});

    for (size_t i = 0; i < soundPathEdits.size(); ++i)
        if (soundPathEdits[i])
            soundChooserButtons[i] = soundButton(soundPathEdits[i]->parentWidget(), soundPathEdits[i]);
}

void OptionsDialog::buildStepSoundFrame()
{
    soundPages[kStepSounds] = page(pages[kSoundsPage], text("送り・戻し時のサウンド"), {180, 1530, 7725, 2925});
    QWidget* f = soundPages[kStepSounds];
    stepPlaybackFrame = frame(f, text("再生方法"), {135, 225, 7455, 690});
    stepPlaybackChoices[kSync] = optionButton(
        stepPlaybackFrame, text("同期再生(サウンドが完全に再生された後で運賃切り替え)"), {180, 210, 3690, 405});
    stepPlaybackChoices[kAsync] =
        optionButton(stepPlaybackFrame, text("非同期再生(サウンドを再生しながら運賃切り替え)"), {4065, 210, 3120, 390});
    exclusiveGroup({stepPlaybackChoices[kSync], stepPlaybackChoices[kAsync]});
    // Two lines with the parentheses' descent need 27 pixels; the place has 26.
    useSmallerFace(stepPlaybackChoices[kAsync]);
    stepPlaybackChoices[kAsync]->setChecked(true);

    soundRuleChoices[kStepAlways] = optionButton(f, text("常に右記のサウンドを鳴らす"), {165, 1020, 2520, 210});
    soundPathEdits[kStepSound] = textBox(f, {2625, 945, 4575, 285});
    soundRuleChoices[kStepByColumn] =
        optionButton(f,
                     text("運賃データ(*.hy3)の特定の列のデータから判断して、以下の指定したサウンドを鳴らす"
                          "（指定した列のデータの内容が1～3以外の場合はサウンドは鳴りません）"),
                     {165, 1275, 7335, 450});
    exclusiveGroup({soundRuleChoices[kStepAlways], soundRuleChoices[kStepByColumn]});
    soundRuleChoices[kStepAlways]->setChecked(true);
    // A three-line label laid out with blanks so that stepSoundColumnList
    // sits in its gap.
    auto* columnLabel =
        new GapLabel(text("運賃データの                        　　　　　　　　　列目                     "
                          "のデータが、"),
                     f);
    setPlace(columnLabel, {165, 1800, 1320, 975});
    soundCaptions[2] = columnLabel;
    stepSoundColumnList = dropDown(f, {240, 2115, 840, 300});
    columnLabel->setCaptionLists({stepSoundColumnList});
    soundPathEdits[kStepSound1] = textBox(f, {2505, 1770, 4635, 285});
    soundCaptions[3] = labelBefore(f, text("「1」の場合"), soundPathEdits[kStepSound1]);
    soundPathEdits[kStepSound2] = textBox(f, {2505, 2145, 4635, 285});
    soundCaptions[4] = labelBefore(f, text("「2」の場合"), soundPathEdits[kStepSound2]);
    soundPathEdits[kStepSound3] = textBox(f, {2520, 2520, 4620, 285});
    soundCaptions[5] = labelBefore(f, text("「3」の場合"), soundPathEdits[kStepSound3]);
}

void OptionsDialog::buildPreBroadcastFrame()
{
    soundPages[kPreBroadcastSounds] = page(
        pages[kSoundsPage], text("放送前のサウンド：※音声合成放送機能が有効でない場合は以下の設定は意味を持ちません。"),
        {180, 1530, 7725, 2925});
    QWidget* f = soundPages[kPreBroadcastSounds];
    preBroadcastPlaybackFrame = frame(f, text("再生方法"), {120, 240, 7455, 735});
    preBroadcastPlaybackChoices[kSync] = optionButton(
        preBroadcastPlaybackFrame, text("同期再生(サウンドが完全に再生された後で放送開始)"), {195, 225, 3600, 405});
    preBroadcastPlaybackChoices[kAsync] = optionButton(
        preBroadcastPlaybackFrame, text("非同期再生(サウンドを再生しながら放送開始)"), {4005, 225, 3135, 420});
    exclusiveGroup({preBroadcastPlaybackChoices[kSync], preBroadcastPlaybackChoices[kAsync]});
    preBroadcastPlaybackChoices[kSync]->setChecked(true);

    soundRuleChoices[kPreAlways] = optionButton(f, text("常に右記のサウンドを鳴らす"), {120, 1095, 2520, 210});
    soundPathEdits[kPreSound] = textBox(f, {2580, 1020, 4575, 285});
    soundRuleChoices[kPreByFlag] =
        optionButton(f,
                     text("放送データ(*.Tp.csv)内のフラグから判断して、以下の指定したサウンドを鳴らす"
                          "（フラグの内容が1～3以外の場合はサウンドは鳴りません）"),
                     {120, 1395, 7410, 375});
    // Two lines need 26 pixels; the place has 25.
    useSmallerFace(soundRuleChoices[kPreByFlag]);
    exclusiveGroup({soundRuleChoices[kPreAlways], soundRuleChoices[kPreByFlag]});
    soundRuleChoices[kPreAlways]->setChecked(true);
    soundPathEdits[kPreSound1] = textBox(f, {1005, 1845, 6135, 285});
    soundCaptions[9] = labelBefore(f, text("「1」の場合"), soundPathEdits[kPreSound1]);
    soundPathEdits[kPreSound2] = textBox(f, {1005, 2175, 6135, 285});
    soundCaptions[10] = labelBefore(f, text("「2」の場合"), soundPathEdits[kPreSound2]);
    soundPathEdits[kPreSound3] = textBox(f, {1005, 2520, 6135, 285});
    soundCaptions[11] = labelBefore(f, text("「3」の場合"), soundPathEdits[kPreSound3]);
}

void OptionsDialog::buildTicketPage()
{
    QWidget* p = pages[kTicketPage];
    ticketPreviewSwitch = checkBox(p, text("整理券プレビュー機能を使用する"), {330, 225, 3210, 285});

    pluginFrame = frame(p, text("整理券プラグイン設定"), {150, 540, 7740, 2640});
    QWidget* plugin = pluginFrame;
    pluginCaption =
        label(plugin, text("整理券プラグイン（整理券プレビューを使用しない場合は、何も入れないでください）："),
              {210, 270, 6345, 210});
    pluginPathEdit = textBox(plugin, {225, 465, 6225, 300});
    pluginChooserButton = button(plugin, QStringLiteral("..."), {6465, 465, 525, 300});
    // The clear button shows a cross.
    pluginClearButton = button(plugin, text("×"), {7035, 465, 525, 300});
    pluginCapabilitiesCaption = label(plugin, text("上記プラグインのプロパティ："), {195, 810, 2730, 210});
    pluginCapabilitiesList = new QListWidget(plugin);
    setPlace(pluginCapabilitiesList, {90, 1020, 4515, 1500});
    pluginNotesCaption = label(plugin, text("上記プラグインの特記事項："), {4665, 810, 2820, 210});
    pluginNotesText = new QPlainTextEdit(plugin);
    setPlace(pluginNotesText, {4665, 1005, 2955, 1515});
    pluginNotesText->setReadOnly(true);
    pluginNotesText->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QPalette grey = pluginNotesText->palette();
    grey.setColor(QPalette::Base, QColor(0xC0, 0xC0, 0xC0));
    pluginNotesText->setPalette(grey);
    setDesignDisabledHidden(pluginFrame);

    ticketDateFrame = frame(p, text("日付の設定（整理券プラグインが日付の印字をサポートしているときに有効）"),
                            {150, 3285, 7740, 1635});
    QWidget* date = ticketDateFrame;
    ticketDateChoices[kDateEachPrint] = optionButton(
        date, text("システムの日付を使用（整理券印字と同時に日付を更新、デフォルト）"), {240, 240, 5850, 240});
    ticketDateChoices[kDateRouteSet] =
        optionButton(date, text("システムの日付を使用（系統設定した時点の日付を保持）"), {240, 555, 5655, 240});
    routeSetDateNote = label(date,
                             text("系統設定した際の日付が保持され、日付が途中で変わっても次回系統設定するまで"
                                  "整理券の日付変更を行いません。"),
                             {540, 810, 6945, 375});
    ticketDateChoices[kDateFixed] = optionButton(date, text("右記の日付に固定"), {240, 1275, 1995, 240});
    exclusiveGroup(QList<QRadioButton*>(ticketDateChoices.begin(), ticketDateChoices.end()));
    ticketDateChoices[kDateEachPrint]->setChecked(true);
    fixedDateLabel = label(date, QString(), {2235, 1260, 1335, 285}, Qt::AlignRight);
    fixedDateLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    fixedDateLabel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    fixedDateButton = button(date, text("日付選択..."), {3630, 1245, 1170, 315});
    setDesignDisabledHidden(ticketDateFrame);
}
