#pragma once
// A preference store that lives only in memory, for unit tests. save() counts
// how often it was called so tests can check that an action saved.
#include <map>
#include <variant>

#include "engine/store/PreferenceStore.h"

namespace engine {

class MemoryStore : public PreferenceStore {
public:
    using Value = std::variant<int, float, std::string>;

    void setInt(std::string_view key, int value) override;
    int getInt(std::string_view key, int defaultValue) const override;
    void setFloat(std::string_view key, float value) override;
    float getFloat(std::string_view key, float defaultValue) const override;
    void setString(std::string_view key, std::string_view value) override;
    std::string getString(std::string_view key, std::string_view defaultValue) const override;
    bool hasKey(std::string_view key) const override;
    std::optional<std::string> textOf(std::string_view key) const override;
    bool save() override;

    int saveCount() const { return saves_; }
    // The values as they were at the last save (what a restart would see).
    const std::map<std::string, Value, std::less<>>& savedValues() const { return saved_; }

private:
    std::map<std::string, Value, std::less<>> live_;
    std::map<std::string, Value, std::less<>> saved_;
    int saves_ = 0;
};

}  // namespace engine
