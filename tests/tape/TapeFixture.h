#pragma once
// The tape with a host that records what it is told and answers the options
// by script, a recording speech engine, and the multimedia commands written
// into the same log as the engine's calls, so their order shows.
#include "platform/Cp932.h"
#include "platform/Files.h"
#include "platform/Mci.h"
#include "sound/Tape.h"
#include "tests/support/QtPrinting.h"
#include "tests/support/RecordingSpeech.h"
#include "tests/support/SoundLog.h"

#include <QFile>
#include <QMap>
#include <QWidget>
#include <gtest/gtest.h>

class FakeTapeHost : public tape::TapeHost {
public:
    QString osName() override { return os; }
    QString soundFile(int place) override { return sounds.value(place); }
    bool alwaysPreSound() override { return always; }
    bool waitForPreSound() override { return wait; }
    void setTapeCaption(const QString& text) override { caption = text; }
    void setTapeEnabled(bool enabled) override { groupEnabled = enabled; }
    void setTapeButtonsEnabled(bool enabled) override { buttonsEnabled = enabled; }
    QWidget* tapeWindow() override { return &window; }

    QString os = QStringLiteral("Debian GNU/Linux 12 (bookworm)");
    QMap<int, QString> sounds;  // by place of the sound file list
    bool always = false;
    bool wait = true;
    QString caption = QStringLiteral("音合使用不可");
    bool groupEnabled = false;
    bool buttonsEnabled = false;
    QWidget window;
};

class TapeFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        files::setProgramBaseName(QStringLiteral("742"));
        mci::setMciHandler([log = speech.log](const QByteArray& command) {
            log->calls << QStringLiteral("mci ") + cp932::decode(command);
            return 0;
        });
        tape::setTapeHost(&host);
    }

    void TearDown() override
    {
        tape::releaseSpeech();
        tape::setTapeHost(nullptr);
        files::setProgramBaseName(QString());
    }

    // Writes <route>tp.csv (or the name given) into the folder as code page 932.
    void writeTape(const QString& name, const QString& text) { writeBytes(name, cp932::encode(text)); }
    void writeBytes(const QString& name, const QByteArray& bytes)
    {
        QFile file(sounds.dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QString folder() const { return sounds.dir.path() + u'/'; }
    void load(const QString& route) { tape::load(folder(), route); }

    // The calls since the last look, and forget them.
    QStringList takeCalls()
    {
        const QStringList calls = speech.log->calls;
        speech.log->calls.clear();
        return calls;
    }

    // The calls that speak line text.
    static QStringList speaking(const QString& text)
    {
        return {QStringLiteral("CancelSpeech"), QStringLiteral("SpeakText ") + text, QStringLiteral("GetEngineStatus")};
    }

    FakeTapeHost host;
    RecordingSpeech speech;
    SoundLog sounds;  // its folder holds the tapes and the sound files; its handler is replaced
};
