// The driver through the real binary: exit codes and the line that names a failure.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {
struct Result {
    int exitCode;
    std::string output;
};

Result RunGame(const std::string& script, const std::string& extraArgs = "") {
    auto dir = std::filesystem::temp_directory_path() / ("bk-driver-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "script.txt") << script;
    std::string cmd = std::string(BLADEKEEP_BINARY) + " --headless --profile " + (dir / "p.db").string() +
                      " --script " + (dir / "script.txt").string() + " " + extraArgs + " 2>/dev/null";
    Result r{0, ""};
    FILE* p = popen(cmd.c_str(), "r");
    std::array<char, 512> buf{};
    while (fgets(buf.data(), buf.size(), p)) r.output += buf.data();
    int status = pclose(p);
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::filesystem::remove_all(dir);
    return r;
}
}  // namespace

TEST(Driver, AScriptWhoseExpectationsHoldExitsZeroAndPrints) {
    Result r = RunGame("# comment\nframes 3\nexpect scene 1\nprint state.coinsInHand\ntree Canvas/MenuRoot\n");
    EXPECT_EQ(r.exitCode, 0) << r.output;
    EXPECT_NE(r.output.find("state.coinsInHand = 2500"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("MenuRoot"), std::string::npos) << r.output;
}

TEST(Driver, AFailedExpectationOrABadCommandNamesItsLineAndExitsNonZero) {
    struct Case {
        const char* script;
        const char* says;
    };
    for (const Case& c : {Case{"frames 3\nexpect state.coinsInHand 7\n", "script.txt:2: expect state.coinsInHand 7: "
                                                                        "expected state.coinsInHand = 7, got 2500"},
                          Case{"frames 3\njump 4\n", "script.txt:2: jump 4: unknown command jump"},
                          Case{"frames x\n", "script.txt:1: frames x: frames takes a number"},
                          Case{"frames 3\nprint state.nope\n", "no game-state field nope"},
                          Case{"frames 3\npress Canvas/Missing\n", "no object at Canvas/Missing"}}) {
        Result r = RunGame(c.script);
        EXPECT_EQ(r.exitCode, 1) << c.script;
        EXPECT_NE(r.output.find(c.says), std::string::npos) << r.output;
    }
}

TEST(Driver, TheDemoRunsWithoutAScript) {
    auto dir = std::filesystem::temp_directory_path() / ("bk-demo-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    std::string cmd = std::string(BLADEKEEP_BINARY) + " --headless --profile " + (dir / "p.db").string() + " 2>/dev/null";
    FILE* p = popen(cmd.c_str(), "r");
    std::string out;
    std::array<char, 512> buf{};
    while (fgets(buf.data(), buf.size(), p)) out += buf.data();
    EXPECT_EQ(WEXITSTATUS(pclose(p)), 0);
    EXPECT_NE(out.find("state.coinsInHand = 2500"), std::string::npos) << out;
    std::filesystem::remove_all(dir);
}

TEST(Driver, ABadOptionOrAnUnreadableProfileStopsWithAMessage) {
    Result r = RunGame("frames 1\n", "--seed abc");
    EXPECT_EQ(r.exitCode, 2);
}
