/*
 * Collects key changes as they are fed and applies them together in beginFrame, so that the held,
 * down and up sets stay the same for a whole frame.
 */
#include "engine/core/Input.h"

namespace engine {

void Input::queueDown(std::string name) { queued_.push_back({std::move(name), true}); }
void Input::queueUp(std::string name) { queued_.push_back({std::move(name), false}); }

void Input::queueTap(std::string name) {
    queued_.push_back({name, true});
    tapsToRelease_.push_back(std::move(name));
}

void Input::beginFrame() {
    down_.clear();
    up_.clear();
    // Taps that went down last frame go up now.
    std::vector<std::string> releasing;
    std::vector<Change> changes;
    changes.swap(queued_);
    for (auto& c : changes) {
        if (c.down) {
            // A repeated down on a held key is not a new press.
            if (!held_.count(c.name)) down_.insert(c.name);
            held_.insert(c.name);
        } else if (held_.erase(c.name)) {
            up_.insert(c.name);
        }
    }
    // Queued after the batch was applied, so a tap stays held for exactly one frame.
    for (auto& name : tapsToRelease_) queued_.push_back({name, false});
    tapsToRelease_.clear();
}

void Input::releaseAll() {
    std::erase_if(queued_, [](const Change& c) { return c.down; });
    tapsToRelease_.clear();
    // The next beginFrame reports these as ordinary releases; axes drop to zero at once.
    for (const std::string& name : held_) queued_.push_back({name, false});
    for (auto& axis : axes_) axis.second = 0;
}

float Input::getAxis(std::string_view name) const {
    auto it = axes_.find(name);
    return it == axes_.end() ? 0.0f : it->second;
}

}  // namespace engine
