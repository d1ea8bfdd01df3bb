/*
 * Checks that preferences kept in memory and in an SQLite file answer alike, and that the file
 * holds up against damage, locks and sudden death. A write is visible in its store at once but
 * reaches the disk only with save(), so the SQLite tests write through one store, close it by
 * ending its scope and read through another on the same path. Some tests go around the store, with
 * raw bytes or a second SQLite connection, to set up a bad or locked file. The last part kills a
 * child process in the middle of its saves and checks what the parent then finds.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/store/MemoryStore.h"
#include "engine/store/SqliteStore.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;
using engine::MemoryStore;
using engine::PreferenceStore;
using engine::SqliteStore;
using testsupport::TempDir;

namespace {

// Reads the file as raw bytes, so that two calls can show whether anything at all in it changed.
std::string readBytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces the whole file. The stream closes on return, so the bytes are on disk before a store
// opens the path.
void writeBytes(const fs::path& p, const std::string& bytes) {
    std::ofstream out(p, std::ios::binary);
    out << bytes;
}

// Keys and values that would break a store that pasted them into SQL.
const std::string kNastyKey = "a'b\"c; DROP TABLE prefs; --";
// The length is given because the text holds a nul byte, where a plain string literal would be cut
// off. The 30 covers everything up to the end of "inside".
const std::string kNastyValue = std::string("quote ' and \" and nul \0 inside", 30);

}  // namespace

TEST(SqliteStore, SavedValuesSurviveReopening) {
    TempDir dir;
    const std::string path = (dir.path() / "p.db").string();
    {
        SqliteStore store(path);
        store.setInt("COINS_IN_HAND", 2750);
        // The smallest int has to be written as a subtraction, since 2147483648 on its own does
        // not fit an int.
        store.setInt("NEGATIVE", -2147483647 - 1);
        store.setFloat("MUSIC_VOL", 0.3f);
        store.setString("PLAYER_STATES_VALUES3", "40,60,50,50");
        store.setString("EMPTY", "");
        store.setString(kNastyKey, kNastyValue);
        ASSERT_TRUE(store.save());
        store.setInt("COINS_IN_HAND", 2800);  // saved twice: the second save updates the row
        ASSERT_TRUE(store.save());
    }
    SqliteStore store(path);
    EXPECT_EQ(store.getInt("COINS_IN_HAND", 0), 2800);
    EXPECT_EQ(store.getInt("NEGATIVE", 0), -2147483647 - 1);
    // Compared exactly on purpose: 0.3 has no exact binary form, so a store that rounded the value
    // on its way to disk or back would be caught.
    EXPECT_EQ(store.getFloat("MUSIC_VOL", 0.f), 0.3f);
    EXPECT_EQ(store.getString("PLAYER_STATES_VALUES3", ""), "40,60,50,50");
    EXPECT_TRUE(store.hasKey("EMPTY"));
    // An empty text is a stored value and not a missing one, so the default must not replace it.
    EXPECT_EQ(store.getString("EMPTY", "default"), "");
    EXPECT_EQ(store.getString(kNastyKey, ""), kNastyValue);
    EXPECT_FALSE(store.hasKey("NEVER_WRITTEN"));
    EXPECT_EQ(store.getInt("NEVER_WRITTEN", 7), 7);
}

TEST(SqliteStore, UnsavedWritesAreSeenAtOnceButNotAfterReopening) {
    TempDir dir;
    const std::string path = (dir.path() / "p.db").string();
    {
        SqliteStore store(path);
        store.setInt("SPIN_IN_HAND", 2);
        ASSERT_TRUE(store.save());
        store.setInt("SPIN_IN_HAND", 5);
        store.setString("UNLOCK_OPPONENT_STATUS0", "1,1,1,0,0,0,0,0,0,0,0");
        EXPECT_EQ(store.getInt("SPIN_IN_HAND", 0), 5);
        EXPECT_TRUE(store.hasKey("UNLOCK_OPPONENT_STATUS0"));
    }
    SqliteStore store(path);
    // The store was closed with 5 still unsaved. Closing does not save, so the file still has the
    // 2 from the last save.
    EXPECT_EQ(store.getInt("SPIN_IN_HAND", 0), 2);
    EXPECT_FALSE(store.hasKey("UNLOCK_OPPONENT_STATUS0"));
}

TEST(SqliteStore, OpeningCreatesMissingFolders) {
    TempDir dir;
    const fs::path path = dir.path() / "a" / "b" / "profile.db";
    { SqliteStore store(path.string()); }
    EXPECT_TRUE(fs::is_regular_file(path));
}

// Both stores must answer a read of the wrong type with the read's default, and
// for the file-backed one that holds after a reopen too (the type is kept on disk).
TEST(PreferenceStores, ReadOfAnotherTypeGivesTheDefault) {
    TempDir dir;
    const std::string path = (dir.path() / "p.db").string();
    // Takes the base class, so the same writes go to both kinds of store. RETYPED is written as an
    // int and then as text, and the later write decides the type.
    auto fill = [](PreferenceStore& s) {
        s.setInt("I", 7);
        s.setFloat("F", 0.5f);
        s.setString("S", "7");
        s.setInt("RETYPED", 1);
        s.setString("RETYPED", "now text");
        ASSERT_TRUE(s.save());
    };
    // The defaults differ from what is stored, so a converted value cannot pass for one. For
    // example "S" holds the text "7", and reading it as an int must give -1 and not 7.
    auto check = [](const PreferenceStore& s, const char* which) {
        SCOPED_TRACE(which);
        EXPECT_EQ(s.getFloat("I", -1.f), -1.f);
        EXPECT_EQ(s.getString("I", "d"), "d");
        EXPECT_EQ(s.getInt("F", -1), -1);
        EXPECT_EQ(s.getString("F", "d"), "d");
        EXPECT_EQ(s.getInt("S", -1), -1);
        EXPECT_EQ(s.getFloat("S", -1.f), -1.f);
        EXPECT_EQ(s.getInt("RETYPED", -1), -1);
        EXPECT_EQ(s.getString("RETYPED", ""), "now text");
        EXPECT_EQ(s.getInt("I", 0), 7);
    };

    MemoryStore memory;
    fill(memory);
    check(memory, "memory");

    {
        SqliteStore live(path);
        fill(live);
        check(live, "sqlite, live");
    }
    SqliteStore reopened(path);
    check(reopened, "sqlite, reopened");
}

// The driver prints and compares stored values through this text.
TEST(PreferenceStores, TextOfAValueIsTheDriversForm) {
    TempDir dir;
    const std::string path = (dir.path() / "p.db").string();
    auto fill = [](PreferenceStore& s) {
        s.setInt("COINS_IN_HAND", -25);
        s.setFloat("MUSIC_VOL", 0.8f);
        s.setFloat("SOUND_VOL", 1.0f);
        s.setFloat("BIG", 1234567.f);
        s.setFloat("NEG_ZERO", -0.f);
        s.setString("PLAYER_STATES_VALUES0", "40,50,50,50");
        ASSERT_TRUE(s.save());
    };
    // Floats are given with six significant digits: 0.8f, which is really a little above 0.8,
    // becomes "0.8", and 1234567 becomes "1.23457e+06". Negative zero loses its sign, and a
    // missing key gives no text at all instead of an empty one.
    auto check = [](const PreferenceStore& s, const char* which) {
        SCOPED_TRACE(which);
        EXPECT_EQ(s.textOf("COINS_IN_HAND"), "-25");
        EXPECT_EQ(s.textOf("MUSIC_VOL"), "0.8");
        EXPECT_EQ(s.textOf("SOUND_VOL"), "1");
        EXPECT_EQ(s.textOf("BIG"), "1.23457e+06");
        EXPECT_EQ(s.textOf("NEG_ZERO"), "0");
        EXPECT_EQ(s.textOf("PLAYER_STATES_VALUES0"), "40,50,50,50");
        EXPECT_EQ(s.textOf("MISSING"), std::nullopt);
    };
    MemoryStore memory;
    fill(memory);
    check(memory, "memory");
    {
        SqliteStore live(path);
        fill(live);
    }
    // The live store went out of scope above, so these texts are made from values that have been
    // to disk and back.
    check(SqliteStore(path), "sqlite, reopened");
}

TEST(PreferenceStores, NanWriteKeepsTheOldValueAndLaterSavesWork) {
    TempDir dir;
    const std::string path = (dir.path() / "p.db").string();
    MemoryStore memory;
    {
        SqliteStore sqlite(path);
        // The casts give both entries the same pointer type; without them the braced list could
        // not be deduced.
        for (PreferenceStore* s : {static_cast<PreferenceStore*>(&memory), static_cast<PreferenceStore*>(&sqlite)}) {
            s->setFloat("MUSIC_VOL", 0.25f);
            // SQLite stores a NaN as NULL, which could not come back as a float. The write is
            // dropped, so 0.25 stays, and the save after it must still succeed.
            s->setFloat("MUSIC_VOL", std::numeric_limits<float>::quiet_NaN());
            EXPECT_EQ(s->getFloat("MUSIC_VOL", 1.f), 0.25f);
            EXPECT_TRUE(s->save());
        }
    }
    EXPECT_EQ(SqliteStore(path).getFloat("MUSIC_VOL", 1.f), 0.25f);
}

TEST(MemoryStore, SavedValuesAreOnlyThoseOfTheLastSave) {
    MemoryStore store;
    store.setInt("COINS_IN_HAND", 100);
    EXPECT_TRUE(store.savedValues().empty());
    EXPECT_TRUE(store.save());
    store.setInt("COINS_IN_HAND", 200);
    EXPECT_EQ(store.getInt("COINS_IN_HAND", 0), 200);
    ASSERT_EQ(store.savedValues().count("COINS_IN_HAND"), 1u);
    // savedValues() is the state as of the last save, so it still has 100 while a normal read
    // already gives 200.
    EXPECT_EQ(std::get<int>(store.savedValues().at("COINS_IN_HAND")), 100);
    EXPECT_EQ(store.saveCount(), 1);
}

TEST(SqliteStore, FileThatIsNotAProfileThrowsAndIsLeftUntouched) {
    TempDir dir;
    // The fixed seed gives the same bytes on every run, so a failure can be repeated.
    std::mt19937 rng(7);
    std::string randomBytes(8192, '\0');
    for (char& c : randomBytes) c = static_cast<char>(rng());
    // A real SQLite header followed by garbage: the file claims to be a database.
    std::string fakeHeader = std::string("SQLite format 3\0", 16) + randomBytes;

    // One kind of bad file: make writes it at the path it is given, and the name serves both as
    // the trace and as the file name.
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> make;
    };
    const std::vector<Case> cases = {
        {"short text", [](const fs::path& p) { writeBytes(p, "my coins = 999999\n"); }},
        {"random bytes", [&](const fs::path& p) { writeBytes(p, randomBytes); }},
        {"database header then garbage", [&](const fs::path& p) { writeBytes(p, fakeHeader); }},
        {"profile with a wrecked page",
         [](const fs::path& p) {
             {
                 SqliteStore store(p.string());
                 // 300 texts of 100 characters come to 30000 bytes, enough to spread over more
                 // than the four pages of 4096 bytes needed below.
                 for (int i = 0; i < 300; ++i) store.setString("K" + std::to_string(i), std::string(100, 'x'));
                 ASSERT_TRUE(store.save());
             }
             std::string bytes = readBytes(p);
             ASSERT_GE(bytes.size(), 4u * 4096);
             // Overwrites the fourth page, bytes 12288 to 16383, and leaves the first page with
             // its header intact. A check of the header alone would therefore accept this file.
             std::fill(bytes.begin() + 3 * 4096, bytes.begin() + 4 * 4096, '\xff');
             writeBytes(p, bytes);
         }},
        {"some other database",
         [](const fs::path& p) {
             sqlite3* db = nullptr;
             ASSERT_EQ(sqlite3_open(p.c_str(), &db), SQLITE_OK);
             // A perfectly valid database, only with someone else's table in it, so it has to be
             // refused for its content and not for damage.
             ASSERT_EQ(sqlite3_exec(db, "CREATE TABLE notes (body TEXT); INSERT INTO notes VALUES ('hi');",
                                    nullptr, nullptr, nullptr),
                       SQLITE_OK);
             sqlite3_close(db);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path path = dir.path() / (std::string(c.name) + ".db");
        c.make(path);
        const std::string before = readBytes(path);
        // SQLite takes an empty file for a new database, so an empty one would prove nothing here.
        // This also stops the test when make could not write its file.
        ASSERT_FALSE(before.empty());
        try {
            SqliteStore store(path.string());
            ADD_FAILURE() << "opened without an error";
        } catch (const std::runtime_error& e) {
            // The message must name the file, so that whoever reads it knows which one to look at.
            EXPECT_NE(std::string(e.what()).find(path.string()), std::string::npos) << e.what();
        }
        // A refused file keeps every byte: it is neither repaired nor replaced by a new profile.
        EXPECT_EQ(readBytes(path), before);
    }
}

TEST(SqliteStore, SaveRefusedByTheDiskKeepsWritesForTheNextSave) {
    TempDir dir;
    const std::string path = (dir.path() / "p.db").string();
    SqliteStore store(path);
    store.setInt("COINS_IN_HAND", 3000);

    // Another connection holding the write lock makes the save fail.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    EXPECT_FALSE(store.save());
    // A refused save must not take back the value in memory, so the game goes on with 3000 while
    // the disk does not have it yet.
    EXPECT_EQ(store.getInt("COINS_IN_HAND", 0), 3000);
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);

    // Nothing is set again before this save, so the 3000 can only come from the write kept after
    // the refusal.
    EXPECT_TRUE(store.save());
    EXPECT_EQ(SqliteStore(path).getInt("COINS_IN_HAND", 0), 3000);
}

TEST(SqliteStore, DefaultPathFollowsTheEnvironment) {
    struct Case {
        std::optional<std::string> xdg, home;
        std::string expected;
    };
    // XDG_DATA_HOME is used only when it is an absolute path; unset, empty or relative, it gives
    // way to .local/share under HOME. When HOME is unset or empty as well, the profile goes into
    // the current folder under a longer name.
    const std::vector<Case> cases = {
        {"/data", "/home/p", "/data/bladekeep/profile.db"},
        {std::nullopt, "/home/p", "/home/p/.local/share/bladekeep/profile.db"},
        {"", "/home/p", "/home/p/.local/share/bladekeep/profile.db"},
        {"relative/dir", "/home/p", "/home/p/.local/share/bladekeep/profile.db"},
        {std::nullopt, std::nullopt, "./bladekeep-profile.db"},
        {std::nullopt, "", "./bladekeep-profile.db"},
    };
    // Copies the text, because the pointer from getenv may stop being valid once the variable is
    // changed. An unset variable is kept apart from an empty one.
    auto saved = [](const char* name) -> std::optional<std::string> {
        const char* v = std::getenv(name);
        return v ? std::optional<std::string>(v) : std::nullopt;
    };
    auto put = [](const char* name, const std::optional<std::string>& v) {
        if (v)
            setenv(name, v->c_str(), 1);
        else
            unsetenv(name);
    };
    const auto oldXdg = saved("XDG_DATA_HOME"), oldHome = saved("HOME");
    for (const Case& c : cases) {
        put("XDG_DATA_HOME", c.xdg);
        put("HOME", c.home);
        EXPECT_EQ(SqliteStore::defaultPath(), c.expected)
            << "XDG_DATA_HOME=" << c.xdg.value_or("(unset)") << " HOME=" << c.home.value_or("(unset)");
    }
    // The environment belongs to the whole process, so the old values are put back for the tests
    // that run after this one.
    put("XDG_DATA_HOME", oldXdg);
    put("HOME", oldHome);
}

// ---------------------------------------------------------------------------
// A save cut off by a kill at any moment must leave one whole saved state.

namespace {

// Must not go above 41, the step between states in writeState, or two states could share a number.
constexpr int kSideKeys = 40;

// Repeats the number until the text has at least 20000 characters, nearly five pages of 4096
// bytes. The text depends on i, so pages left over from another state would show.
std::string bigValue(int i) {
    // Spans several database pages, so a torn write could not hide in one page.
    std::string s;
    while (s.size() < 20000) s += std::to_string(i) + ",";
    return s;
}

// Derives every value from i, so a reader who knows N can work out all the others. The side keys
// use i * 41 + k with k below 40, so no number occurs in two states: state 1 ends at 80 and state
// 2 begins at 82.
void writeState(PreferenceStore& s, int i) {
    s.setInt("N", i);
    s.setFloat("HALF", static_cast<float>(i) + 0.5f);
    s.setString("NAME", "state-" + std::to_string(i));
    for (int k = 0; k < kSideKeys; ++k) s.setInt("K" + std::to_string(k), i * 41 + k);
    s.setString("BIG", bigValue(i));
}

// Empty when the store holds exactly state n throughout; else what is off.
std::string stateMismatch(const PreferenceStore& s, int n) {
    // The defaults in these reads are values that no state contains, so a missing key is reported
    // as a mismatch too.
    if (s.getFloat("HALF", -1.f) != static_cast<float>(n) + 0.5f) return "HALF";
    if (s.getString("NAME", "") != "state-" + std::to_string(n)) return "NAME";
    for (int k = 0; k < kSideKeys; ++k)
        if (s.getInt("K" + std::to_string(k), -1) != n * 41 + k) return "K" + std::to_string(k);
    if (s.getString("BIG", "") != bigValue(n)) return "BIG";
    return {};
}

// Runs in the forked child and leaves only through _exit or a kill, so the test program's own exit
// handlers do not run a second time. Exit status 2 means an exception, 3 a refused save and 4 a
// failed write to the pipe. It goes on from the N in the file, so the numbers rise from round to
// round.
[[noreturn]] void saveForever(const std::string& path, int readyFd) {
    try {
        SqliteStore store(path);
        int i = store.getInt("N", 0);
        bool told = false;
        for (;;) {
            writeState(store, ++i);
            if (!store.save()) _exit(3);
            if (!told) {
                char c = 's';
                // Sent once, after the first save has succeeded, so the parent knows that at least
                // one new state is on disk before it kills.
                if (write(readyFd, &c, 1) != 1) _exit(4);
                told = true;
            }
        }
    } catch (...) {
        _exit(2);
    }
}

}  // namespace

TEST(SqliteStoreCrash, KillDuringSavesLeavesOneWholeSavedState) {
    TempDir dir;
    const std::string path = (dir.path() / "p.db").string();
    // The seed fixes the delays of up to 30 ms, but where in a save each kill lands still depends
    // on how the machine runs the child.
    std::mt19937 rng(20240611);
    std::uniform_int_distribution<int> delayUs(0, 30000);

    int lastN = 0;
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(ready[0]);
            saveForever(path, ready[1]);
        }
        // The parent must close its copy of the writing end. Otherwise a child that died before
        // its first save would leave the pipe open and the read below would wait forever.
        close(ready[1]);
        char c = 0;
        const bool childSaved = read(ready[0], &c, 1) == 1;  // blocks until its first save is done
        close(ready[0]);
        if (childSaved) std::this_thread::sleep_for(std::chrono::microseconds(delayUs(rng)));
        // SIGKILL cannot be caught, so the child gets no chance to finish or undo the save it is
        // in.
        kill(child, SIGKILL);
        int status = 0;
        // The child is collected before its result is judged, so a failed round does not leave a
        // dead process behind.
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(childSaved) << "the saving child failed, exit status " << WEXITSTATUS(status);
        // The child must have died from the signal. One that left by itself, say because a later
        // save was refused, fails the round.
        ASSERT_TRUE(WIFSIGNALED(status));

        // Belongs to a single round, so it is closed before the next fork; an SQLite connection
        // must not be carried over into a child process.
        std::unique_ptr<SqliteStore> store;
        ASSERT_NO_THROW(store = std::make_unique<SqliteStore>(path));
        const int n = store->getInt("N", -1);
        // The child started from lastN and reported one finished save, so the file must hold at
        // least lastN + 1. The default of -1 makes a missing N fail here as well.
        ASSERT_GT(n, lastN) << "a completed save was lost";
        ASSERT_EQ(stateMismatch(*store, n), "") << "the profile mixes state " << n << " with another";
        lastN = n;
    }
}
