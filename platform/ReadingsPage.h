#pragma once
// The voice dialog's 読み page: the entries of the user's readings.csv in a
// table of 表記 and 読み, buttons to add and remove rows, the file's
// problems when it had any, and a test text with its own 試聴 button that
// speaks it with the entries on the table (saved or not).
#include "platform/Readings.h"

#include <QWidget>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace speech {

class ReadingsPage : public QWidget {
    Q_OBJECT
public:
    using Try = std::function<void(const QString& text, const QList<ReadingEntry>& entries)>;

    ReadingsPage(const QList<ReadingEntry>& entries, const QStringList& problems, Try tryText);

    // The rows as entries, rows left wholly empty skipped.
    QList<ReadingEntry> entries() const;
    // The first row that cannot be kept, as "N 行目: reason"; empty when
    // every row can.
    QString rowProblem() const;

    QTableWidget* table;
    QPushButton* addButton;     // "追加"
    QPushButton* removeButton;  // "削除"
    QLabel* problemsLabel;      // the file's problems and the rows' when OK was refused
    QLineEdit* testText;
    QPushButton* tryButton;  // "試聴"

private:
    void addRow(const ReadingEntry& entry);

    Try tryText;
};

// The text the page starts with to try the entries.
inline const QString kReadingsTestText = QStringLiteral("次は、｜七戸十和田駅《しちのへとわだえき》です。");

}  // namespace speech
