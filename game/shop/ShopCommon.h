#pragma once
// What the five shops (fighters and the four weapon classes) do alike: reach
// the navigator, read a price, fill a stat bar, show or hide their parts.
#include <string>
#include <string_view>

#include "engine/core/SceneRef.h"
#include "engine/ui/Image.h"

class HeaderMenuController;

namespace shop {

// Every shop refuses a purchase with the same words.
inline constexpr std::string_view kNotEnoughCoinsToast = "Sorry! You've not enough coins for it!";
// One upgrade costs this many coins and adds this many points, whatever the stat's level.
inline constexpr int kRequiredUpgradeAmount = 250;
inline constexpr int kIncrementFactor = 10;
// A stat at or above this cannot be upgraded.
inline constexpr int kStatCap = 100;
// The store panel, where a refused purchase sends the player.
inline constexpr int kStoreMenuState = 7;

// The navigator on the menu root, which is the shop panel's parent; null (with a
// log line) when the panel is not where the menu expects it.
HeaderMenuController* Navigator(const engine::Component& shop);

// "25,000" -> 25000. A price that is not a number after its commas go cannot be
// paid: it reads as the largest int, with a log line.
int PriceInCoins(std::string_view shown);

// A percent stat as a bar's fill: 40 -> 0.4, 100 and more -> full.
void SetStatBar(const engine::SceneRef<engine::Image>& bar, int stat);

void SetShown(const engine::ObjectRef& object, bool shown);
bool IsShown(const engine::ObjectRef& object);
void SetImageEnabled(const engine::SceneRef<engine::Image>& image, bool enabled);
// Hides every child of a model holder.
void HideAllModels(const engine::ObjectRef& holder);
// Child `index` of a model holder, or null.
engine::GameObject* Model(const engine::ObjectRef& holder, int index);

}  // namespace shop
