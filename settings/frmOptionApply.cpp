// Applying the options to the display window (the apply step of OK).
#include "settings/frmOption.h"

// Not built yet: pushing the colours, the ticket-number labels, the
// stop-name font and the panel picture into the display window belongs to
// the applying of options, which fills this step. Until then OK only hides
// the dialog.
void frmOption::SetProp() {}
