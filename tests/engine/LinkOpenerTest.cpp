/*
 * Checks which links may be opened and how they reach the system. A table of URLs fixes the allow
 * rule; the logging opener then shows that refused links are logged and left out of its list of
 * opened ones. For the system opener, a fixture puts a small script named xdg-open first on PATH,
 * and the script writes what it was given to a file the test waits for. PATH belongs to the whole
 * process, so the fixture saves it before each test and restores it after.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>

#include "engine/services/LinkOpener.h"
#include "engine/services/Log.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;
using engine::LinkOpener;
using engine::Log;

TEST(LinkOpener, AllowsOnlyWebAndStoreLinks) {
    using namespace std::string_literals;
    const std::vector<std::pair<std::string, bool>> cases = {
        {"https://example.com/bladekeep/privacy", true},
        {"http://example.com", true},
        {"market://details?id=com.example.bladekeep", true},
        {"HTTPS://EXAMPLE.COM", true},
        {"Market://details?id=x", true},
        {"https://example.com/a?b=c&d=$(e);`f`'g'\"h\"", true},  // odd but harmless: never reaches a shell
        {"", false},
        {"https://", false},
        {"market://", false},
        {"ftp://example.com", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"mailto:someone@example.com", false},
        {"intent://details#Intent;end", false},
        {"market:details?id=x", false},
        {"http:/example.com", false},
        {"httpsx://example.com", false},
        {"-https://example.com", false},
        {" https://example.com", false},
        {"https://example.com/a b", false},
        {"https://example.com/\tb", false},
        {"https://example.com/\nfake log line", false},
        {"https://example.com/\x7f", false},
        {"https://example.com/\0tail"s, false},
    };
    for (const auto& [url, allowed] : cases) EXPECT_EQ(LinkOpener::isAllowed(url), allowed) << '"' << url << '"';
}

TEST(LinkOpener, RefusedLinksAreLoggedAndNotOpened) {
    Log log;
    log.setEchoToStderr(false);
    engine::LoggingLinkOpener opener;
    EXPECT_FALSE(opener.open("file:///etc/passwd", log));
    EXPECT_TRUE(log.contains("link refused: file:///etc/passwd"));
    // A control character cannot forge a second log line.
    EXPECT_FALSE(opener.open("https://x/\nopen link: https://evil", log));
    // The newline is logged as the four characters \x0a, so the entry stays on one line.
    EXPECT_TRUE(log.contains("link refused: https://x/\\x0aopen link: https://evil"));
    EXPECT_TRUE(opener.opened().empty());

    EXPECT_TRUE(opener.open("market://details?id=com.example.bladekeep", log));
    EXPECT_TRUE(log.contains("open link: market://details?id=com.example.bladekeep"));
    // Three links were tried, and only the accepted one is in the list.
    EXPECT_EQ(opener.opened(), std::vector<std::string>{"market://details?id=com.example.bladekeep"});
}

namespace {

// Puts a stand-in system opener first on PATH for the life of the fixture.
class FakeSystemOpener : public ::testing::Test {
protected:
    // An unset PATH leaves oldPath_ empty, so TearDown can tell it from one set to an empty
    // string.
    void SetUp() override {
        const char* path = std::getenv("PATH");
        if (path) oldPath_ = path;
        log_.setEchoToStderr(false);
    }
    void TearDown() override {
        if (oldPath_)
            setenv("PATH", oldPath_->c_str(), 1);
        else
            unsetenv("PATH");
    }
    void installOpener() {
        const fs::path script = dir_ / "xdg-open";
        // The script writes the argument count and the first argument, then renames the file into
        // place, so the waiting test never reads it half written. The temporary stream closes at
        // the end of this statement, before the script is run.
        std::ofstream(script) << "#!/bin/sh\nprintf '%s|%s' \"$#\" \"$1\" > '" << (dir_ / "got.tmp").string()
                              << "' && mv '" << (dir_ / "got.tmp").string() << "' '" << received().string()
                              << "'\n";
        fs::permissions(script, fs::perms::owner_all);
        // The old PATH stays behind the folder because the script itself needs mv.
        setenv("PATH", (dir_.string() + ":" + oldPath_.value_or("/usr/bin:/bin")).c_str(), 1);
    }
    fs::path received() const { return dir_ / "got"; }
    // Waits at most 500 times 10 ms, about 5 seconds. If the file never comes, the result is an
    // empty string and the caller's comparison fails.
    std::string waitForReceived() const {
        for (int i = 0; i < 500 && !fs::exists(received()); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::ifstream in(received(), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    // Must stay declared before dir_, which is bound to its path during construction.
    testsupport::TempDir tmp_{"bk-link"};
    const fs::path& dir_ = tmp_.path();
    std::optional<std::string> oldPath_;
    Log log_;
};

}  // namespace

TEST_F(FakeSystemOpener, HandsTheLinkOverAsOneArgumentWithNoShell) {
    installOpener();
    // Full of characters a shell would act on. Passed untouched, it arrives as one argument, so
    // "1|" and the same text come back, and no touch command creates a file named pwned.
    const std::string url = "https://example.com/p?a=1;touch${IFS}pwned&b=$(id)`id`'\"|x";
    engine::SystemLinkOpener opener;
    EXPECT_TRUE(opener.open(url, log_));
    EXPECT_EQ(waitForReceived(), "1|" + url);
    EXPECT_FALSE(fs::exists(fs::current_path() / "pwned"));
    EXPECT_EQ(opener.opened(), std::vector<std::string>{url});
}

TEST_F(FakeSystemOpener, MissingSystemOpenerIsLoggedAndNotRecorded) {
    setenv("PATH", dir_.c_str(), 1);  // an empty folder: no opener anywhere
    engine::SystemLinkOpener opener;
    EXPECT_FALSE(opener.open("https://example.com", log_));
    EXPECT_TRUE(opener.opened().empty());
    // An ASSERT, because the next line reads entry 0.
    ASSERT_EQ(log_.recent().size(), 1u);
    EXPECT_NE(log_.recent()[0].find("xdg-open"), std::string::npos) << log_.recent()[0];
}
