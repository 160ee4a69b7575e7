#pragma once
// The warnings Qt's image readers give while one picture is decoded. A
// reader that meets damaged data (a JPEG cut short, a Huffman code that
// does not exist) says so only as a warning and hands back a picture with
// grey or black where the data was bad: the warning is the only sign.
#include <QtGlobal>

class DecodeWarnings {
public:
    // Counts the warnings given on this thread from now until destruction;
    // those of other threads go on to the handler that was installed.
    DecodeWarnings();
    ~DecodeWarnings();
    DecodeWarnings(const DecodeWarnings&) = delete;
    DecodeWarnings& operator=(const DecodeWarnings&) = delete;

    int count() const;

private:
    QtMessageHandler previous_;
};
