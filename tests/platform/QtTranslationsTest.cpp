#include "platform/QtTranslations.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QTranslator>
#include <gtest/gtest.h>

namespace {

// Installs the translations for one test and takes them away afterwards,
// so that the other tests of this program see Qt's own texts.
class QtTranslations : public ::testing::Test {
protected:
    void SetUp() override { translator = installQtTranslations(); }
    void TearDown() override
    {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }

    QTranslator* translator = nullptr;
};

QStringList labelTexts(const QWidget& parent)
{
    QStringList texts;
    for (const QLabel* label : parent.findChildren<QLabel*>())
        texts << label->text();
    return texts;
}

}  // namespace

TEST_F(QtTranslations, StandardButtonsSpeakJapanese)
{
    ASSERT_NE(translator, nullptr) << "qtbase_ja not found in the Qt translations folder";
    QDialogButtonBox box(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    EXPECT_EQ(box.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("キャンセル"));
}

TEST_F(QtTranslations, FileChooserSpeaksJapanese)
{
    ASSERT_NE(translator, nullptr);
    QFileDialog dialog;
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // "Look in:", "File name:" and "Files of type:".
    const QStringList expected{QStringLiteral("アドレス:"), QStringLiteral("ファイル名(&N):"),
                               QStringLiteral("ファイルの種類:")};
    EXPECT_EQ(labelTexts(dialog), expected);
}
