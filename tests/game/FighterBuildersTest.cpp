// The builders the levels and duels make their characters with: the guard
// kinds grow harder up to the king, duel opponents up to the last of the
// ladder, and an opponent waits for the count-down before it moves.
#include "content/fighters/GuardTemplates.h"
#include "game/level/EnemyController.h"
#include "tests/support/FightFixture.h"

using namespace testsupport;
using content::GuardKind;

// Each kind is compared only with its neighbour, so the array must run from weakest to strongest.
// Health and summed damage must rise strictly, while speed, cooldown and block chance may stay
// level.
TEST(GuardBuilders, EachKindIsHarderThanTheOneBeforeAndTheKingHardestOfAll) {
    const GuardKind kinds[] = {GuardKind::Guard, GuardKind::Captain, GuardKind::RoyalGuard, GuardKind::King};
    for (size_t i = 1; i < std::size(kinds); ++i) {
        const content::GuardStats& weaker = content::StatsOf(kinds[i - 1]);
        const content::GuardStats& s = content::StatsOf(kinds[i]);
        EXPECT_GT(s.maxHealth, weaker.maxHealth) << s.name;
        EXPECT_GT(s.defaultDamage + s.swordDamage, weaker.defaultDamage + weaker.swordDamage) << s.name;
        EXPECT_GE(s.runSpeed, weaker.runSpeed) << s.name;
        EXPECT_LE(s.maxCooldown, weaker.maxCooldown) << s.name << " attacks more often";
        EXPECT_GE(s.blockChance, weaker.blockChance) << s.name;
    }
    // The ladder is checked in pairs from 0 to 10, so eleven opponents need stats and each must
    // beat the last in both health and sword damage.
    for (int i = 1; i <= 10; ++i) {
        EXPECT_GT(content::DuelOpponentStats(i).maxHealth, content::DuelOpponentStats(i - 1).maxHealth);
        EXPECT_GT(content::DuelOpponentStats(i).swordDamage, content::DuelOpponentStats(i - 1).swordDamage);
    }
}

class DuelOpponent : public FightFixture {};

TEST_F(DuelOpponent, WaitsForTheCountDownThenFightsAndItsFallWinsTheDuel) {
    StartArena({});
    // The template number ends up in the clone's name, and the mind query further down finds the
    // opponent by that name under its parent, Guards.
    engine::GameObject& made = content::MakeDuelOpponentTemplate(4)->instantiate(
        *Find("Guards"), {0, 0, 4}, engine::Quat::fromEulerDegrees({0, 180, 0}));
    EXPECT_EQ(made.name(), "Opponent4(Clone)");
    EXPECT_EQ(made.tag(), "Enemy");
    ASSERT_NE(made.getComponent<EnemyController>(), nullptr);
    auto* ai = made.getComponent<kit::AIController>();
    Seconds(3);
    EXPECT_NEAR(ai->position().z, 4, 0.01f) << "switched off until the count-down ends";
    EXPECT_FLOAT_EQ(Fighter().currentHealth, Fighter().maxHealth);

    // The test switches the controller on by hand, so no count-down has to run here.
    ai->setEnabled(true);  // "Fight!"
    Seconds(4);
    EXPECT_EQ(Query("kit.Guards/Opponent4(Clone).mind"), "combat");
    EXPECT_LT(Fighter().currentHealth, Fighter().maxHealth);
    // The win is checked through the recorded listener, without killing the opponent. Exactly one
    // entry means its fall calls the level's end once.
    ASSERT_EQ(ai->onDead.size(), 1u);
    EXPECT_EQ(ai->onDead[0].className, "EnemyController");
    EXPECT_EQ(ai->onDead[0].opName, "showLevelCompleteWithDelay");
}
