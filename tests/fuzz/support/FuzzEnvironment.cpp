/*
 * Holds what outlives a single input: one application and one temporary folder, each made on first
 * use and then shared by later calls in the process.
 */
#include "FuzzEnvironment.h"

#include "platform/Fonts.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>

namespace fuzzenv {

void ensureGuiApp()
{
    if (QCoreApplication::instance())
        return;
    // Qt picks its platform plug-in while the application is constructed, so this has to be set
    // before that.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("SDL_AUDIODRIVER", "dummy");
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = {name, nullptr};
    // Kept for the whole process: widgets made by later inputs need it.
    static QApplication* app = new QApplication(argc, argv);
    Q_UNUSED(app);
    installFontSubstitutions();
}

QString scratchDir()
{
    static QTemporaryDir dir;
    return dir.path();
}

QString writeScratchFile(const QString& name, const QByteArray& bytes)
{
    const QString path = scratchDir() + u'/' + name;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        std::abort();
    // The file is flushed and closed as this returns, so the caller can open the path at once.
    return path;
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace fuzzenv
