#pragma once
// The layer rules as a source check: reads every #include of the code under a
// source tree and names each one that breaks a rule.
//
// - An include points down or sideways only: engine <- adnet, kit <- game <-
//   content <- app, where adnet and kit sit on the engine alone.
// - Inside a layer, its folders are a one-way graph: each layer lists its
//   folders lowest first (FolderOrder(), the one place they are declared), and
//   a folder's code includes its own folder and those listed before it only.
//   "." is the layer's own files, outside any folder. A folder the list does
//   not name is named too, so a new folder is given its place.
// - The front-ends' own code (app/desktop, app/headless, app/web) includes no kit/,
//   game/ or content/: it draws and feeds the engine's state, and a second
//   front-end must not have to copy rules out of the first.
// - A platform library's headers are included in its home only: SQLite in
//   engine/store, Bullet in engine/physics, Recast/Detour in engine/nav, SDL,
//   OpenGL, epoxy and stb in app/desktop, Emscripten's (the browser's) in
//   app/web. (Their headers sit in /usr/include, where any file could reach
//   them, so the build alone cannot keep them out.)
// - engine/runtime/FrontEnd.h, which runs frames and feeds input, is for the
//   engine and the front-ends (app/) only.
//
// An include is placed by what it names: a path from the root ("game/..."), a
// path from the including file's folder, or else a system or platform header.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace layers {

namespace fs = std::filesystem;

struct PlatformLibrary {
    const char* name;
    std::vector<std::string> folders;  // an include under one of these: "SDL2/SDL.h"
    std::vector<std::string> stems;    // or of a header whose file name starts so: "btBulletDynamicsCommon.h"
    const char* home;                  // the one folder that may include it
};

struct Rules {
    // Each layer with the layers its code may include.
    std::map<std::string, std::set<std::string>> allowed;
    // Each layer's folders, lowest first ("." its own files).
    std::map<std::string, std::vector<std::string>> folders;
    // Code that may include no kit/, game/ or content/.
    std::vector<std::string> frontEnds;
    std::vector<PlatformLibrary> platform;
};

inline const Rules& GameRules() {
    static const Rules rules = {
        {
            {"engine", {"engine"}},
            {"adnet", {"engine", "adnet"}},
            {"kit", {"engine", "kit"}},
            {"game", {"engine", "adnet", "kit", "game"}},
            {"content", {"engine", "adnet", "kit", "game", "content"}},
            {"app", {"engine", "adnet", "kit", "game", "content", "app"}},
        },
        {
            // services and store know nothing of objects; the runtime (the Engine,
            // the FrontEnd) composes every subsystem.
            {"engine", {"services", "store", "core", "audio", "anim", "physics", "nav", "ui", "render", "runtime"}},
            {"adnet", {"."}},
            // combat knows no character: it reaches one through Damageable.
            {"kit", {"core", "combat", "character", "items", "lockon", "input", "camera", "ai"}},
            // setup starts a story level or a duel, above both.
            {"game", {"state", "ads", "audio", "menu", "shop", "wheel", "level", "dungeon", "setup", "."}},
            {"content",
             {"ui", "audio", "ads", "anim", "models", "fighters", "world", "loading", "mainmenu", "gameplay", ".",
              "bench"}},
            // The run of the game (GameApp) under the driver, the campaign and the
            // front-ends; main picks one. navbake is the build's own tool, which
            // makes the navigation meshes that "." builds in.
            {"app", {"bot", ".", "driver", "campaign", "headless", "desktop", "web", "main", "navbake"}},
        },
        {"app/desktop", "app/headless", "app/web"},
        {
            {"SQLite", {}, {"sqlite3"}, "engine/store"},
            {"Bullet", {"bullet/", "LinearMath/", "BulletCollision/", "BulletDynamics/", "BulletSoftBody/"}, {"bt"},
             "engine/physics"},
            {"Recast/Detour", {"recastnavigation/"}, {"Recast", "Detour", "DebugDraw"}, "engine/nav"},
            {"SDL", {"SDL2/"}, {"SDL"}, "app/desktop"},
            {"OpenGL", {"GL/", "GLES", "EGL/", "KHR/", "epoxy/"}, {}, "app/desktop"},
            {"stb", {"stb/"}, {"stb_"}, "app/desktop"},
            {"Emscripten", {"emscripten/"}, {"emscripten"}, "app/web"},
        },
    };
    return rules;
}

inline bool StartsWith(const std::string& text, const std::string& start) { return text.rfind(start, 0) == 0; }

inline bool Names(const PlatformLibrary& library, const std::string& include) {
    for (const std::string& folder : library.folders)
        if (StartsWith(include, folder)) return true;
    const std::string file = include.substr(include.find_last_of('/') + 1);
    const bool header = file.size() > 2 && file.compare(file.size() - 2, 2, ".h") == 0;
    for (const std::string& stem : library.stems)
        if (header && StartsWith(file, stem)) return true;
    return false;
}

inline const char* kFrontEndHeader = "engine/runtime/FrontEnd.h";

inline std::string LayerOf(const Rules& rules, const std::string& relativePath) {
    std::string top = relativePath.substr(0, relativePath.find('/'));
    return rules.allowed.count(top) ? top : "";
}

// The folder of a layer a file is in: "physics" of "engine/physics/internal/Shapes.cpp",
// "." of "game/RegisterGame.cpp".
inline std::string FolderOf(const std::string& relativePath) {
    const size_t first = relativePath.find('/');
    const size_t second = relativePath.find('/', first + 1);
    return second == std::string::npos ? "." : relativePath.substr(first + 1, second - first - 1);
}

inline bool Under(const std::string& path, const std::string& folder) { return StartsWith(path, folder + "/"); }

// "game/setup", or "game" for a layer's own files.
inline std::string FolderName(const std::string& layer, const std::string& folder) {
    return folder == "." ? layer : layer + "/" + folder;
}

// What a line includes ("game/Shop.h" of `#include "game/Shop.h"`), with its
// opening quote or bracket; empty when the line is no include.
inline std::string IncludeOf(const std::string& line, char& quote) {
    size_t at = line.find_first_not_of(" \t");
    if (at == std::string::npos || line[at] != '#') return "";
    at = line.find_first_not_of(" \t", at + 1);
    if (at == std::string::npos || line.compare(at, 7, "include") != 0) return "";
    at = line.find_first_not_of(" \t", at + 7);
    if (at == std::string::npos || (line[at] != '"' && line[at] != '<')) return "";
    quote = line[at];
    const size_t end = line.find(quote == '"' ? '"' : '>', at + 1);
    return end == std::string::npos ? "" : line.substr(at + 1, end - at - 1);
}

// Why an include from one folder of a layer to another breaks the folder
// order, or empty when it keeps it.
inline std::string FolderProblem(const Rules& rules, const std::string& layer, const std::string& from,
                                 const std::string& to) {
    if (from == to) return "";
    const auto found = rules.folders.find(layer);
    if (found == rules.folders.end()) return "";
    const std::vector<std::string>& order = found->second;
    const auto at = std::find(order.begin(), order.end(), from), target = std::find(order.begin(), order.end(), to);
    if (at == order.end() || target == order.end()) return "";  // named once, where the file is
    if (target < at) return "";
    std::string list;
    for (const std::string& f : order) list += (list.empty() ? "" : ", ") + f;
    return FolderName(layer, from) + " may not include " + FolderName(layer, to) + ": " + layer +
           "'s folders, lowest first, are " + list + "; each includes only those before it";
}

// One line per broken rule: "game/x.cpp:3: includes content/y.h: game may not include content".
inline std::vector<std::string> FindViolations(const fs::path& root, const Rules& rules = GameRules()) {
    std::vector<fs::path> files;
    for (const auto& [layer, below] : rules.allowed) {
        if (!fs::is_directory(root / layer)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(root / layer)) {
            const std::string ext = entry.path().extension().string();
            if (entry.is_regular_file() && (ext == ".h" || ext == ".hpp" || ext == ".cpp" || ext == ".inl"))
                files.push_back(entry.path());
        }
    }
    std::sort(files.begin(), files.end());

    std::vector<std::string> problems;
    std::set<std::string> unplacedFolders;
    for (const fs::path& file : files) {
        const std::string self = fs::relative(file, root).generic_string();
        const std::string layer = LayerOf(rules, self);
        const std::string folder = FolderOf(self);
        if (auto order = rules.folders.find(layer); order != rules.folders.end() &&
                                                    std::find(order->second.begin(), order->second.end(), folder) ==
                                                        order->second.end() &&
                                                    unplacedFolders.insert(FolderName(layer, folder)).second)
            problems.push_back(self + ": " + FolderName(layer, folder) + " has no place in " + layer +
                               "'s folder order (tests/layers/LayerRules.h)");
        const bool frontEnd = std::any_of(rules.frontEnds.begin(), rules.frontEnds.end(),
                                          [&](const std::string& f) { return Under(self, f); });
        std::ifstream in(file);
        std::string line;
        for (int number = 1; std::getline(in, line); ++number) {
            char quote = 0;
            const std::string named = IncludeOf(line, quote);
            if (named.empty()) continue;
            const std::string where = self + ":" + std::to_string(number) + ": includes " + named + ": ";

            // Our own files: by their path from the root, or from the including folder.
            std::string target;
            if (fs::exists(root / named)) target = fs::path(named).lexically_normal().generic_string();
            else if (quote == '"' && fs::exists(file.parent_path() / named))
                target = fs::relative(fs::weakly_canonical(file.parent_path() / named), fs::weakly_canonical(root))
                             .generic_string();
            if (!target.empty()) {
                const std::string targetLayer = LayerOf(rules, target);
                if (!targetLayer.empty() && !rules.allowed.at(layer).count(targetLayer))
                    problems.push_back(where + layer + " may not include " + targetLayer);
                else if (frontEnd && (targetLayer == "kit" || targetLayer == "game" || targetLayer == "content"))
                    problems.push_back(where + "a front-end draws and feeds the engine's state only: " +
                                       FolderName(layer, folder) + " may not include " + targetLayer);
                else if (target == kFrontEndHeader && layer != "engine" && layer != "app")
                    problems.push_back(where + "only the engine and the front-ends (app/) run frames and feed input");
                else if (targetLayer == layer)
                    if (std::string why = FolderProblem(rules, layer, folder, FolderOf(target)); !why.empty())
                        problems.push_back(where + why);
                continue;
            }
            for (const PlatformLibrary& library : rules.platform)
                if (Names(library, named) && !Under(self, library.home))
                    problems.push_back(where + library.name + " belongs to " + library.home + " alone");
        }
    }
    return problems;
}

}  // namespace layers
