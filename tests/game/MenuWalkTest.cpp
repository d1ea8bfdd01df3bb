// The menu walk script through the real binary, as a player's session would go.
#include <gtest/gtest.h>

#include <string>

#include "support/GameBinary.h"

TEST(MenuWalk, EveryMainMenuPanelOpensAndGoesBackFromAFreshProfile) {
    testsupport::BinaryRun r = testsupport::GameBinary().run(std::string("--headless --script ")
                                                                 .append(BLADEKEEP_TEST_DIR)
                                                                 .append("/game/scripts/walk_menus.txt"));
    EXPECT_EQ(r.exitCode, 0) << r.out;
}
