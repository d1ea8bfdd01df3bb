// The level loader's two steps with a fighter handed to it, as the scene set-up
// has them: the fighter goes to the level's start point and the level's
// content is made; in a duel neither happens.
#include <gtest/gtest.h>

#include "content/gameplay/GameplayParts.h"
#include "engine/core/Scene.h"
#include "game/level/LevelLoader.h"
#include "LevelFixture.h"
#include "game/state/PlaySession.h"

namespace {

class LevelLoading : public testsupport::LevelFixture {
protected:
    // A second loader in the running gameplay scene, with the scene's own start
    // points and the real level content, handed a fighter.
    engine::GameObject& LoadWithFighter() {
        engine::Scene& scene = *Engine().scenes().active();
        engine::GameObject& fighter = scene.createRoot("Fighter");
        fighter.setTag("Player");
        engine::GameObject& holder = scene.createRoot("Loader", false);
        auto& loader = holder.addComponent<LevelLoader>();
        loader.levelsArray = content::MakeLevelTemplates();
        loader.playerPositionForEachLevel = *Find("PlayerPositions");
        loader.currentPlayer = fighter;
        holder.setActive(true);
        loader.PlaceFighter();  // as the scene set-up has it do once the fighter is shown
        Frames(1);
        return fighter;
    }
    int ContentCount(const std::string& name) {
        int n = 0;
        for (auto& root : Engine().scenes().active()->roots())
            if (!root->isDestroyed() && root->name() == name) ++n;
        return n;
    }
};

}  // namespace

TEST_F(LevelLoading, TheFighterStandsOnTheLevelsStartPointAndTheLevelIsMade) {
    StartWith(9);
    EnterLevel(8);
    engine::GameObject& fighter = LoadWithFighter();
    const engine::Transform& start = Find("PlayerPositions/Level9")->transform();
    EXPECT_EQ(fighter.transform().localPosition(), start.localPosition());
    EXPECT_NEAR(fighter.transform().localEulerAngles().y, start.localEulerAngles().y, 1e-3);
    EXPECT_EQ(ContentCount("Level9GoldenRoyalArea(Clone)"), 2) << "the scene's own loader and this one";
}

TEST_F(LevelLoading, InADuelTheLoaderNeitherPlacesNorMakesALevel) {
    StartWith(0);
    EnterLevel(0);
    Frames(1);  // the scene's own loader has made level 1
    session().isDungeonModeActivated = true;
    engine::GameObject& fighter = LoadWithFighter();
    EXPECT_EQ(fighter.transform().localPosition(), (engine::Vec3{}));
    EXPECT_EQ(ContentCount("Level1CastleGate(Clone)"), 1);
}
