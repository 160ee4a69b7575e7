#pragma once
// The date dialog: a calendar with OK and キャンセル.
#include <QDate>
#include <QDialog>

class QCalendarWidget;
class QPushButton;

class DateDialog : public QDialog {
    Q_OBJECT
public:
    DateDialog(QWidget* owner, const QDate& initial);

    QDate selectedDate() const;

    QCalendarWidget* calendar = nullptr;
    QPushButton* okButton = nullptr;
    QPushButton* cancelButton = nullptr;
};
