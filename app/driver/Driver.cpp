#include "app/driver/Driver.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <istream>
#include <map>
#include <ostream>
#include <sstream>

#include "app/AdScreen.h"
#include "app/GameApp.h"
#include "app/PlayerAway.h"
#include "app/driver/KitQueries.h"
#include "engine/core/AnimatorParameters.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/state/GameStateFields.h"
#include "kit/camera/ThirdPersonCamera.h"

namespace app {

namespace {
std::map<std::string, DriverQuery>& extraQueries() {
    static std::map<std::string, DriverQuery> queries;
    return queries;
}

std::string trim(const std::string& s) {
    size_t b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos) return "";
    size_t e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

// Splits "word rest of line".
std::pair<std::string, std::string> head(const std::string& s) {
    std::string t = trim(s);
    size_t sp = t.find_first_of(" \t");
    if (sp == std::string::npos) return {t, ""};
    return {t.substr(0, sp), trim(t.substr(sp + 1))};
}

std::string b(bool v) { return v ? "true" : "false"; }

bool parseNumber(const std::string& text, double& out) {
    char* end = nullptr;
    out = std::strtod(text.c_str(), &end);
    return !text.empty() && end && *end == '\0' && std::isfinite(out);
}
}  // namespace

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

void AddDriverQuery(std::string name, DriverQuery query) { extraQueries()[std::move(name)] = std::move(query); }

std::string FormatFloat(double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.6g", v);
    std::string s = buf;
    if (s == "-0") s = "0";
    return s;
}

Driver::Driver(GameApp& app, std::ostream& out, FrameFn frame, float frameSeconds)
    : app_(app), out_(out), frame_(std::move(frame)), frameSeconds_(frameSeconds) {}

int Driver::run(std::istream& script, const std::string& sourceName) {
    std::string line;
    int number = 0;
    while (std::getline(script, line)) {
        ++number;
        std::string error;
        if (!runLine(line, error)) {
            out_ << sourceName << ":" << number << ": " << trim(line) << ": " << error << std::endl;
            return 1;
        }
        if (app_.engine().quitRequested()) break;
    }
    return 0;
}

void Driver::waitForFirstScene() {
    if (waitedForFirstScene_) return;
    waitedForFirstScene_ = true;
    engine::Engine& eng = app_.engine();
    constexpr int kLoadingScene = 0;
    auto up = [&] { return !eng.scenes().loading() && eng.scenes().activeIndex() > kLoadingScene; };
    for (int i = 0; i < kFirstSceneFrames && !up() && !eng.quitRequested(); ++i) frame_();
}

std::optional<std::string> Driver::fillIn(const std::string& text, std::string& error) {
    std::string out;
    size_t at = 0;
    while (at < text.size()) {
        size_t open = text.find('{', at);
        if (open == std::string::npos) {
            out += text.substr(at);
            break;
        }
        size_t close = text.find('}', open);
        if (close == std::string::npos) {
            error = "say: a { without its }";
            return std::nullopt;
        }
        out += text.substr(at, open - at);
        auto value = query(trim(text.substr(open + 1, close - open - 1)), error);
        if (!value) return std::nullopt;
        out += *value;
        at = close + 1;
    }
    return out;
}

bool Driver::runLine(const std::string& rawLine, std::string& error) {
    std::string line = rawLine;
    if (size_t hash = line.find('#'); hash != std::string::npos) line = line.substr(0, hash);
    auto [cmd, rest] = head(line);
    if (cmd.empty()) return true;
    waitForFirstScene();
    engine::Engine& eng = app_.engine();

    auto findObject = [&](const std::string& path) -> engine::GameObject* {
        engine::GameObject* o = eng.scenes().findPath(path);
        if (!o) error = "no object at " + path;
        return o;
    };

    if (cmd == "frames" || cmd == "wait") {
        double n = 0;
        if (!parseNumber(rest, n) || n < 0) {
            error = cmd + " takes a number that is not negative";
            return false;
        }
        if (cmd == "frames" && n != std::floor(n)) {
            error = "frames takes a whole number of frames";
            return false;
        }
        // Checked before any conversion: a number past the bound would not fit
        // the frame count, or would run for days.
        const double frameCount = cmd == "frames" ? n : std::ceil(n / frameSeconds_ - 1e-9);
        if (frameCount > static_cast<double>(kMaxFrames)) {
            error = cmd + " " + rest + " is more than the " + std::to_string(kMaxFrames) + " frames a script may run at once";
            return false;
        }
        const long frames = static_cast<long>(frameCount);
        for (long i = 0; i < frames && !eng.quitRequested(); ++i) frame_();
        return true;
    }
    if (cmd == "clock") {
        double seconds = 0;
        if ((rest.empty() || (rest[0] != '+' && rest[0] != '-')) || !parseNumber(rest, seconds) ||
            std::abs(seconds) > kMaxClockMove || seconds != std::floor(seconds)) {
            error = "clock takes +SECONDS or -SECONDS, whole, at most " + FormatFloat(kMaxClockMove);
            return false;
        }
        // From here on the clock stands still but for these moves, so runs repeat.
        eng.clock().setFixed(eng.clock().utcNow());
        eng.clock().advance(std::chrono::seconds(static_cast<long long>(seconds)));
        return true;
    }
    if (cmd == "restart") {
        if (!restart_) {
            error = "restart needs the headless run";
            return false;
        }
        try {
            restart_();
        } catch (const std::exception& e) {
            error = std::string("cannot start again: ") + e.what();
            return false;
        }
        return true;
    }
    if (cmd == "waitfor") {
        // waitfor S WHAT VALUE: frames until `print WHAT` shows VALUE, at most S seconds.
        auto [limit, condition] = head(rest);
        auto [what, expected] = head(condition);
        double seconds = 0;
        if (!parseNumber(limit, seconds) || seconds < 0 || what.empty() || expected.empty()) {
            error = "waitfor takes seconds, then what to print and the value to wait for";
            return false;
        }
        if (seconds / frameSeconds_ > static_cast<double>(kMaxFrames)) {
            error = "waitfor " + limit + " is more than the " + std::to_string(kMaxFrames) + " frames a script may run at once";
            return false;
        }
        const long frames = static_cast<long>(std::ceil(seconds / frameSeconds_ - 1e-9));
        // VALUE may name several, split by '|': the first to show ends the wait.
        std::vector<std::string> wanted;
        for (size_t from = 0;;) {
            const size_t bar = expected.find('|', from);
            wanted.push_back(expected.substr(from, bar == std::string::npos ? std::string::npos : bar - from));
            if (bar == std::string::npos) break;
            from = bar + 1;
        }
        std::string last;
        for (long i = 0;; ++i) {
            std::string why;
            auto value = query(what, why);
            last = value ? *value : "(" + why + ")";
            if (value && std::find(wanted.begin(), wanted.end(), *value) != wanted.end()) return true;
            if (i >= frames || eng.quitRequested()) break;
            frame_();
        }
        error = "no " + what + " = " + expected + " within " + limit + " s; it is " + last;
        return false;
    }
    if (cmd == "autoplay") {
        if (rest != "on" && rest != "off") {
            error = "autoplay takes on or off";
            return false;
        }
        app_.autoplay().SetNarration(&out_);
        app_.autoplay().SetOn(rest == "on");
        return true;
    }
    // A full-screen ad owns the player's input (AdScreen.h).
    if (cmd == "press" || cmd == "slide") {
        if (AdOwnsInput()) {
            error = "refused: a full-screen ad covers the screen";
            return false;
        }
    }
    if (cmd == "key") {
        if (rest.empty()) {
            error = "key takes a key name";
            return false;
        }
        if (!AdScreenKey(rest)) app_.frontEnd().keyTap(rest);
        return true;
    }
    // The fighter's inputs, as a player gives them: the move stick (held
    // until changed), keys and on-screen buttons by name, the camera's orbit.
    if (cmd == "move" || cmd == "look") {
        auto [first, second] = head(rest);
        double x = 0, y = 0;
        if (!parseNumber(first, x) || !parseNumber(second, y)) {
            error = cmd + " takes two numbers";
            return false;
        }
        if (cmd == "move") {
            if (std::abs(x) > 1 || std::abs(y) > 1) {
                error = "move takes a stick position from -1 to 1 on each axis";
                return false;
            }
            app_.frontEnd().setAxis("Horizontal", static_cast<float>(x));
            app_.frontEnd().setAxis("Vertical", static_cast<float>(y));
            return true;
        }
        kit::ThirdPersonCamera* camera = kit::ThirdPersonCamera::Main();
        if (!camera) {
            error = "no third-person camera to turn";
            return false;
        }
        camera->Orbit(static_cast<float>(x), static_cast<float>(y));
        return true;
    }
    if (cmd == "hold" || cmd == "release" || cmd == "tap") {
        if (rest.empty() || rest.find_first_of(" \t") != std::string::npos) {
            error = cmd + " takes one input name";
            return false;
        }
        if (cmd == "release") app_.frontEnd().keyUp(rest);
        else if (AdScreenKey(rest)) return true;
        else if (cmd == "hold") app_.frontEnd().keyDown(rest);
        else app_.frontEnd().keyTap(rest);
        return true;
    }
    if (cmd == "press") {
        engine::GameObject* o = findObject(rest);
        if (!o) return false;
        auto* button = o->getComponent<engine::Button>();
        if (!button) {
            error = rest + " is not a button";
            return false;
        }
        return button->press(&error);
    }
    if (cmd == "slide") {
        auto [path, value] = head(rest);
        double v = 0;
        if (!parseNumber(value, v)) {
            error = "slide takes a path and a number";
            return false;
        }
        engine::GameObject* o = findObject(path);
        if (!o) return false;
        auto* slider = o->getComponent<engine::Slider>();
        if (!slider) {
            error = path + " is not a slider";
            return false;
        }
        return slider->slide(static_cast<float>(v), &error);
    }
    if (cmd == "call") {
        auto [target, arg] = head(rest);
        size_t dot = target.find('.');
        if (dot == std::string::npos) {
            error = "call takes CLASS.OPERATION";
            return false;
        }
        std::string cls = target.substr(0, dot), op = target.substr(dot + 1);
        std::vector<engine::Component*> found;
        for (auto& c : eng.liveComponents())
            if (cls == c->className()) found.push_back(c.get());
        if (found.size() != 1) {
            error = found.empty() ? "no live " + cls : std::to_string(found.size()) + " live " + cls + " components";
            return false;
        }
        return eng.operations().call(*found[0], op, engine::parseOpArg(arg), &error);
    }
    if (cmd == "print") {
        auto value = query(rest, error);
        if (!value) return false;
        out_ << rest << " = " << *value << std::endl;
        return true;
    }
    if (cmd == "expect") {
        // Queries with a path take it as their first word; the expected text is
        // everything after (it may hold spaces, like a panel title).
        auto [what, after] = head(rest);
        std::string fullWhat = what, expected = after;
        static const char* withPath[] = {"text",   "active",  "interactable", "fill",  "sprite",
                                         "anim",   "colour",  "enabled",      "value", "button"};
        for (const char* w : withPath)
            if (what == w) {
                auto [path, value] = head(after);
                fullWhat = what + " " + path;
                expected = value;
            }
        if (what == "param") {  // param PATH NAME VALUE
            auto [path, more] = head(after);
            auto [name, value] = head(more);
            fullWhat = what + " " + path + " " + name;
            expected = value;
        }
        auto value = query(fullWhat, error);
        if (!value) return false;
        if (*value != expected) {
            error = "expected " + fullWhat + " = " + expected + ", got " + *value;
            return false;
        }
        return true;
    }
    if (cmd == "say") {
        auto text = fillIn(rest, error);
        if (!text) return false;
        out_ << *text << std::endl;
        return true;
    }
    if (cmd == "logged") {
        if (!eng.log().contains(rest)) {
            error = "no log line \"" + rest + "\"";
            return false;
        }
        return true;
    }
    if (cmd == "tree") return tree(rest, error);
    // The player's attention goes elsewhere and comes back (PlayerAway.h).
    if (cmd == "pause" || cmd == "resume") {
        if (!rest.empty()) {
            error = cmd + " takes nothing after it";
            return false;
        }
        AppBackgroundChanged(app_.frontEnd(), cmd == "pause");
        return true;
    }
    if (cmd == "focus") {
        if (rest != "lost" && rest != "back") {
            error = "focus takes lost or back";
            return false;
        }
        WindowFocusChanged(app_.frontEnd(), rest == "back");
        return true;
    }
    if (cmd == "load") {
        // By name or by build index; the load happens at the end of the frame this runs.
        double n = 0;
        int index = parseNumber(rest, n) ? static_cast<int>(n) : eng.scenes().buildIndexOf(rest);
        if (rest.empty() || index < 0 || !eng.scenes().hasBuilder(index)) {
            error = "no scene " + (rest.empty() ? std::string("named") : rest);
            return false;
        }
        eng.scenes().loadScene(index);
        frame_();
        return true;
    }
    if (cmd == "quality") {
        double n = 0;
        if (!parseNumber(rest, n) || n != std::floor(n) || n < 0 || n >= engine::Engine::kQualityLevels) {
            error = "quality takes a level from 0 to " + std::to_string(engine::Engine::kQualityLevels - 1);
            return false;
        }
        eng.setQualityLevel(static_cast<int>(n));
        return true;
    }
    if (cmd == "screenshot") {
        if (!screenshot_) {
            error = "screenshots need the desktop window (run without --headless)";
            return false;
        }
        return screenshot_(rest, error);
    }
    error = "unknown command " + cmd;
    return false;
}

std::optional<std::string> Driver::query(const std::string& whatLine, std::string& error) {
    engine::Engine& eng = app_.engine();
    auto [what, arg] = head(whatLine);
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

    engine::GameObject* o = eng.scenes().findPath(arg);
    if (what == "param") {
        auto [path, name] = head(arg);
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
    std::function<void(engine::GameObject&, int)> show = [&](engine::GameObject& o, int depth) {
        if (o.isDestroyed()) return;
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
