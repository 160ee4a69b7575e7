// Sound paths that the player cannot play are refused where they are
// chosen or typed, with a message, and the box keeps what it held.
#include "core/BoardApp.h"
#include "settings/OptionsDialog.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/ScriptedMsgBox.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRadioButton>
#include <QtTest/QTest>
#include <gtest/gtest.h>

namespace {

class SoundPaths : public ::testing::Test {
protected:
    // One message box for path, naming the path and the fault.
    void expectOneRefusal(const QString& path, const QString& fault)
    {
        ASSERT_EQ(boxes.calls.size(), 1);
        EXPECT_TRUE(boxes.calls[0].prompt.contains(path)) << boxes.calls[0].prompt.toStdString();
        EXPECT_TRUE(boxes.calls[0].prompt.contains(fault)) << boxes.calls[0].prompt.toStdString();
        EXPECT_EQ(boxes.calls[0].style, msgbox::Icon::Exclamation);
        boxes.calls.clear();
    }

    BoardApp app;
    ScriptedDialogs dialogs;
    ScriptedMsgBox boxes;
    OptionsDialog& dialog = board::optionsDialog();
};

// Types text as keys carrying each character (QTest::keyClicks takes only
// ASCII), after selecting what the box holds.
void typeOver(QLineEdit* box, const QString& text)
{
    box->selectAll();
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(box, &press);
    }
}

struct Unplayable {
    const char* path;
    const char* fault;
};

// The open command quotes the path, and goes out in code page 932.
const Unplayable unplayable[] = {
    {"/snd/\"ding\".wav", "「\"」が含まれている"},
    {"/home/Müller/ding.wav", "Shift-JIS で表せない文字が含まれている"},  // the chooser's own words too
};

TEST_F(SoundPaths, TheChooserRefusesAPathThatCannotPlay)
{
    QLineEdit* box = dialog.controls().soundPathEdits[7];
    for (const Unplayable& u : unplayable) {
        SCOPED_TRACE(u.path);
        const QString path = QString::fromUtf8(u.path);
        box->setText(QStringLiteral("/snd/old.wav"));
        dialogs.onFile = [&](const QList<FileFilter>&, const QString&) { return path; };
        dialog.chooseSound(7);
        EXPECT_EQ(box->text(), QStringLiteral("/snd/old.wav"));
        expectOneRefusal(path, QString::fromUtf8(u.fault));
    }
    // A picture is no command: a quote in its path does no harm.
    dialogs.onFile = [](const QList<FileFilter>&, const QString&) { return QStringLiteral("/pic/\"a\".bmp"); };
    dialog.choosePanelPicture(0);
    EXPECT_EQ(dialog.controls().panelPathEdits[0]->text(), QStringLiteral("/pic/\"a\".bmp"));
    EXPECT_TRUE(boxes.calls.isEmpty());
}

TEST_F(SoundPaths, ATypedPathThatCannotPlayIsRefusedWhenTheTypingEnds)
{
    for (int index : {0, 3, 10}) {
        SCOPED_TRACE(index);
        QLineEdit* box = dialog.controls().soundPathEdits[index];
        box->setText(QStringLiteral("/snd/old.wav"));
        auto type = [&](const QString& text) {
            typeOver(box, text);
            QTest::keyClick(box, Qt::Key_Return);
        };
        for (const Unplayable& u : unplayable) {
            SCOPED_TRACE(u.path);
            type(QString::fromUtf8(u.path));
            EXPECT_EQ(box->text(), QStringLiteral("/snd/old.wav"));
            expectOneRefusal(QString::fromUtf8(u.path), QString::fromUtf8(u.fault));
        }
        // A playable path is taken, and is what a later refusal goes back to.
        type(QStringLiteral("/snd/新しい音.wav"));
        EXPECT_EQ(box->text(), QStringLiteral("/snd/新しい音.wav"));
        EXPECT_TRUE(boxes.calls.isEmpty());
        type(QString::fromUtf8(unplayable[0].path));
        EXPECT_EQ(box->text(), QStringLiteral("/snd/新しい音.wav"));
        expectOneRefusal(QString::fromUtf8(unplayable[0].path), QString::fromUtf8(unplayable[0].fault));
    }
}

TEST_F(SoundPaths, LeavingTheBoxEndsTheTypingToo)
{
    dialog.show();
    dialog.controls().pageButtons[4]->setChecked(true);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    QLineEdit* box = dialog.controls().soundPathEdits[1];
    box->setText(QStringLiteral("/snd/old.wav"));
    box->setFocus();
    typeOver(box, QStringLiteral("/snd/a\"b.wav"));
    dialog.controls().soundPathEdits[0]->setFocus();
    EXPECT_EQ(box->text(), QStringLiteral("/snd/old.wav"));
    expectOneRefusal(QStringLiteral("/snd/a\"b.wav"), QStringLiteral("「\"」"));
    dialog.hide();
}

}  // namespace
