#include "settings/mdlIniIo.h"

namespace mdlIniIo {

// No settings file format exists yet: nothing to read or write.
void LoadIni() {}
void SaveIni() {}

}  // namespace mdlIniIo
