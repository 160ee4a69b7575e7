/*
 * Builds the dialogs for picking a file or a folder and reads the choice back. Both start from
 * makeChooser, which holds the settings they share, and then set their own mode. The caller runs
 * the dialog and passes it to chosenPath.
 */
#include "companion/FileChoosers.h"

#include "platform/QtTranslations.h"

#include <QDir>

namespace {

std::unique_ptr<QFileDialog> makeChooser(QWidget* owner, const QString& title)
{
    auto dialog = std::make_unique<QFileDialog>(owner, title);
    // Qt's own dialog, the same on every platform; it matches the patterns
    // without regard to letter case, as files copied from Windows need.
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setFilter(dialog->filter() & ~QDir::CaseSensitive);
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    localizeFileDialog(*dialog);
    return dialog;
}

}  // namespace

// A pattern of "*.wav; *.mp3;" gives the list "*.wav *.mp3".
QString qtNameFilter(const FileFilter& filter)
{
    QStringList patterns = filter.pattern.split(u';', Qt::SkipEmptyParts);
    for (QString& p : patterns)
        p = p.trimmed();
    // A part holding only spaces gets past SkipEmptyParts and is empty once trimmed.
    patterns.removeAll(QString());
    // Both texts go in with one arg call, so a "%2" inside a description stays as it is.
    return QStringLiteral("%1 (%2)").arg(filter.description, patterns.join(u' '));
}

std::unique_ptr<QFileDialog> makeOpenFileDialog(QWidget* owner, const QList<FileFilter>& filters, const QString& title)
{
    auto dialog = makeChooser(owner, title);
    dialog->setFileMode(QFileDialog::ExistingFile);
    QStringList nameFilters;
    for (const FileFilter& f : filters)
        nameFilters.append(qtNameFilter(f));
    if (!nameFilters.isEmpty()) {
        // The descriptions already name their patterns; show them as given.
        dialog->setOption(QFileDialog::HideNameFilterDetails);
        dialog->setNameFilters(nameFilters);
    }
    return dialog;
}

std::unique_ptr<QFileDialog> makeFolderDialog(QWidget* owner, const QString& prompt)
{
    auto dialog = makeChooser(owner, prompt);
    dialog->setFileMode(QFileDialog::Directory);
    dialog->setOption(QFileDialog::ShowDirsOnly);
    return dialog;
}

QString chosenPath(const QFileDialog& dialog)
{
    // The result decides, because selectedFiles can name something after a cancel too, such as the
    // current folder in directory mode.
    if (dialog.result() != QDialog::Accepted)
        return {};
    const QStringList chosen = dialog.selectedFiles();
    return chosen.isEmpty() ? QString() : QDir::toNativeSeparators(chosen.first());
}
