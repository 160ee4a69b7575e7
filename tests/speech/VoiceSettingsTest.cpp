// The voice settings dialog: what the engine asks of it, what it keeps and
// stores, the 試聴 button, and the dialog itself.
#include "SpeechSinks.h"

#include "platform/Grab.h"
#include "platform/VoiceDialog.h"
#include "tests/support/ScriptedDialogs.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSlider>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// Stored settings go to a temporary folder, not the user's.
class VoiceSettingsFixture : public ::testing::Test {
protected:
    void SetUp() override { QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, config.path()); }

    QTemporaryDir config;
    ScriptedDialogs dialogs;
};

TEST_F(VoiceSettingsFixture, ConfirmedValuesAreKeptAndStored)
{
    auto sink = std::make_shared<KeepingSink>();
    const auto engine = engineInto(sink);
    ASSERT_TRUE(engine);
    QWidget owner;
    speech::VoiceDialogCall asked;
    dialogs.onVoice = [&](speech::VoiceDialogCall& call) {
        asked = call;
        call.settings = {200, 70, 400};  // volume beyond its range
        return true;
    };
    engine->showSettingsDialog(&owner, QStringLiteral("音声の調節"));
    EXPECT_EQ(dialogs.calls, 1);
    EXPECT_EQ(asked.owner, &owner);
    EXPECT_EQ(asked.title, QStringLiteral("音声の調節"));
    EXPECT_EQ(asked.settings, speech::VoiceSettings{});

    // The engine shows them next time, and so does a new engine.
    engine->showSettingsDialog(&owner, QStringLiteral("音声の調節"));
    EXPECT_EQ(asked.settings, (speech::VoiceSettings{200, 70, 100}));
    EXPECT_EQ(speech::loadVoiceSettings(), (speech::VoiceSettings{200, 70, 100}));
}

TEST_F(VoiceSettingsFixture, CancelKeepsTheValues)
{
    auto sink = std::make_shared<KeepingSink>();
    const auto engine = engineInto(sink);
    ASSERT_TRUE(engine);
    speech::VoiceDialogCall asked;
    dialogs.onVoice = [&](speech::VoiceDialogCall& call) {
        asked = call;
        call.settings = {100, 10, 10};
        return false;
    };
    engine->showSettingsDialog(nullptr, QStringLiteral("音声の調節"));
    engine->showSettingsDialog(nullptr, QStringLiteral("音声の調節"));
    EXPECT_EQ(asked.settings, speech::VoiceSettings{});
    EXPECT_FALSE(
        QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("fareboard"), QStringLiteral("voice"))
            .contains(QStringLiteral("voice/rate")));
}

TEST_F(VoiceSettingsFixture, StoredNonsenseGivesNormalOrBoundedValues)
{
    {
        QSettings stored(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("rumitora"),
                         QStringLiteral("voice"));
        stored.setValue(QStringLiteral("voice/rate"), QStringLiteral("fast"));
        stored.setValue(QStringLiteral("voice/pitch"), -5);
    }
    EXPECT_EQ(speech::loadVoiceSettings(), (speech::VoiceSettings{speech::kRate.normal, 0, speech::kVolume.normal}));
}

TEST_F(VoiceSettingsFixture, PreviewSpeaksWithTheTriedValues)
{
    auto sink = std::make_shared<KeepingSink>();
    const auto engine = engineInto(sink);
    ASSERT_TRUE(engine);
    double normalSeconds = 0;
    double fastSeconds = 0;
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
    EXPECT_TRUE(page.problemsLabel->isHidden());

    page.addButton->click();
    ASSERT_EQ(page.table->rowCount(), 3);
    page.table->item(2, 0)->setText(QStringLiteral("七高前"));
    page.table->item(2, 1)->setText(QStringLiteral("しちこうまえ"));
    page.table->selectRow(1);
    page.removeButton->click();
    const QList<speech::ReadingEntry> edited{sampleEntries()[0],
                                             {QStringLiteral("七高前"), QStringLiteral("しちこうまえ")}};
    EXPECT_EQ(dialog.readings(), edited);

    page.testText->setText(QStringLiteral("次は七高前"));
    page.tryButton->click();
    ASSERT_EQ(tried.size(), 1);
    EXPECT_EQ(tried[0].settings, (speech::VoiceSettings{120, 30, 80}));
    EXPECT_EQ(tried[0].text, QStringLiteral("次は七高前"));
    EXPECT_EQ(tried[0].entries, edited);
}

TEST(VoiceDialog, OkIsRefusedWhileARowCannotBeKept)
{
    speech::VoiceDialog dialog(nullptr, QStringLiteral("音声の調節"), {}, {}, {sampleEntries(), {}, {}});
    dialog.readingsPage->table->item(1, 1)->setText(QStringLiteral("三沢"));
    dialog.show();
    dialog.okButton->click();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.pages->currentWidget(), dialog.readingsPage);
    EXPECT_TRUE(dialog.readingsPage->problemsLabel->text().startsWith(QStringLiteral("2 行目: 読みはかなで書きます")));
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
        dialog.pages->setCurrentIndex(1);
        grabToPng(&dialog, folder + QStringLiteral("/readings.png"));
    }
}

}  // namespace
