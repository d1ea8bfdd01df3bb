// The driver's numbers, the settings file's size and kind, restart, the clock
// and the queries that show persistence and effects: through the real binary.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

struct Result {
    int exitCode;
    std::string output;  // standard output and standard error
};

// Runs the real program on scripts inside a temporary folder that it owns, removed with the
// object. The profile p.db stays in the folder between runs of one object, while script.txt is
// written anew by each run.
class BinaryRun {
public:
    // The process id keeps test programs running side by side apart. Two objects alive in one
    // process would share the folder, and the second would empty it under the first, so each test
    // makes just one. A folder left behind by an earlier process with the same id is cleared
    // first.
    BinaryRun() : dir_(std::filesystem::temp_directory_path() / ("bk-bounds-" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
    }
    ~BinaryRun() { std::filesystem::remove_all(dir_); }
    std::filesystem::path path(const std::string& name) const { return dir_ / name; }

    Result run(const std::string& script, const std::string& extraArgs = "") const {
        // The stream is a temporary, so the script is flushed and closed at the end of this
        // statement, before the program reads it.
        std::ofstream(dir_ / "script.txt") << script;
        std::string cmd = std::string(BLADEKEEP_BINARY).append(" --headless --profile ") + (dir_ / "p.db").string() +
                          " --script " + (dir_ / "script.txt").string() + " " + extraArgs + " 2>&1";
        Result r{0, ""};
        FILE* p = popen(cmd.c_str(), "r");
        // fgets takes at most 511 characters at a time; a longer line arrives in pieces that are
        // joined again in output. Reading to the end comes before pclose, which waits for the
        // program and returns its status.
        std::array<char, 512> buf{};
        while (fgets(buf.data(), buf.size(), p)) r.output += buf.data();
        int status = pclose(p);
        // A program ended by a signal has no exit code; -1 matches none that the tests expect, so
        // a crash fails them.
        r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return r;
    }

private:
    std::filesystem::path dir_;
};

bool Has(const Result& r, const std::string& text) { return r.output.find(text) != std::string::npos; }

}  // namespace

TEST(DriverBounds, NumbersItCannotHonourAreRefusedAtOnce) {
    BinaryRun bin;
    struct Case {
        const char* line;
        const char* says;
    };
    // 10000001 is the first count over the limit. 1e300 still fits a double and is refused as too
    // many frames, while 1e400 does not fit and is refused as not being a usable number.
    const Case cases[] = {
        {"frames 1e18", "frames 1e18 is more than the 10000000 frames a script may run at once"},
        {"frames 10000001", "is more than the 10000000 frames"},
        {"frames 2.5", "frames takes a whole number of frames"},
        {"wait 1e300", "wait 1e300 is more than the 10000000 frames"},
        {"wait 1e400", "wait takes a number that is not negative"},
        {"wait -1", "wait takes a number that is not negative"},
        {"clock 60", "clock takes +SECONDS or -SECONDS"},
        {"clock +1e300", "clock takes +SECONDS or -SECONDS"},
        {"clock +1.5", "clock takes +SECONDS or -SECONDS"},
    };
    const auto started = std::chrono::steady_clock::now();
    for (const Case& c : cases) {
        Result r = bin.run(std::string("frames 2\n") + c.line + "\n");
        EXPECT_EQ(r.exitCode, 1) << c.line << "\n" << r.output;
        EXPECT_TRUE(Has(r, std::string("script.txt:2: ") + c.line + ": ")) << r.output;
        EXPECT_TRUE(Has(r, c.says)) << c.line << "\n" << r.output;
    }
    // Refused before running: none of them plays its frames.
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(60));
}

TEST(DriverBounds, TheSettingsAreReadOnlyFromABoundedRegularFile) {
    BinaryRun bin;
    // 1 << 20 is 1048576, so the file is one byte over the limit.
    std::ofstream(bin.path("big.txt")) << std::string((1 << 20) + 1, '#');
    struct Case {
        std::string file;
        const char* says;
    };
    // The two devices never come to an end, so they have to be turned down by their kind and not
    // by reading them up to a size. The empty name gives the test's own folder.
    const Case cases[] = {
        {"/dev/zero", "it is not a regular file"},
        {"/dev/urandom", "it is not a regular file"},
        {bin.path("big.txt").string(), "it is larger than 1048576 bytes"},
        {bin.path("").string(), "it is a folder"},
    };
    for (const Case& c : cases) {
        Result r = bin.run("frames 3\nexpect scene 1\n", "--settings " + c.file);
        // Unreadable settings are no error: the program says so, goes on with its defaults and
        // plays the script to its end.
        EXPECT_EQ(r.exitCode, 0) << c.file << "\n" << r.output;
        EXPECT_TRUE(Has(r, "settings: cannot read " + c.file + " (" + c.says + "), using built-in defaults"))
            << r.output;
    }
}

TEST(DriverBounds, RestartStartsAgainOnTheSameProfileAndDropsWhatWasNotSaved) {
    BinaryRun bin;
    // The coins read 2250 before the restart and must read the same after it, both in the state
    // and in the header's text, which shows that the purchase had reached the profile.
    Result r = bin.run(
        "frames 3\n"
        "call HeaderMenuController.ChangeMenuTitle 6\n"
        "wait 1.2\n"
        "call PlayerMenuController.UpgradePlayerStatus 0\n"
        "expect state.coinsInHand 2250\n"
        "restart\n"
        "frames 3\n"
        "expect scene 1\n"
        "expect state.isPrefInitialized true\n"
        "expect state.coinsInHand 2250\n"
        "expect text Canvas/MenuRoot/Header/CoinText 2250\n"
        "expect pref.PLAYER_STATES_VALUES0 50,50,50,50\n");
    EXPECT_EQ(r.exitCode, 0) << r.output;
}

TEST(DriverBounds, QueriesShowSlidersImagesAndAnimatorParameters) {
    BinaryRun bin;
    // The slider and the button are changed first, then the menu is closed and given time before
    // the restart. The two preferences read afterwards therefore come from the profile and not
    // from memory.
    Result r = bin.run(
        "frames 3\n"
        "call HeaderMenuController.ChangeMenuTitle 9\n"
        "wait 1.2\n"
        "expect value Canvas/MenuRoot/SettingMenu/MusicVolumeSlider 0.8\n"
        "slide Canvas/MenuRoot/SettingMenu/MusicVolumeSlider 0.25\n"
        "expect value Canvas/MenuRoot/SettingMenu/MusicVolumeSlider 0.25\n"
        "expect param Canvas/MenuRoot/SettingMenu isMenuClosing false\n"
        "expect enabled Canvas/MenuRoot/SettingMenu/MusicOnOffButton true\n"
        "expect enabled Canvas/MenuRoot/SettingMenu/MusicOnOffButton/OffImage false\n"
        "press Canvas/MenuRoot/SettingMenu/MusicOnOffButton\n"
        "expect enabled Canvas/MenuRoot/SettingMenu/MusicOnOffButton false\n"
        "expect enabled Canvas/MenuRoot/SettingMenu/MusicOnOffButton/OffImage true\n"
        "print colour Canvas/MenuRoot/SettingMenu/Frame\n"
        "call HeaderMenuController.ChangeMenuTitle 1\n"
        "expect param Canvas/MenuRoot/SettingMenu isMenuClosing true\n"
        "wait 1.2\n"
        "restart\n"
        "frames 3\n"
        "expect pref.MUSIC_VOL 0.25\n"
        "expect pref.MUSIC_STATUS 0\n"
        "clock +3600\n"
        "print notice\n");
    EXPECT_EQ(r.exitCode, 0) << r.output;
    // Only the presence of an answer is checked, not the colour itself, so restyling the frame
    // does not break the test.
    EXPECT_TRUE(Has(r, "colour Canvas/MenuRoot/SettingMenu/Frame = ")) << r.output;
    EXPECT_TRUE(Has(r, "notice = (none)")) << r.output;
}
