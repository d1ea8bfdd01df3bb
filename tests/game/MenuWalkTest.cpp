// The menu walk script through the real binary, as a player's session would go.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>
#include <unistd.h>

TEST(MenuWalk, EveryMainMenuPanelOpensAndGoesBackFromAFreshProfile) {
    auto dir = std::filesystem::temp_directory_path() / ("bk-walk-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    std::string cmd = std::string(BLADEKEEP_BINARY) + " --headless --profile " + (dir / "p.db").string() +
                      " --script " + BLADEKEEP_TEST_DIR + "/game/scripts/walk_menus.txt 2>/dev/null";
    std::string output;
    FILE* p = popen(cmd.c_str(), "r");
    ASSERT_NE(p, nullptr);
    std::array<char, 512> buf{};
    while (fgets(buf.data(), buf.size(), p)) output += buf.data();
    int status = pclose(p);
    std::filesystem::remove_all(dir);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << output;
}
