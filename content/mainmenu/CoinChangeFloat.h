#pragma once
// The difference floating up from the header's coin counter when its number
// changes ("+5000" in green, "-6000" in red), for a moment, while the counter
// itself shows the new number at once. It watches the counter's text, so it
// shows exactly the change the player sees, whoever made it; the number the
// counter starts with is taken as it is.
#include <cstdint>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/SceneRef.h"
#include "engine/ui/Text.h"

namespace content {

class CoinChangeFloat : public engine::Component {
    BK_COMPONENT(CoinChangeFloat)
public:
    engine::SceneRef<engine::Text> counter;  // the coin counter it watches
    engine::Vec2 anchor{1, 1};               // where it starts: its UiRect's place at rest
    engine::Vec2 start{0, 0};
    engine::Vec2 size{200, 36};
    static constexpr float kRiseSeconds = 1.4f;  // unscaled
    static constexpr float kRisePixels = 34;

    void onUpdate() override;

private:
    std::optional<int64_t> shown_;  // the counter's number as last seen
    double startedAt_ = -1;
};

}  // namespace content
