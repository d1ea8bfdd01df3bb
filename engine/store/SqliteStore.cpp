#include "engine/store/SqliteStore.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <stdexcept>
#include <system_error>
#include <vector>

namespace engine {

namespace {

// How long a save or the open waits for another copy of the game that holds the
// file's lock (it is in the middle of its own save) before giving up.
constexpr int kBusyTimeoutMs = 250;

// The whole profile is one table. The type column says which of the three kinds
// a key holds; the value column has no declared type, so SQLite keeps each value
// in the storage class it was written with, and the CHECK makes a row whose
// value disagrees with its type impossible to write.
constexpr const char* kCreateTable =
    "CREATE TABLE prefs ("
    " key TEXT PRIMARY KEY NOT NULL,"
    " type TEXT NOT NULL CHECK (type IN ('int', 'real', 'text')),"
    " value NOT NULL CHECK (typeof(value) = CASE type WHEN 'int' THEN 'integer'"
    " WHEN 'real' THEN 'real' ELSE 'text' END)"
    ") WITHOUT ROWID";

// Finalizes on every path, including the throwing ones in the constructor.
class Statement {
public:
    Statement(sqlite3* db, const char* sql) {
        rc_ = sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr);
    }
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool ok() const { return rc_ == SQLITE_OK && stmt_ != nullptr; }
    sqlite3_stmt* get() const { return stmt_; }
    int step() { return sqlite3_step(stmt_); }
    void reset() {
        sqlite3_reset(stmt_);
        sqlite3_clear_bindings(stmt_);
    }

private:
    sqlite3_stmt* stmt_ = nullptr;
    int rc_ = SQLITE_ERROR;
};

// Runs a statement that returns no rows worth reading.
bool exec(sqlite3* db, const char* sql) {
    Statement st(db, sql);
    if (!st.ok()) return false;
    int rc;
    while ((rc = st.step()) == SQLITE_ROW) {
    }
    return rc == SQLITE_DONE;
}

[[noreturn]] void fail(const std::string& path, const std::string& reason) {
    throw std::runtime_error("profile " + path + ": " + reason);
}

std::string lastError(sqlite3* db) {
    return db ? sqlite3_errmsg(db) : "out of memory";
}

// The profile is the player's own: its folder is 0700 and the file 0600. Only
// folders made here are set, never one the player pointed --profile into.
void makeFolders(const std::filesystem::path& folder, const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code ec;
    std::vector<fs::path> missing;
    for (fs::path p = folder; !p.empty() && !fs::exists(p, ec); p = p.parent_path()) {
        missing.push_back(p);
        if (p == p.parent_path()) break;
    }
    for (auto it = missing.rbegin(); it != missing.rend(); ++it) {
        if (::mkdir(it->c_str(), 0700) != 0 && errno != EEXIST)
            fail(path, "cannot create its folder: " + std::error_code(errno, std::generic_category()).message());
    }
}

// Creates the file 0600 before SQLite sees it (SQLite would make it 0644), or
// takes group and other access off a file that has it. SQLite gives the journal
// the file's own mode, so it is private too.
void makePrivate(const std::string& path, std::vector<std::string>& notes) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd >= 0) {
        ::close(fd);
        return;
    }
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return;  // SQLite reports it
    if ((st.st_mode & 077) == 0) return;
    if (::chmod(path.c_str(), st.st_mode & 0700) == 0)
        notes.push_back("profile: " + path + " was readable by others; now only by its owner");
    else
        notes.push_back("profile: " + path + " is readable by others and cannot be changed: " +
                        std::error_code(errno, std::generic_category()).message());
}

PreferenceStore::SaveFailureKind kindOf(int extendedCode) {
    using Kind = PreferenceStore::SaveFailureKind;
    switch (extendedCode & 0xff) {
        case SQLITE_READONLY:
        case SQLITE_PERM:
        case SQLITE_CANTOPEN:
        case SQLITE_AUTH: return Kind::ReadOnly;
        case SQLITE_FULL: return Kind::DiskFull;
        case SQLITE_BUSY:
        case SQLITE_LOCKED: return Kind::Busy;
        default: break;
    }
    return Kind::Other;
}

std::string columnText(sqlite3_stmt* st, int col) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(st, col));
    return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(st, col))) : std::string();
}

}  // namespace

SqliteStore::SqliteStore(std::string path) : path_(std::move(path)) {
    std::filesystem::path file(path_);
    if (file.has_parent_path()) makeFolders(file.parent_path(), path_);
    makePrivate(path_, openNotes);

    int rc = sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        std::string reason = lastError(db_);
        sqlite3_close_v2(db_);
        db_ = nullptr;
        fail(path_, "cannot open: " + reason);
    }
    // From here on every failure must close the handle before throwing.
    try {
        sqlite3_extended_result_codes(db_, 1);
        sqlite3_busy_timeout(db_, kBusyTimeoutMs);

        // Only reads until the file is known to be a profile (or empty), so that a
        // file that is something else is never written to. Reading the schema is
        // also what rolls back a save that a crash interrupted.
        bool hasTable = false;
        bool hasOtherObjects = false;
        {
            Statement st(db_, "SELECT name FROM sqlite_schema");
            if (!st.ok()) fail(path_, "not a profile (" + lastError(db_) + ")");
            while ((rc = st.step()) == SQLITE_ROW) {
                if (columnText(st.get(), 0) == "prefs")
                    hasTable = true;
                else
                    hasOtherObjects = true;
            }
            if (rc != SQLITE_DONE) fail(path_, "not a profile (" + lastError(db_) + ")");
        }
        if (!hasTable && hasOtherObjects)
            fail(path_, "not a profile: it is a database of something else");
        {
            Statement st(db_, "PRAGMA quick_check");
            if (!st.ok()) fail(path_, "not a profile (" + lastError(db_) + ")");
            rc = st.step();
            if (rc != SQLITE_ROW) fail(path_, "not a profile (" + lastError(db_) + ")");
            std::string verdict = columnText(st.get(), 0);
            if (verdict != "ok") {
                for (char& c : verdict)
                    if (c == '\n') c = ' ';
                fail(path_, "damaged (" + verdict + ")");
            }
        }

        // Rollback journal rather than WAL: the profile stays one file at rest (no
        // -wal/-shm companions to lose when the player copies it), saves are rare
        // and small so WAL's write speed buys nothing, and with synchronous=FULL a
        // commit is on the disk before save() returns; a save cut off at any point
        // is rolled back from the journal by the next open. Set explicitly because
        // a file switched to WAL elsewhere would otherwise stay in WAL.
        {
            Statement st(db_, "PRAGMA journal_mode=DELETE");
            if (!st.ok() || st.step() != SQLITE_ROW) fail(path_, "cannot set the journal: " + lastError(db_));
        }
        if (!exec(db_, "PRAGMA synchronous=FULL")) fail(path_, "cannot set synchronous: " + lastError(db_));

        if (!hasTable) {
            if (!exec(db_, "BEGIN IMMEDIATE")) fail(path_, "cannot create: " + lastError(db_));
            if (!exec(db_, kCreateTable)) {
                std::string reason = lastError(db_);
                exec(db_, "ROLLBACK");
                fail(path_, "cannot create: " + reason);
            }
            if (!exec(db_, "COMMIT")) {
                std::string reason = lastError(db_);
                exec(db_, "ROLLBACK");
                fail(path_, "cannot create: " + reason);
            }
        }

        Statement st(db_, "SELECT key, type, value FROM prefs");
        if (!st.ok()) fail(path_, "not a profile (" + lastError(db_) + ")");
        while ((rc = st.step()) == SQLITE_ROW) {
            std::string key = columnText(st.get(), 0);
            std::string type = columnText(st.get(), 1);
            int storage = sqlite3_column_type(st.get(), 2);
            // One odd row costs only its own key: the rest of the profile loads.
            if (type == "int" && storage == SQLITE_INTEGER) {
                sqlite3_int64 v = sqlite3_column_int64(st.get(), 2);
                constexpr sqlite3_int64 lo = std::numeric_limits<int>::min(), hi = std::numeric_limits<int>::max();
                if (v < lo || v > hi) {
                    const sqlite3_int64 nearest = v < lo ? lo : hi;
                    openNotes.push_back("profile: \"" + key + "\" holds " + std::to_string(v) +
                                        ", beyond a 32-bit integer; reading " + std::to_string(nearest));
                    v = nearest;
                }
                load(key, static_cast<int>(v));
            } else if (type == "real" && storage == SQLITE_FLOAT) {
                load(key, static_cast<float>(sqlite3_column_double(st.get(), 2)));
            } else if (type == "text" && storage == SQLITE_TEXT) {
                load(key, columnText(st.get(), 2));
            } else {
                // Left in the file as it is (only written keys are saved) and read
                // as missing, so every read of it gives its default.
                openNotes.push_back("profile: \"" + key + "\" holds a value that does not match its type \"" +
                                    type + "\"; reading it as missing");
            }
        }
        if (rc != SQLITE_DONE) fail(path_, "cannot read: " + lastError(db_));
    } catch (...) {
        sqlite3_close_v2(db_);
        db_ = nullptr;
        throw;
    }
}

SqliteStore::~SqliteStore() {
    // Unsaved writes are dropped on purpose: only save() decides what the disk holds.
    sqlite3_close_v2(db_);
}

bool SqliteStore::save() {
    // IMMEDIATE takes the write lock up front, so a second copy of the game
    // cannot slip in between our first and last row.
    if (!exec(db_, "BEGIN IMMEDIATE")) {
        if (onSaveFailed) onSaveFailed({kindOf(sqlite3_extended_errcode(db_)), path_ + ": " + sqlite3_errmsg(db_)});
        return false;
    }

    Statement upsert(db_,
                     "INSERT INTO prefs (key, type, value) VALUES (?1, ?2, ?3)"
                     " ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = excluded.value");
    bool ok = upsert.ok();
    for (auto it = dirty_.begin(); ok && it != dirty_.end(); ++it) {
        const std::string& key = *it;
        const Value& value = values().at(key);
        sqlite3_stmt* st = upsert.get();
        sqlite3_bind_text(st, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        if (const int* i = std::get_if<int>(&value)) {
            sqlite3_bind_text(st, 2, "int", -1, SQLITE_STATIC);
            sqlite3_bind_int64(st, 3, *i);
        } else if (const float* f = std::get_if<float>(&value)) {
            sqlite3_bind_text(st, 2, "real", -1, SQLITE_STATIC);
            sqlite3_bind_double(st, 3, static_cast<double>(*f));
        } else {
            const std::string& s = std::get<std::string>(value);
            sqlite3_bind_text(st, 2, "text", -1, SQLITE_STATIC);
            sqlite3_bind_text(st, 3, s.data(), static_cast<int>(s.size()), SQLITE_STATIC);
        }
        ok = upsert.step() == SQLITE_DONE;
        upsert.reset();
    }

    if (ok && exec(db_, "COMMIT")) {
        dirty_.clear();
        return true;
    }
    // Nothing of this save reached the file; the writes stay dirty for the next one.
    // A failed COMMIT can leave the transaction open, so roll back only if it is.
    std::string reason = sqlite3_errmsg(db_);
    const SaveFailureKind kind = kindOf(sqlite3_extended_errcode(db_));
    if (!sqlite3_get_autocommit(db_)) exec(db_, "ROLLBACK");
    if (onSaveFailed) onSaveFailed({kind, path_ + ": " + reason});
    return false;
}

std::string SqliteStore::defaultPath() {
    // Relative XDG paths are to be ignored, as the base-directory rules say.
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && xdg[0] == '/') return (std::filesystem::path(xdg) / "bladekeep" / "profile.db").string();
    const char* home = std::getenv("HOME");
    if (home && home[0] != '\0')
        return (std::filesystem::path(home) / ".local" / "share" / "bladekeep" / "profile.db").string();
    return "./bladekeep-profile.db";
}

}  // namespace engine
