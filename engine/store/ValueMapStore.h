#pragma once
// A preference store whose live values are a typed map in memory. Both stores
// are one, so the read rules of PreferenceStore.h (a missing key, or one that
// holds another type, gives the read's default), the dropped NaN and the
// driver's text form hold the same whatever keeps the saved values; each store
// adds only save() and what it keeps of the writes.
#include <map>
#include <string>
#include <variant>

#include "engine/store/PreferenceStore.h"

namespace engine {

class ValueMapStore : public PreferenceStore {
public:
    using Value = std::variant<int, float, std::string>;
    using Map = std::map<std::string, Value, std::less<>>;

    void setInt(std::string_view key, int value) override;
    int getInt(std::string_view key, int defaultValue) const override;
    void setFloat(std::string_view key, float value) override;
    float getFloat(std::string_view key, float defaultValue) const override;
    void setString(std::string_view key, std::string_view value) override;
    std::string getString(std::string_view key, std::string_view defaultValue) const override;
    bool hasKey(std::string_view key) const override;
    std::optional<std::string> textOf(std::string_view key) const override;

protected:
    // Told after every write that was kept (a dropped NaN is none).
    virtual void written(std::string_view /*key*/) {}
    // A value read back from where the saved values are kept: not a write.
    void load(std::string key, Value value) { values_.insert_or_assign(std::move(key), std::move(value)); }
    const Map& values() const { return values_; }

private:
    void write(std::string_view key, Value value);
    template <typename T>
    T read(std::string_view key, T defaultValue) const;

    Map values_;
};

}  // namespace engine
