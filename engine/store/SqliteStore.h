#pragma once
// The real preference store: one SQLite file per profile. The whole file is read
// into memory when opened; save() writes the changed keys in one transaction.
#include <map>
#include <memory>
#include <set>
#include <string>
#include <variant>

#include "engine/store/PreferenceStore.h"

struct sqlite3;

namespace engine {

class SqliteStore : public PreferenceStore {
public:
    // Opens (creating when missing, with its folders) the profile at path.
    // Throws std::runtime_error with the path and SQLite's reason when the file
    // cannot be opened or is not a profile.
    explicit SqliteStore(std::string path);
    ~SqliteStore() override;
    SqliteStore(const SqliteStore&) = delete;
    SqliteStore& operator=(const SqliteStore&) = delete;

    void setInt(std::string_view key, int value) override;
    int getInt(std::string_view key, int defaultValue) const override;
    void setFloat(std::string_view key, float value) override;
    float getFloat(std::string_view key, float defaultValue) const override;
    void setString(std::string_view key, std::string_view value) override;
    std::string getString(std::string_view key, std::string_view defaultValue) const override;
    bool hasKey(std::string_view key) const override;
    std::optional<std::string> textOf(std::string_view key) const override;
    bool save() override;

    const std::string& path() const { return path_; }
    // The profile file used when --profile is not given: under $XDG_DATA_HOME
    // (or ~/.local/share) in a bladekeep folder.
    static std::string defaultPath();

private:
    using Value = std::variant<int, float, std::string>;
    std::string path_;
    sqlite3* db_ = nullptr;
    std::map<std::string, Value, std::less<>> values_;
    std::set<std::string, std::less<>> dirty_;
};

}  // namespace engine
