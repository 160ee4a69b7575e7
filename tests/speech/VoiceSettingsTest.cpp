// The voice settings dialog: what the engine asks of it, what it keeps and
// stores, the 試聴 button, and the dialog itself; voice.ini read as
// QSettings reads it, and what in its place neither hangs nor crashes.
#include "SpeechSinks.h"

#include "platform/Grab.h"
#include "platform/VoiceDialog.h"
#include "tests/support/FullDisk.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/ScriptedMsgBox.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSlider>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QWidget>
#include <chrono>
#include <condition_variable>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <mutex>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

// Stored settings go to a temporary folder, not the user's.
class VoiceSettingsFixture : public ::testing::Test {
protected:
    // Remembers the path in force and points the settings at the temporary folder. This has to
    // come before a test makes its engine or loads anything, or the user's own file would be the
    // one used.
    void SetUp() override
    {
        userPath = speech::voiceSettingsPath();
        speech::setVoiceSettingsPath(path);
    }
    void TearDown() override { speech::setVoiceSettingsPath(userPath); }

    // Writes text as the whole settings file, making its folder first, since the temporary folder
    // starts without the subfolder in path. The file is closed when f goes out of scope, so the
    // text can be read once this returns. A failed ASSERT leaves this method alone, not the test
    // that called it.
    void store(const QByteArray& text) const
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(text), text.size());
    }

    // The voice dialog answers with settings, confirmed or cancelled, and
    // keeps what it was asked in asked.
    void answerWith(speech::VoiceSettings settings, bool confirmed)
    {
        // The call is copied before its settings are overwritten, so asked.settings holds what the
        // engine offered and not the scripted answer. The answer is filled in even when confirmed
        // is false, which lets a test see that cancelled values are dropped. settings and
        // confirmed are captured by value because the handler runs after answerWith has returned.
        dialogs.onVoice = [this, settings, confirmed](speech::VoiceDialogCall& call) {
            asked = call;
            call.settings = settings;
            return confirmed;
        };
    }

    // Declared before path, whose initializer asks it for a file name; members are initialized in
    // the order they are declared.
    QTemporaryDir config;
    QString path = config.filePath(QStringLiteral("rumitora/voice.ini"));
    QString userPath;
    ScriptedDialogs dialogs;
    speech::VoiceDialogCall asked;
};

TEST_F(VoiceSettingsFixture, ConfirmedValuesAreKeptAndStored)
{
    auto sink = std::make_shared<KeepingSink>();
    const auto engine = engineInto(sink);
    ASSERT_TRUE(engine);
    QWidget owner;
    answerWith({200, 70, 400}, true);  // volume beyond its range
    engine->showSettingsDialog(&owner, QStringLiteral("音声の調節"));
    EXPECT_EQ(dialogs.calls, 1);
    EXPECT_EQ(asked.owner, &owner);
    EXPECT_EQ(asked.title, QStringLiteral("音声の調節"));
    // Nothing is stored yet, so the first dialog is offered the defaults.
    EXPECT_EQ(asked.settings, speech::VoiceSettings{});

    // The engine shows them next time, and so does a new engine.
    engine->showSettingsDialog(&owner, QStringLiteral("音声の調節"));
    // The volume of 400 comes back as 100, the top of its range, while the rate and pitch are
    // unchanged. The load on the next line goes by the file alone, as a new engine would have to.
    EXPECT_EQ(asked.settings, (speech::VoiceSettings{200, 70, 100}));
    EXPECT_EQ(speech::loadVoiceSettings(), (speech::VoiceSettings{200, 70, 100}));
}

TEST_F(VoiceSettingsFixture, CancelKeepsTheValues)
{
    auto sink = std::make_shared<KeepingSink>();
    const auto engine = engineInto(sink);
    ASSERT_TRUE(engine);
    answerWith({100, 10, 10}, false);
    engine->showSettingsDialog(nullptr, QStringLiteral("音声の調節"));
    // The second showing is the actual check: its asked.settings would be 100, 10, 10 had the
    // engine kept the cancelled answer of the first.
    engine->showSettingsDialog(nullptr, QStringLiteral("音声の調節"));
    EXPECT_EQ(asked.settings, speech::VoiceSettings{});
    EXPECT_FALSE(QFileInfo::exists(path));
}

TEST_F(VoiceSettingsFixture, FailedSaveSaysWhichFileAndWhyAndKeepsTheValuesForTheRun)
{
    ASSERT_TRUE(QDir().mkpath(path));  // a folder in the file's place
    auto sink = std::make_shared<KeepingSink>();
    const auto engine = engineInto(sink);
    ASSERT_TRUE(engine);
    ScriptedMsgBox boxes;
    answerWith({200, 70, 90}, true);
    engine->showSettingsDialog(nullptr, QStringLiteral("音声の調節"));
    // Counted before the dialog is shown again, because the second showing is confirmed as well
    // and may try the same save.
    ASSERT_EQ(boxes.calls.size(), 1);
    EXPECT_EQ(boxes.calls[0].prompt, QStringLiteral("音声の設定を保存できませんでした。\n") + path +
                                         QStringLiteral(": 通常のファイルではなく、ディレクトリです"));
    EXPECT_TRUE(QFileInfo(path).isDir());
    engine->showSettingsDialog(nullptr, QStringLiteral("音声の調節"));
    EXPECT_EQ(asked.settings, (speech::VoiceSettings{200, 70, 90}));
}

TEST_F(VoiceSettingsFixture, SaveOnAFullDiskKeepsTheStoredSettings)
{
    FullDisk disk;
    speech::setVoiceSettingsPath(disk.path(QStringLiteral("voice.ini")));
    // saveVoiceSettings returns the failure, so a false result means the file was written. This
    // first save goes through while there is still room and leaves the values that must survive
    // the second.
    ASSERT_FALSE(speech::saveVoiceSettings({200, 70, 90}));
    disk.fill();
    const auto failure = speech::saveVoiceSettings({100, 10, 10});
    ASSERT_TRUE(failure) << disk.how();
    // The error must be the one the full disk itself gives for a write, and the load after it must
    // find the first values whole, not a file cut short by the failed save.
    EXPECT_EQ(failure->systemError, disk.writeError());
    EXPECT_EQ(speech::loadVoiceSettings(), (speech::VoiceSettings{200, 70, 90}));
}

// What QSettings' own reading of the file gives for each parameter: the
// stored whole number, else the normal value.
speech::VoiceSettings readByQSettings(const QString& path)
{
    const QSettings stored(path, QSettings::IniFormat);
    speech::VoiceSettings settings;
    // Each field names its key and the member it belongs to, so one loop fills the whole struct.
    // No range is applied: a stored pitch of -5 stays -5 here, whereas rate=fast is no number and
    // becomes the normal rate.
    for (const speech::VoiceField& field : speech::kVoiceFields) {
        bool ok = false;
        const int value = stored.value(QStringLiteral("voice/") + QLatin1String(field.parameter.key)).toInt(&ok);
        settings.*field.value = ok ? value : field.parameter.normal;
    }
    return settings;
}

TEST_F(VoiceSettingsFixture, FileIsReadAsQSettingsReadsIt)
{
    // No expected values are written down, since QSettings' own reading of the same bytes is the
    // reference. A new case therefore needs just its text, which must not contain a zero byte, as
    // it is passed on as a C string.
    const char* const texts[] = {
        "[voice]\npitch=70\nrate=200\nvolume=100\n",
        "[voice]\r\nrate = 120 \r\npitch=\t30\t\r\n",
        "[voice]\nrate=fast\npitch=-5\nvolume=\n",
        "[voice]\nrate=\"150\"\npitch=\"1,2\"\nvolume=1,2\n",
        "[voice]\nrate=100 ; a comment\npitch=\"7;\"\n",
        "; a comment\n[voice]\nrate=90\nrate=95\n",
        "[General]\nvoice\\rate=130\nvoice/pitch=12\n",
        "[other]\nrate=250\n[voice]\npitch=3\n[other]\nvolume=4\n",
        "\xEF\xBB\xBF[voice]\nrate=111\n",
        "[voice]\nRate=200\n[Voice]\npitch=20\n",
        "[voice]\nrate=0x20\npitch=+5\nvolume=99999999999\n",
        "[voice]\n\n   rate   =   7   \n[voice\npitch=8\n",
        "rate=5\n[ voice ]\npitch=9\n",
        "[voice]\rrate=101\rpitch=2\r",
        "[voice]\nrate=12 34\npitch=-0\nvolume=1e2\n",
        "[voice]\nrate=@Invalid()\npitch=\"5\" 6\nvolume=-99999999999\n",
        "[voice]\nrate=\\x31\npitch=4\\\n5\nvolume=\\61\\0629\n",
        "[voice]\nrate=\"1\n2\"\npitch=\" 8 \"\nvolume=\\q7\\\n",
        "[voice]\nrate=1\n[other]\n[voice]\nrate=2\n[%76oice]\npitch=3\n",
        "[voice]\nr%61te=170\np%U0069tch=9\nvolume=@ByteArray(42)\n",
        "[voice]\nrate=@String( 99)\npitch=@@5\nvolume=@Rect(1 2 3 4)\n",
        "[voice] rate=5\npitch=6 ; x\n;rate=7\nvolume=\"; 8\"\n",
        "[voice]\nrate=1,\npitch=\"2\",\nvolume=\n",
    };
    // A file of its own for each text: QSettings keeps what it read of a
    // path and may not notice a rewrite within the same second.
    int serial = 0;
    for (const char* text : texts) {
        const QString file = config.filePath(QStringLiteral("case%1.ini").arg(++serial));
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
        // Closed before the comparison, because QSettings opens the file by its path and would
        // miss bytes still in f's buffer.
        f.close();
        EXPECT_EQ(speech::parseVoiceSettings(text), readByQSettings(file)) << text;
    }
}

TEST_F(VoiceSettingsFixture, WhatIsWrittenReadsBackAsQSettingsWouldWriteIt)
{
    const speech::VoiceSettings settings{240, 0, 55};
    ASSERT_FALSE(speech::saveVoiceSettings(settings));
    // Read by QSettings first, then by loadVoiceSettings, so an error made alike in writing and
    // loading cannot hide. The pitch of 0 shows that the lowest value is stored as a value and not
    // taken for a missing one.
    EXPECT_EQ(readByQSettings(path), settings);
    EXPECT_EQ(speech::loadVoiceSettings(), settings);
}

// Opens the far end of a named pipe after a while, so that a reader that
// blocks on it fails the test by its time instead of hanging it.
class PipeWatchdog {
public:
    explicit PipeWatchdog(QByteArray pipe)
        : thread_([this, pipe] {
              std::unique_lock guard(lock_);
              // False means five seconds went by with finished_ still unset. Opening the pipe for
              // writing then releases a reader blocked in its own open, and closing it at once
              // gives that reader the end of the file. On an ordinary file the same pair changes
              // nothing, as it neither truncates nor writes.
              if (!done_.wait_for(guard, std::chrono::seconds(5), [this] { return finished_; }))
                  ::close(::open(pipe.constData(), O_WRONLY));
          })
    {}
    ~PipeWatchdog()
    {
        {
            // Set under the lock, so the change cannot fall between the thread's test of finished_
            // and its going to sleep, where the notification would be lost and the join would last
            // the full five seconds.
            std::lock_guard guard(lock_);
            finished_ = true;
        }
        done_.notify_all();
        thread_.join();
    }

private:
    std::mutex lock_;
    std::condition_variable done_;
    bool finished_ = false;
    // Declared last because the thread starts in the initializer list and uses the lock, the
    // condition and the flag at once; they must be constructed by then.
    std::thread thread_;
};

TEST_F(VoiceSettingsFixture, PipeOrHugeFileGivesTheNormalValuesAtOnce)
{
    struct Case {
        const char* what;
        std::function<void()> make;
    };
    const Case cases[] = {
        {"a named pipe", [&] { ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0); }},
        {"a sparse gigabyte",
         [&] {
             // The file starts with a valid rate=200, so getting the normal values back shows that
             // it was turned down for its size and not merely found empty. The truncate then
             // extends it to 1 << 30 = 1073741824 bytes without writing them.
             store("[voice]\nrate=200\n");
             ASSERT_EQ(::truncate(QFile::encodeName(path).constData(), off_t{1} << 30), 0);
         }},
        {"one byte over the bound",
         [&] { store("[voice]\nrate=200\n" + QByteArray(speech::kLargestVoiceFileBytes, ' ')); }},
    };
    for (const Case& c : cases) {
        // Clears what the case before left: mkfifo fails on a name that exists, and store would
        // otherwise open the pipe. The folder is made here because mkfifo does not make it.
        QFile::remove(path);
        QDir().mkpath(QFileInfo(path).absolutePath());
        c.make();
        // Started once the file is in place and destroyed at the end of the round, so its thread
        // has been joined before the next case removes the file.
        const PipeWatchdog watchdog(QFile::encodeName(path));
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(speech::loadVoiceSettings(), speech::VoiceSettings{}) << c.what;
        // Two seconds is well under the watchdog's five, so a load that blocked until the watchdog
        // freed it still fails here.
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2)) << c.what;
    }
}

TEST_F(VoiceSettingsFixture, StoredNonsenseGivesNormalOrBoundedValues)
{
    store("[voice]\nrate=fast\npitch=-5\n");
    // Three ways to a value: a rate that is no number gives the normal one, a pitch of -5 is
    // raised to 0, and a volume that is not in the file gives the normal one.
    EXPECT_EQ(speech::loadVoiceSettings(), (speech::VoiceSettings{speech::kRate.normal, 0, speech::kVolume.normal}));
}

TEST_F(VoiceSettingsFixture, PreviewSpeaksWithTheTriedValues)
{
    auto sink = std::make_shared<KeepingSink>();
    const auto engine = engineInto(sink);
    ASSERT_TRUE(engine);
    double normalSeconds = 0;
    double fastSeconds = 0;
    // Both previews run while the dialog is open, each awaited before its length is taken. The
    // second length covers the second preview alone because the sink empties itself on restart.
    dialogs.onVoice = [&](speech::VoiceDialogCall& call) {
        call.preview(speech::VoiceSettings{});
        awaitSilence(*engine);
        normalSeconds = sink->seconds();
        call.preview(speech::VoiceSettings{speech::kRate.maximum, 50, 100});
        awaitSilence(*engine);
        fastSeconds = sink->seconds();
        return false;
    };
    engine->showSettingsDialog(nullptr, QStringLiteral("音声の調節"));
    // Makes sure there was speech to compare with, since the ratio below would mean little against
    // near silence. If the normal preview lasts 3 seconds, the fast one must stay under 2.4.
    EXPECT_GT(normalSeconds, 1.0);
    EXPECT_LT(fastSeconds, normalSeconds * 0.8);
}

TEST(VoiceDialog, SlidersStartAtTheValuesAndPreviewTakesThem)
{
    QList<speech::VoiceSettings> previews;
    speech::VoiceDialog dialog(nullptr, QStringLiteral("音声の調節"), {120, 30, 80},
                               [&](const speech::VoiceSettings& s) { previews << s; });
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("音声の調節"));
    EXPECT_EQ(dialog.previewButton->text(), QStringLiteral("試聴"));
    EXPECT_EQ(dialog.settings(), (speech::VoiceSettings{120, 30, 80}));
    // The sliders stand in the order of kVoiceFields, which makes sliders[0] the rate, as the
    // preview below confirms.
    for (size_t i = 0; i < speech::kVoiceFields.size(); ++i) {
        EXPECT_EQ(dialog.sliders[i]->minimum(), speech::kVoiceFields[i].parameter.minimum);
        EXPECT_EQ(dialog.sliders[i]->maximum(), speech::kVoiceFields[i].parameter.maximum);
    }
    dialog.sliders[0]->setValue(250);
    dialog.previewButton->click();
    ASSERT_EQ(previews.size(), 1);
    EXPECT_EQ(previews[0], (speech::VoiceSettings{250, 30, 80}));
    // The value is written beside its slider.
    const QList<QLabel*> labels = dialog.findChildren<QLabel*>();
    // The label is looked for by its text among all labels of the dialog. 250 differs from the
    // three starting values, so a match can come only from the moved slider.
    EXPECT_TRUE(std::any_of(labels.begin(), labels.end(), [](QLabel* l) { return l->text() == u"250"; }));
}

}  // namespace

namespace {

QList<speech::ReadingEntry> sampleEntries()
{
    return {{QStringLiteral("七戸十和田駅"), QStringLiteral("しちのへとわだえき")},
            {QStringLiteral("三沢"), QStringLiteral("みさわ")}};
}

TEST(VoiceDialog, ReadingsPageEditsAndTriesTheEntries)
{
    struct Tried {
        speech::VoiceSettings settings;
        QString text;
        QList<speech::ReadingEntry> entries;
    };
    QList<Tried> tried;
    // Holds the entries to start with, the problems found in the file (none here) and the callback
    // of the try button, which records its arguments.
    speech::ReadingsEdit edit{
        sampleEntries(),
        {},
        [&](const speech::VoiceSettings& s, const QString& text, const QList<speech::ReadingEntry>& entries) {
            tried << Tried{s, text, entries};
        }};
    speech::VoiceDialog dialog(nullptr, QStringLiteral("音声の調節"), {120, 30, 80}, {}, edit);
    speech::ReadingsPage& page = *dialog.readingsPage;
    EXPECT_EQ(dialog.pages->tabText(1), QStringLiteral("読み"));
    EXPECT_EQ(page.table->rowCount(), 2);
    EXPECT_EQ(dialog.readings(), sampleEntries());
    // isHidden and not isVisible: the dialog is never shown in this test, so isVisible would be
    // false whatever the page had done with the label.
    EXPECT_TRUE(page.problemsLabel->isHidden());

    page.addButton->click();
    // Must hold before the next lines, which use the items of row 2 without checking them for
    // null.
    ASSERT_EQ(page.table->rowCount(), 3);
    page.table->item(2, 0)->setText(QStringLiteral("七高前"));
    page.table->item(2, 1)->setText(QStringLiteral("しちこうまえ"));
    // Removes 三沢, the middle of three rows, so the new row moves up to index 1 and must keep its
    // texts.
    page.table->selectRow(1);
    page.removeButton->click();
    const QList<speech::ReadingEntry> edited{sampleEntries()[0],
                                             {QStringLiteral("七高前"), QStringLiteral("しちこうまえ")}};
    EXPECT_EQ(dialog.readings(), edited);

    page.testText->setText(QStringLiteral("次は七高前"));
    page.tryButton->click();
    // The callback gets the values of the sliders and the rows as edited, although nobody has
    // pressed OK.
    ASSERT_EQ(tried.size(), 1);
    EXPECT_EQ(tried[0].settings, (speech::VoiceSettings{120, 30, 80}));
    EXPECT_EQ(tried[0].text, QStringLiteral("次は七高前"));
    EXPECT_EQ(tried[0].entries, edited);
}

TEST(VoiceDialog, OkIsRefusedWhileARowCannotBeKept)
{
    speech::VoiceDialog dialog(nullptr, QStringLiteral("音声の調節"), {}, {}, {sampleEntries(), {}, {}});
    // Puts kanji in the reading column, which has to be kana. Rows count from 0 in the table and
    // from 1 in the message, hence 2 行目 for row 1.
    dialog.readingsPage->table->item(1, 1)->setText(QStringLiteral("三沢"));
    // Shown so that isVisible can tell a refused OK from an accepted one, which would close the
    // dialog.
    dialog.show();
    dialog.okButton->click();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.pages->currentWidget(), dialog.readingsPage);
    EXPECT_TRUE(dialog.readingsPage->problemsLabel->text().startsWith(QStringLiteral("2 行目: 読みはかなで書きます")));
    // With the reading in kana again, the same button accepts, so the refusal came from that row
    // and leaves nothing behind that blocks the dialog.
    dialog.readingsPage->table->item(1, 1)->setText(QStringLiteral("みさわ"));
    dialog.okButton->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST(VoiceDialog, ProblemsOfTheFileAreShown)
{
    speech::VoiceDialog dialog(nullptr, QStringLiteral("音声の調節"), {}, {},
                               {sampleEntries(), {QStringLiteral("readings.csv:3: 読みが空です")}, {}});
    EXPECT_FALSE(dialog.readingsPage->problemsLabel->isHidden());
    EXPECT_TRUE(dialog.readingsPage->problemsLabel->text().contains(QStringLiteral("readings.csv:3:")));
    // The pages as a user sees them, for a look: FB_VOICE_DIALOG_PNG=<folder>.
    if (const QString folder = qEnvironmentVariable("FB_VOICE_DIALOG_PNG"); !folder.isEmpty()) {
        dialog.show();
        grabToPng(&dialog, folder + QStringLiteral("/voice.png"));
        // The second picture needs the page switched first, as a grab shows just the page in
        // front.
        dialog.pages->setCurrentIndex(1);
        grabToPng(&dialog, folder + QStringLiteral("/readings.png"));
    }
}

}  // namespace
