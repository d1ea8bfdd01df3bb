// The fighter's loadout: the saved profile turned into the fighter that
// plays, through the real profile file.
#include "game/level/PlayerProfileController.h"
#include "kit/combat/MeleeAttackObject.h"
#include "kit/combat/MeleeManager.h"
#include "kit/combat/MeleeWeapon.h"
#include "tests/support/FightFixture.h"

using namespace testsupport;
using P = PlayerProfileController;

// Checks how stored profile keys become the numbers and models of the fighter in an arena, and how
// bad stored values are handled. Apart from the pure damage table, each test writes its keys with
// Preset if it needs any, then calls StartArena, and reads the result off the live fighter: health
// and stamina from its controller, damage and defence from its melee manager, models from its
// child objects. Presets must come before StartArena, because the profile is applied while the
// fighter is being set up.
class Loadout : public FightFixture {
protected:
    engine::GameObject& Body() { return *Find(FighterPath()); }
    // The names of the live models under a holder on the fighter's back.
    std::vector<std::string> Kept(const char* holder) {
        std::vector<std::string> names;
        // A destroyed model can still be listed among the children, so it is skipped; counting it
        // would make an unselected sword look kept.
        for (auto& c : Body().findDescendant(holder)->children())
            if (!c->isDestroyed()) names.push_back(c->name());
        return names;
    }
    int ShurikenDamage() { return Body().findDescendant("Shuriken")->getComponent<kit::MeleeAttackObject>()->damage.damageValue; }
    kit::MeleeWeapon& Shield() { return *Body().findDescendant("Shield")->getComponent<kit::MeleeWeapon>(); }
    // Shield models are told apart by their active flag, unlike the swords, whose unselected
    // models are destroyed. The index is the model's place two levels below the Shield object.
    bool ShieldModelShown(size_t i) { return Body().findDescendant("Shield")->child(0).child(0).child(i).activeSelf(); }
};

// The damage functions are static and take an id and a ratio in percent, so this table needs no
// arena. A known id gives base x ratio / 100; an unknown one gives a fixed number and ignores the
// ratio.
TEST(LoadoutDamage, EachItemsDamageIsTheRatioOfItsBaseAndAnUnknownIdGivesTheColumnsFixedValue) {
    struct Case {
        int (*damage)(int, int);
        int id, ratio, expected;
    };
    // Katana 3 has base 160, so ratio 80 gives 128. Simple sword 4 has base 150, and ratio 200
    // gives 300, so ratios above 100 are not capped. Ids outside the table, such as katana 7 or
    // simple sword -1, give 50 and 30 whatever the ratio.
    for (const Case& c : {Case{P::GetSimpleSwordDamage, 0, 50, 25}, Case{P::GetKatanaSwordDamage, 3, 80, 128},
                          Case{P::GetShurikenDamage, 2, 70, 35}, Case{P::GetSimpleSwordDamage, 2, 60, 60},
                          Case{P::GetKatanaSwordDamage, 1, 60, 60}, Case{P::GetKatanaSwordDamage, 7, 60, 50},
                          Case{P::GetShurikenDamage, 5, 90, 20}, Case{P::GetSimpleSwordDamage, -1, 90, 30},
                          Case{P::GetSimpleSwordDamage, 4, 200, 300}, Case{P::GetKatanaSwordDamage, 0, 0, 0}})
        EXPECT_EQ(c.damage(c.id, c.ratio), c.expected) << "id " << c.id << " ratio " << c.ratio;
}

// No preset is written, so every value comes from the defaults, and item 0 of each kind is the one
// shown. The other sword models are gone, while the second shield is only hidden.
TEST_F(Loadout, AFreshProfileScalesByTheDefaultStatsAndShowsTheFirstOfEverything) {
    StartArena({});
    kit::ThirdPersonController& f = Fighter();
    EXPECT_FLOAT_EQ(f.maxHealth, 200);  // 500 x 40%
    EXPECT_FLOAT_EQ(f.currentHealth, 200);
    EXPECT_FLOAT_EQ(f.healthRecovery, 1.6f);
    EXPECT_FLOAT_EQ(f.maxStamina, 100);  // 200 x 50%
    EXPECT_FLOAT_EQ(f.staminaRecovery, 15);
    EXPECT_EQ(f.meleeManager()->defaultDamage.damageValue, 10);  // 20 x 50%
    EXPECT_EQ(f.meleeManager()->defaultDefenseRate, 15);         // 30 x 50%
    EXPECT_EQ(ShurikenDamage(), 15);                            // Kunais, base 30, ratio 50
    EXPECT_EQ(Shield().defenseRate, 50);
    EXPECT_TRUE(ShieldModelShown(0));
    EXPECT_FALSE(ShieldModelShown(1));
    EXPECT_EQ(Kept("SimpleSwordHolder"), std::vector<std::string>{"Sword0"});
    EXPECT_EQ(Kept("KatanaHolder"), std::vector<std::string>{"Sword0"});
}

// The four player stats are read in the order health, damage, defence, stamina: "100,80,70,60"
// gives 500 x 100% = 500, 20 x 80% = 16, 30 x 70% = 21 and 200 x 60% = 120. The four numbers
// differ so that a swapped pair would show. Of the shuriken's "50,70" the second is the damage
// ratio: base 50 x 70% = 35.
TEST_F(Loadout, AnUpgradedProfileScalesByItsOwnStatsAndKeepsTheSelectedModels) {
    Preset({{"PLAYER_SELECTED", 0},
            {"PLAYER_STATES_VALUES0", std::string("100,80,70,60")},
            {"UNLOCK_SIMPLE_SWORD3", 1},
            {"SIMPLE_SWORD_SELECTED", 3},
            {"UNLOCK_KATANA_SWORD2", 1},
            {"KATANA_SWORD_SELECTED", 2},
            {"UNLOCK_SHURIKEN2", 1},
            {"SHURIKEN_SELECTED", 2},
            {"SHURIKEN_STATES_VALUES2", std::string("50,70")},
            {"UNLOCK_SHIELD1", 1},
            {"SHIELD_SELECTED", 1},
            {"SHIELD_STATES_VALUES1", std::string("90")}});
    StartArena({});
    kit::ThirdPersonController& f = Fighter();
    EXPECT_FLOAT_EQ(f.maxHealth, 500);
    EXPECT_FLOAT_EQ(f.maxStamina, 120);
    EXPECT_EQ(f.meleeManager()->defaultDamage.damageValue, 16);
    EXPECT_EQ(f.meleeManager()->defaultDefenseRate, 21);
    EXPECT_EQ(ShurikenDamage(), 35);
    EXPECT_EQ(Shield().defenseRate, 90);
    EXPECT_FALSE(ShieldModelShown(0));
    EXPECT_TRUE(ShieldModelShown(1));
    EXPECT_EQ(Kept("SimpleSwordHolder"), std::vector<std::string>{"Sword3"});
    EXPECT_EQ(Kept("KatanaHolder"), std::vector<std::string>{"Sword2"});
}

// One unreadable entry must not stop the fighter from loading: damage falls back to 20 x 50% = 10.
// The selected sword 9 does not exist, so the first sword is kept instead.
TEST_F(Loadout, StatsThatDoNotReadAsIntegersFallBackToTheDefaultsAndSayWhich) {
    Preset({{"PLAYER_STATES_VALUES0", std::string("40,fifty,50,50")}, {"SIMPLE_SWORD_SELECTED", 9}});
    StartArena({});
    EXPECT_FLOAT_EQ(Fighter().maxHealth, 200);
    EXPECT_EQ(Fighter().meleeManager()->defaultDamage.damageValue, 10);
    EXPECT_EQ(Kept("SimpleSwordHolder"), std::vector<std::string>{"Sword0"});
    bool named = false;
    // The message has to name the key, so that whoever reads the log knows which stored value was
    // refused.
    for (const std::string& line : Engine().log().recent()) named = named || line.find("PLAYER_STATES_VALUES0") != std::string::npos;
    EXPECT_TRUE(named);
    // The bad text is never written back.
    EXPECT_EQ(Engine().store().getString("PLAYER_STATES_VALUES0", ""), "40,fifty,50,50");
}

// A stored stat below a fresh fighter's (0 or less: a fighter that would start
// dead) reads as the fresh fighter's, and the stored text stays.
TEST_F(Loadout, StatsBelowTheStartingOnesReadAsTheStartingOnes) {
    struct Case {
        const char* stored;
        float maxHealth, maxStamina;
        int damage, defence;
    };
    // Each stat is raised on its own: "30,0,100,-5" plays as 40, 50, 100, 50, which gives health
    // 200, damage 10, defence 30 and stamina 100. The valid 100 survives beside its bad
    // neighbours. The last row is wholly above the defaults and passes unchanged.
    for (const Case& c : {Case{"0,50,50,50", 200, 100, 10, 15}, Case{"-50,50,50,50", 200, 100, 10, 15},
                          Case{"30,0,100,-5", 200, 100, 10, 30}, Case{"60,70,80,90", 300, 180, 14, 24}}) {
        SCOPED_TRACE(c.stored);
        Preset({{"PLAYER_STATES_VALUES0", std::string(c.stored)}});
        StartArena({});
        EXPECT_FLOAT_EQ(Fighter().maxHealth, c.maxHealth);
        EXPECT_FLOAT_EQ(Fighter().currentHealth, c.maxHealth);
        EXPECT_FALSE(Fighter().isDead);
        EXPECT_FLOAT_EQ(Fighter().maxStamina, c.maxStamina);
        EXPECT_EQ(Fighter().meleeManager()->defaultDamage.damageValue, c.damage);
        EXPECT_EQ(Fighter().meleeManager()->defaultDefenseRate, c.defence);
        bool named = false;
        for (const std::string& line : Engine().log().recent())
            named = named || line.rfind("profile: PLAYER_STATES_VALUES0 ", 0) == 0;
        // Only the rows with a raised stat may log. The valid row comes last, so this also needs a
        // log without the lines of the earlier runs.
        EXPECT_EQ(named, std::string(c.stored) != "60,70,80,90");
        EXPECT_EQ(Engine().store().getString("PLAYER_STATES_VALUES0", ""), c.stored);
    }
}

// The arena has no HUD, so the fall cannot be reported there. A blow of 1000 against the default
// 200 health makes sure that the fighter falls at once.
TEST_F(Loadout, AFallenFighterWithoutAHudSaysSoInsteadOfFailingQuietly) {
    StartArena({});
    kit::Damage blow;
    blow.damageValue = 1000;
    Fighter().TakeDamage(blow);
    EXPECT_TRUE(Fighter().isDead);
    EXPECT_TRUE(Logged("PlayerProfileController: " + FighterPath() + " has no HUD to report its fall to"));
}
