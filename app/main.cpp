// The fare board simulator: starts the board and runs until the control
// panel ends it.
#include "core/BoardApp.h"
#include "core/Lifecycle.h"
#include "panel/frmCtl.h"
#include "platform/Fonts.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication qt(argc, argv);
    installFontSubstitutions();
    // The control panel is a tool window and the display window has no
    // close button: only the panel's confirmed close ends the program.
    QApplication::setQuitOnLastWindowClosed(false);
    BoardApp app{makeControlPanel};
    StartBoard();
    return qt.exec();
}
