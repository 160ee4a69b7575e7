#pragma once
// Runs the hy3 command line in process and keeps what it printed.
#include "tools/hy3/Hy3Commands.h"

#include <QString>
#include <sstream>

struct Hy3Run {
    int code = -1;
    QString out;
    QString err;
};

inline Hy3Run runTool(const QStringList& args)
{
    std::ostringstream out;
    std::ostringstream err;
    Hy3Run run;
    run.code = runHy3(args, out, err);
    run.out = QString::fromStdString(out.str());
    run.err = QString::fromStdString(err.str());
    return run;
}
