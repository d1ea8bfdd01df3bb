// bladekeep_navbake OUT.cpp: the build's own tool. It builds the castle and
// the dungeon arena as the gameplay scene holds them, gathers each one's still
// geometry as its NavSurface would, makes the navigation mesh from it and
// writes a source with each mesh's key and bytes (app/BakedNavMeshes.h). The
// file is written only when its text changed, so nothing rebuilds for nothing.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "content/world/Environments.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/FrontEnd.h"
#include "engine/core/Scene.h"
#include "engine/nav/NavBake.h"
#include "engine/nav/NavSurface.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/StaticGeometry.h"
#include "engine/store/MemoryStore.h"
#include "kit/core/KitLayers.h"

namespace {

struct Baked {
    std::string place;
    size_t triangles = 0;
    uint64_t key = 0;
    std::vector<unsigned char> bytes;
};

bool Bake(engine::GameObject& place, Baked& out) {
    auto* surface = place.getComponent<engine::NavSurface>();
    if (!surface) {
        std::fprintf(stderr, "navbake: %s has no NavSurface\n", place.path().c_str());
        return false;
    }
    engine::TriangleSoup geometry;
    engine::GatherStaticGeometry(place, geometry, surface->settings.layers);
    std::string error;
    auto mesh = engine::NavMesh::build(geometry, surface->settings, error);
    if (!mesh) {
        std::fprintf(stderr, "navbake: no mesh for %s: %s\n", place.path().c_str(), error.c_str());
        return false;
    }
    out.place = place.path();
    out.triangles = geometry.triangleCount();
    out.key = engine::NavGeometryKey(geometry, surface->settings);
    out.bytes = mesh->serialize();
    return true;
}

std::string Source(const std::vector<Baked>& meshes) {
    std::ostringstream s;
    s << "// Made by bladekeep_navbake (app/navbake) at build time; do not edit.\n"
         "#include \"app/BakedNavMeshes.h\"\n\nnamespace app {\n\nnamespace {\n";
    for (size_t m = 0; m < meshes.size(); ++m) {
        s << "// " << meshes[m].place << ": " << meshes[m].triangles << " triangles\n";
        s << "const unsigned char kMesh" << m << "[] = {";
        for (size_t i = 0; i < meshes[m].bytes.size(); ++i)
            s << (i % 24 ? "" : "\n    ") << static_cast<unsigned>(meshes[m].bytes[i]) << ',';
        s << "\n};\n";
    }
    s << "}  // namespace\n\nstd::span<const engine::BakedNavMesh> BakedNavMeshes() {\n"
         "    static const engine::BakedNavMesh meshes[] = {\n";
    for (size_t m = 0; m < meshes.size(); ++m)
        s << "        {" << meshes[m].key << "ull, {kMesh" << m << ", sizeof kMesh" << m << "}},\n";
    s << "    };\n    return meshes;\n}\n\n}  // namespace app\n";
    return s.str();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: bladekeep_navbake OUT.cpp\n");
        return 2;
    }
    engine::Engine eng(std::make_unique<engine::MemoryStore>(), std::make_unique<engine::LoggingLinkOpener>());
    eng.log().setEchoToStderr(false);
    // The layers as the game defines them, so the places' colliders sit where
    // they do in the game.
    kit::DefineFightLayers(eng.physics().layers());
    content::world::Environments env;
    eng.scenes().registerBuilder(1, "Places", [&env](engine::Scene& s) {
        env = content::world::BuildEnvironments(s);
        env.castle->setActive(true);
        env.dungeon->setActive(true);
    });
    eng.scenes().loadScene(1);
    // Built and shown; the frame that would build the meshes is not run.
    engine::FrontEnd(eng).runFrame(0);
    std::vector<Baked> meshes(2);
    if (!Bake(*env.castle, meshes[0]) || !Bake(*env.dungeon, meshes[1])) return 1;

    const std::string text = Source(meshes);
    const std::string out = argv[1];
    std::ifstream old(out, std::ios::binary);
    if (old && std::string(std::istreambuf_iterator<char>(old), {}) == text) return 0;
    old.close();
    std::ofstream file(out + ".tmp", std::ios::binary);
    file << text;
    file.close();
    if (!file || std::rename((out + ".tmp").c_str(), out.c_str()) != 0) {
        std::fprintf(stderr, "navbake: cannot write %s\n", out.c_str());
        return 1;
    }
    return 0;
}
