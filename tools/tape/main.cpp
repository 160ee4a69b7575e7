// tape: reads, speaks and checks the announcement tape's lines.
#include "tools/tape/TapeCommands.h"

#include <QCoreApplication>
#include <iostream>

int main(int argc, char** argv)
{
    const QCoreApplication app(argc, argv);
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args.append(QString::fromLocal8Bit(argv[i]));
    return runTape(args, std::cin, std::cout, std::cerr);
}
