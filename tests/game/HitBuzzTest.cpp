// The phone buzzes when a blow gets through to the fighter, longer for the
// last one, unless the player turned it off.
#include <vector>

#include "engine/runtime/Engine.h"
#include "game/level/FighterController.h"
#include "kit/combat/Damage.h"
#include "tests/support/FightFixture.h"

using namespace testsupport;

class HitBuzz : public FightFixture {};

TEST_F(HitBuzz, ABlowTakenBuzzesThePhoneUnlessVibrationIsOff) {
    struct Case {
        const char* stored;  // VIBRATION_STATUS, or nothing
        std::vector<int> felt;
    };
    const Case cases[] = {
        {nullptr, {FighterController::kHitBuzzMs, FighterController::kDeathBuzzMs}},
        {"1", {FighterController::kHitBuzzMs, FighterController::kDeathBuzzMs}},
        {"0", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored ? c.stored : "not stored");
        StartArena({});
        if (c.stored) Engine().store().setInt("VIBRATION_STATUS", std::stoi(c.stored));
        std::vector<int> felt;
        Engine().haptics().onBuzz = [&](int ms) { felt.push_back(ms); };
        kit::Damage blow;
        blow.damageValue = 10;
        Fighter().TakeDamage(blow);
        blow.damageValue = 1000;
        Fighter().TakeDamage(blow);
        EXPECT_TRUE(Fighter().isDead);
        EXPECT_EQ(felt, c.felt);
        EXPECT_EQ(Query("buzzes"), std::to_string(c.felt.size()));
    }
}
