/*
 * Runs a text script against the game one line at a time and stops at the first line that fails.
 * Values for printing come from query, which tries built-in words, then registered queries, then
 * kit queries, then questions about an object found by its path. Failures travel back as false or
 * an empty optional with the reason in the error string, and run adds the source name and line
 * number. Registered queries sit in one map shared by the whole process, which the constructor
 * fills before any script runs.
 */
#include "app/driver/Driver.h"

#include <cstdio>
#include <istream>
#include <map>
#include <ostream>
#include <sstream>

#include "app/GameApp.h"
#include "app/driver/AdsQueries.h"
#include "app/driver/AnimQueries.h"
#include "app/driver/AudioQueries.h"
#include "app/driver/DriverText.h"
#include "app/driver/DungeonQueries.h"
#include "app/driver/KitQueries.h"
#include "app/driver/LevelQueries.h"
#include "app/driver/ViewQueries.h"
#include "app/driver/WorldQueries.h"
#include "engine/core/AnimatorParameters.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/state/GameStateFields.h"

namespace app {

using drivertext::Head;
using drivertext::Trim;

namespace {
// A static inside a function exists from its first use, so queries can be registered at any time,
// even before a Driver is made.
std::map<std::string, DriverQuery>& extraQueries() {
    static std::map<std::string, DriverQuery> queries;
    return queries;
}

std::string b(bool v) { return v ? "true" : "false"; }

}  // namespace

// Wraps a query that takes no argument, so that stray words after its name fail instead of being
// silently ignored.
DriverQuery NoArgument(const char* name, DescribeFn describe) {
    return [name, describe = std::move(describe)](const std::string& argument,
                                                  std::string& error) -> std::optional<std::string> {
        if (!argument.empty()) {
            error = std::string("print ") + name + " takes no argument";
            return std::nullopt;
        }
        return describe(error);
    };
}

// Registering a name again replaces the earlier query, so building a second Driver does no harm. A
// name that query tests earlier, such as "scene", would never reach this map.
void AddDriverQuery(std::string name, DriverQuery query) { extraQueries()[std::move(name)] = std::move(query); }

// Six significant digits hide float noise: 0.1f widened to double still prints 0.1, while 1234567
// prints 1.23457e+06. Negative zero is folded into "0" so that text comparisons match.
std::string FormatFloat(double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.6g", v);
    std::string s = buf;
    if (s == "-0") s = "0";
    return s;
}

Driver::Driver(GameApp& app, std::ostream& out, FrameFn frame, float frameSeconds)
    : app_(app), out_(out), frame_(std::move(frame)), frameSeconds_(frameSeconds) {
    // What `print` knows of the game beyond the engine's own.
    RegisterAudioQueries();
    RegisterAnimQueries();
    RegisterAdsQueries();
    RegisterLevelQueries();
    RegisterDungeonQueries();
    RegisterWorldQueries();
    RegisterViewQueries();
    RegisterFightQueries();
}

// Returns 0 at the end of the script or on a quit, and 1 after reporting a failed line. Lines
// count from 1, blank ones included, to match an editor.
int Driver::run(std::istream& script, const std::string& sourceName) {
    std::string line;
    int number = 0;
    while (std::getline(script, line)) {
        ++number;
        std::string error;
        if (!runLine(line, error)) {
            out_ << sourceName << ":" << number << ": " << Trim(line) << ": " << error << std::endl;
            return 1;
        }
        // Checked after the line has succeeded, so a script that quits the game ends as a success
        // and its remaining lines are not run.
        if (app_.engine().quitRequested()) break;
    }
    return 0;
}

// Runs frames until a scene beyond the loading scene is active and nothing is loading. It gives up
// quietly after kFirstSceneFrames or on a quit, so callers cannot take the scene for granted.
void Driver::waitForFirstScene() {
    if (waitedForFirstScene_) return;
    // Set before the loop, so a wait that ran out is not repeated.
    waitedForFirstScene_ = true;
    engine::Engine& eng = app_.engine();
    constexpr int kLoadingScene = 0;
    auto up = [&] { return !eng.scenes().loading() && eng.scenes().activeIndex() > kLoadingScene; };
    for (int i = 0; i < kFirstSceneFrames && !up() && !eng.quitRequested(); ++i) frame_();
}

// Replaces each {query} with its answer: with scene 2 active, "at {scene}!" becomes "at 2!". One
// failing query fails the whole text.
std::optional<std::string> Driver::fillIn(const std::string& text, std::string& error) {
    std::string out;
    size_t at = 0;
    while (at < text.size()) {
        size_t open = text.find('{', at);
        if (open == std::string::npos) {
            out += text.substr(at);
            break;
        }
        // Takes the first closing brace, so braces do not nest.
        size_t close = text.find('}', open);
        if (close == std::string::npos) {
            error = "say: a { without its }";
            return std::nullopt;
        }
        out += text.substr(at, open - at);
        auto value = query(Trim(text.substr(open + 1, close - open - 1)), error);
        if (!value) return std::nullopt;
        out += *value;
        // Continues behind the brace, so an answer that itself contains braces is not expanded
        // again.
        at = close + 1;
    }
    return out;
}

// The first word chooses the question and the rest is its argument. The order of the tests
// matters, because an earlier match hides a later one of the same name.
std::optional<std::string> Driver::query(const std::string& whatLine, std::string& error) {
    engine::Engine& eng = app_.engine();
    auto [what, arg] = Head(whatLine);
    if (what == "scene") return std::to_string(eng.scenes().activeIndex());
    if (what == "timescale") return FormatFloat(eng.time().timeScale());
    if (what == "quality") return std::to_string(eng.qualityLevel());
    if (what.rfind("state.", 0) == 0) {
        auto v = GameStateField(what.substr(6));
        if (!v) error = "no game-state field " + what.substr(6);
        return v;
    }
    if (what.rfind("pref.", 0) == 0) {
        auto v = eng.store().textOf(what.substr(5));
        // A preference that is not stored is a valid answer, unlike an unknown state field, which
        // is an error.
        if (!v) return std::string("(none)");
        return v;
    }
    if (what == "autoplay") return app_.autoplay().status();
    if (what == "autoplay.result" || what == "autoplay.last") {
        const auto& outcomes = app_.autoplay().outcomes();
        if (outcomes.empty()) return std::string("none");
        return what == "autoplay.result" ? outcomes.back().result : outcomes.back().line();
    }
    if (auto it = extraQueries().find(what); it != extraQueries().end()) return it->second(arg, error);
    if (what.rfind("kit.", 0) == 0) return KitQuery(what.substr(4), error);

    // Looked up before it is known whether the word needs an object, so it may be null here.
    engine::GameObject* o = eng.scenes().findPath(arg);
    // Splits the argument itself, because it holds a path and a parameter name rather than a path
    // alone.
    if (what == "param") {
        auto [path, name] = Head(arg);
        engine::GameObject* target = eng.scenes().findPath(path);
        if (!target) {
            error = "no object at " + path;
            return std::nullopt;
        }
        auto* animator = target->getComponent<engine::AnimatorParameters>();
        if (!animator || name.empty()) {
            error = animator ? "param takes a path and a parameter name" : path + " has no animator";
            return std::nullopt;
        }
        // Bools and triggers print as true or false; a float set on the name prints as a number.
        if (float f = animator->getFloat(name); f != 0.0f) return FormatFloat(f);
        return b(animator->getBool(name));
    }
    if (what == "notice") return eng.notices().shown().empty() ? std::string("(none)") : eng.notices().shown().back();
    // This list guards the branches below, which use o unchecked. A new word that reads an object
    // must be added here or it will dereference null.
    if (what == "text" || what == "active" || what == "interactable" || what == "fill" || what == "sprite" ||
        what == "colour" || what == "enabled" || what == "value" || what == "button") {
        if (!o) {
            error = "no object at " + arg;
            return std::nullopt;
        }
    }
    if (what == "active") return b(o->activeInHierarchy());
    if (what == "text") {
        auto* t = o->getComponent<engine::Text>();
        // Falls back to a child's text, so the path of a button can give its label.
        if (!t) t = o->getComponentInChildren<engine::Text>();
        if (!t) {
            error = arg + " has no text";
            return std::nullopt;
        }
        return t->text;
    }
    if (what == "button") {
        auto* bt = o->getComponent<engine::Button>();
        if (!bt) {
            error = arg + " is not a button";
            return std::nullopt;
        }
        return std::string(engine::Button::NameOf(bt->look()));
    }
    if (what == "colour") {
        // A text's colour, else an image's.
        engine::Color c;
        if (auto* t = o->getComponent<engine::Text>()) c = t->color;
        else if (auto* img = o->getComponent<engine::Image>()) c = img->color;
        else {
            error = arg + " has neither a text nor an image";
            return std::nullopt;
        }
        return FormatFloat(c.r) + "," + FormatFloat(c.g) + "," + FormatFloat(c.b) + "," + FormatFloat(c.a);
    }
    if (what == "interactable") {
        // The flag alone is not enough: a disabled component answers false even if it is marked
        // interactable.
        if (auto* bt = o->getComponent<engine::Button>()) return b(bt->interactable && bt->enabled());
        if (auto* s = o->getComponent<engine::Slider>()) return b(s->interactable && s->enabled());
        error = arg + " is neither a button nor a slider";
        return std::nullopt;
    }
    if (what == "value") {
        auto* s = o->getComponent<engine::Slider>();
        if (!s) {
            error = arg + " is not a slider";
            return std::nullopt;
        }
        return FormatFloat(s->value());
    }
    if (what == "enabled") {
        if (auto* img = o->getComponent<engine::Image>()) return b(img->enabled());
        if (auto* bt = o->getComponent<engine::Button>()) return b(bt->enabled());
        error = arg + " has neither an image nor a button";
        return std::nullopt;
    }
    if (what == "fill" || what == "sprite") {
        auto* img = o->getComponent<engine::Image>();
        if (!img) {
            error = arg + " has no image";
            return std::nullopt;
        }
        return what == "fill" ? FormatFloat(img->fillAmount) : img->sprite;
    }
    error = "cannot print " + what;
    return std::nullopt;
}

// Prints the object at the path and everything below it, or all live roots when the path is empty.
bool Driver::tree(const std::string& path, std::string& error) {
    engine::Engine& eng = app_.engine();
    std::vector<engine::GameObject*> roots;
    if (path.empty()) {
        roots = eng.scenes().liveRoots();
    } else {
        engine::GameObject* o = eng.scenes().findPath(path);
        if (!o) {
            error = "no object at " + path;
            return false;
        }
        roots.push_back(o);
    }
    // A std::function because the lambda has to call itself for the children.
    std::function<void(engine::GameObject&, int)> show = [&](engine::GameObject& o, int depth) {
        if (o.isDestroyed()) return;
        // Marks only an object's own switch, so an active child under an inactive parent carries
        // no mark.
        out_ << std::string(static_cast<size_t>(depth) * 2, ' ') << o.name() << (o.activeSelf() ? "" : " (inactive)");
        if (!o.components().empty()) {
            out_ << " [";
            for (size_t i = 0; i < o.components().size(); ++i)
                out_ << (i ? ", " : "") << o.components()[i]->className();
            out_ << "]";
        }
        out_ << "\n";
        for (auto& ch : o.children()) show(*ch, depth + 1);
    };
    for (auto* r : roots) show(*r, 0);
    out_.flush();
    return true;
}

}  // namespace app
