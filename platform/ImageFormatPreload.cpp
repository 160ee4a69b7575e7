#include "platform/ImageFormatPreload.h"

#include <QBuffer>
#include <QImageReader>

#include <thread>

namespace {

// Joined at the latest when the program ends.
struct Preload {
    std::thread thread;
    ~Preload()
    {
        if (thread.joinable())
            thread.join();
    }
};

Preload& preload()
{
    static Preload p;
    return p;
}

// A reader asked for PNG data (here none) asks every plug-in first.
void loadImageFormatPlugins()
{
    QBuffer nothing;
    nothing.open(QIODevice::ReadOnly);
    QImageReader reader(&nothing, "png");
    reader.canRead();
}

}  // namespace

void startImageFormatPreload()
{
    if (!preload().thread.joinable())
        preload().thread = std::thread(loadImageFormatPlugins);
}
