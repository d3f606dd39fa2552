// Compiled into the tests of the top floor: every test there finds the
// services in place that start-up installs before anything else runs.
#include <gtest/gtest.h>

#include "shell/installed_services.h"

namespace {
class ClientServicesInstalled : public testing::Environment {
public:
    void SetUp() override { InstallClientServices(); }
};
testing::Environment* const kClientServicesInstalled = testing::AddGlobalTestEnvironment(new ClientServicesInstalled);
}  // namespace
