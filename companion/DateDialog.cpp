#include "companion/DateDialog.h"

#include <QCalendarWidget>
#include <QDialogButtonBox>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

DateDialog::DateDialog(QWidget* owner, const QDate& initial) : QDialog(owner)
{
    setWindowTitle(QStringLiteral("日付の選択"));

    calDate = new QCalendarWidget;
    calDate->setLocale(QLocale(QLocale::Japanese, QLocale::Japan));
    calDate->setSelectedDate(initial.isValid() ? initial : QDate::currentDate());
    calDate->setGridVisible(true);

    auto* buttons = new QDialogButtonBox;
    cmdOK = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    cmdCancel = buttons->addButton(QStringLiteral("キャンセル"), QDialogButtonBox::RejectRole);
    cmdOK->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // A double-clicked day confirms it.
    connect(calDate, &QCalendarWidget::activated, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(calDate);
    layout->addWidget(buttons);
}

QDate DateDialog::selectedDate() const { return calDate->selectedDate(); }
