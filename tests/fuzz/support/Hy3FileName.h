#pragma once
// A file name for hy3's readers, in the form they take it: as text, or as
// the bytes a command line passes (encoded as the file system encodes
// names).
#include <QByteArray>
#include <QFile>
#include <QString>

namespace fuzzenv {

class Hy3FileName {
public:
    explicit Hy3FileName(QString path) : path_(std::move(path)) {}
    operator QString() const { return path_; }
    operator QByteArray() const { return QFile::encodeName(path_); }

private:
    QString path_;
};

}  // namespace fuzzenv
