#pragma once
// The layer rules as a source check: reads every #include of the code under a
// source tree and names each one that breaks a rule.
//
// - An include points down or sideways only: engine <- adnet, kit <- game <-
//   content <- app, where adnet and kit sit on the engine alone.
// - A platform library's headers are included in its home only: SQLite in
//   engine/store, Bullet in engine/physics, Recast/Detour in engine/nav, SDL,
//   OpenGL, epoxy and stb in app/desktop, Emscripten's (the browser's) in
//   app/web. (Their headers sit in /usr/include, where any file could reach
//   them, so the build alone cannot keep them out.)
// - engine/core/FrontEnd.h, which runs frames and feeds input, is for the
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

// Each layer with the layers its code may include.
inline const std::map<std::string, std::set<std::string>>& Allowed() {
    static const std::map<std::string, std::set<std::string>> allowed = {
        {"engine", {"engine"}},
        {"adnet", {"engine", "adnet"}},
        {"kit", {"engine", "kit"}},
        {"game", {"engine", "adnet", "kit", "game"}},
        {"content", {"engine", "adnet", "kit", "game", "content"}},
        {"app", {"engine", "adnet", "kit", "game", "content", "app"}},
    };
    return allowed;
}

struct PlatformLibrary {
    const char* name;
    std::vector<std::string> folders;  // an include under one of these: "SDL2/SDL.h"
    std::vector<std::string> stems;    // or of a header whose file name starts so: "btBulletDynamicsCommon.h"
    const char* home;                  // the one folder that may include it
};

inline const std::vector<PlatformLibrary>& PlatformLibraries() {
    static const std::vector<PlatformLibrary> libraries = {
        {"SQLite", {}, {"sqlite3"}, "engine/store"},
        {"Bullet", {"bullet/", "LinearMath/", "BulletCollision/", "BulletDynamics/", "BulletSoftBody/"}, {"bt"},
         "engine/physics"},
        {"Recast/Detour", {"recastnavigation/"}, {"Recast", "Detour", "DebugDraw"}, "engine/nav"},
        {"SDL", {"SDL2/"}, {"SDL"}, "app/desktop"},
        {"OpenGL", {"GL/", "GLES", "EGL/", "KHR/", "epoxy/"}, {}, "app/desktop"},
        {"stb", {"stb/"}, {"stb_"}, "app/desktop"},
        {"Emscripten", {"emscripten/"}, {"emscripten"}, "app/web"},
    };
    return libraries;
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

inline const char* kFrontEndHeader = "engine/core/FrontEnd.h";

inline std::string LayerOf(const std::string& relativePath) {
    std::string top = relativePath.substr(0, relativePath.find('/'));
    return Allowed().count(top) ? top : "";
}

inline bool Under(const std::string& path, const std::string& folder) { return StartsWith(path, folder + "/"); }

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

// One line per broken rule: "game/x.cpp:3: includes content/y.h: game may not include content".
inline std::vector<std::string> FindViolations(const fs::path& root) {
    std::vector<fs::path> files;
    for (const auto& [layer, below] : Allowed()) {
        if (!fs::is_directory(root / layer)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(root / layer)) {
            const std::string ext = entry.path().extension().string();
            if (entry.is_regular_file() && (ext == ".h" || ext == ".hpp" || ext == ".cpp" || ext == ".inl"))
                files.push_back(entry.path());
        }
    }
    std::sort(files.begin(), files.end());

    std::vector<std::string> problems;
    for (const fs::path& file : files) {
        const std::string self = fs::relative(file, root).generic_string();
        const std::string layer = LayerOf(self);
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
                const std::string targetLayer = LayerOf(target);
                if (!targetLayer.empty() && !Allowed().at(layer).count(targetLayer))
                    problems.push_back(where + layer + " may not include " + targetLayer);
                else if (target == kFrontEndHeader && layer != "engine" && layer != "app")
                    problems.push_back(where + "only the engine and the front-ends (app/) run frames and feed input");
                continue;
            }
            for (const PlatformLibrary& library : PlatformLibraries())
                if (Names(library, named) && !Under(self, library.home))
                    problems.push_back(where + library.name + " belongs to " + library.home + " alone");
        }
    }
    return problems;
}

}  // namespace layers
