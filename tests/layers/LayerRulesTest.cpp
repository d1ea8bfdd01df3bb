// The layer rules: on a small planted tree (that the check finds what it must
// and passes what it may), then on the game's own sources.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "layers/LayerRules.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;
using Strings = std::vector<std::string>;

namespace {

// Runs the include check on small source trees written to a temporary folder, then on the real
// sources. A planted test writes files whose includes keep or break a rule, then compares the
// whole list from FindViolations with the expected one, so a missed problem and a false one both
// fail. An include is matched to a layer only if the file it names exists under the root, so the
// targets have to be planted along with the files that include them.
class PlantedTree : public ::testing::Test {
protected:
    // The stream is a temporary that closes at the end of its statement, so the text is on disk
    // before FindViolations reads it.
    void Write(const std::string& path, const std::string& text) {
        fs::create_directories((root_ / path).parent_path());
        std::ofstream(root_ / path) << text;
    }
    testsupport::TempDir tmp_{"bk-layers"};
    // Bound to tmp_'s path, so it must stay declared after tmp_: members are initialised in the
    // order they are declared.
    const fs::path& root_ = tmp_.path();
};

TEST_F(PlantedTree, NamesEveryIncludeThatBreaksARuleAndNothingElse) {
    Write("engine/runtime/Engine.h", "#pragma once\n#include <vector>\n");
    Write("engine/runtime/FrontEnd.h", "#include \"engine/runtime/Engine.h\"\n");
    Write("engine/store/Store.cpp", "#include <sqlite3.h>\n");
    Write("engine/core/Leak.cpp", "#include <sqlite3.h>\n");
    Write("adnet/Net.h", "#include \"engine/runtime/Engine.h\"\n#include \"kit/core/Kit.h\"\n");
    Write("kit/core/Kit.h", "#include \"engine/runtime/Engine.h\"\n  #  include \"adnet/Net.h\"\n");
    Write("game/shop/Shop.cpp",
          "#include \"game/shop/Shop.h\"\n#include \"adnet/Net.h\"\n#include \"kit/core/Kit.h\"\n"
          "#include \"content/mainmenu/Panel.h\"\n#include <SDL.h>\n#include <bullet/btBulletDynamicsCommon.h>\n"
          "#include \"engine/runtime/FrontEnd.h\"\n");
    // The first path is resolved from game/shop and lands in content, so climbing out with ../
    // does not get round the layer rule. The second resolves to this same file, and a folder may
    // include itself.
    Write("game/shop/Shop.h", "#include \"../../content/mainmenu/Panel.h\"\n#include \"Shop.h\"\n");
    Write("content/mainmenu/Panel.h",
          "#include \"game/shop/Shop.h\"\n#include \"app/Main.h\"\n#include <epoxy/gl.h>\n");
    Write("app/Main.h", "#include \"content/mainmenu/Panel.h\"\n#include \"engine/runtime/FrontEnd.h\"\n");
    Write("app/desktop/Window.cpp", "#include <SDL.h>\n#include <epoxy/gl.h>\n#include <stb/stb_truetype.h>\n");

    // The order matters, as the vectors are compared whole: files come sorted by path, then
    // problems by line. An include is quoted as it was written, so the ../../ stays in the
    // message.
    const Strings expected = {
        "adnet/Net.h:2: includes kit/core/Kit.h: adnet may not include kit",
        "content/mainmenu/Panel.h:2: includes app/Main.h: content may not include app",
        "content/mainmenu/Panel.h:3: includes epoxy/gl.h: OpenGL belongs to app/desktop alone",
        "engine/core/Leak.cpp:1: includes sqlite3.h: SQLite belongs to engine/store alone",
        "game/shop/Shop.cpp:4: includes content/mainmenu/Panel.h: game may not include content",
        "game/shop/Shop.cpp:5: includes SDL.h: SDL belongs to app/desktop alone",
        "game/shop/Shop.cpp:6: includes bullet/btBulletDynamicsCommon.h: Bullet belongs to engine/physics alone",
        "game/shop/Shop.cpp:7: includes engine/runtime/FrontEnd.h: only the engine and the front-ends (app/) run frames "
        "and feed input",
        "game/shop/Shop.h:1: includes ../../content/mainmenu/Panel.h: game may not include content",
        "kit/core/Kit.h:2: includes adnet/Net.h: kit may not include adnet",
    };
    EXPECT_EQ(layers::FindViolations(root_), expected);
}

// Inside a layer an include points down its folder order only; a folder the
// order does not name is named; the front-ends reach the engine's state only.
TEST_F(PlantedTree, NamesAnIncludeUpALayersFolderOrderAnUnplacedFolderAndAFrontEndThatReachesTheGame) {
    Write("kit/core/Names.h", "#pragma once\n");
    Write("kit/combat/Blow.h", "#include \"kit/core/Names.h\"\n");
    // Both includes point down, since core and combat come before character in kit's order; the
    // second is placed by its path from this folder.
    Write("kit/character/Body.h", "#include \"kit/combat/Blow.h\"\n#include \"../core/Names.h\"\n");
    Write("kit/combat/Blow.cpp", "#include \"kit/combat/Blow.h\"\n#include \"kit/character/Body.h\"\n");
    // kit's order does not list effects. The folder is reported once, at the first of its files in
    // sorted order, so Glow.h is named although Spark.h is written first.
    Write("kit/effects/Spark.h", "#include \"kit/core/Names.h\"\n");
    Write("kit/effects/Glow.h", "#include \"kit/effects/Spark.h\"\n");
    Write("game/level/Hud.h", "#include \"kit/character/Body.h\"\n");
    Write("game/setup/SetUp.cpp", "#include \"game/level/Hud.h\"\n");
    Write("content/world/Castle.h", "#pragma once\n");
    Write("app/GameRun.h", "#include \"game/setup/SetUp.cpp\"\n");
    Write("app/driver/Verbs.cpp", "#include \"app/GameRun.h\"\n#include \"kit/character/Body.h\"\n");
    // Only direct includes are judged: GameRun.h passes although it pulls in game code itself. The
    // other three are refused by the front-end rule, as the app layer as a whole may include kit,
    // game and content.
    Write("app/desktop/Walk.cpp",
          "#include \"app/GameRun.h\"\n#include \"kit/character/Body.h\"\n#include \"game/level/Hud.h\"\n"
          "#include \"content/world/Castle.h\"\n");
    Write("app/headless/Runner.cpp", "#include \"app/driver/Verbs.cpp\"\n#include \"game/level/Hud.h\"\n");

    const Strings expected = {
        "app/desktop/Walk.cpp:2: includes kit/character/Body.h: a front-end draws and feeds the engine's state "
        "only: app/desktop may not include kit",
        "app/desktop/Walk.cpp:3: includes game/level/Hud.h: a front-end draws and feeds the engine's state only: "
        "app/desktop may not include game",
        "app/desktop/Walk.cpp:4: includes content/world/Castle.h: a front-end draws and feeds the engine's state "
        "only: app/desktop may not include content",
        "app/headless/Runner.cpp:2: includes game/level/Hud.h: a front-end draws and feeds the engine's state only: "
        "app/headless may not include game",
        "kit/combat/Blow.cpp:2: includes kit/character/Body.h: kit/combat may not include kit/character: kit's "
        "folders, lowest first, are core, combat, character, items, lockon, input, camera, ai; each includes only "
        "those before it",
        "kit/effects/Glow.h: kit/effects has no place in kit's folder order (tests/layers/LayerRules.h)",
    };
    EXPECT_EQ(layers::FindViolations(root_), expected);
}

// The game's own tree keeps every rule.
TEST(GameSources, NoIncludePointsUpALayerAndOnlyItsHomeNamesAPlatformLibrary) {
    const fs::path root = BLADEKEEP_SOURCE_DIR;
    // FindViolations skips layer folders that do not exist, so a wrong root would give an empty
    // list and pass; this stops the test first.
    ASSERT_TRUE(fs::exists(root / "engine/runtime/Engine.h")) << "not the source tree: " << root;
    // ADD_FAILURE does not end the test, so one run lists every broken rule.
    for (const std::string& problem : layers::FindViolations(root)) ADD_FAILURE() << problem;
}

}  // namespace
