#pragma once
// The real preference store: one SQLite file per profile. The whole file is read
// into memory when opened; save() writes the changed keys in one transaction.
#include <memory>
#include <set>
#include <string>

#include "engine/store/ValueMapStore.h"

struct sqlite3;

namespace engine {

class SqliteStore : public ValueMapStore {
public:
    // Opens (creating when missing, with its folders) the profile at path.
    // Throws std::runtime_error with the path and SQLite's reason when the file
    // cannot be opened or is not a profile.
    explicit SqliteStore(std::string path);
    ~SqliteStore() override;
    SqliteStore(const SqliteStore&) = delete;
    SqliteStore& operator=(const SqliteStore&) = delete;

    bool save() override;

    const std::string& path() const { return path_; }
    // The profile file used when --profile is not given: under $XDG_DATA_HOME
    // (or ~/.local/share) in a bladekeep folder.
    static std::string defaultPath();

private:
    // save() writes only the keys written since the last save that reached the file.
    void written(std::string_view key) override { dirty_.emplace(key); }

    std::string path_;
    sqlite3* db_ = nullptr;
    std::set<std::string, std::less<>> dirty_;
};

}  // namespace engine
