/*
 * Builds a calendar in Japanese with OK and cancel buttons, either of which closes it. The
 * selected day can be read whatever the result, so a caller checks the result before using
 * selectedDate.
 */
#include "companion/DateDialog.h"

#include "companion/DialogButtons.h"
#include "platform/Timing.h"

#include <QCalendarWidget>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

DateDialog::DateDialog(QWidget* owner, const QDate& initial) : QDialog(owner)
{
    setWindowTitle(QStringLiteral("日付の選択"));

    calendar = new QCalendarWidget;
    calendar->setLocale(QLocale(QLocale::Japanese, QLocale::Japan));
    // An invalid initial date opens the calendar on today.
    calendar->setSelectedDate(initial.isValid() ? initial : platform::today());
    calendar->setGridVisible(true);

    const DialogButtons buttons = makeOkCancel(this);
    okButton = buttons.ok;
    cancelButton = buttons.cancel;
    // A double-clicked day confirms it.
    connect(calendar, &QCalendarWidget::activated, this, &QDialog::accept);

    // Through this layout the dialog becomes the parent and owner of the calendar.
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(calendar);
    layout->addWidget(buttons.row);
}

QDate DateDialog::selectedDate() const { return calendar->selectedDate(); }
