#pragma once
// An SDL stream over bytes in memory, closed when it goes. The loaders are
// handed it with freesrc 0: SDL_mixer's MP3 decoder has been seen to return
// NULL without closing a stream it was told to close, so ownership stays
// here, where it is plain.
#include "platform/SdlLibrary.h"

#include <QByteArray>

namespace sdl {

class MemoryStream {
public:
    // data must outlive the stream.
    MemoryStream(const Api& lib, const QByteArray& data)
        : lib_(lib), rw_(lib.SDL_RWFromConstMem(data.constData(), static_cast<int>(data.size())))
    {}
    ~MemoryStream()
    {
        if (rw_)
            lib_.SDL_RWclose(rw_);
    }
    MemoryStream(const MemoryStream&) = delete;
    MemoryStream& operator=(const MemoryStream&) = delete;

    SDL_RWops* get() const { return rw_; }

private:
    const Api& lib_;
    SDL_RWops* rw_;
};

}  // namespace sdl
