/*
 * Spends the coins in hand by pressing the shops' own buttons, one purchase at a time, until the
 * rule finds nothing more to buy. In each round SpendByTheRule reads the gear from the stored
 * values, asks NextPurchase for a choice, has Make press it through, and compares a second reading
 * with what Apply predicted. Coins are checked after each press and the gear after each purchase;
 * a mismatch in either throws CampaignStuck, so later choices never build on a wrong prediction.
 * Only the text of what was bought is carried from round to round.
 */
#include "app/campaign/GearShops.h"

#include <algorithm>
#include <map>
#include <tuple>

#include "app/GameApp.h"
#include "app/campaign/CampaignHands.h"
#include "app/campaign/MenuWays.h"
#include "content/mainmenu/ShopBadges.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/level/PlayerProfileController.h"
#include "game/shop/DefenceMenuController.h"
#include "game/shop/PlayerMenuController.h"
#include "game/shop/ShurikenMenuController.h"
#include "game/shop/SimpleSwordMenuController.h"
#include "game/state/PlaySession.h"
#include "game/state/StoredValues.h"

namespace app::campaign {

namespace {

// A class of gear read as its shop reads it (ItemShopLogic.h) and as the
// loadout plays it (PlayerProfileController.cpp): the shop's tables are those
// of a shop made anew, as each visit to the menu makes it.
template <class Shop>
GearClass ReadClass(GearKind kind, std::vector<std::string> statWords, const char* loadoutDefault, bool readAtLeast) {
    const Shop tables;
    const auto& L = Shop::kLayout;
    const size_t stats = L.stats.size();
    const std::string zeros = JoinInts(std::vector<int>(stats, 0));
    GearClass c;
    c.kind = kind;
    c.statWords = std::move(statWords);
    // For the fighter the floor comes from the same text that the played stats are read with
    // below, so the minimum Apply uses agrees with this reading. The other classes get zeros,
    // which raise nothing.
    c.floor = readAtLeast ? SplitInts(loadoutDefault, stats).value_or(std::vector<int>(stats, 0))
                          : std::vector<int>(stats, 0);
    for (int i = 0; i < Shop::kCount; ++i) {
        const size_t at = static_cast<size_t>(i);
        GearItem item;
        item.name = (tables.*L.names)[at];
        item.price = shop::PriceInCoins((tables.*L.prices)[at]);
        // The first item of a class counts as owned without any stored flag.
        item.owned = i == 0 || ReadStoredFlag(PrefKey(L.unlockKey, i), 0);
        // A saved part above 0 replaces the shop's built-in stat.
        const std::vector<int> saved = ReadStoredStats(L.statsKey, i, zeros).values;
        for (size_t s = 0; s < stats; ++s) item.shown.push_back(saved[s] > 0 ? saved[s] : (tables.*(L.stats[s]))[at]);
        // The shown stats were read with zeros as the default, these with the loadout's own, so an
        // item never upgraded can show one number and play another.
        item.plays = readAtLeast ? ReadStoredStatsAtLeast(L.statsKey, i, loadoutDefault).values
                                 : ReadStoredStats(L.statsKey, i, loadoutDefault).values;
        c.items.push_back(std::move(item));
    }
    c.selected = ReadStoredSelection(L.selectedKey, 0);
    return c;
}

struct ShopWay {
    const char* panel;  // under the menu root
    const char* rack;   // its button on the armoury (the weapon menu), or null: the main menu's fighters
};

ShopWay WayTo(GearKind kind) {
    switch (kind) {
        case GearKind::Fighter: return {"PlayerMenu", nullptr};
        case GearKind::Sword: return {"SimpleSwordMenu", "WeaponMenu/SimpleSwordsButton"};
        case GearKind::Blade: return {"ShurikenMenu", "WeaponMenu/ShurikensButton"};
        case GearKind::Shield: return {"DefenceMenu", "WeaponMenu/ShieldsButton"};
    }
    return {"", nullptr};
}

void OpenShop(CampaignHands& hands, GearKind kind) {
    const ShopWay way = WayTo(kind);
    // Steps of one purchase share a shop, so after the first step the panel is normally still up
    // and the walk through the menus is skipped.
    if (PanelUp(hands, way.panel)) return;
    ToMainMenu(hands);
    // The fighters' shop opens straight from the main menu; the other three are reached through
    // the weapon menu.
    if (!way.rack) return OpenPanel(hands, "MainMenu/FightersButton", way.panel);
    OpenPanel(hands, "MainMenu/WeaponsButton", "WeaponMenu");
    OpenPanel(hands, way.rack, way.panel);
}

// Gives an empty string when the panel or its text is not found, which ShowItem treats as a name
// that does not match.
std::string ShownName(CampaignHands& hands, const std::string& panel) {
    engine::GameObject* o = hands.game().engine().scenes().findPath(MenuPath(panel + "/NameText"));
    auto* text = o ? o->getComponent<engine::Text>() : nullptr;
    return text ? text->text : std::string();
}

// Browses with the shop's next arrow until the item's name is on show.
void ShowItem(CampaignHands& hands, const std::string& panel, const GearClass& c, int item) {
    const std::string& name = c.items[static_cast<size_t>(item)].name;
    // The name on show is the only guide to where the shop stands, so names must differ within a
    // class. With 5 items it looks 6 times, enough to come round to the start again, before giving
    // up.
    for (size_t presses = 0; presses <= c.items.size(); ++presses) {
        if (ShownName(hands, panel) == name) return;
        hands.Press(MenuPath(panel + "/NextButton"));
        hands.Frame();
    }
    throw CampaignStuck("the " + panel + " never showed " + name);
}

std::string UpgradeButton(CampaignHands& hands, const std::string& panel, int stat) {
    engine::GameObject* o = hands.game().engine().scenes().findPath(MenuPath(panel));
    auto* badges = o ? o->getComponent<content::ShopBadges>() : nullptr;
    // The stat is the button's position in the badges' list. A step that was never given a stat
    // has -1 and ends in the error below instead of reading outside the list.
    engine::GameObject* button =
        badges && stat >= 0 && static_cast<size_t>(stat) < badges->upgradeButtons.size() ? badges->upgradeButtons[static_cast<size_t>(stat)].get() : nullptr;
    if (!button) throw CampaignStuck(panel + " has no upgrade button for stat " + std::to_string(stat));
    return button->path();
}

// Presses what the purchase takes, checking that each press was paid for.
void Make(CampaignHands& hands, const Gear& gear, const Purchase& purchase) {
    // gear is the state before the purchase. It serves here for names and prices, which the steps
    // do not change, so it need not be read again between them.
    for (const GearStep& step : purchase.steps) {
        const std::string panel = WayTo(step.kind).panel;
        const GearClass& c = gear.of(step.kind);
        OpenShop(hands, step.kind);
        ShowItem(hands, panel, c, step.item);
        // Counted after the browsing and right before the press, so the difference belongs to this
        // one button.
        const int coins = session().coinsInHand;
        int price = 0;
        switch (step.act) {
            case GearStep::Act::Unlock:
                hands.Press(MenuPath(panel + "/UnlockButton"));
                price = c.items[static_cast<size_t>(step.item)].price;
                break;
            // The price stays 0, so a selection that took coins would be caught below. One that
            // did nothing passes that check and shows up in Differences instead.
            case GearStep::Act::Select: hands.Press(MenuPath(panel + "/SelectButton")); break;
            case GearStep::Act::Upgrade:
                hands.Press(UpgradeButton(hands, panel, step.stat));
                price = shop::kRequiredUpgradeAmount;
                break;
        }
        // The amount must match exactly: 500 coins and a price of 100 must leave 400. A press the
        // shop ignored fails here as well, since the coins would still be 500.
        if (session().coinsInHand != coins - price)
            throw CampaignStuck("the " + panel + " took " + std::to_string(coins - session().coinsInHand) + " coins for " +
                                purchase.label + " where its price is " + std::to_string(price));
        hands.Frame();
    }
}

// An empty string means the two agree on what is in use, what is owned and what each item plays.
// The text gives the values found, not those expected. Both must list the same items in the same
// order, as one index serves both.
std::string Differences(const Gear& expected, const Gear& found) {
    std::string out;
    for (GearKind kind : {GearKind::Fighter, GearKind::Sword, GearKind::Blade, GearKind::Shield}) {
        const GearClass &e = expected.of(kind), &f = found.of(kind);
        if (e.selected != f.selected) out += " in use " + f.items[static_cast<size_t>(f.selected)].name + ";";
        for (size_t i = 0; i < e.items.size(); ++i) {
            if (e.items[i].owned != f.items[i].owned) out += " " + e.items[i].name + (f.items[i].owned ? " owned;" : " not owned;");
            if (e.items[i].plays != f.items[i].plays) out += " " + e.items[i].name + " plays " + JoinInts(f.items[i].plays) + ";";
        }
    }
    return out;
}

// What a visit bought, one entry per item and stat: upgrades of the same stat add up.
class Bought {
public:
    void Add(const Gear& gear, const Purchase& p) {
        // Only a run of upgrades of one stat can be added up. The purchase must have at least one
        // step, because its first step then speaks for all of them.
        const bool upgradesOnly =
            std::all_of(p.steps.begin(), p.steps.end(), [&](const GearStep& s) {
                return s.act == GearStep::Act::Upgrade && s.kind == p.steps[0].kind && s.item == p.steps[0].item &&
                       s.stat == p.steps[0].stat;
            });
        if (!upgradesOnly) {
            // A purchase that also unlocks or selects keeps its full label, which already names
            // any upgrades, so its points stay 0 and Text adds no number.
            entries_.push_back({p.label, 0});
            return;
        }
        const GearStep& s = p.steps[0];
        const GearClass& c = gear.of(s.kind);
        std::string what = c.statWords[static_cast<size_t>(s.stat)];
        if (s.kind != GearKind::Fighter) what = c.items[static_cast<size_t>(s.item)].name + " " + what;
        auto key = std::make_tuple(static_cast<int>(s.kind), s.item, s.stat);
        // The position is stored before the entry is appended, so a new key gets the index its
        // entry is about to take. Entries are never removed, which keeps the stored positions
        // valid.
        auto [at, fresh] = index_.try_emplace(key, entries_.size());
        if (fresh) entries_.push_back({what, 0});
        // With steps of 10, two attack upgrades and later one more end up as a single "attack
        // +30".
        entries_[at->second].points += static_cast<int>(p.steps.size()) * shop::kIncrementFactor;
    }
    std::string Text() const {
        std::string out;
        for (const auto& e : entries_)
            out += (out.empty() ? "" : "; ") + e.what + (e.points ? " +" + std::to_string(e.points) : "");
        return out;
    }

private:
    struct Entry {
        std::string what;
        int points;
    };
    std::vector<Entry> entries_;
    std::map<std::tuple<int, int, int>, size_t> index_;
};

}  // namespace

Gear ReadGear() {
    using P = PlayerProfileController;
    Gear gear;
    // The words must follow the order of the shop's stats, because an upgrade's stat number picks
    // its word. Only the fighter is read with a minimum.
    gear.of(GearKind::Fighter) = ReadClass<PlayerMenuController>(GearKind::Fighter, {"health", "attack", "defence", "stamina"},
                                                                 P::kFighterStatsDefault, true);
    gear.of(GearKind::Sword) =
        ReadClass<SimpleSwordMenuController>(GearKind::Sword, {"attack", "damage"}, P::kWeaponStatsDefault, false);
    gear.of(GearKind::Blade) =
        ReadClass<ShurikenMenuController>(GearKind::Blade, {"attack", "damage"}, P::kWeaponStatsDefault, false);
    gear.of(GearKind::Shield) = ReadClass<DefenceMenuController>(GearKind::Shield, {"defend"}, P::kShieldStatsDefault, false);
    return gear;
}

std::string SpendByTheRule(CampaignHands& hands) {
    Bought bought;
    // Each purchase adds to a measure and costs coins or changes what is in use
    // for a better one, so this ends; the bound only turns a fault into an error.
    for (int purchases = 0; purchases < 500; ++purchases) {
        // Read afresh each round, so each choice rests on what the profile holds now and not on
        // the last prediction.
        const Gear gear = ReadGear();
        const std::optional<Purchase> next = NextPurchase(gear, session().coinsInHand);
        if (!next) {
            // The shops are left only once nothing more is worth buying, and the visit then ends
            // on the main menu. The text is empty when nothing was bought.
            ToMainMenu(hands);
            return bought.Text();
        }
        Make(hands, gear, *next);
        // This also catches what the coin check cannot, such as an upgrade that was paid for but
        // went to another stat.
        const std::string wrong = Differences(Apply(gear, *next), ReadGear());
        if (!wrong.empty()) throw CampaignStuck("after " + next->label + " the profile holds what the rule did not expect:" + wrong);
        bought.Add(gear, *next);
    }
    throw CampaignStuck("the rule went on buying past 500 purchases in one visit");
}

}  // namespace app::campaign
