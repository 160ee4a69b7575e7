#pragma once
// The fare and broadcast folders the board reads: the options' folders
// (Options::folders), or, for this run only, folders given on the command
// line. A run folder is kept here and never written into the options, so
// the settings file never holds it; it gives way once the user sets that
// folder in the options dialog.
#include <QString>
#include <array>

class RunFolders {
public:
    // Reads folder in place of the options' folder folders[index], whose text
    // is optionText now.
    void use(int index, const QString& folder, const QString& optionText);
    // The folder to read for folders[index] whose text is optionText.
    QString inUse(int index, const QString& optionText) const;

private:
    struct RunFolder {
        QString folder;      // empty: none given
        QString optionText;  // the option's text when it was given
    };
    std::array<RunFolder, 2> folders_;
};

// The folder the board reads now for folders[index] (Options::kFareFolder,
// kBroadcastFolder), with a separator appended when not empty.
QString folderInUse(int index);
