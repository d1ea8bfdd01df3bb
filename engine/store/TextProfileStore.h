#pragma once
// A preference store kept as one text in one slot (the browser's localStorage,
// where SQLite can only write to memory). Every save writes the whole profile
// in one call, so a save is all or nothing as in the SQLite file.
//
// The text is a first line "bladekeep profile 1", then one value a line:
//   int COINS_IN_HAND 2500
//   real MUSIC_VOL 0.8
//   text PLAYER_STATES_VALUES0 40,50,50,50
// Keys and texts are %-escaped ('%', space and control characters), so any
// key or text fits on its line.
//
// What the slot holds is outside input, read as the SQLite profile is read:
// - a line that cannot be read (an unknown type, a number that is none, a NaN,
//   a malformed escape) costs only its key: noted, read as missing, and written
//   back as it stood until the game writes that key;
// - an integer beyond 32 bits is noted and read as the nearest one;
// - a text that is not a profile at all (another program's value) is noted,
//   kept aside in the slot's spare place and the profile starts empty; when it
//   cannot be kept aside, nothing is ever saved over it.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/store/ValueMapStore.h"

namespace engine {

// Where the text lives. Each call is one whole read or write.
class ProfileSlot {
public:
    virtual ~ProfileSlot() = default;
    // For messages: where the profile is, e.g. localStorage "bladekeep.profile".
    virtual std::string where() const = 0;
    // The stored text, nothing when there is none; false with the reason when
    // the slot cannot be read at all.
    virtual bool read(std::optional<std::string>& text, std::string& error) = 0;
    // Replaces the stored text; a refusal changes nothing.
    virtual std::optional<PreferenceStore::SaveFailure> write(const std::string& text) = 0;
    // Keeps an unreadable text in the slot's spare place (once, over any older one).
    virtual bool keepAside(const std::string& text, std::string& error) = 0;
};

class TextProfileStore : public ValueMapStore {
public:
    static constexpr const char* kFirstLine = "bladekeep profile 1";

    explicit TextProfileStore(std::unique_ptr<ProfileSlot> slot);

    bool save() override;

    // The profile's text as save() writes it.
    std::string text() const;

private:
    // A key the game writes drops the odd line kept for it.
    void written(std::string_view key) override;
    void readText(const std::string& text);

    std::unique_ptr<ProfileSlot> slot_;
    // Lines that could not be read, written back as they stood.
    struct KeptLine {
        std::optional<std::string> key;  // nothing when even the key cannot be read
        std::string line;
    };
    std::vector<KeptLine> kept_;
    // Why no save may write (what is stored could not be read nor kept aside).
    std::optional<SaveFailure> blocked_;
};

// %-escaping of a key or text for one line, and back (nothing when malformed).
std::string EscapeProfileWord(std::string_view word);
std::optional<std::string> UnescapeProfileWord(std::string_view word);

}  // namespace engine
