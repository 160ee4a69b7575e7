// The voice settings of every test here are kept in a temporary folder.
#include "tests/support/TempUserConfig.h"

static const auto* const config = ::testing::AddGlobalTestEnvironment(new TempUserConfig);
