// The dialog functions of the companion library: the work done by the
// dialogs in use.
#include "companion/CompanionLibrary.h"
#include "companion/Dialogs.h"
#include "platform/Cp932.h"
#include "platform/MessageBox.h"
#include "platform/Timing.h"

#include <QStringList>

QList<FileFilter> parseFileFilter(const QString& filter)
{
    QList<FileFilter> pairs;
    const QStringList parts = filter.split(QChar(u'\0'));
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        if (parts[i].isEmpty())
            break;  // the final NUL
        pairs.append({parts[i], parts[i + 1]});
    }
    return pairs;
}

int32_t runDigitSettingsDialog(QWidget* owner, int16_t digitCount, int16_t& zeroMode, int16_t& shift, int16_t& fillZero)
{
    return companionDialogs().editDigitSettings(owner, digitCount, zeroMode, shift, fillZero);
}

void runVersionBox(QWidget* owner, const QString& text) { companionDialogs().showVersionBox(owner, text); }

std::optional<QDate> runDateDialog(QWidget* owner, const QDate& initial)
{
    const std::optional<QDate> chosen =
        companionDialogs().chooseDate(owner, initial.isValid() ? initial : platform::today());
    if (!chosen || !chosen->isValid())
        return std::nullopt;
    return chosen;
}

std::optional<int32_t> runColorDialog(QWidget* owner, int32_t color, CustomColors& table)
{
    return companionDialogs().chooseColor(owner, color, table);
}

namespace {
// The board sends a chosen path on as code page 932. One that it cannot
// hold would become another name (a "?" for each character it lacks) that
// names nothing, so it is refused with a word, as if cancelled.
QString checkedPath(const QString& chosen, const QString& what)
{
    bool ok = false;
    const QByteArray bytes = cp932::encode(chosen, &ok);
    if (ok)
        return cp932::decode(bytes);
    showMessageBox(
        QStringLiteral("選択した%1の名前に Shift-JIS で表せない文字が含まれているため、使用できません。\r\n%2")
            .arg(what, chosen),
        msgbox::Icon::Exclamation);
    return {};
}
}  // namespace

QString runFileDialog(QWidget* owner, const QList<FileFilter>& filters, const QString& title)
{
    return checkedPath(companionDialogs().openFile(owner, filters, title), QStringLiteral("ファイル"));
}

QString runFolderDialog(QWidget* owner, const QString& prompt)
{
    return checkedPath(companionDialogs().chooseFolder(owner, prompt), QStringLiteral("フォルダー"));
}
