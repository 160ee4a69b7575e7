#pragma once
// オープンデータから路線を読み込む: the dialog that imports routes of a
// GTFS-JP feed into the user's routes folder of that feed. The operator
// chooses the feed (its .zip file or its folder), sees the boards it can
// make (the number each will have, the route's name, the direction, its
// headsign, stops and first departure), picks one, several or all of
// them and imports them; the import runs on a thread of its own with its
// progress shown, can be cancelled, and shows each refused route with its
// reason. With nothing refused the dialog closes itself when done.
#include "opendata/FeedImportJob.h"
#include "opendata/FeedRoutes.h"

#include <QDialog>
#include <memory>
#include <optional>
#include <vector>

class QCheckBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTreeWidget;

class FeedImportDialog : public QDialog {
    Q_OBJECT
public:
    explicit FeedImportDialog(QWidget* parent = nullptr);
    ~FeedImportDialog() override;

    enum Column { Number, Name, Direction, Headsign, Stops, FirstDeparture, Result, kColumns };

    QLineEdit* feedPathField;
    QPushButton* chooseZipButton;     // "ZIP ファイル..."
    QPushButton* chooseFolderButton;  // "フォルダ..."
    QTreeWidget* routesList;          // a row per board, in the order of the feed
    QPushButton* selectAllButton;     // "すべて選択"
    // What the import accepts instead of refusing a route, each with a warning.
    QCheckBox* missingFareZeroSwitch;  // "運賃のない区間は 0（暗い欄）にする"
    QCheckBox* duplicateLowestSwitch;  // "運賃が二つある区間は安い方にする"
    QLabel* statusLabel;
    QProgressBar* progressBar;  // shown while importing
    QPushButton* importButton;  // "読み込む"
    QPushButton* cancelButton;  // "中止", while importing
    QPushButton* closeButton;   // "閉じる"

    // Lists the feed's boards; a feed that cannot be read is named in the
    // status with its reason and lists nothing.
    void openFeed(const QString& path);
    // Imports the selected boards into the feed's routes folder, made
    // where missing.
    void importSelected();
    void cancelImport();
    bool importing() const { return importing_; }

    // What the run takes on once the dialog is closed: the folder the
    // boards went into and the route to set, the first picked one that was
    // imported. None after a cancel or when nothing was imported.
    struct Choice {
        QString folder;
        int route = 0;
    };
    std::optional<Choice> choice() const { return choice_; }

    const std::vector<FeedRoute>& boards() const { return boards_; }

    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void chooseZip();
    void chooseFolder();
    void showBoards();
    void showOutcome(int index, const RouteOutcome& outcome);
    void finishImport(bool cancelled);
    void setImporting(bool importing);
    void showStatus(const QString& text, bool fault = false);
    QString refusalLines() const;

    QString feedPath_;
    std::vector<FeedRoute> boards_;
    std::vector<int> picked_;                            // indexes into boards_, of the import running or done
    std::vector<std::optional<RouteOutcome>> outcomes_;  // by index of picked_
    QString folder_;
    // The last import; kept once done until the next one or the dialog
    // goes, so that it is never deleted inside its own signal.
    std::unique_ptr<FeedImportJob> job_;
    bool importing_ = false;
    std::optional<Choice> choice_;
};
