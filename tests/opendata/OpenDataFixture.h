#pragma once
// The user's data folder (XDG_DATA_HOME) in a temporary folder for one
// test, a copy of the sample feed that a test may change, and waiting for
// an import dialog's worker to finish.
#include "opendata/FeedImportDialog.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <algorithm>
#include <gtest/gtest.h>

const QString kSampleFeed = QStringLiteral(FB_SOURCE_DIR "/data/gtfs-sample");

class TempDataHome {
public:
    TempDataHome() : before_(qgetenv("XDG_DATA_HOME")), had_(qEnvironmentVariableIsSet("XDG_DATA_HOME"))
    {
        qputenv("XDG_DATA_HOME", folder.path().toLocal8Bit());
    }
    ~TempDataHome()
    {
        if (had_)
            qputenv("XDG_DATA_HOME", before_);
        else
            qunsetenv("XDG_DATA_HOME");
    }
    // Where the routes of the feed named name go.
    QString routes(const QString& name) const { return folder.filePath(QStringLiteral("rumitora/routes/") + name); }

    QTemporaryDir folder;

private:
    QByteArray before_;
    bool had_;
};

// A copy of the sample feed as dir/<name>, with from replaced by to in
// table (nothing replaced when table is empty).
inline QString copyOfSample(const QTemporaryDir& dir, const QString& name, const QString& table = {},
                            const QByteArray& from = {}, const QByteArray& to = {})
{
    const QString feed = dir.filePath(name);
    QDir().mkpath(feed);
    for (const QString& file : QDir(kSampleFeed).entryList(QDir::Files)) {
        QFile in(kSampleFeed + u'/' + file);
        EXPECT_TRUE(in.open(QIODevice::ReadOnly));
        QByteArray bytes = in.readAll();
        if (file == table) {
            EXPECT_TRUE(bytes.contains(from)) << file.toStdString();
            bytes.replace(from, to);
        }
        QFile out(feed + u'/' + file);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
    }
    return feed;
}

// Runs events until the dialog's import is over; false when it never ends.
inline bool waitForImport(const FeedImportDialog& dialog)
{
    return QTest::qWaitFor([&] { return !dialog.importing(); }, 30000);
}

// Selects the rows of the boards with these numbers.
inline void pick(FeedImportDialog& dialog, std::initializer_list<int> numbers)
{
    dialog.routesList->clearSelection();
    for (size_t i = 0; i < dialog.boards().size(); ++i) {
        if (std::find(numbers.begin(), numbers.end(), dialog.boards()[i].number) != numbers.end())
            dialog.routesList->topLevelItem(int(i))->setSelected(true);
    }
}
