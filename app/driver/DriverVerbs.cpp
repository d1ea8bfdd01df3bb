// The driver's commands: the table from a script line's first word to the
// function that runs it, and the functions. Each gets the rest of the line.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <ostream>

#include "app/AdScreen.h"
#include "app/GameApp.h"
#include "app/PlayerAway.h"
#include "app/PlayerPress.h"
#include "app/driver/Driver.h"
#include "app/driver/DriverText.h"
#include "kit/camera/ThirdPersonCamera.h"

namespace app {

using drivertext::Head;
using drivertext::ParseNumber;

// Built on the first call and shared by every Driver, which is why it holds member pointers rather
// than functions bound to one object. Words match exactly, case included.
const std::map<std::string, Driver::Verb, std::less<>>& Driver::verbs() {
    static const std::map<std::string, Verb, std::less<>> table = {
        {"frames", &Driver::frames},
        {"wait", &Driver::wait},
        {"waitfor", &Driver::waitFor},
        {"clock", &Driver::clock},
        {"restart", &Driver::restart},
        {"autoplay", &Driver::autoplay},
        {"key", &Driver::key},
        {"move", &Driver::move},
        {"look", &Driver::look},
        {"hold", &Driver::hold},
        {"release", &Driver::release},
        {"tap", &Driver::tap},
        {"press", &Driver::press},
        {"slide", &Driver::slide},
        {"call", &Driver::call},
        {"print", &Driver::print},
        {"expect", &Driver::expect},
        {"say", &Driver::say},
        {"logged", &Driver::logged},
        {"tree", &Driver::tree},
        {"pause", &Driver::pause},
        {"resume", &Driver::resume},
        {"focus", &Driver::focus},
        {"load", &Driver::load},
        {"quality", &Driver::quality},
        {"screenshot", &Driver::screenshot},
        {"spar", &Driver::spar},
    };
    return table;
}

// The first '#' cuts the line wherever it stands, so no argument can hold one: `say a # b` runs as
// `say a`. What is left is split into the command's word and its rest, both trimmed, so the
// functions below never see outer blanks.
bool Driver::runLine(const std::string& rawLine, std::string& error) {
    std::string line = rawLine;
    if (size_t hash = line.find('#'); hash != std::string::npos) line = line.substr(0, hash);
    auto [cmd, rest] = Head(line);
    // An empty or comment-only line passes here, before any frame has been run for it.
    if (cmd.empty()) return true;
    // Stands before the lookup, so the opening frames are played ahead of the first command even
    // when its word turns out to be unknown.
    waitForFirstScene();
    auto verb = verbs().find(cmd);
    if (verb == verbs().end()) {
        error = "unknown command " + cmd;
        return false;
    }
    // The table holds member pointers, so the call needs this object. The brackets are required,
    // because a call binds tighter than ->*.
    return (this->*verb->second)(rest, error);
}

// Turns either unit into a count of frames and runs them. A part of a frame counts as a whole one:
// with frames of 0.25 s, `wait 0.6` gives 2.4 and runs 3. The 1e-9 taken off first keeps a
// quotient a hair above a whole number from costing an extra frame.
bool Driver::runFrames(const std::string& command, const std::string& rest, std::string& error) {
    double n = 0;
    // ParseNumber has already refused an empty text, trailing characters, infinity and NaN, so the
    // comparisons below can be relied on. Zero is accepted and runs nothing.
    if (!ParseNumber(rest, n) || n < 0) {
        error = command + " takes a number that is not negative";
        return false;
    }
    const bool counted = command == "frames";
    if (counted && n != std::floor(n)) {
        error = "frames takes a whole number of frames";
        return false;
    }
    // Checked before any conversion: a number past the bound would not fit
    // the frame count, or would run for days.
    const double frameCount = counted ? n : std::ceil(n / frameSeconds_ - 1e-9);
    // The limit applies to one command, not to the whole script.
    if (frameCount > static_cast<double>(kMaxFrames)) {
        error = command + " " + rest + " is more than the " + std::to_string(kMaxFrames) +
                " frames a script may run at once";
        return false;
    }
    // The value is whole and within the bound by now, so the conversion loses nothing.
    const long frames = static_cast<long>(frameCount);
    // A quit request is looked at before each frame and ends the loop early. The command still
    // passes then, since quitting is not a failure of the wait.
    for (long i = 0; i < frames && !app_.engine().quitRequested(); ++i) frame_();
    return true;
}

bool Driver::frames(const std::string& rest, std::string& error) { return runFrames("frames", rest, error); }
bool Driver::wait(const std::string& rest, std::string& error) { return runFrames("wait", rest, error); }

// waitfor S WHAT VALUE: frames until `print WHAT` shows VALUE, at most S seconds.
bool Driver::waitFor(const std::string& rest, std::string& error) {
    // Two cuts take the line apart: `5 scene Menu|Arena` gives the limit "5", then what "scene"
    // and expected "Menu|Arena". The value is all that remains, so it may hold blanks.
    auto [limit, condition] = Head(rest);
    auto [what, expected] = Head(condition);
    double seconds = 0;
    // Zero seconds is allowed: the value is then looked at once and no frame runs.
    if (!ParseNumber(limit, seconds) || seconds < 0 || what.empty() || expected.empty()) {
        error = "waitfor takes seconds, then what to print and the value to wait for";
        return false;
    }
    // Compared as a double, because converting a number too large for a long is undefined.
    if (seconds / frameSeconds_ > static_cast<double>(kMaxFrames)) {
        error = "waitfor " + limit + " is more than the " + std::to_string(kMaxFrames) +
                " frames a script may run at once";
        return false;
    }
    const long frames = static_cast<long>(std::ceil(seconds / frameSeconds_ - 1e-9));
    // VALUE may name several, split by '|': the first to show ends the wait.
    std::vector<std::string> wanted;
    // Cuts at each bar and keeps the last piece too: "Menu|Arena" gives "Menu" and "Arena", and a
    // value without a bar gives itself. Blanks beside a bar stay part of the piece and would have
    // to match.
    for (size_t from = 0;;) {
        const size_t bar = expected.find('|', from);
        wanted.push_back(expected.substr(from, bar == std::string::npos ? std::string::npos : bar - from));
        if (bar == std::string::npos) break;
        from = bar + 1;
    }
    std::string last;
    // The value is read before each frame and once more after the last. With a limit of 2 frames
    // it is read at i = 0, 1 and 2, and frames run only after the first two readings, so a value
    // that is already there costs no frame.
    for (long i = 0;; ++i) {
        std::string why;
        auto value = query(what, why);
        // A query that fails does not end the wait, since the object asked for may appear in a
        // later frame. Its reason is kept in brackets for the final message.
        last = value ? *value : "(" + why + ")";
        if (value && std::find(wanted.begin(), wanted.end(), *value) != wanted.end()) return true;
        // Leaves before running another frame, so the limit is never exceeded and a quit request
        // stops the wait. Unlike in runFrames, quitting here is a failure, because the value was
        // not seen.
        if (i >= frames || app_.engine().quitRequested()) break;
        frame_();
    }
    error = "no " + what + " = " + expected + " within " + limit + " s; it is " + last;
    return false;
}

// Moves add up: `clock +60` and then `clock -10` leave the clock 50 seconds on from where the
// first one stopped it.
bool Driver::clock(const std::string& rest, std::string& error) {
    double seconds = 0;
    // The sign is compulsory, so a plain `clock 60` cannot be mistaken for a time to set. The test
    // for an empty text must come first, as rest[0] is read right after it.
    if ((rest.empty() || (rest[0] != '+' && rest[0] != '-')) || !ParseNumber(rest, seconds) ||
        std::abs(seconds) > kMaxClockMove || seconds != std::floor(seconds)) {
        error = "clock takes +SECONDS or -SECONDS, whole, at most " + FormatFloat(kMaxClockMove);
        return false;
    }
    // From here on the clock stands still but for these moves, so runs repeat.
    engine::Clock& utc = app_.engine().clock();
    // Pinning comes before moving, so the move starts from the present reading. `clock +0` passes
    // the checks and only stops the clock.
    utc.setFixed(utc.utcNow());
    // The largest move, 3.2e9, does not fit in 32 bits, hence long long. A negative count moves
    // the clock back.
    utc.advance(std::chrono::seconds(static_cast<long long>(seconds)));
    return true;
}

bool Driver::restart(const std::string&, std::string& error) {
    // Stays empty unless setRestart was called, and calling an empty std::function would throw.
    if (!restart_) {
        error = "restart needs the headless run";
        return false;
    }
    // The handler may throw its reason. Caught here, it becomes an ordinary failed command with
    // the script line named.
    try {
        restart_();
    } catch (const std::exception& e) {
        error = std::string("cannot start again: ") + e.what();
        return false;
    }
    return true;
}

bool Driver::autoplay(const std::string& rest, std::string& error) {
    if (rest != "on" && rest != "off") {
        error = "autoplay takes on or off";
        return false;
    }
    // The narration is connected before the switch, so whatever the bot tells from SetOn onwards
    // already goes to the driver's output.
    app_.autoplay().SetNarration(&out_);
    app_.autoplay().SetOn(rest == "on");
    return true;
}

// While a full-screen ad is up its keys are the ad's (AdScreen.h).
bool Driver::key(const std::string& rest, std::string& error) {
    if (rest.empty()) {
        error = "key takes a key name";
        return false;
    }
    // The ad is offered the key first. Only when it does not take it does the front end get the
    // tap.
    if (!AdScreenKey(rest)) app_.frontEnd().keyTap(rest);
    return true;
}

// The fighter's inputs, as a player gives them: the move stick (held until
// changed), keys and on-screen buttons by name, the camera's orbit.
bool Driver::move(const std::string& rest, std::string& error) {
    // The second part is all the remaining text, so a third word makes it fail as a number.
    auto [first, second] = Head(rest);
    double x = 0, y = 0;
    if (!ParseNumber(first, x) || !ParseNumber(second, y)) {
        error = "move takes two numbers";
        return false;
    }
    if (std::abs(x) > 1 || std::abs(y) > 1) {
        error = "move takes a stick position from -1 to 1 on each axis";
        return false;
    }
    // Both numbers have been checked by now, so a bad line leaves the stick as it was and never
    // sets just one axis.
    app_.frontEnd().setAxis("Horizontal", static_cast<float>(x));
    app_.frontEnd().setAxis("Vertical", static_cast<float>(y));
    return true;
}

bool Driver::look(const std::string& rest, std::string& error) {
    auto [first, second] = Head(rest);
    double x = 0, y = 0;
    if (!ParseNumber(first, x) || !ParseNumber(second, y)) {
        error = "look takes two numbers";
        return false;
    }
    // Looked up for each command rather than kept, as there may be no such camera at the moment.
    kit::ThirdPersonCamera* camera = kit::ThirdPersonCamera::Main();
    if (!camera) {
        error = "no third-person camera to turn";
        return false;
    }
    camera->Orbit(static_cast<float>(x), static_cast<float>(y));
    return true;
}

// Checks only the form, one word without blanks. Whether an input of that name exists is not
// tested here.
bool Driver::inputName(const std::string& command, const std::string& rest, std::string& error) {
    if (rest.empty() || rest.find_first_of(" \t") != std::string::npos) {
        error = command + " takes one input name";
        return false;
    }
    return true;
}

bool Driver::hold(const std::string& rest, std::string& error) {
    if (!inputName("hold", rest, error)) return false;
    if (!AdScreenKey(rest)) app_.frontEnd().keyDown(rest);
    return true;
}

bool Driver::release(const std::string& rest, std::string& error) {
    if (!inputName("release", rest, error)) return false;
    // Goes to the front end without asking the ad, unlike hold and tap, so a key held before an ad
    // came up can still be let go.
    app_.frontEnd().keyUp(rest);
    return true;
}

bool Driver::tap(const std::string& rest, std::string& error) {
    if (!inputName("tap", rest, error)) return false;
    if (!AdScreenKey(rest)) app_.frontEnd().keyTap(rest);
    return true;
}

// A full-screen ad owns the player's presses and drags (PlayerPress.h).
bool Driver::press(const std::string& rest, std::string& error) {
    return PressAsPlayer(app_.engine().scenes(), rest, error);
}

bool Driver::slide(const std::string& rest, std::string& error) {
    // The path ends at the first blank and the whole remainder must be a number.
    auto [path, value] = Head(rest);
    double v = 0;
    if (!ParseNumber(value, v)) {
        error = "slide takes a path and a number";
        return false;
    }
    return SlideAsPlayer(app_.engine().scenes(), path, static_cast<float>(v), error);
}

// `call Shop.Buy 3` looks for the one live Shop and runs its operation Buy with the argument
// parsed from "3".
bool Driver::call(const std::string& rest, std::string& error) {
    auto [target, arg] = Head(rest);
    size_t dot = target.find('.');
    if (dot == std::string::npos) {
        error = "call takes CLASS.OPERATION";
        return false;
    }
    std::string cls = target.substr(0, dot), op = target.substr(dot + 1);
    engine::Engine& eng = app_.engine();
    std::vector<engine::Component*> found;
    // The whole class name is compared. The pointers are borrowed from the engine's list and used
    // only within this call.
    for (auto& c : eng.liveComponents())
        if (cls == c->className()) found.push_back(c.get());
    // With several matches there is no telling which one is meant, so the command refuses instead
    // of taking the first.
    if (found.size() != 1) {
        error = found.empty() ? "no live " + cls : std::to_string(found.size()) + " live " + cls + " components";
        return false;
    }
    return eng.operations().call(*found[0], op, engine::parseOpArg(arg), &error);
}

bool Driver::print(const std::string& rest, std::string& error) {
    auto value = query(rest, error);
    if (!value) return false;
    // std::endl flushes, so the line is out even if a later frame ends the program.
    out_ << rest << " = " << *value << std::endl;
    return true;
}

bool Driver::expect(const std::string& rest, std::string& error) {
    // Queries with a path take it as their first word; the expected text is
    // everything after (it may hold spaces, like a panel title).
    auto [what, after] = Head(rest);
    std::string fullWhat = what, expected = after;
    // A query that takes a path has to be listed here, or its path would be read as part of the
    // expected text.
    static const char* withPath[] = {"text", "active", "interactable", "fill", "sprite",
                                     "anim", "colour", "enabled",      "value", "button"};
    // `expect text Menu/Title Hello there` asks for "text Menu/Title" and expects "Hello there".
    // Queries not listed keep the split made above.
    for (const char* w : withPath)
        if (what == w) {
            auto [path, value] = Head(after);
            fullWhat = what + " " + path;
            expected = value;
        }
    if (what == "param") {  // param PATH NAME VALUE
        auto [path, more] = Head(after);
        auto [name, value] = Head(more);
        fullWhat = what + " " + path + " " + name;
        expected = value;
    }
    auto value = query(fullWhat, error);
    if (!value) return false;
    // Texts are compared, not numbers, so a value must be written just as print shows it: "1.0"
    // does not equal "1".
    if (*value != expected) {
        error = "expected " + fullWhat + " = " + expected + ", got " + *value;
        return false;
    }
    return true;
}

bool Driver::say(const std::string& rest, std::string& error) {
    // The whole text is filled in before anything is written, so a failure leaves no half-printed
    // line.
    auto text = fillIn(rest, error);
    if (!text) return false;
    out_ << *text << std::endl;
    return true;
}

bool Driver::logged(const std::string& rest, std::string& error) {
    // Looks at the log as it stands and runs no frames.
    if (!app_.engine().log().contains(rest)) {
        error = "no log line \"" + rest + "\"";
        return false;
    }
    return true;
}

// The player's attention goes elsewhere and comes back (PlayerAway.h).
bool Driver::pause(const std::string& rest, std::string& error) {
    if (!rest.empty()) {
        error = "pause takes nothing after it";
        return false;
    }
    AppBackgroundChanged(app_.frontEnd(), true);
    return true;
}

bool Driver::resume(const std::string& rest, std::string& error) {
    if (!rest.empty()) {
        error = "resume takes nothing after it";
        return false;
    }
    AppBackgroundChanged(app_.frontEnd(), false);
    return true;
}

bool Driver::focus(const std::string& rest, std::string& error) {
    if (rest != "lost" && rest != "back") {
        error = "focus takes lost or back";
        return false;
    }
    // The flag means the opposite of the one in pause: true here says the player is back, true
    // there says the app has gone away.
    WindowFocusChanged(app_.frontEnd(), rest == "back");
    return true;
}

// By name or by build index; the load happens at the end of the frame this runs.
bool Driver::load(const std::string& rest, std::string& error) {
    engine::SceneManager& scenes = app_.engine().scenes();
    double n = 0;
    // A number is tried first, so a scene whose name is itself a number is taken as a build index.
    int index = ParseNumber(rest, n) ? static_cast<int>(n) : scenes.buildIndexOf(rest);
    if (rest.empty() || index < 0 || !scenes.hasBuilder(index)) {
        error = "no scene " + (rest.empty() ? std::string("named") : rest);
        return false;
    }
    scenes.loadScene(index);
    // Without this frame the next command would still find the old scene.
    frame_();
    return true;
}

bool Driver::quality(const std::string& rest, std::string& error) {
    double n = 0;
    // The range is checked before the conversion to int, and the upper bound itself is excluded.
    if (!ParseNumber(rest, n) || n != std::floor(n) || n < 0 || n >= engine::Engine::kQualityLevels) {
        error = "quality takes a level from 0 to " + std::to_string(engine::Engine::kQualityLevels - 1);
        return false;
    }
    app_.engine().setQualityLevel(static_cast<int>(n));
    return true;
}

bool Driver::screenshot(const std::string& rest, std::string& error) {
    if (!screenshot_) {
        error = "screenshots need the desktop window (run without --headless)";
        return false;
    }
    return screenshot_(rest, error);
}

}  // namespace app
