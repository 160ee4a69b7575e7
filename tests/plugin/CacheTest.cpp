// Plug-ins are read once and kept until a file they were read from changes.
#include "plugin/PluginFile.h"
#include "tests/support/TempFolder.h"

#include <QDateTime>
#include <QFile>
#include <QImage>
#include <gtest/gtest.h>

namespace {

// Checks when PluginCache reads a plug-in again, by comparing reads() with what get() returns
// after each change on disk. The width passed to pluginText tells one version of the file from the
// next. The steps of a test build on each other, since the count runs on for the life of the
// cache.
QByteArray pluginText(int width, const char* picture = nullptr)
{
    QByteArray text = "format = 1\n[plugin]\nname = \"p\"\n[ticket]\nwidth = " + QByteArray::number(width) +
                      "\nheight = 50\nprints = []\n";
    if (picture)
        text += QByteArray("[[element]]\ntype = \"picture\"\nbox = [0, 0, 10, 10]\nfile = \"") + picture + "\"\n";
    return text;
}

void setModified(const QString& path, const QDateTime& when)
{
    // ReadWrite keeps the content, where WriteOnly alone would truncate the file. A failed
    // assertion leaves only this helper; the calling test goes on.
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.setFileTime(when, QFileDevice::FileModificationTime));
}

TEST(PluginCache, ReadsOnceAndAgainWhenTheFileChanges)
{
    TempFolder dir;
    const QString path = dir.write("p.4sp", pluginText(100));
    ticket::PluginCache cache;
    EXPECT_EQ(cache.get(path)->plugin->size.width(), 100);
    EXPECT_EQ(cache.get(path)->plugin->size.width(), 100);
    EXPECT_EQ(cache.reads(), 1);

    // The width has one digit more, so the file grows by a byte and the change shows even if the
    // clock has not visibly moved on.
    dir.write("p.4sp", pluginText(1000));  // another size
    EXPECT_EQ(cache.get(path)->plugin->size.width(), 1000);
    EXPECT_EQ(cache.reads(), 2);

    const QDateTime before = QFileInfo(path).lastModified();
    dir.write("p.4sp", pluginText(200));  // the same size, another time
    setModified(path, before.addSecs(5));
    EXPECT_EQ(cache.get(path)->plugin->size.width(), 200);
    EXPECT_EQ(cache.reads(), 3);

    // A vanished file counts as a change: the kept result is not served again, and the failed
    // attempt adds to the count.
    QFile::remove(path);
    EXPECT_FALSE(cache.get(path)->ok());
    EXPECT_EQ(cache.reads(), 4);
}

TEST(PluginCache, ARefusedFileIsKeptTooAndAChangedPictureIsReadAgain)
{
    TempFolder dir;
    const QString broken = dir.write("broken.4sp", "format = 1\n[ticket]\n");
    ticket::PluginCache cache;
    EXPECT_FALSE(cache.get(broken)->ok());
    EXPECT_FALSE(cache.get(broken)->ok());
    EXPECT_EQ(cache.reads(), 1);

    const QString picture = dir.path("logo.png");
    QImage logo(4, 4, QImage::Format_RGB32);
    logo.fill(Qt::red);
    ASSERT_TRUE(logo.save(picture));
    const QString path = dir.write("p.4sp", pluginText(100, "logo.png"));
    cache.get(path);
    // One count covers all paths: one read for the broken file and one for this plug-in.
    EXPECT_EQ(cache.reads(), 2);
    QImage bigger(6, 6, QImage::Format_RGB32);
    bigger.fill(Qt::blue);
    // Only the picture is rewritten. A cache that watched the plug-in file alone would still
    // return the 4 × 4 picture.
    ASSERT_TRUE(bigger.save(picture));
    const auto again = cache.get(path);
    EXPECT_EQ(cache.reads(), 3);
    EXPECT_EQ(std::get<ticket::Picture>(again->plugin->elements.at(0).shape).image.size(), QSize(6, 6));
}

}  // namespace
