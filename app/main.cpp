// The fare board simulator: starts the board and runs until the control
// panel ends it.
#include "core/BoardApp.h"
#include "platform/Fonts.h"
#include "widgets/Form1.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication qt(argc, argv);
    installFontSubstitutions();
    BoardApp app;
    app.form1().show();
    return qt.exec();
}
