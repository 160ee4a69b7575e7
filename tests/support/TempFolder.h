#pragma once
// A temporary folder for a test's files, removed with it.
#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

class TempFolder {
public:
    QString path() const { return dir_.path(); }
    QString path(const QString& name) const { return dir_.filePath(name); }

    // Writes bytes to the file name (replacing it) and returns its path.
    QString write(const QString& name, const QByteArray& bytes) const
    {
        QFile f(path(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << f.fileName().toStdString();
        f.write(bytes);
        return f.fileName();
    }

private:
    QTemporaryDir dir_;
};
