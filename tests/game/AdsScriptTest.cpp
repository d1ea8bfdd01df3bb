// The ads outcome script through the real binary, and a plan it cannot read.
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>

namespace {

struct RunResult {
    int exitCode;
    std::string output;
};

RunResult RunBladekeep(const std::string& plan, const std::string& script) {
    auto dir = std::filesystem::temp_directory_path() / ("bk-ads-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    std::string cmd = std::string(BLADEKEEP_BINARY) + " --headless --profile " + (dir / "p.db").string() +
                      " --ads '" + plan + "' --script " + BLADEKEEP_TEST_DIR + "/game/scripts/" + script +
                      " 2>&1";
    std::string output;
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return {-1, "cannot run " + cmd};
    std::array<char, 512> buf{};
    while (fgets(buf.data(), buf.size(), p)) output += buf.data();
    int status = pclose(p);
    std::filesystem::remove_all(dir);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

}  // namespace

TEST(AdsScript, EveryOutcomeOfThePlanShowsInAPlayersSession) {
    RunResult r = RunBladekeep(
        "latency=0.1;duration=1;b.interstitial=fail,fill,showfail;a.interstitial=expire,fill;"
        "a.rewarded=fill,fail;b.rewarded=skip",
        "ads_outcomes.txt");
    EXPECT_EQ(r.exitCode, 0) << r.output;
}

TEST(AdsScript, APlanThatCannotBeReadStopsTheRunWithItsReason) {
    RunResult r = RunBladekeep("b.rewarded=watch", "ads_outcomes.txt");
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.output.find("bladekeep: ads plan: \"b.rewarded=watch\": \"watch\" is not an outcome of b.rewarded"),
              std::string::npos)
        << r.output;
}
