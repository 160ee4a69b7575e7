// The voice settings of the tests with the real engine are kept in a temporary folder.
#include "tests/support/TempUserConfig.h"

static const auto* const config = ::testing::AddGlobalTestEnvironment(new TempUserConfig);
