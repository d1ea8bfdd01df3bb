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

class PlantedTree : public ::testing::Test {
protected:
    // The folders are made first because a file stream does not create them. The temporary stream
    // closes at the end of its statement, so the text is on disk before the check reads it.
    void Write(const std::string& path, const std::string& text) {
        fs::create_directories((root_ / path).parent_path());
        std::ofstream(root_ / path) << text;
    }
    // Must stay above root_, which refers to its path: members are initialised in the order of
    // their declaration.
    testsupport::TempDir tmp_{"bk-layers"};
    const fs::path& root_ = tmp_.path();
};

TEST_F(PlantedTree, NamesEveryIncludeThatBreaksARuleAndNothingElse) {
    Write("engine/core/Engine.h", "#pragma once\n#include <vector>\n");
    Write("engine/core/FrontEnd.h", "#include \"engine/core/Engine.h\"\n");
    Write("engine/store/Store.cpp", "#include <sqlite3.h>\n#include \"engine/core/Engine.h\"\n");
    // Breaks no layer rule, being in engine, but sits outside engine/store, the one home of
    // SQLite.
    Write("engine/core/Leak.cpp", "#include <sqlite3.h>\n");
    Write("adnet/Net.h", "#include \"engine/core/Engine.h\"\n#include \"kit/Kit.h\"\n");
    // The spaces around the # check that an oddly spaced include is still read.
    Write("kit/Kit.h", "#include \"engine/core/Engine.h\"\n  #  include \"adnet/Net.h\"\n");
    // The first three includes are allowed; the other four each break one rule.
    Write("game/Shop.cpp",
          "#include \"game/Shop.h\"\n#include \"adnet/Net.h\"\n#include \"kit/Kit.h\"\n"
          "#include \"content/Panel.h\"\n#include <SDL.h>\n#include <bullet/btBulletDynamicsCommon.h>\n"
          "#include \"engine/core/FrontEnd.h\"\n");
    // The first path is not found from the root, so it is resolved from game/ and lands in
    // content. "Shop.h" resolves to game/Shop.h, which is allowed.
    Write("game/Shop.h", "#include \"../content/Panel.h\"\n#include \"Shop.h\"\n");
    Write("content/Panel.h", "#include \"game/Shop.h\"\n#include \"app/Main.h\"\n#include <epoxy/gl.h>\n");
    Write("app/Main.h", "#include \"content/Panel.h\"\n#include \"engine/core/FrontEnd.h\"\n");
    Write("app/desktop/Window.cpp", "#include <SDL.h>\n#include <epoxy/gl.h>\n#include <stb/stb_truetype.h>\n");

    // The comparison is exact, order included: files sorted by path, then lines in order. A new
    // planted violation needs its message at that place, with the include spelled as written.
    const Strings expected = {
        "adnet/Net.h:2: includes kit/Kit.h: adnet may not include kit",
        "content/Panel.h:2: includes app/Main.h: content may not include app",
        "content/Panel.h:3: includes epoxy/gl.h: OpenGL belongs to app/desktop alone",
        "engine/core/Leak.cpp:1: includes sqlite3.h: SQLite belongs to engine/store alone",
        "game/Shop.cpp:4: includes content/Panel.h: game may not include content",
        "game/Shop.cpp:5: includes SDL.h: SDL belongs to app/desktop alone",
        "game/Shop.cpp:6: includes bullet/btBulletDynamicsCommon.h: Bullet belongs to engine/physics alone",
        "game/Shop.cpp:7: includes engine/core/FrontEnd.h: only the engine and the front-ends (app/) run frames and "
        "feed input",
        "game/Shop.h:1: includes ../content/Panel.h: game may not include content",
        "kit/Kit.h:2: includes adnet/Net.h: kit may not include adnet",
    };
    EXPECT_EQ(layers::FindViolations(root_), expected);
}

// The game's own tree keeps every rule.
TEST(GameSources, NoIncludePointsUpALayerAndOnlyItsHomeNamesAPlatformLibrary) {
    const fs::path root = BLADEKEEP_SOURCE_DIR;
    // Needed because FindViolations skips layer folders that do not exist: a wrong root would give
    // an empty list, and the test would pass without reading a file.
    ASSERT_TRUE(fs::exists(root / "engine/core/Engine.h")) << "not the source tree: " << root;
    // One failure for each problem, so a single run lists them all.
    for (const std::string& problem : layers::FindViolations(root)) ADD_FAILURE() << problem;
}

}  // namespace
