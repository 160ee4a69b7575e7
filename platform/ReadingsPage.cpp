/*
 * Builds an editable two-column table of written forms and readings, and turns its rows back into
 * entries. The constructor fills the table through addRow and wires the buttons to it; from then
 * on the table itself holds the state, and entries() and rowProblem() read its cells anew at each
 * call. Both trim the cells and pass over rows left wholly empty. entries() does not judge what it
 * returns, so a caller that needs entries fit to keep has rowProblem() to ask.
 */
#include "platform/ReadingsPage.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace speech {
namespace {

enum Column { kWrittenColumn, kReadingColumn };

QString cellText(const QTableWidget& table, int row, int column)
{
    // A cell that was never given an item yields a null pointer here and counts as empty.
    const QTableWidgetItem* item = table.item(row, column);
    return item ? item->text().trimmed() : QString();
}

}  // namespace

ReadingsPage::ReadingsPage(const QList<ReadingEntry>& entries, const QStringList& problems, Try tryText)
    : tryText(std::move(tryText))
{
    auto* intro = new QLabel(QStringLiteral("ここに登録した読みは、どの路線でも MeCab より先に使います。"
                                            "路線のテープのフォルダの readings.csv があれば、そちらが優先です。"));
    intro->setWordWrap(true);

    table = new QTableWidget(0, 2);
    table->setHorizontalHeaderLabels({QStringLiteral("表記"), QStringLiteral("読み")});
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 8);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setMinimumSize(440, 180);
    for (const ReadingEntry& entry : entries)
        addRow(entry);

    addButton = new QPushButton(QStringLiteral("追加"));
    removeButton = new QPushButton(QStringLiteral("削除"));
    connect(addButton, &QPushButton::clicked, this, [this] {
        // addRow gives both cells an item even for an empty entry, so the item passed to editItem
        // below exists and the new row opens for typing at its written form.
        addRow({});
        table->setCurrentCell(table->rowCount() - 1, kWrittenColumn);
        table->editItem(table->item(table->rowCount() - 1, kWrittenColumn));
    });
    connect(removeButton, &QPushButton::clicked, this, [this] {
        QList<int> rows;
        for (const QModelIndex& index : table->selectionModel()->selectedRows())
            rows << index.row();
        // From the bottom up, since removeRow moves the rows below it up by one: with rows 1 and 3
        // selected, removing 1 first would turn 3 into 2, and the second call would take the wrong
        // row.
        std::sort(rows.begin(), rows.end(), std::greater<>());
        for (const int row : rows)
            table->removeRow(row);
    });
    auto* rowButtons = new QHBoxLayout;
    rowButtons->addWidget(addButton);
    rowButtons->addWidget(removeButton);
    rowButtons->addStretch();

    problemsLabel =
        new QLabel(problems.isEmpty() ? QString()
                                      : problems.join(u'\n') + QStringLiteral("\n変更して保存すると、元のファイルは "
                                                                              "readings.csv.bak に残します。"));
    problemsLabel->setWordWrap(true);
    problemsLabel->setStyleSheet(QStringLiteral("color: #b00000"));
    problemsLabel->setVisible(!problems.isEmpty());

    testText = new QLineEdit(kReadingsTestText);
    testText->setCursorPosition(0);
    tryButton = new QPushButton(QStringLiteral("試聴"));
    connect(tryButton, &QPushButton::clicked, this, [this] {
        // this-> names the member; the constructor's parameter of the same name was moved from and
        // is gone by the time of a click. With an empty function the button does nothing.
        if (this->tryText)
            this->tryText(testText->text(), this->entries());
    });
    auto* tryRow = new QHBoxLayout;
    tryRow->addWidget(new QLabel(QStringLiteral("試す文：")));
    tryRow->addWidget(testText, 1);
    tryRow->addWidget(tryButton);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addWidget(table, 1);
    layout->addLayout(rowButtons);
    layout->addWidget(problemsLabel);
    layout->addLayout(tryRow);
}

void ReadingsPage::addRow(const ReadingEntry& entry)
{
    const int row = table->rowCount();
    table->insertRow(row);
    table->setItem(row, kWrittenColumn, new QTableWidgetItem(entry.written));
    table->setItem(row, kReadingColumn, new QTableWidgetItem(entry.reading));
}

QList<ReadingEntry> ReadingsPage::entries() const
{
    QList<ReadingEntry> out;
    for (int row = 0; row < table->rowCount(); ++row) {
        const ReadingEntry entry{cellText(*table, row, kWrittenColumn), cellText(*table, row, kReadingColumn)};
        if (!entry.written.isEmpty() || !entry.reading.isEmpty())
            out << entry;
    }
    return out;
}

QString ReadingsPage::rowProblem() const
{
    for (int row = 0; row < table->rowCount(); ++row) {
        const ReadingEntry entry{cellText(*table, row, kWrittenColumn), cellText(*table, row, kReadingColumn)};
        if (entry.written.isEmpty() && entry.reading.isEmpty())
            continue;
        // Rows count from 1 and skipped ones are counted too, so the number matches the table: an
        // empty first row and a bad second one give "2 行目".
        if (const QString problem = entryProblem(entry); !problem.isEmpty())
            return QStringLiteral("%1 行目: %2").arg(row + 1).arg(problem);
    }
    return {};
}

}  // namespace speech
