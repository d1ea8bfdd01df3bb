// The log's levels, its terminal and its file: diagnostic lines stay off the
// terminal unless asked for, every line reaches the file and the kept lines,
// the file never grows past its bound, is its owner's alone, and nothing
// planted at its path (a link, a FIFO, a folder) is written through or waited on.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fcntl.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/services/Log.h"

namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& file) {
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Flushes first so text still buffered by the writer reaches the file, then reads from the start.
// The read stops at the end of the file, so later log lines land after the old ones and a second
// call returns everything written since the stream was made.
std::string ReadStream(std::FILE* f) {
    std::fflush(f);
    std::rewind(f);
    std::string out;
    // The character is held in an int so that EOF stays distinct from a real 0xFF byte.
    for (int c; (c = std::fgetc(f)) != EOF;) out += static_cast<char>(c);
    return out;
}

// Gives each test its own folder, named from the process id and the test name so that parallel
// runs do not share files, and a temporary file in place of the real terminal.
class LogTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("bk-log-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        terminal_ = std::tmpfile();
        log_.setTerminalStream(terminal_);
    }
    void TearDown() override {
        // Closing a tmpfile also deletes it. The log outlives this call as a member, so no line
        // may be logged after it.
        std::fclose(terminal_);
        fs::remove_all(dir_);
    }
    fs::path dir_;
    std::FILE* terminal_ = nullptr;
    engine::Log log_;
};

TEST_F(LogTest, TheTerminalShowsWarningsAndErrorsAndVerboseShowsEverything) {
    log_.line("CP:::::4");
    log_.warning("settings: no '=' in this line, skipped");
    log_.error("profile: save failed: disk full");
    EXPECT_EQ(ReadStream(terminal_),
              "warning: settings: no '=' in this line, skipped\nerror: profile: save failed: disk full\n");

    log_.setTerminalLevel(engine::LogLevel::Diagnostic);
    log_.line("WheelTurn");
    // The stream still holds the two earlier lines, so this searches instead of comparing. The
    // newline on either side shows that the text stands as a whole line without a level prefix.
    EXPECT_NE(ReadStream(terminal_).find("\nWheelTurn\n"), std::string::npos);

    // Tests look lines up by their text, whatever their level.
    EXPECT_TRUE(log_.contains("CP:::::4"));
    EXPECT_TRUE(log_.contains("settings: no '=' in this line, skipped"));
}

TEST_F(LogTest, TheFileGetsEveryLineWithItsLevel) {
    ASSERT_TRUE(log_.attachFile((dir_ / "bladekeep.log").string()));
    log_.line("UOrder:::1,1,0");
    log_.warning("level layout: bad guard");
    // The file is read while the log is still attached, so a line has to be on disk as soon as the
    // call returns. Plain lines carry no prefix.
    EXPECT_EQ(ReadAll(dir_ / "bladekeep.log"), "UOrder:::1,1,0\nwarning: level layout: bad guard\n");
}

TEST_F(LogTest, TheFileIsRotatedPastItsSizeKeepingTwoOldFiles) {
    const fs::path file = dir_ / "bladekeep.log";
    ASSERT_TRUE(log_.attachFile(file.string(), 100));
    const std::string line(19, 'x');  // 20 bytes with its newline
    // Each line is 19 letters, a digit and a newline, 21 bytes, so 40 lines make 840. Three files
    // of at most 121 bytes hold 363, so the oldest lines have to go.
    for (int i = 0; i < 40; ++i) log_.line(line + std::to_string(i % 10));
    EXPECT_TRUE(fs::exists(file));
    EXPECT_TRUE(fs::exists(dir_ / "bladekeep.log.1"));
    EXPECT_TRUE(fs::exists(dir_ / "bladekeep.log.2"));
    EXPECT_FALSE(fs::exists(dir_ / "bladekeep.log.3"));
    for (const char* name : {"bladekeep.log", "bladekeep.log.1", "bladekeep.log.2"})
        EXPECT_LE(fs::file_size(dir_ / name), 100u + 21u) << name;
    // The newest lines are kept: the last one went out with the latest rotation.
    EXPECT_NE((ReadAll(dir_ / "bladekeep.log.1") + ReadAll(file)).find(line + "9\n"), std::string::npos);
}

TEST_F(LogTest, AnOversizedFileLeftByAnEarlierRunIsMovedAsideWhenAttached) {
    const fs::path file = dir_ / "bladekeep.log";
    std::ofstream(file) << std::string(500, 'o') << "\n";
    ASSERT_TRUE(log_.attachFile(file.string(), 100));
    log_.line("fresh");
    EXPECT_EQ(ReadAll(file), "fresh\n");
    EXPECT_EQ(fs::file_size(dir_ / "bladekeep.log.1"), 501u);
}

fs::perms PermissionsOf(const fs::path& file) {
    return fs::status(file).permissions() & fs::perms::all;
}

TEST_F(LogTest, TheFileAndItsRotationsAreTheOwnersAloneAndAnOlderWideFileIsTightened) {
    const fs::path file = dir_ / "bladekeep.log";
    ASSERT_TRUE(log_.attachFile(file.string(), 100));
    log_.line("first");
    EXPECT_EQ(PermissionsOf(file), fs::perms::owner_read | fs::perms::owner_write);
    for (int i = 0; i < 10; ++i) log_.line(std::string(30, 'r'));
    ASSERT_TRUE(fs::exists(dir_ / "bladekeep.log.1"));
    EXPECT_EQ(PermissionsOf(file), fs::perms::owner_read | fs::perms::owner_write) << "the fresh file after a rotation";

    const fs::path older = dir_ / "older.log";
    std::ofstream(older) << "kept\n";
    fs::permissions(older, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read);
    engine::Log second;
    ASSERT_TRUE(second.attachFile(older.string()));
    second.line("appended");
    EXPECT_EQ(PermissionsOf(older), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(ReadAll(older), "kept\nappended\n");
}

TEST_F(LogTest, ALinkOrAFolderAtThePathIsRefusedAndNothingIsWrittenThroughIt) {
    const fs::path elsewhere = dir_ / "elsewhere.txt";
    std::ofstream(elsewhere) << std::string(500, 'e');  // past the size, too: not moved aside
    const fs::path link = dir_ / "bladekeep.log";
    fs::create_symlink(elsewhere, link);
    EXPECT_FALSE(log_.attachFile(link.string(), 100));
    EXPECT_EQ(log_.fileError(), "it is a symbolic link");
    log_.warning("to the terminal only");
    EXPECT_EQ(ReadAll(elsewhere), std::string(500, 'e'));
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_FALSE(fs::exists(dir_ / "bladekeep.log.1"));
    EXPECT_EQ(log_.filePath(), "");

    const fs::path folder = dir_ / "folder.log";
    fs::create_directory(folder);
    EXPECT_FALSE(log_.attachFile(folder.string()));
    EXPECT_FALSE(log_.fileError().empty());
    EXPECT_EQ(ReadStream(terminal_), "warning: to the terminal only\n");
}

// A death test forks: not in the browser build, which has no processes.
#if GTEST_HAS_DEATH_TEST
// In a child process with an alarm: a start that waited on the FIFO would
// never come back.
TEST_F(LogTest, AFifoAtThePathIsRefusedWithoutWaitingForAReader) {
    const fs::path fifo = dir_ / "bladekeep.log";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_EXIT(
        {
            ::alarm(5);
            engine::Log log;
            log.setEchoToStderr(false);
            std::_Exit(log.attachFile(fifo.string()) ? 1 : 0);
        },
        ::testing::ExitedWithCode(0), "");
    // With a reader at the other end the open does not wait, and is refused all the same.
    const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    EXPECT_FALSE(log_.attachFile(fifo.string()));
    EXPECT_EQ(log_.fileError(), "it is not a regular file");
    ::close(reader);
}
#endif

TEST_F(LogTest, AFileThatCannotBeOpenedIsRefused) {
    EXPECT_FALSE(log_.attachFile((dir_ / "missing-folder" / "bladekeep.log").string()));
    log_.warning("still told");
    EXPECT_EQ(ReadStream(terminal_), "warning: still told\n");
}

}  // namespace
