#pragma once
// The user's configuration folder ($XDG_CONFIG_HOME), where voice.ini (the
// voice's rate, pitch and volume) and readings.csv are kept, is a temporary
// folder for the whole test program, so neither what a user has stored nor
// what a test stores leaks across. A test program registers it once:
//   static const auto* config = ::testing::AddGlobalTestEnvironment(new TempUserConfig);
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

class TempUserConfig : public ::testing::Environment {
public:
    void SetUp() override { qputenv("XDG_CONFIG_HOME", QFile::encodeName(folder.path())); }

private:
    QTemporaryDir folder;
};
