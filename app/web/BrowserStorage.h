#pragma once
// The profile's slot in the browser: one localStorage item, written whole by
// one setItem (synchronous, so a save is all or nothing), with a second item
// beside it for a value that is not a profile (TextProfileStore keeps it there
// rather than save over it).
#include <string>

#include "engine/store/TextProfileStore.h"

namespace app::web {

class BrowserStorage : public engine::ProfileSlot {
public:
    static constexpr const char* kItem = "bladekeep.profile";
    static constexpr const char* kAsideItem = "bladekeep.profile.unreadable";

    std::string where() const override;
    bool read(std::optional<std::string>& text, std::string& error) override;
    std::optional<engine::PreferenceStore::SaveFailure> write(const std::string& text) override;
    // Copies the stored item itself, so characters a round trip through the
    // game's text could change are kept as they were.
    bool keepAside(const std::string& text, std::string& error) override;
};

}  // namespace app::web
