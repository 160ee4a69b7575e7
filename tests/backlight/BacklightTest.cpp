// The backlight switches of the control panel: the panel picture behind
// the board (built in, or the user's file per state) and the colour of the
// ticket-number labels, with the error box of a picture that cannot load.
#include "widgets/Backlight.h"
#include "core/BoardApp.h"
#include "core/Lifecycle.h"
#include "panel/BacklightError.h"
#include "panel/ControlPanel.h"
#include "platform/Files.h"
#include "platform/Grab.h"
#include "platform/MessageBox.h"
#include "settings/OptionsDialog.h"
#include "settings/OptionsRecord.h"
#include "settings/SettingsRecord.h"
#include "tests/support/ChangeOptions.h"
#include "tests/support/FakeTime.h"
#include "tests/support/ScriptedMsgBox.h"
#include "widgets/DisplayWindow.h"

#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using backlight::kOff;
using backlight::kOn1;
using backlight::kOn2;

// Alpha is FF in both because labelColor() reads the colour through rgb(), which returns it
// opaque. A value without it would not match.
constexpr QRgb kWhite = 0xFFFFFFFF;
constexpr QRgb kLightGreen = 0xFFC0FFC0;

class BacklightTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        files::setProgramBaseName(QStringLiteral("742"));
        startBoard();
    }
    void TearDown() override { files::setProgramBaseName(QString()); }

    ControlPanel& controlPanel() { return board::controlPanel(); }
    OptionsDialog& optionsDialog() { return board::optionsDialog(); }
    DisplayWindow& display() { return board::displayWindow(); }

    void switchTo(int state) { controlPanel().backlightSwitches[state]->click(); }

    // Pictures set one by one, state's own from file (empty: no name).
    void userPicture(int state, const QString& file)
    {
        changeOptions([&](Options& o) {
            o.panelPictures = PanelPictures::OnePerState;
            o.panelPicture[state] = PanelPicture::User;
            o.panelFiles[state] = file;
        });
    }

    // A picture of one colour in the given format, in the test's folder.
    QString pictureFile(const char* name, QColor color, const char* format)
    {
        QImage picture(40, 30, QImage::Format_RGB32);
        picture.fill(color);
        const QString path = folder.filePath(QString::fromUtf8(name));
        EXPECT_TRUE(picture.save(path, format));
        return path;
    }
    QString rawFile(const char* name, const QByteArray& bytes)
    {
        const QString path = folder.filePath(QString::fromUtf8(name));
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size());
        return path;
    }

    // A JPEG picture whose data is most of the file.
    static QByteArray noisyJpeg()
    {
        QImage picture(160, 120, QImage::Format_RGB32);
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x)
                picture.setPixel(x, y, qRgb(x * 37 % 256, y * 53 % 256, (x * y) % 256));
        }
        QByteArray bytes;
        QBuffer buffer(&bytes);
        EXPECT_TRUE(buffer.open(QIODevice::WriteOnly) && picture.save(&buffer, "JPEG", 95));
        return bytes;
    }

    QRgb pictureAt(QPoint p) { return display().backgroundPicture().toImage().pixel(p); }
    QImage picture() { return display().backgroundPicture().toImage(); }
    QRgb labelColor(int i) { return display().ticketNumberLabels[i]->palette().color(QPalette::WindowText).rgb(); }
    void expectLabels(QRgb color)
    {
        for (int i = 0; i < kFareCells; ++i)
            ASSERT_EQ(labelColor(i), color) << "ticket-number label " << i;
    }

    // Built in this order and destroyed in reverse, so the fake time is in place before the board
    // exists and outlasts it.
    FakeTime time;
    BoardApp app{makeControlPanel};
    ScriptedMsgBox boxes;
    QTemporaryDir folder;
};

// A 1 x 1 GIF of one red pixel: header, a two-colour table, one image.
const QByteArray kRedGif = QByteArray::fromHex("474946383961010001008000 00ff0000000000"
                                               "2c00000000010001000002024401003b");

}  // namespace

TEST_F(BacklightTest, BuiltInPanelsEverywhereWhenAssignedAutomatically)
{
    // Per-state choices say "user panel", but automatic assignment wins.
    userPicture(kOn1, pictureFile("red.bmp", Qt::red, "BMP"));
    changeOptions([](Options& o) { o.panelPictures = PanelPictures::BuiltInForAll; });
    const QImage builtIn = display().panelPictures[kOff]->pixmap().toImage();

    const std::pair<int, QRgb> states[] = {{kOn1, kLightGreen}, {kOn2, kLightGreen}, {kOff, kWhite}};
    for (const auto& [state, color] : states) {
        switchTo(state);
        EXPECT_EQ(picture(), builtIn) << "state " << state;
        expectLabels(color);
    }
    EXPECT_TRUE(boxes.calls.isEmpty());

    switchTo(kOn1);
    ASSERT_TRUE(grabToPng(&display(), QStringLiteral(FB_BINARY_DIR "/backlight-on1-built-in.png")));
}

TEST_F(BacklightTest, UserPicturesInEachFormat)
{
    const QString bmp = pictureFile("off.bmp", Qt::red, "BMP");
    const QString jpeg = pictureFile("on1.jpg", Qt::blue, "JPEG");
    const QString gif = rawFile("on2.gif", kRedGif);
    userPicture(kOff, bmp);
    userPicture(kOn1, jpeg);
    userPicture(kOn2, gif);

    switchTo(kOn1);
    EXPECT_EQ(picture().size(), QSize(40, 30));
    EXPECT_GT(qBlue(pictureAt({20, 15})), 240);
    EXPECT_LT(qRed(pictureAt({20, 15})), 15);
    switchTo(kOn2);
    EXPECT_EQ(picture().size(), QSize(1, 1));
    EXPECT_EQ(pictureAt({0, 0}), qRgb(255, 0, 0));
    switchTo(kOff);
    EXPECT_EQ(pictureAt({39, 29}), qRgb(255, 0, 0));
    EXPECT_TRUE(boxes.calls.isEmpty());

    // The name may differ in letter case from the file, as data copied from
    // a system that ignores case does.
    userPicture(kOn1, folder.filePath(QStringLiteral("ON1.JPG")));
    switchTo(kOn1);
    EXPECT_EQ(picture().size(), QSize(40, 30));
    EXPECT_GT(qBlue(pictureAt({20, 15})), 240);
}

TEST_F(BacklightTest, NoFileOrNoNameKeepsThePictureShowingAndRecoloursTheLabels)
{
    userPicture(kOff, pictureFile("off.bmp", Qt::red, "BMP"));
    switchTo(kOn1);
    switchTo(kOff);
    const QImage offPicture = picture();

    for (const QString& name : {QString(), folder.filePath(QStringLiteral("gone.bmp")), folder.path()}) {
        userPicture(kOn1, name);
        switchTo(kOn1);
        EXPECT_EQ(picture(), offPicture) << qPrintable(name);
        expectLabels(kLightGreen);
        switchTo(kOff);
    }
    EXPECT_TRUE(boxes.calls.isEmpty());
}

TEST_F(BacklightTest, FileThatIsNoPictureShows481AndKeepsThePicture)
{
    QByteArray bombBytes;
    {
        QFile f(pictureFile("bomb.bmp", Qt::red, "BMP"));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        bombBytes = f.readAll();
    }
    // The header claims 40000 x 40000 pixels: far beyond the allocation limit.
    const int32_t huge = 40000;
    memcpy(bombBytes.data() + 18, &huge, 4);
    memcpy(bombBytes.data() + 22, &huge, 4);

    // A 4 KB file that claims 5790 x 5790 pixels: within the allocation
    // limit, beyond the panels' own.
    QByteArray largeBytes = bombBytes;
    const int32_t large = 5790;
    memcpy(largeBytes.data() + 18, &large, 4);
    memcpy(largeBytes.data() + 22, &large, 4);
    QByteArray largeScreen = kRedGif;
    largeScreen[7] = '\xFF';
    largeScreen[8] = '\xFD';
    const QByteArray jpeg = noisyJpeg();
    QByteArray garbled = jpeg;
    for (qsizetype i = jpeg.size() / 2; i < jpeg.size() / 2 + 64; ++i)
        garbled[i] = static_cast<char>(i * 37);

    const QString notPictures[] = {
        rawFile("text.bmp", "this is no picture"),
        rawFile("bomb.bmp", bombBytes),
        rawFile("large.bmp", largeBytes),
        rawFile("screen.gif", largeScreen),                  // a 1 x 1 frame on a screen of 65281 x 253
        rawFile("cut.jpg", jpeg.left(jpeg.size() * 2 / 3)),  // decoded, grey below the cut
        rawFile("garbled.jpg", garbled),                     // decoded, with a stripe of garbage
        pictureFile("other.png", Qt::red, "PNG"),            // a format the panels do not take
    };
    const QString expected =
        QStringLiteral("エラーです。\r\n\r\nエラーコード：481　指定した画像の内容が不正です。この部分では扱えません。");
    for (const QString& file : notPictures) {
        const QImage before = picture();
        userPicture(kOn2, file);
        boxes.calls.clear();
        switchTo(kOn2);
        ASSERT_EQ(boxes.calls.size(), 1) << qPrintable(file);
        EXPECT_EQ(boxes.calls[0].prompt, expected);
        EXPECT_EQ(boxes.calls[0].title, QStringLiteral("エラー"));
        EXPECT_EQ(boxes.calls[0].style, msgbox::Buttons::Ok | msgbox::Icon::Critical);
        EXPECT_EQ(picture(), before);
        expectLabels(kLightGreen);
        switchTo(kOff);
    }
}

// Every choice of built-in and user pictures per state, through the
// dialog, the settings record and the switches: no state shows another's.
TEST_F(BacklightTest, EachStateShowsItsOwnChoiceOfPicture)
{
    const QString red = pictureFile("red.bmp", Qt::red, "BMP");
    for (int fromFile = 0; fromFile < 8; ++fromFile) {  // bit s: state s from the file
        const auto user = [fromFile](int state) { return (fromFile >> state & 1) != 0; };
        Options chosen = board::options();
        chosen.panelPictures = PanelPictures::OnePerState;
        for (int state : {kOff, kOn1, kOn2}) {
            chosen.panelPicture[state] = user(state) ? PanelPicture::User : PanelPicture::BuiltIn;
            chosen.panelFiles[state] = red;
        }
        optionsDialog().setOptions(chosen);
        const Options shown = optionsDialog().options();
        Options stored = board::options();
        readFoldersAndPanel(withOptions(SettingsRecord{}, chosen), stored);
        changeOptions([&](Options& o) { o = chosen; });
        for (int state : {kOff, kOn1, kOn2}) {
            SCOPED_TRACE(QStringLiteral("from file %1, state %2").arg(fromFile).arg(state).toStdString());
            EXPECT_EQ(shown.panelPicture[state], chosen.panelPicture[state]);
            EXPECT_EQ(stored.panelPicture[state], chosen.panelPicture[state]);
            switchTo(state);
            if (user(state))
                EXPECT_EQ(pictureAt({0, 0}), qRgb(255, 0, 0));
            else
                EXPECT_EQ(picture(), display().panelPictures[state]->pixmap().toImage());
        }
    }
    EXPECT_TRUE(boxes.calls.isEmpty());
}

// Start-up shows the selected state's picture more than once (the restore,
// the panel's state, the options' apply): an unchanged file is decoded
// once, and a file that cannot be loaded is reported once.
TEST_F(BacklightTest, AnUnchangedFileIsReadOnceAndReportedOnce)
{
    const QString file = pictureFile("picture.bmp", Qt::red, "BMP");
    userPicture(kOn1, file);
    switchTo(kOn1);
    EXPECT_EQ(pictureAt({0, 0}), qRgb(255, 0, 0));
    const QDateTime modified = QFileInfo(file).lastModified();
    const auto setModified = [&](const QDateTime& time) {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite) && f.setFileTime(time, QFileDevice::FileModificationTime));
    };
    // Other bytes of the same size under the same time are not read.
    pictureFile("picture.bmp", Qt::blue, "BMP");
    setModified(modified);
    switchTo(kOff);
    switchTo(kOn1);
    EXPECT_EQ(pictureAt({0, 0}), qRgb(255, 0, 0));
    // Once the file changes, it is read again.
    setModified(modified.addSecs(2));
    switchTo(kOff);
    switchTo(kOn1);
    EXPECT_EQ(pictureAt({0, 0}), qRgb(0, 0, 255));

    userPicture(kOn2, rawFile("bad.gif", "GIF89a and nothing more"));
    for (int i = 0; i < 3; ++i) {
        switchTo(kOn2);
        switchTo(kOff);
    }
    ASSERT_EQ(boxes.calls.size(), 1);
    EXPECT_TRUE(boxes.calls[0].prompt.contains(QStringLiteral("481")));
}

// Needs no board: the text depends on the number alone. Several numbers share one explanation, and
// for 9 and 62 the text ends right after the number.
TEST(BacklightErrorText, ExplanationByNumber)
{
    const QString head = QStringLiteral("エラーです。\r\n\r\nエラーコード：");
    const QString notFound = QStringLiteral("　画像ファイルが見つからないか、指定している場所が不正です。");
    const QString device = QStringLiteral("　デバイスエラーもしくは準備が出来ていません。");
    const QString internal =
        QStringLiteral("　内部的なエラーです。テムリへ報告してください。エラー場所：frmCtl.Option4_Click()");
    const std::pair<int, QString> cases[] = {
        {53, notFound},  {75, notFound},
        {76, notFound},  {57, device},
        {68, device},    {481, QStringLiteral("　指定した画像の内容が不正です。この部分では扱えません。")},
        {7, internal},   {28, internal},
        {51, internal},  {9, QString()},
        {62, QString()},
    };
    for (const auto& [number, explanation] : cases)
        EXPECT_EQ(backlightErrorText(number), head + QString::number(number) + explanation) << number;
}

TEST_F(BacklightTest, OkRedrawsTheSelectedStateWithTheNewOptions)
{
    userPicture(kOn2, pictureFile("blue.bmp", Qt::blue, "BMP"));
    switchTo(kOn2);
    ASSERT_EQ(pictureAt({5, 5}), qRgb(0, 0, 255));

    optionsDialog().controls().panelPathEdits[kOn2]->setText(pictureFile("green.bmp", Qt::green, "BMP"));
    OptionsDialog::setButtonColor(optionsDialog().controls().ticketNumberColorButtons[kOn2], 0x000000FF);  // red labels
    optionsDialog().accept();
    EXPECT_EQ(pictureAt({5, 5}), qRgb(0, 255, 0));
    expectLabels(qRgb(255, 0, 0));
    EXPECT_TRUE(controlPanel().backlightSwitches[kOn2]->isChecked());

    ASSERT_TRUE(grabToPng(&display(), QStringLiteral(FB_BINARY_DIR "/backlight-on2-user.png")));
}
