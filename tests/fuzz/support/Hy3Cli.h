#pragma once
// Runs the hy3 command line in process, its words given as text, and keeps
// what it printed; and names a file for hy3's reader.
#include "tools/hy3/Hy3Commands.h"

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>
#include <QStringList>
#include <sstream>

namespace fuzzenv {

// A file name or the words of a command line, in the form hy3's functions
// take them: as text, or as the bytes a command line passes (each word
// encoded as the file system encodes names).
class Hy3Words {
public:
    explicit Hy3Words(QStringList words) : words_(std::move(words)) {}
    operator QStringList() const { return words_; }
    operator QList<QByteArray>() const
    {
        QList<QByteArray> bytes;
        for (const QString& word : words_)
            bytes.append(QFile::encodeName(word));
        return bytes;
    }
    operator QString() const { return words_.value(0); }
    operator QByteArray() const { return QFile::encodeName(words_.value(0)); }

private:
    QStringList words_;
};

struct Hy3Run {
    int code = -1;
    QByteArray out;
    QString err;
};

inline Hy3Run runHy3Words(const QStringList& words)
{
    std::ostringstream out;
    std::ostringstream err;
    Hy3Run run;
    run.code = runHy3(Hy3Words(words), out, err);
    run.out = QByteArray::fromStdString(out.str());
    run.err = QString::fromStdString(err.str());
    return run;
}

inline Hy3Words fileName(const QString& path) { return Hy3Words({path}); }

}  // namespace fuzzenv
