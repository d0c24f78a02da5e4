/*
 * Checks that Initialize, given a null interface map, stores the module and plugin handles, logs
 * the failure and returns false.
 */
#include <gtest/gtest.h>

#include "core/Submodule.h"
#include "support/LogCapture.h"

extern "C" bool Initialize(HMODULE module, uint32_t pluginHandle, OBSEInterfaceMap* map);

namespace {

TEST(SubmoduleInitialize, NullMapFailsAfterKeepingTheValues) {
    LogCapture log;
    HMODULE self = GetModuleHandleA(nullptr);
    EXPECT_FALSE(Initialize(self, 42, nullptr));
    // The handles are kept even though the call fails.
    EXPECT_EQ(g_moduleHandle, self);
    EXPECT_EQ(g_pluginHandle, 42u);
    EXPECT_EQ(g_interfaceMap, nullptr);
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{"Initializing Submodule ...", "Failed to retrieve OBSE Interface Map!"}));
}

}  // namespace
