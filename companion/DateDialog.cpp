/*
 * Builds a calendar with an OK and cancel row, where activating a day accepts just as OK does. The
 * widgets are made without a parent and get one from the layout.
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

    calDate = new QCalendarWidget;
    calDate->setLocale(QLocale(QLocale::Japanese, QLocale::Japan));
    calDate->setSelectedDate(initial.isValid() ? initial : platform::today());
    calDate->setGridVisible(true);

    const DialogButtons buttons = makeOkCancel(this);
    cmdOK = buttons.ok;
    cmdCancel = buttons.cancel;
    // A double-clicked day confirms it.
    connect(calDate, &QCalendarWidget::activated, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(calDate);
    layout->addWidget(buttons.row);
}

// Gives the highlighted day even after a cancel, so the dialog's result has to be looked at first.
QDate DateDialog::selectedDate() const { return calDate->selectedDate(); }
