#pragma once
// The options to and from sections 1 to 6 of the settings record, whose
// fields keep the values of the file: a check box 0, 1 or 2 (grayed), an
// option button -1 (selected) or 0, a list's 0-based item or -1 for none.
#include "settings/Options.h"

struct SettingsRecord;

// record with sections 1 to 6 taken from options; the other sections as
// they were.
SettingsRecord withOptions(SettingsRecord record, const Options& options);

// The three steps that read the sections into options, in the order the
// load runs them: each reads its fields in a fixed order. A stored value
// the dialog's control could not hold (a check box other than 0, 1, 2, a
// list item beyond the list) raises VbError(380); the fields read before it
// keep the file's values.
void readFoldersAndPanel(const SettingsRecord& record, Options& options);
void readDigits(const SettingsRecord& record, Options& options);
void readStripSoundsAndTicket(const SettingsRecord& record, Options& options);
