// The ticket plug-in of the options dialog's preview page.
#include "settings/frmOption.h"

// Not built yet: asking the plug-in library about the plug-in, listing what
// it can do and sizing the preview come with the ticket plug-ins. Until
// then no plug-in is accepted.
int32_t frmOption::SetPlgin(const QString& strFileName)
{
    Q_UNUSED(strFileName);
    return 0;
}
