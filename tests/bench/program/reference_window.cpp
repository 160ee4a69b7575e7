// The reference of the whole-program measures: about the least a Qt
// Widgets program that shows Japanese text costs. One window with one label
// in IPA Gothic (the face the board's texts end up in), so that both
// programs load the same fonts; it reports its first paint as the board does.
#include "platform/PaintProbe.h"

#include <QApplication>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    auto* label = new QLabel(QStringLiteral("整理券　雲雀ヶ原車庫"), &window);
    label->setFont(QFont(QStringLiteral("IPAGothic"), 12));
    (new QVBoxLayout(&window))->addWidget(label);
    window.show();
    reportWhenPainted({&window});
    return app.exec();
}
