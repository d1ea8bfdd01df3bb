/*
 * Weighs the purchases within reach by what they do to four measures of strength and picks the
 * best gain per coin. Candidates lists purchases as sequences of steps, Apply carries out each one
 * on a copy of the gear, and StrengthOf turns the outcome into numbers that NextPurchase compares
 * measure by measure. Each item has two sets of stats: upgrades add to shown, strength is read
 * from plays, and Apply carries the first over into the second.
 */
#include "app/campaign/GearRule.h"

#include <algorithm>
#include <limits>

#include "content/fighters/FighterTemplates.h"
#include "game/level/PlayerProfileController.h"
#include "game/shop/ShopCommon.h"
#include "kit/combat/DamageRules.h"

namespace app::campaign {

namespace {

// The stats as the loadout indexes them (PlayerProfileController.cpp).
constexpr size_t kHealth = 0, kAttack = 1, kDefence = 2, kStemna = 3;  // a fighter's
constexpr size_t kDamage = 1;                                          // a sword's or a blade's
constexpr size_t kDefend = 0;                                          // a shield's

// The loadout's scaling by a percentage stat, in single precision.
int ScaleInt(int setting, int stat) {
    // The cast drops the fraction: a setting of 25 at stat 50 gives 12.5 and so 12. A small
    // upgrade can therefore leave the result unchanged.
    return static_cast<int>((static_cast<float>(stat) / 100.0f) * static_cast<float>(setting));
}
double ScaleFloat(float setting, int stat) { return setting * (static_cast<float>(stat) / 100.0f); }

const GearItem& InUse(const GearClass& c) { return c.items[static_cast<size_t>(c.selected)]; }

int UpgradesLeft(const GearItem& item, int stat) {
    const int value = item.shown[static_cast<size_t>(stat)];
    // Rounds up, because a stat below the cap still takes a full step. With a cap of 100 and steps
    // of 10, a value of 85 has (15 + 9) / 10 = 2 upgrades left, ending at 105; Apply steps the
    // same way.
    return value >= shop::kStatCap ? 0 : (shop::kStatCap - value + shop::kIncrementFactor - 1) / shop::kIncrementFactor;
}

std::string Points(int upgrades) { return "+" + std::to_string(upgrades * shop::kIncrementFactor); }

// Every purchase a player could make now, cheapest first within each item.
std::vector<Purchase> Candidates(const Gear& gear) {
    using Act = GearStep::Act;
    std::vector<Purchase> out;
    const GearClass& fighter = gear.of(GearKind::Fighter);
    const GearItem& me = InUse(fighter);
    for (int s = 0; s < static_cast<int>(me.shown.size()); ++s) {
        Purchase p;
        // p is carried from round to round, so the k-th candidate holds k upgrades at k times the
        // cost, and each length is weighed as a purchase of its own.
        for (int k = 1; k <= UpgradesLeft(me, s); ++k) {
            p.steps.push_back({Act::Upgrade, GearKind::Fighter, fighter.selected, s});
            p.cost += shop::kRequiredUpgradeAmount;
            p.label = fighter.statWords[static_cast<size_t>(s)] + " " + Points(k);
            out.push_back(p);
        }
    }
    for (GearKind kind : {GearKind::Sword, GearKind::Blade, GearKind::Shield}) {
        const GearClass& c = gear.of(kind);
        for (int i = 0; i < static_cast<int>(c.items.size()); ++i) {
            const GearItem& item = c.items[static_cast<size_t>(i)];
            Purchase start;
            if (!item.owned) {
                start.steps.push_back({Act::Unlock, kind, i});
                start.cost = item.price;
                start.label = item.name + " bought";
            }
            if (i != c.selected) {
                start.steps.push_back({Act::Select, kind, i});
                // An item that is not owned keeps its "bought" label, though its steps include
                // taking it up.
                if (item.owned) start.label = item.name + " taken up";
            }
            // The item in use has no steps yet, and without upgrades it would be a purchase of
            // nothing.
            if (!start.steps.empty()) out.push_back(start);
            for (int s = 0; s < static_cast<int>(item.shown.size()); ++s) {
                // Each stat starts again from the unlock and select steps, so one purchase never
                // mixes upgrades of two stats.
                Purchase p = start;
                for (int k = 1; k <= UpgradesLeft(item, s); ++k) {
                    p.steps.push_back({Act::Upgrade, kind, i, s});
                    p.cost += shop::kRequiredUpgradeAmount;
                    const std::string gain = c.statWords[static_cast<size_t>(s)] + " " + Points(k);
                    p.label = start.label.empty() ? item.name + " " + gain : start.label + ", its " + gain;
                    out.push_back(p);
                }
            }
        }
    }
    return out;
}

// A measure's gain in proportion to what it was.
double Gain(double before, double after) { return (after - before) / std::max(before, 1.0); }

}  // namespace

Strength StrengthOf(const Gear& gear) {
    const content::FighterBase base;
    const std::vector<int>& me = InUse(gear.of(GearKind::Fighter)).plays;
    const GearClass& sword = gear.of(GearKind::Sword);
    const GearClass& blade = gear.of(GearKind::Blade);
    const GearClass& shield = gear.of(GearKind::Shield);
    const int blow = kit::BlowDamage(ScaleInt(base.defaultDamage, me[kAttack]),
                                     PlayerProfileController::GetSimpleSwordDamage(sword.selected, InUse(sword).plays[kDamage]),
                                     false);
    const double health = ScaleFloat(base.maxHealth, me[kHealth]);
    const int thrown = PlayerProfileController::GetShurikenDamage(blade.selected, InUse(blade).plays[kDamage]);
    // The fighter always carries its shield, so a block takes the shield's rate, never the sword's.
    const int guard = kit::BlockDefenseRate(ScaleInt(base.defaultDefenseRate, me[kDefence]), InUse(shield).plays[kDefend]);
    return {blow * health, static_cast<double>(thrown), static_cast<double>(guard), ScaleFloat(base.maxStamina, me[kStemna])};
}

// Works on its own copy, so the caller's gear stays as it was. Neither coins nor ownership are
// checked here.
Gear Apply(Gear gear, const Purchase& purchase) {
    for (const GearStep& step : purchase.steps) {
        GearClass& c = gear.of(step.kind);
        GearItem& item = c.items[static_cast<size_t>(step.item)];
        switch (step.act) {
            case GearStep::Act::Unlock: item.owned = true; break;
            case GearStep::Act::Select: c.selected = step.item; break;
            case GearStep::Act::Upgrade: {
                // The shop adds to what it shows and saves the whole tuple, which then plays.
                int& value = item.shown[static_cast<size_t>(step.stat)];
                if (value < shop::kStatCap) value += shop::kIncrementFactor;
                // One upgrade rewrites the played value of every stat. If damage plays 50 while
                // the shop shows 40, upgrading attack drops the played damage to 40, and a single
                // damage upgrade of 10 only gets back to 50.
                for (size_t s = 0; s < item.shown.size(); ++s)
                    item.plays[s] = std::max(item.shown[s], s < c.floor.size() ? c.floor[s] : 0);
                break;
            }
        }
    }
    return gear;
}

std::optional<Purchase> NextPurchase(const Gear& gear, int coins) {
    const Strength before = StrengthOf(gear);
    const std::vector<Purchase> candidates = Candidates(gear);
    // A later measure is looked at only when no affordable purchase improves the ones before it.
    for (size_t tier = 0; tier < before.size(); ++tier) {
        const Purchase* best = nullptr;
        double bestRate = 0;
        for (const Purchase& p : candidates) {
            if (p.cost > coins) continue;
            const Strength after = StrengthOf(Apply(gear, p));
            bool costsHigher = false;
            for (size_t t = 0; t < tier; ++t) costsHigher = costsHigher || after[t] < before[t];
            const double gain = Gain(before[tier], after[tier]);
            if (costsHigher || gain <= 1e-12) continue;
            // A free change that helps has an infinite rate and so beats whatever costs coins.
            // Otherwise a gain of 0.25 for 100 coins (0.0025) beats 0.4 for 200 (0.002).
            const double rate = p.cost > 0 ? gain / p.cost : std::numeric_limits<double>::infinity();
            // Of equal rates the first listed stays: each item's purchases are listed cheapest first.
            if (!best || rate > bestRate * (1 + 1e-9)) {
                best = &p;
                bestRate = rate;
            }
        }
        if (best) return *best;
    }
    return std::nullopt;
}

}  // namespace app::campaign
