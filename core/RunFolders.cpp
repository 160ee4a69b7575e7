/*
 * Chooses between a run folder and the option's own folder: the run folder holds only while the
 * option's text equals the text remembered with it.
 */
#include "core/RunFolders.h"

#include "core/BoardApp.h"
#include "platform/Files.h"
#include "settings/Options.h"

void RunFolders::use(int index, const QString& folder, const QString& optionText)
{
    folders_.at(index) = {folder, optionText};
}

QString RunFolders::inUse(int index, const QString& optionText) const
{
    const RunFolder& run = folders_.at(index);
    // Given "B" while the option read "A", "A" yields "B" and an edited "C" yields "C".
    return run.folder.isEmpty() || optionText != run.optionText ? optionText : run.folder;
}

QString folderInUse(int index)
{
    const QString optionText = board::options().folders.at(index);
    return files::withSeparator(BoardApp::current().runFolders().inUse(index, optionText));
}
