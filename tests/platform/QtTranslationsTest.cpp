#include "platform/QtTranslations.h"

#include "platform/Grab.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <QTreeView>
#include <gtest/gtest.h>
#include <map>

namespace {

// Installs the translations for one test and takes them away afterwards,
// with the default locale, so that the other tests of this program see
// Qt's own texts.
class QtTranslations : public ::testing::Test {
protected:
    void SetUp() override { translator = installQtTranslations(); }
    void TearDown() override
    {
        QCoreApplication::removeTranslator(translator);
        delete translator;
        QLocale::setDefault(formerLocale);
    }

    const QLocale formerLocale;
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

TEST_F(QtTranslations, TheDefaultLocaleIsJapanese)
{
    EXPECT_EQ(QLocale().language(), QLocale::Japanese);
    EXPECT_EQ(QLocale().territory(), QLocale::Japan);
}

// The file chooser's sizes and dates in Japanese whatever the system's
// locale (under LANG=C.UTF-8 or no LANG, Qt writes "0 bytes" and
// "5 Mar 2024 14:07:00"), the dates whole in their column, and a side bar
// that shows its entries whole (Qt's own width cuts コンピュータ to
// コン…). The picture is left in the build folder to look at.
TEST_F(QtTranslations, FileChooserShowsJapaneseSizesDatesAndAWholeSideBar)
{
    ASSERT_NE(translator, nullptr);
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("路線")));
    QFile file(dir.filePath(QStringLiteral("12.hy3")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_TRUE(file.setFileTime(QDateTime(QDate(2024, 3, 5), QTime(14, 7)), QFileDevice::FileModificationTime));
    file.close();

    QFileDialog dialog(nullptr, QStringLiteral("ファイルを開く"), dir.path());
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    localizeFileDialog(dialog);
    dialog.setViewMode(QFileDialog::Detail);
    dialog.show();
    auto* view = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    ASSERT_NE(view, nullptr);
    const QAbstractItemModel& files = *view->model();
    ASSERT_TRUE(QTest::qWaitFor([&] { return files.rowCount(view->rootIndex()) == 2; }, 10000));
    // By name: the size, the type and the date. A file's type follows the
    // system's MIME data, a folder's is Qt's own text.
    struct Row {
        QString size, type, date;
    };
    std::map<QString, Row> rows;
    for (int row = 0; row < 2; ++row) {
        const auto cell = [&](int column) { return files.index(row, column, view->rootIndex()).data().toString(); };
        rows[cell(0)] = {cell(1), cell(2), cell(3)};
    }
    EXPECT_EQ(rows[QStringLiteral("12.hy3")].size, QStringLiteral("0 バイト"));
    EXPECT_EQ(rows[QStringLiteral("12.hy3")].date, QStringLiteral("2024/03/05 14:07"));
    EXPECT_EQ(rows[QStringLiteral("路線")].type, QStringLiteral("フォルダ"));
    // Whole in its column, with room for the cell's margins.
    for (const auto& [name, row] : rows)
        EXPECT_LE(view->fontMetrics().horizontalAdvance(row.date) + 8, view->columnWidth(3)) << name.toStdString();

    auto* sideBar = dialog.findChild<QListView*>(QStringLiteral("sidebar"));
    ASSERT_NE(sideBar, nullptr);
    ASSERT_GE(sideBar->model()->rowCount(), 1);
    for (int row = 0; row < sideBar->model()->rowCount(); ++row) {
        const QModelIndex entry = sideBar->model()->index(row, 0);
        SCOPED_TRACE(entry.data().toString().toStdString());
        EXPECT_LE(sideBar->sizeHintForIndex(entry).width(), sideBar->viewport()->width());
    }
    EXPECT_TRUE(grabToPng(&dialog, QStringLiteral(FB_BINARY_DIR "/file-chooser.png")));
}
