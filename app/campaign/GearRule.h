#pragma once
// What the campaign buys between plays, by one rule a player could follow:
// of every purchase in reach, the one that adds most to the fighter's damage
// and health per coin; nothing is kept back.
//
// - Damage and health are weighed as the fight weighs them: the blow of the
//   sword the fighter draws (its default damage, scaled by the attack stat,
//   plus the sword's damage, kit/combat/DamageRules.h) times its health. A
//   blow 10% harder is worth as much as 10% more health; what counts is the
//   product's gain in proportion, per coin.
// - When nothing in reach adds to that, the thrown blade's damage counts
//   next, then the block's defence rate (the fighter's defence stat with the
//   shield), then stamina, each by its gain in proportion, per coin. A
//   purchase never takes anything from a measure before its own.
// - A purchase is what a player does in one shop: an upgrade of the fighter
//   (as many at once as make the best rate), or an item of a weapon class
//   bought if it is not owned, taken up if it is not the one in use, with as
//   many upgrades of one stat as make the best rate. A stat's first upgrade
//   can add nothing by itself (until then the loadout plays the defaults, a
//   sword's damage 50, and the first upgrade writes the shop's own 40 + 10),
//   so a purchase is weighed with the upgrades that follow it.
// - The fighter plays the one it has: its own upgrades, no other fighter.
//   Katanas add nothing to the rule: the fighter's weapon button draws the
//   simple sword first, and that is the sword the bot fights with.
// - Prices, built-in stats, the cap and the cost of an upgrade are the shops'
//   own tables (game/shop), the damage of an item the loadout's
//   (PlayerProfileController), the base values the fighter's (content).
#include <array>
#include <optional>
#include <string>
#include <vector>

namespace app::campaign {

enum class GearKind { Fighter, Sword, Blade, Shield };

struct GearItem {
    std::string name;
    int price = 0;            // coins to unlock it
    bool owned = false;
    std::vector<int> shown;   // its stats as its shop shows them: what an upgrade adds to
    std::vector<int> plays;   // its stats as the loadout plays them
};

struct GearClass {
    GearKind kind = GearKind::Fighter;
    std::vector<GearItem> items;
    int selected = 0;
    std::vector<std::string> statWords;  // in upgrade order: "health", "attack", ...
    // The loadout reads no stat below this (the fighter's start); zeros otherwise.
    std::vector<int> floor;
};

// Everything the fighter carries into a level, by class.
struct Gear {
    std::array<GearClass, 4> classes;  // by GearKind
    GearClass& of(GearKind kind) { return classes[static_cast<size_t>(kind)]; }
    const GearClass& of(GearKind kind) const { return classes[static_cast<size_t>(kind)]; }
};

struct GearStep {
    enum class Act { Unlock, Select, Upgrade };
    Act act = Act::Upgrade;
    GearKind kind = GearKind::Fighter;
    int item = 0;
    int stat = -1;  // the upgrade's stat (its shop's upgrade type)
};

struct Purchase {
    std::vector<GearStep> steps;  // in one shop, in this order
    int cost = 0;
    std::string label;            // "Spartan bought, its damage +20"
};

// The measures the rule weighs, in its order: the blow times the health, the
// thrown blade's damage, the block's defence rate, stamina.
using Strength = std::array<double, 4>;
Strength StrengthOf(const Gear& gear);

// The gear after the purchase, as the shops would leave it and the loadout
// would read it.
Gear Apply(Gear gear, const Purchase& purchase);

// The next purchase by the rule for `coins`, or nothing when nothing in reach
// adds to any measure.
std::optional<Purchase> NextPurchase(const Gear& gear, int coins);

}  // namespace app::campaign
