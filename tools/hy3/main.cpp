// hy3: builds, shows and checks the board's fare table files.
#include "tools/hy3/Hy3Commands.h"

#include <iostream>

int main(int argc, char** argv)
{
    // The words as bytes: a file name need not be text in any encoding.
    QList<QByteArray> args;
    for (int i = 1; i < argc; ++i)
        args.append(QByteArray(argv[i]));
    return runHy3(args, std::cout, std::cerr);
}
