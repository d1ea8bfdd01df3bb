// The profile file as the player's own: private modes, odd rows that cost only
// their own key, and refused saves that say what kind of refusal they are.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/runtime/Engine.h"
#include "engine/services/LinkOpener.h"
#include "engine/store/SqliteStore.h"

namespace fs = std::filesystem;
using engine::PreferenceStore;
using engine::SqliteStore;

namespace {

// Gives a test a folder of its own and removes it with everything inside. The tests declare it
// before any store, and since locals are destroyed in reverse order, the stores are gone before
// their folder is.
class TempDir {
public:
    TempDir() {
        // mkdtemp overwrites the six X's in place with the name it picked, so it needs a writable
        // string, and the path can be taken only after the call.
        std::string pattern = (fs::temp_directory_path() / "bk-profile-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        path_ = pattern;
    }
    ~TempDir() {
        // The error_code form reports a failed removal instead of throwing, which must not happen
        // in a destructor.
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

// Keeps only the permission bits: a private regular file has the mode 0100600, and the mask leaves
// 0600. If stat fails, the failure is recorded and the zeroed struct gives 0.
unsigned modeOf(const fs::path& p) {
    struct stat st {};
    EXPECT_EQ(::stat(p.c_str(), &st), 0) << p;
    return st.st_mode & 0777;
}

// Changes the file through a connection of its own, as another program would. An ASSERT needs a
// void function and leaves only this one, so the calling test goes on after a failure here.
void sql(const fs::path& file, const std::string& text) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, text.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

}  // namespace

TEST(ProfileFile, ANewProfileAndTheFoldersMadeForItArePrivate) {
    TempDir dir;
    const fs::path file = dir.path() / "made" / "deeper" / "profile.db";
    // mkdtemp makes the folder 0700. Opening it to 0755 first lets the last check tell a folder
    // left alone from one the store tightened.
    fs::permissions(dir.path(), fs::perms(0755));
    {
        SqliteStore store(file.string());
        store.setInt("COINS_IN_HAND", 1);
        ASSERT_TRUE(store.save());
    }
    EXPECT_EQ(modeOf(file), 0600u);
    EXPECT_EQ(modeOf(dir.path() / "made"), 0700u);
    EXPECT_EQ(modeOf(dir.path() / "made" / "deeper"), 0700u);
    // A folder that was there already is the player's; it is left as it was.
    EXPECT_EQ(modeOf(dir.path()), 0755u);
}

TEST(ProfileFile, AnExistingProfileOpenToOthersIsTightenedOnOpen) {
    TempDir dir;
    const fs::path file = dir.path() / "profile.db";
    { SqliteStore store(file.string()); }
    // Each mode grants something beyond the owner: 0640 only to the group, 0604 only to others.
    // The store of one round is destroyed before the next round loosens the file again.
    for (unsigned before : {0644u, 0666u, 0640u, 0604u}) {
        fs::permissions(file, fs::perms(before));
        SqliteStore store(file.string());
        EXPECT_EQ(modeOf(file), 0600u) << std::oct << before;
        ASSERT_EQ(store.openNotes.size(), 1u);
        EXPECT_NE(store.openNotes[0].find("now only by its owner"), std::string::npos) << store.openNotes[0];
    }
    // The last round left the file at 0600, so this open has nothing to tighten and nothing to
    // tell.
    SqliteStore quiet(file.string());
    EXPECT_TRUE(quiet.openNotes.empty());
}

TEST(ProfileFile, ABigOrWronglyTypedRowCostsOnlyItsOwnKey) {
    TempDir dir;
    const fs::path file = dir.path() / "profile.db";
    { SqliteStore store(file.string()); }
    // A foreign tool can write what the game's own table check would refuse.
    sql(file,
        "PRAGMA writable_schema=ON; DROP TABLE prefs;"
        "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value NOT NULL) WITHOUT ROWID;"
        "INSERT INTO prefs VALUES ('HUGE', 'int', 1099511627776), ('LOW', 'int', -1099511627776),"
        " ('TEXT_AS_INT', 'int', 'abc'), ('ODD_TYPE', 'blob', x'01'), ('SPIN_IN_HAND', 'int', 7),"
        " ('NAME', 'text', 'ok');");
    // Taken before the store opens the file, so the comparison at the end covers both the open and
    // the save.
    const std::string before = [&] {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }();
    SqliteStore store(file.string());
    // The stored number is 2 to the power of 40. It is not cut down to its low 32 bits, which
    // would give 0, but held at the nearest int, 2147483647.
    EXPECT_EQ(store.getInt("HUGE", 0), std::numeric_limits<int>::max());
    EXPECT_EQ(store.getInt("LOW", 0), std::numeric_limits<int>::min());
    EXPECT_EQ(store.getInt("TEXT_AS_INT", 5), 5);
    EXPECT_FALSE(store.hasKey("ODD_TYPE"));
    EXPECT_EQ(store.getInt("SPIN_IN_HAND", 0), 7);
    EXPECT_EQ(store.getString("NAME", ""), "ok");
    // One note each for HUGE, LOW, TEXT_AS_INT and ODD_TYPE; the two sound rows load without one.
    // HUGE comes first both by insertion and by key order.
    ASSERT_EQ(store.openNotes.size(), 4u);
    EXPECT_NE(store.openNotes[0].find("\"HUGE\" holds 1099511627776, beyond a 32-bit integer"), std::string::npos)
        << store.openNotes[0];
    // Nothing was written back: only keys the game writes are ever saved.
    ASSERT_TRUE(store.save());
    std::ifstream in(file, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), before);
}

TEST(ProfileFile, ARefusedSaveSaysWhichKindOfRefusalItIs) {
    TempDir dir;
    const fs::path file = dir.path() / "profile.db";
    SqliteStore store(file.string());
    std::vector<PreferenceStore::SaveFailure> failures;
    store.onSaveFailed = [&](const PreferenceStore::SaveFailure& f) { failures.push_back(f); };

    // The journal cannot be made (something else sits at its name): the disk refuses.
    // (A read-only file or folder cannot be shown here: the tests may run as root.)
    fs::create_directory(file.string() + "-journal");
    store.setInt("COINS_IN_HAND", 10);
    EXPECT_FALSE(store.save());
    // The folder has to go before the next attempt, or that save would be refused for the same
    // reason and the lock would never be tested.
    fs::remove(file.string() + "-journal");

    // Another copy of the game holds the write lock.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    // IMMEDIATE takes the write lock at once. A plain BEGIN waits for the first write and would
    // leave the store free to save.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    // Nothing is set again: the 10 from the first refused save is still waiting, so this save has
    // something to write.
    EXPECT_FALSE(store.save());
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);

    ASSERT_EQ(failures.size(), 2u);
    EXPECT_EQ(failures[0].kind, PreferenceStore::SaveFailureKind::Other) << failures[0].reason;
    EXPECT_EQ(failures[1].kind, PreferenceStore::SaveFailureKind::Busy) << failures[1].reason;
    EXPECT_NE(failures[0].reason.find(file.string()), std::string::npos);
    // The refused writes went with the next save.
    EXPECT_TRUE(store.save());
    // A second store reads the file anew, so the 10 must come from the disk and not from the first
    // store's memory.
    EXPECT_EQ(SqliteStore(file.string()).getInt("COINS_IN_HAND", 0), 10);
}

TEST(ProfileFile, TheEngineLogsEveryRefusedSaveAndTellsThePlayerOncePerKind) {
    TempDir dir;
    const fs::path file = dir.path() / "profile.db";
    engine::Engine eng(std::make_unique<SqliteStore>(file.string()), std::make_unique<engine::LoggingLinkOpener>());
    eng.log().setEchoToStderr(false);
    std::vector<std::string> told;
    eng.notices().onShow = [&](const std::string& text) { told.push_back(text); };

    fs::create_directory(file.string() + "-journal");
    // The value changes every round, so each save has something to write and meets the blocked
    // journal. The last value, 2, is the one that must reach the file once the way is clear.
    for (int i = 0; i < 3; ++i) {
        eng.store().setInt("COINS_IN_HAND", i);
        EXPECT_FALSE(eng.store().save());
    }
    fs::remove(file.string() + "-journal");
    EXPECT_TRUE(eng.store().save());

    ASSERT_EQ(told.size(), 1u);
    // rfind with position 0 can match only at the very start, which makes it a test for a prefix.
    EXPECT_EQ(told[0].rfind("Progress cannot be saved: the disk refused the save (" + file.string(), 0), 0u)
        << told[0];
    int logged = 0;
    for (const std::string& line : eng.log().recent()) logged += line.rfind("profile: save failed: ", 0) == 0;
    EXPECT_EQ(logged, 3);
    // The default of -1 is none of the values written (0, 1, 2), so a missing key cannot pass for
    // a saved one.
    EXPECT_EQ(SqliteStore(file.string()).getInt("COINS_IN_HAND", -1), 2);
}
