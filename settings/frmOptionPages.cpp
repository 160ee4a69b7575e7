// The options dialog's window and its six pages: every control at its
// design place with its caption and design start value. Handlers are
// connected afterwards, so building runs none of them.
#include "settings/frmOption.h"

#include "settings/ColorButton.h"
#include "settings/GapLabel.h"
#include "settings/OptionCheckBox.h"
#include "settings/OptionFactory.h"
#include "widgets/Backlight.h"
#include "widgets/Q_Degit.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>

using namespace optionui;

namespace {

constexpr OptionButton::Look Graphical = OptionButton::Look::Graphical;

// Row i captions both Option1[i] and Frame1[i], so the rows must stay in the order of the page
// constants such as kFoldersPage. Only y varies between the buttons; buildWindow gives them one
// shared x and size.
struct PageButton {
    const char* buttonCaption;
    int y;
    const char* frameCaption;
};

// The blanks in captions 0 and 5 are full-width spaces: they break the
// caption into lines on the button.
constexpr PageButton pageButtons[6] = {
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
    // The cast is not checked at run time: a QCheckBox created any other way would lead to
    // undefined behaviour here.
    static_cast<OptionCheckBox*>(box)->setCaptionLists(lists);
}

// The design groups option buttons by container, but a container here may
// hold further groups inside its frames; each group is therefore explicit.
void exclusiveGroup(const QList<QRadioButton*>& buttons)
{
    // The group belongs to the first button's parent and is destroyed with it, so no pointer is
    // kept. The list must not be empty, since front() needs an element. QButtonGroup is exclusive
    // by default: checking one button clears the others in the list.
    auto* group = new QButtonGroup(buttons.front()->parentWidget());
    for (QRadioButton* b : buttons)
        group->addButton(b);
}

// For the few captions that need more lines, or taller lines, than their
// design place holds in our face: one point smaller (11 pixels, lines 12
// pixels apart).
void useSmallerFace(QWidget* control)
{
    QFont smaller = control->font();
    smaller.setPointSize(8);
    control->setFont(smaller);
}

void setDesignDisabledHidden(QWidget* widget)
{
    // hide() is called explicitly so that the widget stays hidden when its page is shown; without
    // it Qt would show it with the parent. Code that brings it back has to undo both steps, as
    // chkUseSeiriPrev_Click does for Frame10 and Frame7.
    widget->setEnabled(false);
    widget->hide();
}

// The "..." button beside a sound's text box, vertically centred on it.
QPushButton* soundButton(QWidget* parent, const QLineEdit* box)
{
    constexpr int Width = 435, Height = 330;
    const QRect r = box->geometry();
    auto* b = button(parent, QStringLiteral("..."), {0, 0, Width, Height});
    // QRect::right() is the last column inside the box, so adding 2 leaves one blank pixel. At 15
    // design units to a pixel, a box at {2070, 285, 5385, 285} covers columns 138 to 496 and rows
    // 19 to 37; the button, 22 pixels high, then goes to x = 498 and y = 28 - 11 = 17.
    b->move(r.right() + 2, r.center().y() - b->height() / 2);
    return b;
}

}  // namespace

void frmOption::buildWindow()
{
    for (int i = 0; i < 6; ++i) {
        const PageButton& p = pageButtons[i];
        // All six frames take the same place and differ only in stacking order. They have to exist
        // before the buildPage calls, which use them as parents.
        Frame1[i] = page(this, text(p.frameCaption), {1455, 75, 8000, 5000});
        Option1[i] = optionButton(this, text(p.buttonCaption), {90, p.y, 1250, 833}, Graphical);
    }
    Command4 = button(this, QStringLiteral("OK"), {7995, 5145, 1380, 375});

    buildPage0();
    buildPage1();
    buildPage2();
    buildPage3();
    buildPage4();
    buildPage5();

    exclusiveGroup(QList<QRadioButton*>(Option1.begin(), Option1.end()));
    Option1[kFoldersPage]->setChecked(true);
    // Qt puts each new sibling on top, so after the loop the last frame would cover the others.
    // raise() brings the first page forward to match the button checked above.
    Frame1[kFoldersPage]->raise();
}

void frmOption::buildPage0()
{
    // One index, kFareFolder or kBroadcastFolder, ties together a folder's label, text box,
    // chooser and open button. pairFoldersAndPanel reads the text boxes through the same two
    // constants.
    QWidget* p = Frame1[kFoldersPage];
    Label3[kFareFolder] = label(p, text("運賃データ(*.hy3)のあるフォルダー："), {270, 495, 2850, 300});
    Text2[kFareFolder] = textBox(p, {465, 795, 6645, 315});
    Command3[kFareFolder] = button(p, QStringLiteral("..."), {7140, 780, 735, 360});
    Command10[kFareFolder] = button(p, text("上記運賃データの場所をエクスプローラで開く"), {495, 1200, 4425, 390});
    Label3[kBroadcastFolder] = label(p, text("放送用データ(*****Tp.csv)のあるフォルダー："), {285, 1875, 3765, 300});
    Text2[kBroadcastFolder] = textBox(p, {480, 2130, 6645, 315});
    Command3[kBroadcastFolder] = button(p, QStringLiteral("..."), {7155, 2115, 735, 360});
    Command10[kBroadcastFolder] =
        button(p, text("上記放送用データの場所をエクスプローラで開く"), {525, 2535, 4425, 390});
}

void frmOption::buildPage1()
{
    QWidget* p = Frame1[kPanelPage];
    // Frame3 has no caption: Check1 stands on its top edge in place of one,
    // outside the frame so that disabling the frame leaves it usable.
    Frame3 = frame(p, QString(), {135, 300, 3495, 3885});
    // Disabling the frame also disables the controls put into it below, so enabling Frame3 later
    // makes them usable in one step, except for a control that was disabled on its own.
    Frame3->setEnabled(false);
    Check1 = checkBox(p, text("整理券番号自動表示機能を使用"), {285, 315, 2835, 210});
    // Check1 is created after Frame3 and so lies over it; the filled background blanks out the
    // frame's top line behind the caption.
    Check1->setBackgroundRole(QPalette::Window);
    Check1->setAutoFillBackground(true);

    QWidget* f = Frame3;
    Label15 = label(f, text("※ユーザーパネルに直接番号をデザインしている場合には上記チェックをOFFにしてください。"),
                    {105, 300, 3255, 570});
    Label4[1] = label(f, text("整理券番号のバックライトカラー(文字色)"), {150, 990, 3150, 255});
    Command5[backlight::kOff] = colorButton(f, 0x00008000, {165, 1455, 960, 270});
    Command5[backlight::kOn1] = colorButton(f, 0x0000C000, {1215, 1455, 960, 270});
    Command5[backlight::kOn2] = colorButton(f, 0x00C0FFC0, {2250, 1455, 960, 270});
    // The labels are placed from the position of their control, so the buttons have to be made
    // first. The same holds for the labelAbove and labelBefore calls further on.
    Label4[2] = labelAbove(f, text("OFF："), Command5[backlight::kOff]);
    Label4[3] = labelAbove(f, text("ON1："), Command5[backlight::kOn1]);
    Label4[4] = labelAbove(f, text("ON2："), Command5[backlight::kOn2]);
    Combo2 = dropDown(f, {135, 2130, 3270, 300});
    Label4[5] = labelAbove(f, text("整理券番号表示設定"), Combo2);
    Check2 = checkBox(f, text("数字が1桁の番号は頭に0を付け足す"), {165, 2670, 3210, 210});

    buildPanelFrame();

    // The yellow bar lies behind the first line of the note.
    Label12 = label(p, QString(), {420, 4305, 5040, 195});
    // A QLabel paints no background by default, so without the fill the yellow palette would not
    // show. The bar is 195 units or 13 pixels high, enough for one 12-pixel line of the note, and
    // lies underneath because it is made before Label5[1].
    Label12->setAutoFillBackground(true);
    QPalette yellow = Label12->palette();
    yellow.setColor(QPalette::Window, Qt::yellow);
    Label12->setPalette(yellow);
    Label5[1] = label(p,
                      text("※ユーザーパネルには、現在の機種に対応の画像をご使用ください。大きいパネルの場合、"
                           "はみ出た部分（右・下）が切り取られます。逆に小さいパネルの場合は左上から表示され、"
                           "余白部分はグレーになりますのでご注意ください。"),
                      {270, 4320, 7470, 525});
    // Three lines of the dialog's face need 39 pixels; the place has 35.
    useSmallerFace(Label5[1]);
}

void frmOption::buildPanelFrame()
{
    Frame4 = frame(Frame1[kPanelPage], text("本体パネル"), {3720, 285, 4185, 3900});
    QWidget* f = Frame4;
    Option3[0] = optionButton(f, text("内蔵しているパネルを自動で割り当てる"), {210, 225, 3420, 195});
    Option3[1] = optionButton(f, text("個別に設定する"), {210, 510, 1560, 195});
    exclusiveGroup({Option3[0], Option3[1]});
    Option3[0]->setChecked(true);

    struct PictureFrame {
        const char* caption;
        Place frame;
        int builtIn, user;  // indices of its two option buttons
        Place builtInPlace, userPlace, box, chooser;
    };
    // The rows follow the backlight states, since txtSelectPanel[i] is stored in strPanelFile[i].
    // The Option3 indices follow no formula: 7 and 6, 3 and 2, then 4 and 5. They must equal the
    // constants used in pairFoldersAndPanel, such as kOffBuiltIn and kOffUser for the first row,
    // or a choice would be saved in the wrong field.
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
        Frame6[i] = frame(f, text(d.caption), d.frame);
        Option3[d.builtIn] = optionButton(Frame6[i], text("内蔵"), d.builtInPlace);
        Option3[d.user] = optionButton(Frame6[i], text("ユーザーパネル"), d.userPlace);
        exclusiveGroup({Option3[d.builtIn], Option3[d.user]});
        Option3[d.builtIn]->setChecked(true);
        txtSelectPanel[i] = textBox(Frame6[i], d.box);
        Command6[i] = button(Frame6[i], QStringLiteral("..."), d.chooser);
        setDesignDisabledHidden(Frame6[i]);
    }
}

void frmOption::buildPage2()
{
    QWidget* p = Frame1[kDigitsPage];
    Frame5[0] = frame(p, text("デジタル部品の背景色と文字色（時計つきの場合はこの部分も同色となります）"),
                      {150, 285, 7710, 825});
    QWidget* colours = Frame5[0];
    Command8[kCellBackColor] = colorButton(colours, 0x00808080, {705, 390, 975, 285});
    Label6[0] = labelBefore(colours, text("背景色："), Command8[kCellBackColor]);
    Command8[kUnlitColor] = colorButton(colours, 0x00969696, {3270, 375, 975, 285});
    Label6[1] = labelBefore(colours, text("未発光時の文字色："), Command8[kUnlitColor]);
    Command8[kLitColor] = colorButton(colours, 0x0072D2F8, {5700, 405, 975, 285});
    Label6[2] = labelBefore(colours, text("発光時の文字色："), Command8[kLitColor]);
    Label6[3] = label(colours, text("プレビュー"), {6795, 165, 780, 225}, Qt::AlignHCenter);
    Q_Degit1 = new Q_Degit(colours);
    setPlace(Q_Degit1, {6795, 390, 780, 300});
    Q_Degit1->setUserSet(false);
    // The preview takes its colours from the three buttons instead of repeating the numbers, so a
    // changed start colour shows up in both. SetOptionInfo makes the same three calls after a
    // load.
    Q_Degit1->setBackColor(Command8[kCellBackColor]->BackColor());
    Q_Degit1->setBaseForeColor(Command8[kUnlitColor]->BackColor());
    Q_Degit1->setDegitForeColor(Command8[kLitColor]->BackColor());
    Q_Degit1->setValue(QVariant::fromValue<short>(123));

    Frame5[1] = frame(p, text("情報用数字の設定"), {150, 1245, 7755, 3060});
    QWidget* f = Frame5[1];
    // The lists stand in the blanks of the captions; they are made after
    // the check boxes so that they lie on top of them.
    Check3[kStopOrderDigit] =
        checkBox(f, text("停留所の順番（区間・個数）を、　　　　　　  コマ目に表示する。"), {285, 435, 5100, 285});
    Check3[kCountFromZero] = checkBox(f, text("0から数える"), {5595, 450, 1245, 285});
    Check3[kTicketNoDigit] = checkBox(f, text("整理券番号を、  　　　　　　コマ目に表示する。"), {285, 915, 4410, 285});
    Check3[kRouteNoDigit] = checkBox(f, text("系統番号を、  　　　　　　コマ目に表示する。"), {285, 1380, 4410, 285});
    Check3[kDataColumnDigit] = checkBox(
        f, text("データの　　　  　　　　　列目の値を、  　　　　　　コマ目に表示する。"), {285, 1890, 5415, 285});
    // The place has to hit the run of blanks in the caption. This list starts 2865 - 285 = 2580
    // units, or 172 pixels, right of its check box's edge and is 55 pixels wide, so a change to
    // the wording, the blanks or the font moves the gap away from it.
    Combo4[kStopOrderDigit] = dropDown(f, {2865, 405, 825, 300});
    Combo4[kTicketNoDigit] = dropDown(f, {1695, 900, 825, 300});
    Combo4[kRouteNoDigit] = dropDown(f, {1530, 1380, 825, 300});
    Combo4[kDataColumnChoice] = dropDown(f, {1410, 1875, 825, 300});
    Combo4[kDataColumnDigit] = dropDown(f, {3270, 1860, 825, 300});
    captionLists(Check3[kStopOrderDigit], {Combo4[kStopOrderDigit]});
    captionLists(Check3[kTicketNoDigit], {Combo4[kTicketNoDigit]});
    captionLists(Check3[kRouteNoDigit], {Combo4[kRouteNoDigit]});
    captionLists(Check3[kDataColumnDigit], {Combo4[kDataColumnChoice], Combo4[kDataColumnDigit]});
    for (QComboBox* c : Combo4)
        c->setEnabled(false);
    Check3[kCountFromZero]->setEnabled(false);
    Label7 = label(f,
                   text("デジタル数字の桁ずらし、ゼロ埋めの設定は各部品をダブルクリックして設定してください。"
                        "また、これら情報用数字は運賃の表示よりも優先されます。"),
                   {270, 2505, 6825, 390});
}

void frmOption::buildPage3()
{
    QWidget* p = Frame1[kStripPage];
    Command9[kStripBackColor] = colorButton(p, 0x00808080, {1005, 345, 1275, 300});
    Label8[0] = labelBefore(p, text("背景色："), Command9[kStripBackColor]);
    Command9[kStripCharColor] = colorButton(p, 0x0000FFFF, {3135, 330, 1275, 300});
    Label8[1] = labelBefore(p, text("文字色："), Command9[kStripCharColor]);
    Combo3 = dropDown(p, {1905, 960, 3765, 300});
    Label9 = labelBefore(p, text("フォントオプション："), Combo3);
    // The position in this list is what SetProp hands to setFontMode and what is saved as
    // nFontMode. Reordering the entries, or putting a new one before the end, would change the
    // font of settings already stored.
    Combo3->addItems({text("ゴシック体"), text("明朝体"), text("漢字はゴシック、それ以外は明朝"),
                      text("漢字は明朝、それ以外はゴシック"), text("英数字はゴシック、それ以外は明朝")});
    // Adding items to an empty QComboBox selects the first one; -1 takes that back, so the list
    // starts with nothing chosen.
    Combo3->setCurrentIndex(-1);
    Check4 = checkBox(p, text("太字（表示の不具合はサポート対象外）"), {2025, 1395, 3600, 210});
}

void frmOption::buildPage4()
{
    QWidget* p = Frame1[kSoundsPage];
    txtSelectSound[kRouteSetSound] = textBox(p, {2070, 285, 5385, 285});
    Label1[0] = labelBefore(p, text("系統設定時のサウンド："), txtSelectSound[kRouteSetSound]);
    txtSelectSound[kResetSound] = textBox(p, {2070, 675, 5385, 285});
    Label1[1] = labelBefore(p, text("リセット時のサウンド："), txtSelectSound[kResetSound]);
    Option5[kStepSounds] = optionButton(p, text("送り・戻し時のサウンド..."), {210, 1080, 2655, 375}, Graphical);
    Option5[kPreBroadcastSounds] = optionButton(p, text("放送前のサウンド..."), {2865, 1080, 2655, 375}, Graphical);

    // Both sound frames lie at the same place, 1530 to 4455 units from the top of the page, so
    // raise() decides which one is seen. The step sounds are checked and raised together to keep
    // the button and the visible frame in agreement.
    buildPreBroadcastFrame();
    buildStepSoundFrame();
    exclusiveGroup({Option5[kPreBroadcastSounds], Option5[kStepSounds]});
    Option5[kStepSounds]->setChecked(true);
    Frame2[kStepSounds]->raise();

    Label1[7] = label(p,
                      text("「放送前のサウンド」再生時は、停名のスクロールが停止することがありますので、"
                           "あらかじめご了承ください。"),
                      {255, 4500, 6240, 450});

    // This runs after both frames are built so that their boxes get a button too. The button's
    // parent is the box's own parent, which keeps the geometry in soundButton in one coordinate
    // system. Slots without a text box are skipped, and button and box share the index.
    for (size_t i = 0; i < txtSelectSound.size(); ++i)
        if (txtSelectSound[i])
            cmdSelectSound[i] = soundButton(txtSelectSound[i]->parentWidget(), txtSelectSound[i]);
}

void frmOption::buildStepSoundFrame()
{
    Frame2[kStepSounds] = page(Frame1[kSoundsPage], text("送り・戻し時のサウンド"), {180, 1530, 7725, 2925});
    QWidget* f = Frame2[kStepSounds];
    Frame8 = frame(f, text("再生方法"), {135, 225, 7455, 690});
    Option6[kSync] =
        optionButton(Frame8, text("同期再生(サウンドが完全に再生された後で運賃切り替え)"), {180, 210, 3690, 405});
    Option6[kAsync] =
        optionButton(Frame8, text("非同期再生(サウンドを再生しながら運賃切り替え)"), {4065, 210, 3120, 390});
    exclusiveGroup({Option6[kSync], Option6[kAsync]});
    // Two lines with the parentheses' descent need 27 pixels; the place has 26.
    useSmallerFace(Option6[kAsync]);
    Option6[kAsync]->setChecked(true);

    Option2[kStepAlways] = optionButton(f, text("常に右記のサウンドを鳴らす"), {165, 1020, 2520, 210});
    txtSelectSound[kStepSound] = textBox(f, {2625, 945, 4575, 285});
    Option2[kStepByColumn] =
        optionButton(f,
                     text("運賃データ(*.hy3)の特定の列のデータから判断して、以下の指定したサウンドを鳴らす"
                          "（指定した列のデータの内容が1～3以外の場合はサウンドは鳴りません）"),
                     {165, 1275, 7335, 450});
    // Option2 is one array for two choices, so this pair is grouped by name here and the other
    // pair in buildPreBroadcastFrame. One group over the whole array would allow only a single
    // choice for both.
    exclusiveGroup({Option2[kStepAlways], Option2[kStepByColumn]});
    Option2[kStepAlways]->setChecked(true);
    // A three-line label laid out with blanks so that Combo1 sits in its gap.
    auto* columnLabel =
        new GapLabel(text("運賃データの                        　　　　　　　　　列目                     "
                          "のデータが、"),
                     f);
    // The label is 975 units or 65 pixels high, so a third of it is nearly 22 pixels. Combo1
    // begins (2115 - 1800) / 15 = 21 pixels below its top and is 20 pixels high, which puts it in
    // the middle third.
    setPlace(columnLabel, {165, 1800, 1320, 975});
    Label1[2] = columnLabel;
    Combo1 = dropDown(f, {240, 2115, 840, 300});
    columnLabel->setCaptionLists({Combo1});
    txtSelectSound[kStepSound1] = textBox(f, {2505, 1770, 4635, 285});
    Label1[3] = labelBefore(f, text("「1」の場合"), txtSelectSound[kStepSound1]);
    txtSelectSound[kStepSound2] = textBox(f, {2505, 2145, 4635, 285});
    Label1[4] = labelBefore(f, text("「2」の場合"), txtSelectSound[kStepSound2]);
    txtSelectSound[kStepSound3] = textBox(f, {2520, 2520, 4620, 285});
    Label1[5] = labelBefore(f, text("「3」の場合"), txtSelectSound[kStepSound3]);
}

void frmOption::buildPreBroadcastFrame()
{
    // This frame has the same place as Frame2[kStepSounds], so it is made with page(), whose
    // filled background covers the other frame when this one is raised.
    Frame2[kPreBroadcastSounds] =
        page(Frame1[kSoundsPage],
             text("放送前のサウンド：※音声合成放送機能が有効でない場合は以下の設定は意味を持ちません。"),
             {180, 1530, 7725, 2925});
    QWidget* f = Frame2[kPreBroadcastSounds];
    Frame9 = frame(f, text("再生方法"), {120, 240, 7455, 735});
    Option7[kSync] =
        optionButton(Frame9, text("同期再生(サウンドが完全に再生された後で放送開始)"), {195, 225, 3600, 405});
    Option7[kAsync] = optionButton(Frame9, text("非同期再生(サウンドを再生しながら放送開始)"), {4005, 225, 3135, 420});
    exclusiveGroup({Option7[kSync], Option7[kAsync]});
    Option7[kSync]->setChecked(true);

    Option2[kPreAlways] = optionButton(f, text("常に右記のサウンドを鳴らす"), {120, 1095, 2520, 210});
    txtSelectSound[kPreSound] = textBox(f, {2580, 1020, 4575, 285});
    Option2[kPreByFlag] = optionButton(f,
                                       text("放送データ(*.Tp.csv)内のフラグから判断して、以下の指定したサウンドを鳴らす"
                                            "（フラグの内容が1～3以外の場合はサウンドは鳴りません）"),
                                       {120, 1395, 7410, 375});
    // Two lines need 26 pixels; the place has 25.
    useSmallerFace(Option2[kPreByFlag]);
    exclusiveGroup({Option2[kPreAlways], Option2[kPreByFlag]});
    Option2[kPreAlways]->setChecked(true);
    txtSelectSound[kPreSound1] = textBox(f, {1005, 1845, 6135, 285});
    Label1[9] = labelBefore(f, text("「1」の場合"), txtSelectSound[kPreSound1]);
    txtSelectSound[kPreSound2] = textBox(f, {1005, 2175, 6135, 285});
    Label1[10] = labelBefore(f, text("「2」の場合"), txtSelectSound[kPreSound2]);
    txtSelectSound[kPreSound3] = textBox(f, {1005, 2520, 6135, 285});
    Label1[11] = labelBefore(f, text("「3」の場合"), txtSelectSound[kPreSound3]);
}

void frmOption::buildPage5()
{
    QWidget* p = Frame1[kTicketPage];
    // The check box stands outside the two frames below because those are disabled and hidden
    // while it is off; inside one of them it could not be reached to switch the preview on.
    chkUseSeiriPrev = checkBox(p, text("整理券プレビュー機能を使用する"), {330, 225, 3210, 285});

    Frame10 = frame(p, text("整理券プラグイン設定"), {150, 540, 7740, 2640});
    QWidget* plugin = Frame10;
    Label2 = label(plugin, text("整理券プラグイン（整理券プレビューを使用しない場合は、何も入れないでください）："),
                   {210, 270, 6345, 210});
    txtSeiriPlgDir = textBox(plugin, {225, 465, 6225, 300});
    Command1 = button(plugin, QStringLiteral("..."), {6465, 465, 525, 300});
    // The design's clear button shows the symbol font's "r", a cross.
    Command11 = button(plugin, text("×"), {7035, 465, 525, 300});
    Label11 = label(plugin, text("上記プラグインのプロパティ："), {195, 810, 2730, 210});
    List1 = new QListWidget(plugin);
    setPlace(List1, {90, 1020, 4515, 1500});
    Label13 = label(plugin, text("上記プラグインの特記事項："), {4665, 810, 2820, 210});
    txtPlginComment = new QPlainTextEdit(plugin);
    setPlace(txtPlginComment, {4665, 1005, 2955, 1515});
    txtPlginComment->setReadOnly(true);
    txtPlginComment->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QPalette grey = txtPlginComment->palette();
    grey.setColor(QPalette::Base, QColor(0xC0, 0xC0, 0xC0));
    txtPlginComment->setPalette(grey);
    // QCheckBox sends stateChanged only on a real change, so restoring an unchecked box may run no
    // handler. Frame10 and Frame7 therefore have to start in the state that goes with unchecked.
    setDesignDisabledHidden(Frame10);

    Frame7 = frame(p, text("日付の設定（整理券プラグインが日付の印字をサポートしているときに有効）"),
                   {150, 3285, 7740, 1635});
    QWidget* date = Frame7;
    Option4[kDateEachPrint] = optionButton(
        date, text("システムの日付を使用（整理券印字と同時に日付を更新、デフォルト）"), {240, 240, 5850, 240});
    Option4[kDateRouteSet] =
        optionButton(date, text("システムの日付を使用（系統設定した時点の日付を保持）"), {240, 555, 5655, 240});
    Label14 = label(date,
                    text("系統設定した際の日付が保持され、日付が途中で変わっても次回系統設定するまで"
                         "整理券の日付変更を行いません。"),
                    {540, 810, 6945, 375});
    Option4[kDateFixed] = optionButton(date, text("右記の日付に固定"), {240, 1275, 1995, 240});
    exclusiveGroup(QList<QRadioButton*>(Option4.begin(), Option4.end()));
    Option4[kDateEachPrint]->setChecked(true);
    Label10 = label(date, QString(), {2235, 1260, 1335, 285}, Qt::AlignRight);
    // QLabel::setAlignment replaces the whole alignment, so AlignRight is given again along with
    // the vertical centring.
    Label10->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label10->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Command7 = button(date, text("日付選択..."), {3630, 1245, 1170, 315});
    setDesignDisabledHidden(Frame7);
}
