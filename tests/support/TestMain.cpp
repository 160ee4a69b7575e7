// Test entry point: one QApplication on the offscreen platform for every
// test of the program.
#include "platform/Files.h"
#include "platform/Fonts.h"
#include "settings/SettingsLocation.h"

#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Each test runs as a program in an empty folder of its own, with an empty
// settings folder of its own, so that the settings file one test's shutdown
// writes is never read by the next test's start-up, nor left in the user's
// settings folder or beside the test programs.
class FreshProgramFolder : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override
    {
        programFolder_ = std::make_unique<QTemporaryDir>();
        settingsFolder_ = std::make_unique<QTemporaryDir>();
        files::setProgramFolder(programFolder_->path());
        ini::setUserSettingsFolder(settingsFolder_->path());
    }
    void OnTestEnd(const ::testing::TestInfo&) override
    {
        files::setProgramFolder(QString());
        ini::setUserSettingsFolder(QString());
        programFolder_.reset();
        settingsFolder_.reset();
    }

    std::unique_ptr<QTemporaryDir> programFolder_;
    std::unique_ptr<QTemporaryDir> settingsFolder_;
};

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    qputenv("SDL_AUDIODRIVER", qgetenv("SDL_AUDIODRIVER").isEmpty() ? "dummy" : qgetenv("SDL_AUDIODRIVER"));
    // A death test runs in a fresh copy of the program: a child forked from
    // a process whose earlier tests started threads (fonts, image readers)
    // cannot run the leak check at its exit and fails with code 1.
    ::testing::GTEST_FLAG(death_test_style) = "threadsafe";
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    installFontSubstitutions();
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshProgramFolder);
    return RUN_ALL_TESTS();
}
