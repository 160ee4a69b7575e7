#pragma once
// Runs the hy3 command line in process and keeps what it printed.
#include "tools/hy3/Hy3Commands.h"

#include <QFile>
#include <QString>
#include <QStringList>
#include <sstream>

struct Hy3Run {
    int code = -1;
    QString out;
    QString err;
};

inline Hy3Run runTool(const QList<QByteArray>& args)
{
    std::ostringstream out;
    std::ostringstream err;
    Hy3Run run;
    run.code = runHy3(args, out, err);
    run.out = QString::fromStdString(out.str());
    run.err = QString::fromStdString(err.str());
    return run;
}

// Words given as text, as a UTF-8 command line would pass them.
inline Hy3Run runTool(const QStringList& args)
{
    QList<QByteArray> bytes;
    for (const QString& arg : args)
        bytes.append(QFile::encodeName(arg));
    return runTool(bytes);
}
