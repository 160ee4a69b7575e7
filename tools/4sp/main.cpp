// 4sp: checks and renders ticket plug-ins.
#include "tools/4sp/FourSpCommands.h"

#include <QGuiApplication>
#include <iostream>

int main(int argc, char** argv)
{
    // Fonts and pictures need a GUI application; no window is ever shown.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args.append(QString::fromLocal8Bit(argv[i]));
    return run4sp(args, std::cout, std::cerr);
}
