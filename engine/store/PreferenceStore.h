#pragma once
// The preference store: the player's whole saved profile, as integer, float and
// string values by key.
//
// - Writes are visible to reads at once; they reach the disk only at save().
// - A read never fails: a missing key, or a key that holds another type than the
//   one asked for, gives the default passed to that read.
// - save() is all or nothing: after a crash the file holds either the last saved
//   profile or the new one, never a mix.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class PreferenceStore {
public:
    virtual ~PreferenceStore() = default;

    virtual void setInt(std::string_view key, int value) = 0;
    virtual int getInt(std::string_view key, int defaultValue) const = 0;
    virtual void setFloat(std::string_view key, float value) = 0;
    virtual float getFloat(std::string_view key, float defaultValue) const = 0;
    virtual void setString(std::string_view key, std::string_view value) = 0;
    virtual std::string getString(std::string_view key, std::string_view defaultValue) const = 0;
    virtual bool hasKey(std::string_view key) const = 0;
    // The stored value as text whatever its type (floats with up to six
    // significant digits), for the driver and the debug view; nothing when missing.
    virtual std::optional<std::string> textOf(std::string_view /*key*/) const { return std::nullopt; }
    // Commits every write since the last save. Returns false when the disk
    // refused (after telling onSaveFailed why); the writes stay pending for the next save.
    virtual bool save() = 0;

    // Why a save was refused. The kind groups refusals the player would fix the
    // same way (so each kind is shown to them once); the reason is the detail.
    enum class SaveFailureKind { ReadOnly, DiskFull, Busy, Other };
    struct SaveFailure {
        SaveFailureKind kind;
        std::string reason;
    };
    // Where a refused save is reported; the engine logs every one and tells the
    // player once per kind.
    std::function<void(const SaveFailure&)> onSaveFailed;

    // What opening the profile had to say (a value it could not take as stored,
    // a file it tightened), for the engine to log once it runs.
    std::vector<std::string> openNotes;
};

}  // namespace engine
