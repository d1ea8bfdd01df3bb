/*
 * Checks how settings read from a text file are laid over built-in defaults. Each file test starts
 * from a fresh set of defaults, writes a small file into a temporary folder and loads it with the
 * fixture's log. The outcome is then read from two sides: the values the settings now give, and
 * the exact lines the log kept, where an empty log means that nothing was refused. The last test
 * skips the file and sets values directly, to pin down which texts count as true.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/services/Log.h"
#include "engine/services/Settings.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;
using engine::Log;
using engine::Settings;

namespace {

// Keys in the shapes a game declares: ids, a switch, a link.
const Settings::Values kDefaults = {
    {"netb.android_game_id", "1234567"},
    {"netb.ios_game_id", "1234568"},
    {"netb.test_mode", "true"},
    {"netb.banner", "Banner_Android"},
    {"neta.banner", "pub-0000000000000000/0000000001"},
    {"link.more_games", "https://example.com/more-games"},
};

// Each call builds a separate set, so a test can keep an untouched one to compare with after a
// load.
Settings WithDefaults() {
    Settings s;
    s.addDefaults(kDefaults);
    return s;
}

class SettingsFile : public ::testing::Test {
protected:
    // Keeps the expected complaints out of the test output; the log still keeps its lines, which
    // the tests read through recent().
    void SetUp() override { log_.setEchoToStderr(false); }
    // Binary mode lets a carriage return reach the parser exactly as the test wrote it. The
    // unnamed stream is closed at the end of its statement, so the file is complete before its
    // path is returned.
    std::string write(const std::string& text) {
        const fs::path p = dir_ / "settings.txt";
        std::ofstream(p, std::ios::binary) << text;
        return p.string();
    }

    testsupport::TempDir dir_{"bk-settings"};
    Log log_;
    Settings settings_ = WithDefaults();
};

}  // namespace

TEST_F(SettingsFile, OverridesDefaultsAndLeavesTheRest) {
    const std::string before = settings_.get("neta.banner");
    const std::string path = write(
        "# release ids\n"
        "\n"
        "   netb.android_game_id   =  7654321  \r\n"
        "netb.test_mode=false\n"
        "link.more_games = https://example.org/list#top   # kept: no space before its '#'\n"
        "\t# an indented comment\n"
        "netb.banner = first\n"
        "netb.banner = second\n");
    EXPECT_TRUE(settings_.loadFile(path, log_));
    EXPECT_EQ(settings_.get("netb.android_game_id"), "7654321");
    EXPECT_FALSE(settings_.getBool("netb.test_mode"));
    // A '#' begins a comment only after a space, so the one inside the link stays, while the later
    // one and the spaces before it are cut.
    EXPECT_EQ(settings_.get("link.more_games"), "https://example.org/list#top");
    // When a key is repeated the last line wins, and that is not logged as a mistake.
    EXPECT_EQ(settings_.get("netb.banner"), "second");
    EXPECT_EQ(settings_.get("neta.banner"), before);
    EXPECT_TRUE(log_.recent().empty());
}

TEST_F(SettingsFile, BadLinesAreLoggedWithTheirPlaceAndSkipped) {
    const Settings defaults = WithDefaults();
    const std::string path = write(
        "netb.ios_game_id 1111111\n"          // 1: no '='
        "netb.secret_key = hunter2\n"         // 2: unknown key
        " = 2222222\n"                        // 3: no key
        "netb.test_mode = perhaps\n"          // 4: not a switch value
        "netb.android_game_id = 3333333\n");  // 5: fine
    // The result is true although four of the five lines are skipped: a bad line does not make the
    // load fail.
    EXPECT_TRUE(settings_.loadFile(path, log_));

    const std::vector<std::string> expected = {
        "settings: " + path + ":1: no '=' in this line, skipped",
        "settings: " + path + ":2: unknown key \"netb.secret_key\", skipped",
        "settings: " + path + ":3: no key before '=', skipped",
        "settings: " + path + ":4: \"netb.test_mode\" must be true or false, skipped",
    };
    // Comparing the whole list also fixes the order, the line numbers counted from 1, and that the
    // good fifth line logs nothing.
    EXPECT_EQ(log_.recent(), expected);
    // For an unknown key the log names the key but not its value, which could be something private
    // put in the wrong place.
    for (const std::string& line : log_.recent()) EXPECT_EQ(line.find("hunter2"), std::string::npos) << line;

    EXPECT_EQ(settings_.get("netb.android_game_id"), "3333333");
    EXPECT_EQ(settings_.all().size(), defaults.all().size());  // the unknown key was not added
    for (const char* key : {"netb.ios_game_id", "netb.test_mode"})
        EXPECT_EQ(settings_.get(key), defaults.get(key)) << key;
}

TEST_F(SettingsFile, MissingFileLogsOnceAndKeepsDefaults) {
    const Settings defaults = WithDefaults();
    const std::string path = (dir_ / "absent.txt").string();
    EXPECT_FALSE(settings_.loadFile(path, log_));
    // The list must hold exactly this one line, so a second message about the same file would
    // fail.
    EXPECT_EQ(log_.recent(), std::vector<std::string>{"settings: " + path + " not found, using built-in defaults"});
    EXPECT_EQ(settings_.all(), defaults.all());
}

// The match is exact and case matters, so "TRUE" and "yes" are false. The default of this key is
// "true", so the false cases also show that set() stores a text which loading a file would have
// refused.
TEST(SettingsBool, OnlyTrueAndOneAreTrue) {
    const std::vector<std::pair<std::string, bool>> cases = {
        {"true", true}, {"1", true}, {"false", false}, {"0", false}, {"", false}, {"yes", false}, {"TRUE", false},
    };
    for (const auto& [text, expected] : cases) {
        Settings s = WithDefaults();
        s.set("netb.test_mode", text);
        EXPECT_EQ(s.getBool("netb.test_mode"), expected) << '"' << text << '"';
    }
}
