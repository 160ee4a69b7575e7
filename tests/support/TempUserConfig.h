#pragma once
// Settings kept with QSettings in the user's configuration folder (the
// voice's rate, pitch and volume) and files kept in it (readings.csv, found
// through $XDG_CONFIG_HOME) go to a temporary folder for the whole
// test program, so neither what a user has stored nor what a test stores
// leaks across. A test program registers it once:
//   static const auto* config = ::testing::AddGlobalTestEnvironment(new TempUserConfig);
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

class TempUserConfig : public ::testing::Environment {
public:
    void SetUp() override
    {
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder.path());
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(folder.path()));
    }

private:
    QTemporaryDir folder;
};
