// Hostile and damaged plug-in files: each is refused with a message, and the
// host answers "not a plug-in"; none crashes, hangs or allocates much.
#include "Samples.h"
#include "tests/support/TempFolder.h"

#include "companion/CompanionLibrary.h"
#include "platform/Cp932.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

class BadPlugin : public ::testing::Test {
protected:
    QString write(const QString& name, const QByteArray& bytes) const { return dir.write(name, bytes); }

    // Refused with a message that says why (among its errors), and not a plug-in to the host.
    void expectRefused(const QString& path, const char* why) const
    {
        // The file is read twice: here for the messages, and below through the host's entry point,
        // which takes the path in code page 932 and gives no reason for a refusal.
        const ticket::ReadResult result = ticket::readPluginFile(path);
        EXPECT_FALSE(result.ok()) << path.toStdString();
        QStringList messages;
        for (const ticket::PluginError& e : result.errors)
            messages.append(e.message);
        EXPECT_FALSE(messages.isEmpty()) << path.toStdString();
        EXPECT_TRUE(messages.join(u'\n').contains(QString::fromUtf8(why)))
            << path.toStdString() << ": " << messages.join(u'\n').toStdString();
        EXPECT_FALSE(describePlugin(cp932::encode(path))) << path.toStdString();
    }

    QByteArray sampleText(const char* name) const
    {
        QFile f(samplePath(QString::fromUtf8(name)));
        // A sample that cannot be opened gives an empty array, so callers must check for that
        // before they use it.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // A valid plug-in whose one element is a picture.
    QByteArray withPicture(const QByteArray& file) const
    {
        // Everything but the picture is valid, so a refusal can come only from the file name or
        // what it leads to. The name goes into a quoted TOML string unescaped: a backslash meant
        // for the reader must arrive here doubled.
        return "format = 1\n[plugin]\nname = \"p\"\n[ticket]\nwidth = 100\nheight = 50\nprints = []\n"
               "[[element]]\ntype = \"picture\"\nbox = [0, 0, 40, 40]\nfile = \"" +
               file + "\"\n";
    }

    TempFolder dir;
};

TEST_F(BadPlugin, TruncatedBinaryAndDeeplyNestedFilesAreRefused)
{
    const QByteArray sample = sampleText("barcode");
    ASSERT_FALSE(sample.isEmpty());
    expectRefused(write("truncated.4sp", sample.left(sample.size() / 2)), "");

    QByteArray noise(4096, '\0');
    quint32 seed = 14;
    // A fixed seed gives the same bytes on each run. The unsigned arithmetic wraps by definition,
    // and the top byte of the state becomes the next byte of the file.
    for (char& c : noise)
        c = static_cast<char>((seed = seed * 1103515245u + 12345u) >> 24);
    expectRefused(write("binary.4sp", noise), "not UTF-8 text");
    // The reader must stop at its own depth limit; recursing into all 100000 brackets could
    // exhaust the stack.
    expectRefused(write("nested.4sp", "format = 1\nx = " + QByteArray(100000, '[')), "maximum nested value depth");
    expectRefused(write("empty.4sp", ""), "must start with \"format = 1\"");
}

TEST_F(BadPlugin, EnormousFilesAndValuesAreRefusedBeforeTheyAreRead)
{
    // 300 KiB of comment would mean nothing to a parser, so the size alone decides.
    expectRefused(write("comments.4sp", "format = 1\n" + QByteArray(300 * 1024, '#')), "larger than 256 KiB");
    // A sparse file of 4 GiB: refused by its size, nothing of it is read.
    const QString huge = write("huge.4sp", "format = 1\n");
    // The cast comes before the shift because 4 << 30 does not fit an int. At 2^32 bytes, a size
    // cut to 32 bits would read as 0 and pass for an empty file.
    ASSERT_TRUE(QFile::resize(huge, qint64(4) << 30));
    expectRefused(huge, "larger than 256 KiB");
    // 200 KiB stays below the file limit, so the limit on the name has to catch this one.
    expectRefused(write("long-name.4sp", "format = 1\n[plugin]\nname = \"" + QByteArray(200 * 1024, 'x') + "\"\n"),
                  "longer than 100 characters");
    QByteArray many = "format = 1\n[plugin]\nname = \"p\"\n[ticket]\nwidth = 100\nheight = 50\nprints = []\n";
    // One element more than allowed, at 52 bytes each: about 10 KiB, far from the limit on the
    // file's size.
    for (int i = 0; i < 201; ++i)
        many += "[[element]]\ntype = \"line\"\nfrom = [0, 0]\nto = [1, 1]\n";
    expectRefused(write("many.4sp", many), "more than 200 elements");
}

TEST_F(BadPlugin, PipesAndFoldersAreNoPluginsAndNothingWaitsForThem)
{
    const QString pipe = dir.path("pipe.4sp");
    // Opening a pipe for reading blocks until a writer comes, and none does here. The reader must
    // therefore learn the file's type without such an open, or the test hangs.
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    expectRefused(pipe, "not a plain file");
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder.4sp"));
    expectRefused(dir.path("folder.4sp"), "not a plain file");
}

TEST_F(BadPlugin, PicturesComeFromThePluginsFolderOnly)
{
    QTemporaryDir outside;
    QImage logo(8, 8, QImage::Format_RGB32);
    logo.fill(Qt::red);
    ASSERT_TRUE(logo.save(outside.filePath("logo.png")));
    // Both links have harmless names inside the plug-in's folder; only following them shows that
    // the picture lies elsewhere. One links the file itself, the other a folder on the way to it.
    ASSERT_TRUE(QFile::link(outside.filePath("logo.png"), dir.path("link.png")));
    ASSERT_TRUE(QFile::link(outside.path(), dir.path("sub")));
    ASSERT_EQ(mkfifo(QFile::encodeName(dir.path("pipe.png")).constData(), 0600), 0);
    // Just 1001 pixels in all, but one too many across: the limit holds for each side, not for the
    // area.
    QImage wide(1001, 1, QImage::Format_RGB32);
    wide.fill(Qt::white);
    ASSERT_TRUE(wide.save(dir.path("wide.png")));
    write("notes.png", "not a picture");
    ASSERT_TRUE(logo.save(dir.path("mine.png")));

    expectRefused(write("a.4sp", withPicture("link.png")), "leads outside the plug-in's folder");
    expectRefused(write("b.4sp", withPicture("sub/logo.png")), "leads outside the plug-in's folder");
    expectRefused(write("c.4sp", withPicture("../logo.png")), "\"..\" is not allowed");
    expectRefused(write("d.4sp", withPicture(QFile::encodeName(outside.filePath("logo.png")))),
                  "not by an absolute path");
    expectRefused(write("e.4sp", withPicture("C:/logo.png")), "not by an absolute path");
    // Four backslashes in C++ are two in the file, which TOML reads as one.
    expectRefused(write("f.4sp", withPicture("sub\\\\logo.png")), "not \"\\\"");
    expectRefused(write("g.4sp", withPicture("pipe.png")), "is not a plain file");
    expectRefused(write("h.4sp", withPicture("wide.png")), "at most 1000 × 1000 pixels");
    expectRefused(write("i.4sp", withPicture("notes.png")), "no PNG, BMP, GIF or JPEG picture");
    expectRefused(write("j.4sp", withPicture("missing.png")), "no picture \"missing.png\"");
    // A sibling folder whose name begins with the plug-in folder's: p → p2.
    ASSERT_TRUE(QDir(dir.path("p2")).mkpath(QStringLiteral(".")) && QDir(dir.path("p")).mkpath(QStringLiteral(".")));
    ASSERT_TRUE(logo.save(dir.path("p2/logo.png")));
    ASSERT_TRUE(QFile::link(dir.path("p2"), dir.path("p/sibling")));
    // The picture resolves to a path in p2, which begins with the same text as the path of p. A
    // bare prefix comparison would accept it; the match has to end at a folder boundary.
    expectRefused(write("p/l.4sp", withPicture("sibling/logo.png")), "leads outside the plug-in's folder");

    // The counterpart to the refusals above: the same text with an ordinary picture beside the
    // plug-in is accepted.
    const ticket::ReadResult own = ticket::readPluginFile(write("k.4sp", withPicture("mine.png")));
    ASSERT_TRUE(own.ok());
    EXPECT_EQ(std::get<ticket::Picture>(own.plugin->elements.at(0).shape).image.size(), QSize(8, 8));
}

TEST_F(BadPlugin, PicturesTogetherAreBoundedAndOneFileIsDecodedOnce)
{
    QImage big(1000, 1000, QImage::Format_RGB32);
    big.fill(Qt::white);
    for (const char* name : {"a.png", "b.png", "c.png"})
        ASSERT_TRUE(big.save(dir.path(QString::fromUtf8(name))));
    const QByteArray head = "format = 1\n[plugin]\nname = \"p\"\n[ticket]\nwidth = 100\nheight = 50\nprints = []\n";
    const auto picture = [](const char* file) {
        return QByteArray("[[element]]\ntype = \"picture\"\nbox = [0, 0, 40, 40]\nfile = \"") + file + "\"\n";
    };
    // Each picture has 1000 × 1000 pixels and is allowed by itself. The first two reach the
    // 2000000 exactly, and the third goes beyond.
    expectRefused(dir.write("three.4sp", head + picture("a.png") + picture("b.png") + picture("c.png")),
                  "pictures together have more than 2000000 pixels");

    QByteArray same = head;
    // 150 elements stay under the limit of 200. Counted once per element they would come to 150
    // million pixels, so acceptance shows that a file counts once.
    for (int i = 0; i < 150; ++i)
        same += picture("a.png");
    const ticket::ReadResult result = ticket::readPluginFile(dir.write("same.4sp", same));
    ASSERT_TRUE(result.ok());
    const auto& first = std::get<ticket::Picture>(result.plugin->elements.front().shape).image;
    const auto& last = std::get<ticket::Picture>(result.plugin->elements.back().shape).image;
    // Equal addresses mean that first and last element share one pixel buffer. constBits is needed
    // here, since bits would detach a shared image and give it its own copy.
    EXPECT_EQ(first.constBits(), last.constBits());
}

}  // namespace
