/*
 * Compares the watched counter's number with the last one seen on each update, and shows the
 * difference as a rising, fading text. A further change during the rise replaces the amount and
 * restarts the motion.
 */
#include "content/mainmenu/CoinChangeFloat.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "content/ui/Theme.h"
#include "engine/core/GameObject.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/UiRect.h"

namespace content {

namespace {
std::optional<int64_t> numberIn(const std::string& text) {
    int64_t n = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    // The whole text must be a number: an empty one, or "5,000" with its comma, gives nothing, and
    // the last number seen is then kept.
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return n;
}

constexpr engine::Color kGain{0.45f, 0.92f, 0.45f, 1}, kLoss{1.0f, 0.42f, 0.34f, 1};
}  // namespace

void CoinChangeFloat::onUpdate() {
    auto* text = gameObject().getComponent<engine::Text>();
    engine::Text* watched = counter.get();
    if (!text || !watched) return;
    const double now = engine::time().unscaledTime();
    if (auto number = numberIn(watched->text)) {
        if (shown_ && *number != *shown_) {
            const int64_t change = *number - *shown_;
            // A loss gets its minus from to_string, so only a gain needs a sign added.
            text->text = (change > 0 ? "+" : "") + std::to_string(change);
            text->color = change > 0 ? kGain : kLoss;
            startedAt_ = now;
        }
        shown_ = number;
    }
    // Rises and fades out over kRiseSeconds, then stays hidden until the next change.
    float t = startedAt_ < 0 ? 1.0f : static_cast<float>((now - startedAt_) / kRiseSeconds);
    t = std::clamp(t, 0.0f, 1.0f);
    // Fully opaque until t is 0.6, then fading evenly: 0.5 at t = 0.8.
    text->color.a = t >= 1.0f ? 0.0f : std::min(1.0f, (1.0f - t) * 2.5f);
    if (auto* rect = gameObject().getComponent<engine::UiRect>())
        rect->place(anchor, {start.x, start.y + kRisePixels * t}, size);
}

}  // namespace content
