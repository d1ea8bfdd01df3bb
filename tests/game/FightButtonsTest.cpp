// The touch HUD's fight buttons say whether their action can run now, as
// `print hud` reads them: the dodge button runs down its ring while a dodge
// is under way (another starts only once it ends) and greys with "no
// stamina" when the fighter has too little for one.
#include <gtest/gtest.h>

#include <string>

#include "LevelFixture.h"
#include "kit/character/Character.h"

namespace {

using testsupport::LevelFixture;

class FightButtonsTest : public LevelFixture {
protected:
    std::string DodgeButton() {
        const std::string hud = Query("hud");
        const size_t at = hud.find("dodge DodgeBtn ");
        if (at == std::string::npos) return "no dodge button in: " + hud;
        const size_t end = hud.find_first_of(";\n", at);
        return hud.substr(at, end == std::string::npos ? std::string::npos : end - at);
    }
};

}  // namespace

TEST_F(FightButtonsTest, TheDodgeButtonCoolsWhileADodgeIsUnderWayAndGreysWithoutTheStaminaForOne) {
    StartWith(0, Mode::Easy);
    EnterAndPlay(0);
    EXPECT_NE(DodgeButton().find("ready"), std::string::npos) << DodgeButton();

    Run("tap Dodge");
    Frames(3);
    EXPECT_NE(DodgeButton().find("cooling"), std::string::npos) << DodgeButton();
    Run("wait 0.6");
    EXPECT_NE(DodgeButton().find("ready"), std::string::npos) << DodgeButton();

    for (kit::Character* c : engine::scenes().live<kit::Character>())
        if (c->faction == kit::Faction::Fighter) c->currentStamina = 1;
    Frames(1);
    EXPECT_NE(DodgeButton().find("greyed"), std::string::npos) << DodgeButton();
    EXPECT_NE(DodgeButton().find("no stamina"), std::string::npos) << DodgeButton();
}
