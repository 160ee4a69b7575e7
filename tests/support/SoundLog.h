#pragma once
// The multimedia command strings sent while it lives, recorded in place of
// the interpreter (every command succeeds), and real sound files in a
// temporary folder for the sound player to find.
#include "platform/Cp932.h"
#include "platform/Mci.h"

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

class SoundLog {
public:
    SoundLog()
    {
        mci::setMciHandler([this](const QByteArray& command) {
            commands << cp932::decode(command);
            return 0;
        });
    }
    ~SoundLog() { mci::setMciHandler({}); }

    // An existing file of that name (its content is never decoded here).
    QString file(const QString& name)
    {
        const QString path = dir.filePath(name);
        QFile out(path);
        out.open(QIODevice::WriteOnly);
        out.write("RIFF");
        return path;
    }

    // The commands that start a sound.
    QStringList plays() const { return commands.filter(QStringLiteral("play ")); }

    QStringList commands;
    QTemporaryDir dir;
};
