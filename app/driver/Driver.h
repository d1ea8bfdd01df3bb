#pragma once
// The scripted driver: one command a line, run between frames; '#' starts a
// comment. A failed expect or a bad command prints one line naming the script
// line and the reason, and the run stops with a non-zero exit.
//
//   frames N              run N frames
//   wait S                run frames for S seconds of real frame time
//   waitfor S WHAT VALUE  run frames until `print WHAT` shows VALUE, at most S seconds
//                         (VALUE may list several split by '|': any of them ends it)
//                         (VALUE may list several split by '|': any of them ends it)
//   autoplay on|off       the bot plays the fighter (and tells what happens here)
//   key NAME              the key goes down in the next frame (and up after)
//   move X Y              the move stick at (X, Y), -1..1 each, held until changed
//   hold NAME / release NAME / tap NAME   a key or on-screen button ("RB", "Mouse0")
//   look DX DY            the camera orbits DX degrees right, DY down
//   press PATH            press a button as a player would (fails when the press
//                         is refused or a bound operation cannot run)
//   slide PATH VALUE      move a slider as a player would (likewise)
//   call CLASS.OP [ARG]   call an operation on the one live component of CLASS
//   print WHAT            WHAT = VALUE
//   expect WHAT VALUE     compare with the printed text
//   logged TEXT           some log line equals TEXT
//   tree [PATH]           the object hierarchy with active flags and components
//   pause / resume        the app goes into the background / comes back
//   focus lost / focus back  the window loses the player's focus / has it again
//   load SCENE            load a scene by name or build index (runs the frame that loads it)
//   quality N             the graphics quality level, 0 to 5, as the settings panel applies it
//   screenshot FILE       (desktop) a PNG of the current frame
//   restart               (headless) quit as a player would and start again on the same profile
//   clock +S / clock -S   move the UTC clock S seconds (it stops following real time)
//   say TEXT              print TEXT, each {WHAT} in it replaced by what
//                         `print WHAT` shows: "say Coins: {state.coinsInHand}"
//   spar N DIST [still]   a measured fight in the dungeon arena: the selected fighter
//                         with its sword drawn and N guards (Sparring1..N) DIST metres
//                         in front of it; `still` guards stand and start nothing
//
// N and S are bounded (kMaxFrames frames, that many frames' worth of seconds,
// a clock move of kMaxClockMove): a number beyond them is refused, not run.
//
// Before its first command the driver plays frames until the first scene is
// up (the loading scene has handed over), so a script may begin with `press`.
//
// WHAT: scene, timescale, quality, state.FIELD, pref.KEY, text PATH, active PATH,
// interactable PATH, fill PATH, sprite PATH, colour PATH (r,g,b,a of its text, else
// its image), enabled PATH (an image's or a button's own flag), value PATH (a slider),
// button PATH (how it looks: normal, hovered, pressed or disabled), param PATH NAME
// (an animator's bool, float or trigger), notice (the last notice the player saw),
// kit.PATH.FIELD (KitQueries.h), autoplay (what the bot does now),
// autoplay.result (none, complete or failed: the last level or duel it played),
// autoplay.last (that result as it told it), and what the game adds (AddDriverQuery).
#include <functional>
#include <iosfwd>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace app {

class GameApp;

// A query that the game adds: `print music`, `print ads`. Gets the text after
// the query's name; returns the value, or an error in `error`.
using DriverQuery = std::function<std::optional<std::string>(const std::string& argument, std::string& error)>;
void AddDriverQuery(std::string name, DriverQuery query);

// A query that takes nothing after its name: `print level.kills`. Any argument
// is refused with the query's name; otherwise `describe` gives the value.
using DescribeFn = std::function<std::optional<std::string>(std::string& error)>;
DriverQuery NoArgument(const char* name, DescribeFn describe);

class Driver {
public:
    using FrameFn = std::function<void()>;  // runs one frame (and draws it, on the desktop)
    using ScreenshotFn = std::function<bool(const std::string& file, std::string& error)>;
    using RestartFn = std::function<void()>;  // may throw with the reason
    static constexpr long kMaxFrames = 10'000'000;       // about 46 hours of play at 60 frames a second
    static constexpr double kMaxClockMove = 3.2e9;       // about a hundred years, in seconds

    Driver(GameApp& app, std::ostream& out, FrameFn frame, float frameSeconds);
    void setScreenshot(ScreenshotFn fn) { screenshot_ = std::move(fn); }
    void setRestart(RestartFn fn) { restart_ = std::move(fn); }

    // Runs every line; returns 0 when all passed, 1 at the first failure.
    int run(std::istream& script, const std::string& sourceName);
    // One command; false (with the reason) when it failed.
    bool runLine(const std::string& line, std::string& error);

    // The text `print WHAT` would show, or nothing with the reason.
    std::optional<std::string> query(const std::string& what, std::string& error);

    // Frames until the loading scene has handed over to the first real scene
    // (at most kFirstSceneFrames); runs once, before the first command.
    void waitForFirstScene();
    static constexpr int kFirstSceneFrames = 600;

private:
    // The commands, one function each, given the line after the command's word.
    // verbs() maps each word to its function (DriverVerbs.cpp): a new command is
    // one row there and its function here.
    using Verb = bool (Driver::*)(const std::string& rest, std::string& error);
    static const std::map<std::string, Verb, std::less<>>& verbs();
    bool frames(const std::string& rest, std::string& error);
    bool wait(const std::string& rest, std::string& error);
    bool waitFor(const std::string& rest, std::string& error);
    bool clock(const std::string& rest, std::string& error);
    bool restart(const std::string& rest, std::string& error);
    bool autoplay(const std::string& rest, std::string& error);
    bool key(const std::string& rest, std::string& error);
    bool move(const std::string& rest, std::string& error);
    bool look(const std::string& rest, std::string& error);
    bool hold(const std::string& rest, std::string& error);
    bool release(const std::string& rest, std::string& error);
    bool tap(const std::string& rest, std::string& error);
    bool press(const std::string& rest, std::string& error);
    bool slide(const std::string& rest, std::string& error);
    bool call(const std::string& rest, std::string& error);
    bool print(const std::string& rest, std::string& error);
    bool expect(const std::string& rest, std::string& error);
    bool say(const std::string& rest, std::string& error);
    bool logged(const std::string& rest, std::string& error);
    bool tree(const std::string& path, std::string& error);
    bool pause(const std::string& rest, std::string& error);
    bool resume(const std::string& rest, std::string& error);
    bool focus(const std::string& rest, std::string& error);
    bool load(const std::string& rest, std::string& error);
    bool quality(const std::string& rest, std::string& error);
    bool screenshot(const std::string& rest, std::string& error);
    bool spar(const std::string& rest, std::string& error);  // SparVerb.cpp

    // Runs frames for `frames N` or `wait S` (`command` names which, for errors).
    bool runFrames(const std::string& command, const std::string& rest, std::string& error);
    // A key or an on-screen button by name for hold, release and tap.
    bool inputName(const std::string& command, const std::string& rest, std::string& error);
    std::optional<std::string> fillIn(const std::string& text, std::string& error);

    GameApp& app_;
    std::ostream& out_;
    FrameFn frame_;
    float frameSeconds_;
    ScreenshotFn screenshot_;
    RestartFn restart_;
    bool waitedForFirstScene_ = false;
};

// Floats with up to six significant digits, as print shows them.
std::string FormatFloat(double v);

}  // namespace app
