#pragma once
// The settings file <program>.in4 (SettingsLocation.h says where it lives):
// written once, as the last step of shutdown, and read once, as the last
// step of start-up, so that stored settings override every default set
// before. Both guard themselves: a failure shows its box and goes no
// further.
class SettingsHost;
struct SettingsRecord;

namespace settings {

// Reads the whole file, then pushes what it holds into the display window,
// the board's options and the control panel, and applies the options. No
// file (the first run) is silent and changes nothing. A file that cannot be
// read whole (cut short, too long, no plain file) shows the load's box and
// changes nothing; a stored value the options refuse (restoreOptions)
// shows it too, after the steps before it.
void load(SettingsHost& host);
// Fills the record from the windows and the options and replaces the file
// with it; on a
// failure the old file stays as it was and the save's box shows.
void save(SettingsHost& host);
// The options from sections 1 to 6 of record, in three steps, with the
// backlight refreshed once the panel options are in and the stored plug-in
// offered to the options dialog last. A value the dialog's control could
// not hold raises VbError: the options read before it are handed over.
void restoreOptions(SettingsHost& host, const SettingsRecord& record);

}  // namespace settings
