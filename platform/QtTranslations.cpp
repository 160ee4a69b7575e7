#include "platform/QtTranslations.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QLibraryInfo>
#include <QListView>
#include <QLocale>
#include <QSplitter>
#include <QTranslator>
#include <QTreeView>
#include <algorithm>

namespace {

const QLocale& japanese()
{
    static const QLocale locale(QLocale::Japanese, QLocale::Japan);
    return locale;
}

// Qt 6.4 asks for some texts under a class that has since taken them over
// while its Japanese translation still holds them under the old one (a
// folder's type "Folder"): those are looked up there too.
class QtJapanese : public QTranslator {
public:
    using QTranslator::QTranslator;

    QString translate(const char* context, const char* sourceText, const char* disambiguation, int n) const override
    {
        const QString text = QTranslator::translate(context, sourceText, disambiguation, n);
        if (!text.isEmpty() || !context)
            return text;
        struct Moved {
            const char* context;
            const char* formerContext;
        };
        static constexpr Moved kMoved[] = {{"QAbstractFileIconProvider", "QFileDialog"}};
        for (const Moved& m : kMoved) {
            if (qstrcmp(context, m.context) == 0)
                return QTranslator::translate(m.formerContext, sourceText, nullptr, n);
        }
        return text;
    }
};

// The file model's columns that Qt formats in the system's locale.
constexpr int kSizeColumn = 1;
constexpr int kDateColumn = 3;

// Shows the file model's sizes and dates in Japanese ("0 バイト",
// "2024/03/05 14:07"); everything else as it is.
class JapaneseSizesAndDates : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& index, int role) const override
    {
        const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
        if (!files || role != Qt::DisplayRole)
            return QIdentityProxyModel::data(index, role);
        const QModelIndex file = mapToSource(index);
        if (index.column() == kSizeColumn && !files->isDir(file))
            return japanese().formattedDataSize(files->size(file));
        if (index.column() == kDateColumn) {
            const QDateTime modified = files->lastModified(file);
            return modified.isValid() ? japanese().toString(modified, QLocale::ShortFormat) : QString();
        }
        return QIdentityProxyModel::data(index, role);
    }
};

// Fits the dialog once shown, when its entries, font and sizes are
// settled: the side bar as wide as its widest entry, the date column as
// wide as a Japanese date (taking the room from the name column). Wider parts, such as a side bar Qt restored from
// its own settings, stay.
class FitOnShow : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show) {
            fitSideBar(*static_cast<QWidget*>(watched));
            fitDateColumn(*static_cast<QWidget*>(watched));
        }
        return QObject::eventFilter(watched, event);
    }

private:
    static void fitSideBar(QWidget& dialog)
    {
        auto* sideBar = dialog.findChild<QListView*>(QStringLiteral("sidebar"));
        auto* splitter = sideBar ? qobject_cast<QSplitter*>(sideBar->parentWidget()) : nullptr;
        if (!splitter || splitter->count() < 2 || splitter->indexOf(sideBar) != 0)
            return;
        const int needed = sideBar->sizeHintForColumn(0) + 2 * sideBar->frameWidth();
        QList<int> sizes = splitter->sizes();
        if (sizes.at(0) >= needed)
            return;
        sizes[1] = std::max(0, sizes.at(1) - (needed - sizes.at(0)));
        sizes[0] = needed;
        splitter->setSizes(sizes);
    }

    static void fitDateColumn(QWidget& dialog)
    {
        auto* view = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
        if (!view || view->header()->count() <= kDateColumn)
            return;
        QHeaderView& header = *view->header();
        const QString widest = japanese().toString(QDateTime(QDate(2000, 12, 31), QTime(23, 59)), QLocale::ShortFormat);
        const int lacking =
            view->fontMetrics().horizontalAdvance(widest + QStringLiteral("   ")) - header.sectionSize(kDateColumn);
        if (lacking <= 0)
            return;
        header.resizeSection(0, std::max(header.minimumSectionSize(), header.sectionSize(0) - lacking));
        header.resizeSection(kDateColumn, header.sectionSize(kDateColumn) + lacking);
    }
};

}  // namespace

QTranslator* installQtTranslations()
{
    QLocale::setDefault(japanese());
    auto* translator = new QtJapanese(QCoreApplication::instance());
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (!translator->load(QStringLiteral("qtbase_ja"), folder) || !QCoreApplication::installTranslator(translator)) {
        delete translator;
        return nullptr;
    }
    return translator;
}

void localizeFileDialog(QFileDialog& dialog)
{
    dialog.setProxyModel(new JapaneseSizesAndDates(&dialog));
    dialog.installEventFilter(new FitOnShow(&dialog));
}
