/*
 * Lists the boards a feed can make and imports the selected ones through a background job. Opening
 * a feed fills boards_ and the list in the same order, so a row number is also an index into
 * boards_. Starting an import records the selected rows in picked_, and the job then reports each
 * route by its position there, which is also its slot in outcomes_. importing_ is set at the start
 * and cleared when the job reports its end; in between, opening, importing again and closing are
 * held off. Those index links hold only while boards_ and picked_ stay unchanged.
 */
#include "opendata/FeedImportDialog.h"

#include "companion/Dialogs.h"
#include "opendata/RoutesFolder.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace {

const char* const kColumnTitles[] = {"系統", "路線名", "方向", "行先", "停留所", "始発", "結果"};
// Ties the number of titles to the Column enum; the order is not checked, so a column moved in one
// must be moved in the other.
static_assert(std::size(kColumnTitles) == FeedImportDialog::kColumns);

// Direction 0 is shown as "0" and only a negative one as a dash, whereas numberText already treats
// 0 as none.
QString directionText(int direction) { return direction < 0 ? QStringLiteral("－") : QString::number(direction); }

QString numberText(int number) { return number > 0 ? QString::number(number) : QStringLiteral("なし"); }

QString resultText(const RouteOutcome& outcome)
{
    switch (outcome.result) {
    case RouteOutcome::Result::Imported:
        return QStringLiteral("読み込みました");
    case RouteOutcome::Result::Warned:
        return QStringLiteral("読み込みました（警告: %1）").arg(outcome.message);
    case RouteOutcome::Result::Refused:
        // Leaves the switch for the refusal text below; without a default label a compiler can
        // warn when a new result is not handled.
        break;
    }
    return QStringLiteral("読み込めません: %1").arg(outcome.message);
}

QTreeWidgetItem* boardItem(const FeedRoute& board)
{
    // The texts must follow the order of Column. The last one, Result, starts empty and is filled
    // by showOutcome.
    auto* item = new QTreeWidgetItem({numberText(board.number), board.name, directionText(board.direction),
                                      board.headsign, QString::number(board.stops), board.firstDeparture, QString()});
    for (const int column : {FeedImportDialog::Number, FeedImportDialog::Direction, FeedImportDialog::Stops,
                             FeedImportDialog::FirstDeparture})
        item->setTextAlignment(column, Qt::AlignRight | Qt::AlignVCenter);
    item->setToolTip(FeedImportDialog::Name, QStringLiteral("路線 ID %1、便 %2").arg(board.routeId, board.tripId));
    return item;
}

QPushButton* button(const char* caption, QWidget* parent)
{
    return new QPushButton(QString::fromUtf8(caption), parent);
}

}  // namespace

FeedImportDialog::FeedImportDialog(QWidget* parent)
    : QDialog(parent),
      feedPathField(new QLineEdit(this)),
      chooseZipButton(button("ZIP ファイル...", this)),
      chooseFolderButton(button("フォルダ...", this)),
      routesList(new QTreeWidget(this)),
      selectAllButton(button("すべて選択", this)),
      missingFareZeroSwitch(new QCheckBox(QStringLiteral("運賃のない区間は 0（暗い欄）にする"), this)),
      duplicateLowestSwitch(new QCheckBox(QStringLiteral("運賃が二つある区間は安い方にする"), this)),
      statusLabel(new QLabel(this)),
      progressBar(new QProgressBar(this)),
      importButton(button("読み込む", this)),
      cancelButton(button("中止", this)),
      closeButton(button("閉じる", this))
{
    setWindowTitle(QStringLiteral("オープンデータから路線を読み込む"));
    feedPathField->setReadOnly(true);
    feedPathField->setPlaceholderText(QStringLiteral("GTFS-JP のフィード（ZIP ファイルかフォルダ）を選んでください"));
    routesList->setColumnCount(kColumns);
    QStringList titles;
    for (const char* t : kColumnTitles)
        titles << QString::fromUtf8(t);
    routesList->setHeaderLabels(titles);
    routesList->setRootIsDecorated(false);
    // Lets several rows be picked with Ctrl and Shift.
    routesList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    routesList->setAllColumnsShowFocus(true);
    routesList->header()->setStretchLastSection(true);
    statusLabel->setWordWrap(true);
    statusLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    progressBar->setFormat(QStringLiteral("%v / %m 系統"));
    progressBar->hide();
    importButton->setDefault(true);

    auto* feedRow = new QHBoxLayout;
    feedRow->addWidget(new QLabel(QStringLiteral("フィード:"), this));
    feedRow->addWidget(feedPathField, 1);
    feedRow->addWidget(chooseZipButton);
    feedRow->addWidget(chooseFolderButton);
    auto* buttonRow = new QHBoxLayout;
    buttonRow->addWidget(selectAllButton);
    buttonRow->addStretch(1);
    buttonRow->addWidget(importButton);
    buttonRow->addWidget(cancelButton);
    buttonRow->addWidget(closeButton);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(feedRow);
    layout->addWidget(routesList, 1);
    auto* choiceRow = new QHBoxLayout;
    choiceRow->addWidget(missingFareZeroSwitch);
    choiceRow->addWidget(duplicateLowestSwitch);
    choiceRow->addStretch(1);
    layout->addLayout(choiceRow);
    layout->addWidget(statusLabel);
    layout->addWidget(progressBar);
    layout->addLayout(buttonRow);
    resize(720, 420);

    connect(chooseZipButton, &QPushButton::clicked, this, &FeedImportDialog::chooseZip);
    connect(chooseFolderButton, &QPushButton::clicked, this, &FeedImportDialog::chooseFolder);
    connect(selectAllButton, &QPushButton::clicked, routesList, &QTreeWidget::selectAll);
    // Passes the flag in force, so a selection change refreshes the import button without altering
    // whether the dialog looks busy.
    connect(routesList, &QTreeWidget::itemSelectionChanged, this, [this] { setImporting(importing()); });
    connect(importButton, &QPushButton::clicked, this, &FeedImportDialog::importSelected);
    connect(cancelButton, &QPushButton::clicked, this, &FeedImportDialog::cancelImport);
    connect(closeButton, &QPushButton::clicked, this, &FeedImportDialog::accept);
    // With nothing listed yet, this starts the dialog with the select-all, import and cancel
    // buttons disabled.
    setImporting(false);
}

// Destroying job_ cancels and joins its thread, so this can block until the route being written is
// done.
FeedImportDialog::~FeedImportDialog() = default;

void FeedImportDialog::chooseZip()
{
    const QString path = companionDialogs().openFile(
        this, {{QStringLiteral("GTFS フィード(*.zip)"), QStringLiteral("*.zip")}}, QStringLiteral("フィードを開く"));
    // An empty path leaves the current feed and its list as they are.
    if (!path.isEmpty())
        openFeed(path);
}

void FeedImportDialog::chooseFolder()
{
    const QString path = companionDialogs().chooseFolder(this, QStringLiteral("フィードのフォルダを選ぶ"));
    if (!path.isEmpty())
        openFeed(path);
}

void FeedImportDialog::openFeed(const QString& path)
{
    // The method is public, so disabled buttons are not enough: replacing boards_ during an import
    // would break the indexes showOutcome uses.
    if (importing_)
        return;
    feedPath_ = path;
    feedPathField->setText(path);
    // These three refer to each other by index and are emptied together.
    boards_.clear();
    picked_.clear();
    outcomes_.clear();
    try {
        // If this throws, boards_ stays empty from the clear above. The feed is opened only for
        // the listing; the job opens it again from its path.
        boards_ = OpenFeed(path).routes();
        showStatus(boards_.empty()
                       ? QStringLiteral("このフィードには便のある路線がありません。")
                       : QStringLiteral("%1 件の系統を作れます。読み込む系統を選んでください。").arg(boards_.size()));
    } catch (const FeedRefusal& refusal) {
        showStatus(QStringLiteral("フィードを読めません: %1").arg(refusal.message), true);
    }
    // Runs after a refusal too, so the rows of the previous feed disappear.
    showBoards();
}

void FeedImportDialog::showBoards()
{
    routesList->clear();
    for (const FeedRoute& board : boards_)
        routesList->addTopLevelItem(boardItem(board));
    // Result is left out: it is still empty here and, as the last column, stretches over the
    // remaining width.
    for (int c = 0; c < Result; ++c)
        routesList->resizeColumnToContents(c);
    // Called again because the select-all button depends on whether boards_ is empty.
    setImporting(false);
}

void FeedImportDialog::importSelected()
{
    if (importing())
        return;
    picked_.clear();
    for (int i = 0; i < routesList->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = routesList->topLevelItem(i);
        // Clears every row, selected or not, so that no result text of an earlier import remains.
        item->setText(Result, QString());
        // Rows are taken from top to bottom whatever the order of clicking: selecting row 4 and
        // then row 1 gives picked_ = {1, 4}.
        if (item->isSelected())
            picked_.push_back(i);
    }
    if (picked_.empty())
        return;
    folder_ = routesFolderOf(feedPath_);
    // An empty text means success. A fault returns before importing_ is set, so there is no
    // running state to undo.
    if (const QString fault = makeRoutesFolder(folder_); !fault.isEmpty())
        return showStatus(fault, true);
    std::vector<FeedRoute> routes;
    for (const int i : picked_)
        routes.push_back(boards_[i]);
    // One empty slot per picked route; a slot stays empty when a cancel comes before its route.
    outcomes_.assign(picked_.size(), std::nullopt);
    choice_.reset();
    const FareChoices choices{missingFareZeroSwitch->isChecked(), duplicateLowestSwitch->isChecked()};
    // The guard at the top means a job replaced here has already reported its end, so its
    // destructor has no route left to wait for.
    job_ = std::make_unique<FeedImportJob>(feedPath_, std::move(routes), folder_, choices);
    connect(job_.get(), &FeedImportJob::routeDone, this, &FeedImportDialog::showOutcome);
    connect(job_.get(), &FeedImportJob::finished, this, &FeedImportDialog::finishImport);
    progressBar->setRange(0, int(picked_.size()));
    progressBar->setValue(0);
    showStatus(QStringLiteral("読み込んでいます: %1").arg(folder_));
    // The flag and the widgets are switched before the thread starts. The job posts its signals to
    // the event loop, so none is handled before this method returns.
    importing_ = true;
    setImporting(true);
    job_->start();
}

void FeedImportDialog::showOutcome(int index, const RouteOutcome& outcome)
{
    outcomes_[index] = outcome;
    // index counts within picked_, not the list: with picked_ = {1, 4}, index 1 is row 4.
    QTreeWidgetItem* item = routesList->topLevelItem(picked_[index]);
    item->setText(Result, resultText(outcome));
    item->setToolTip(Result, outcome.message);
    // An empty brush restores the default colour on a row that an earlier import had turned red.
    item->setForeground(Result, outcome.result == RouteOutcome::Result::Refused ? QBrush(Qt::red) : QBrush());
    routesList->scrollToItem(item);  // the list follows the import
    // Refused routes advance the bar as well, so it counts routes dealt with.
    progressBar->setValue(progressBar->value() + 1);
}

void FeedImportDialog::finishImport(bool cancelled)
{
    // Cleared first, so that closing is possible again from here on.
    importing_ = false;
    const auto done = [this](RouteOutcome::Result r) {
        // Slots without an outcome, left by a cancel, count towards no result.
        return int(
            std::count_if(outcomes_.begin(), outcomes_.end(), [r](const auto& o) { return o && o->result == r; }));
    };
    const int refused = done(RouteOutcome::Result::Refused);
    const int imported = done(RouteOutcome::Result::Imported) + done(RouteOutcome::Result::Warned);
    const auto first = std::find_if(outcomes_.begin(), outcomes_.end(),
                                    [](const auto& o) { return o && o->result != RouteOutcome::Result::Refused; });
    // The offset in outcomes_ leads through picked_ to the board. With picked_ = {1, 4} and
    // outcomes refused, warned, the offset is 1 and the choice is the number of boards_[4]. It is
    // set even when other routes were refused, but not after a cancel, including one made during
    // the last route.
    if (!cancelled && first != outcomes_.end())
        choice_ = Choice{folder_, boards_[picked_[first - outcomes_.begin()]].number};
    setImporting(false);
    if (cancelled) {
        showStatus(QStringLiteral("中止しました。%1 件を読み込み済みです（系統は設定しません）。").arg(imported));
    } else if (refused > 0) {
        showStatus(QStringLiteral("%1 件を読み込み、%2 件は読み込めませんでした。\n").arg(imported).arg(refused) +
                       refusalLines(),
                   true);
    } else {
        // Reached only when nothing was refused or cancelled; in the other cases the dialog stays
        // open with its status text.
        accept();
    }
}

// The first few refused boards with their reasons, a line each.
QString FeedImportDialog::refusalLines() const
{
    constexpr int kShown = 3;
    QStringList lines;
    for (size_t i = 0; i < outcomes_.size(); ++i) {
        const auto& o = outcomes_[i];
        if (!o || o->result != RouteOutcome::Result::Refused)
            continue;
        // Tested on meeting a further refusal, so exactly three refusals are listed without the
        // closing "..." line and a fourth adds it.
        if (lines.size() == kShown)
            return lines.join(u'\n') + QStringLiteral("\n...（ほかは「結果」の欄）");
        lines << QStringLiteral("系統 %1: %2").arg(numberText(boards_[picked_[i]].number), o->message);
    }
    return lines.join(u'\n');
}

void FeedImportDialog::cancelImport()
{
    if (!importing_)
        return;
    // Only raises the job's flag; importing_ stays true until finished arrives, since a route may
    // still be being written.
    job_->cancel();
    cancelButton->setEnabled(false);
    showStatus(QStringLiteral("中止しています..."));
}

// Sets the widgets alone and leaves importing_ to its callers. It also reads boards_ and the
// selection, so it has to run again after either changes.
void FeedImportDialog::setImporting(bool running)
{
    chooseZipButton->setEnabled(!running);
    chooseFolderButton->setEnabled(!running);
    selectAllButton->setEnabled(!running && !boards_.empty());
    missingFareZeroSwitch->setEnabled(!running);
    duplicateLowestSwitch->setEnabled(!running);
    importButton->setEnabled(!running && !routesList->selectedItems().isEmpty());
    cancelButton->setEnabled(running);
    closeButton->setEnabled(!running);
    routesList->setEnabled(!running);
    progressBar->setVisible(running);
}

void FeedImportDialog::showStatus(const QString& text, bool fault)
{
    statusLabel->setText(text);
    // An empty style sheet removes the red of an earlier fault.
    statusLabel->setStyleSheet(fault ? QStringLiteral("color: #c00000;") : QString());
}

// Esc and the window's close button cancel an import running; the dialog
// closes once the import has stopped.
void FeedImportDialog::reject()
{
    if (importing())
        return cancelImport();
    QDialog::reject();
}

void FeedImportDialog::closeEvent(QCloseEvent* event)
{
    if (importing()) {
        cancelImport();
        // Keeps the window open, and with it the job, while the cancel takes effect.
        event->ignore();
        return;
    }
    // QDialog's handler calls reject() for a visible dialog, which goes straight through since no
    // import is running.
    QDialog::closeEvent(event);
}
