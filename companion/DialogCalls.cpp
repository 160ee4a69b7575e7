// The dialog functions of the companion library: byte strings in and out,
// the work done by the dialogs in use.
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

int32_t runDigitSettingsDialog(HWND owner, int16_t keta, int16_t& zeroMode, int16_t& shift, int16_t& fillZero)
{
    return companionDialogs().editDigitSettings(owner, keta, zeroMode, shift, fillZero);
}

int32_t runVersionBox(HWND owner, int32_t, const QByteArray& text)
{
    companionDialogs().showVersionBox(owner, cp932::decode(text));
    return 1;
}

int32_t runDateDialog(HWND owner, DateRecord& date)
{
    // The dialog opens on the record's date when it holds one, else today.
    QDate chosen(date.year, date.month, date.day);
    if (!chosen.isValid())
        chosen = platform::today();
    if (!companionDialogs().chooseDate(owner, chosen) || !chosen.isValid())
        return 0;
    date.year = static_cast<int16_t>(chosen.year());
    date.month = static_cast<int16_t>(chosen.month());
    date.day = static_cast<int16_t>(chosen.day());
    date.dayOfWeek = static_cast<int16_t>(chosen.dayOfWeek() % 7);
    return 1;
}

int32_t runColorDialog(HWND owner, int32_t& color, CustomColors& table)
{
    return companionDialogs().chooseColor(owner, color, table) ? 1 : 0;
}

namespace {
// A chosen path crosses the boundary as code page 932. One that it cannot
// hold would come back as another name (a "?" for each character it lacks)
// that names nothing, so it is refused with a word, as if cancelled.
QByteArray chosenPathBytes(const QString& chosen, const QString& what)
{
    bool ok = false;
    const QByteArray bytes = cp932::encode(chosen, &ok);
    if (ok)
        return bytes;
    showMessageBox(
        QStringLiteral("選択した%1の名前に Shift-JIS で表せない文字が含まれているため、使用できません。\r\n%2")
            .arg(what, chosen),
        msgbox::Exclamation);
    return {};
}
}  // namespace

QByteArray runFileDialog(HWND owner, int32_t, const QByteArray& filter, const QByteArray&, const QByteArray& title)
{
    const QString chosen =
        companionDialogs().openFile(owner, parseFileFilter(cp932::decode(filter)), cp932::decode(title));
    return chosenPathBytes(chosen, QStringLiteral("ファイル"));
}

QByteArray runFolderDialog(HWND owner, const QByteArray& prompt)
{
    return chosenPathBytes(companionDialogs().chooseFolder(owner, cp932::decode(prompt)), QStringLiteral("フォルダー"));
}
