// The reference of the whole-program measures: about the least a Qt
// Widgets program that shows what the board shows at start costs. Two
// windows, as the board has: one with a label of Japanese text in IPA
// Gothic (the face the board's texts end up in), so that both programs
// load the same fonts, and one of twelve buttons, as the panel's keypad.
// It reports its first paint of both as the board does.
#include "platform/PaintProbe.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget board;
    auto* label = new QLabel(QStringLiteral("整理券　雲雀ヶ原車庫"), &board);
    label->setFont(QFont(QStringLiteral("IPAGothic"), 12));
    (new QVBoxLayout(&board))->addWidget(label);
    QWidget keys;
    auto* grid = new QGridLayout(&keys);
    for (int i = 0; i < 12; ++i)
        grid->addWidget(new QPushButton(QString::number(i), &keys), i / 3, i % 3);
    board.show();
    keys.show();
    reportWhenPainted({&board, &keys});
    return app.exec();
}
