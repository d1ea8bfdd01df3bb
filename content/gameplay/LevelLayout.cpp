/*
 * Reads the embedded level files into LevelLayouts and reports what is wrong in them by file and
 * line. LoadLevelLayouts takes the level's number from the file's name and passes the text to
 * ParseLevelLayout, which gives it to a Parser line by line. The Parser splits a line into words
 * and reads them through a LineReader, whose first problem becomes that line's error. Checks that
 * span several lines wait for Parser::finish, which has to run after the last line. Errors are
 * collected and never stop the reading, so a layout comes back even when it has some.
 */
#include "content/gameplay/LevelLayout.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <optional>
#include <sstream>

#include "content/gameplay/LevelFiles.h"
#include "engine/services/ParseFloat.h"
#include "engine/runtime/Engine.h"

namespace content {

std::string LayoutError::text() const {
    return line > 0 ? file + ":" + std::to_string(line) + ": " + message : file + ": " + message;
}

namespace {

using engine::Vec3;

// The two arrays run in parallel: a name's position gives its item. A new item goes into both at
// the same place, and into the message in item().
constexpr const char* kItemNames[] = {"LockupKey", "MagnaCarta", "RoyalPrisonersKeys"};
constexpr LevelItem kItems[] = {LevelItem::LockupKey, LevelItem::MagnaCarta, LevelItem::RoyalPrisonersKeys};

// The words are views into the given line, so its text must outlive them. A '#' starts a comment
// even inside a word: "guard#2" leaves "guard".
std::vector<std::string_view> Words(std::string_view line) {
    if (size_t hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
    std::vector<std::string_view> words;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i]))) ++i;
        size_t from = i;
        while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i]))) ++i;
        // Blanks at the end of the line leave from equal to i, and no empty word is stored.
        if (i > from) words.push_back(line.substr(from, i - from));
    }
    return words;
}

// Reads one line's words left to right; the first problem is kept and ends it.
class LineReader {
public:
    explicit LineReader(std::vector<std::string_view> words) : words_(std::move(words)) {}

    bool done() const { return at_ >= words_.size(); }
    bool failed() const { return !problem_.empty(); }
    const std::string& problem() const { return problem_; }
    // Later problems mostly follow from the first, so only that one is kept.
    void fail(std::string why) {
        if (problem_.empty()) problem_ = std::move(why);
    }
    // At the end this gives an empty view, which equals no keyword, so optional parts can be
    // tested without asking done() first.
    std::string_view peek() const { return done() ? std::string_view{} : words_[at_]; }
    bool nextIsNumber() const {
        if (done()) return false;
        float v = 0;
        return engine::ParseFloat(words_[at_], v);
    }

    // Once something has failed this returns nothing and moves no further. A caller can therefore
    // read a whole line and test failed() once, before it uses the values.
    std::string_view word(const char* what) {
        if (failed()) return {};
        if (done()) {
            fail(std::string("missing ") + what);
            return {};
        }
        return words_[at_++];
    }
    float number(const char* what) {
        std::string_view w = word(what);
        if (failed()) return 0;
        float v = 0;
        // Infinity and NaN are refused too: a NaN would slip through the later range checks, as
        // every comparison such as time < 0 is false for it.
        if (!engine::ParseFloat(w, v) || !std::isfinite(v)) {
            fail(std::string(what) + " \"" + std::string(w) + "\" is not a number");
            return 0;
        }
        return v;
    }
    // Separate statements fix the order x, y, z; as arguments of one call they could be read in
    // any order.
    Vec3 point(const char* what) {
        Vec3 p;
        p.x = number(what);
        p.y = number(what);
        p.z = number(what);
        return p;
    }
    int index(const char* what) {
        std::string_view w = word(what);
        if (failed()) return -1;
        int v = -1;
        auto [end, ec] = std::from_chars(w.data(), w.data() + w.size(), v);
        // from_chars stops at the first character that doesn't fit, so "2a" would give 2;
        // comparing end with the word's end refuses it. Negative numbers are refused because -1
        // means "no item" in a GuardPlacement.
        if (ec != std::errc{} || end != w.data() + w.size() || v < 0) {
            fail(std::string(what) + " \"" + std::string(w) + "\" is not a whole number from 0");
            return -1;
        }
        return v;
    }
    // The keyword also serves as the name of what is missing, so a line that stops short reports,
    // for example, "missing look".
    void expect(std::string_view keyword) {
        std::string_view w = word(std::string(keyword).c_str());
        if (!failed() && w != keyword) fail("expected \"" + std::string(keyword) + "\" but found \"" + std::string(w) + "\"");
    }
    // Has to be called after the last expected word, or surplus words go unnoticed: "name Castle
    // Two" fails on "Two".
    void finish() {
        if (!failed() && !done()) fail("unexpected \"" + std::string(peek()) + "\" at the end");
    }

private:
    std::vector<std::string_view> words_;
    size_t at_ = 0;
    std::string problem_;
};

// Compares with GuardSpawn::KindName, so the spelling lives in one place, but a new kind must be
// added to this list to be found.
std::optional<GuardSpawn::Kind> KindOf(std::string_view name) {
    for (auto k : {GuardSpawn::Kind::Guard, GuardSpawn::Kind::Captain, GuardSpawn::Kind::RoyalGuard,
                   GuardSpawn::Kind::King})
        if (GuardSpawn::KindName(k) == name) return k;
    return std::nullopt;
}

// Gathers one file's lines into a LevelParse that the caller owns. Call line() for each line in
// order, then finish() once. Both the result and the file name's characters must outlive the
// parser, which holds only a reference and a view.
class Parser {
public:
    Parser(std::string_view file, LevelParse& out) : file_(file), out_(out) { out_.layout.file = std::string(file); }

    void line(int number, std::string_view text) {
        number_ = number;
        std::vector<std::string_view> words = Words(text);
        if (words.empty()) return;
        std::string keyword(words.front());
        LineReader r(std::vector<std::string_view>(words.begin() + 1, words.end()));
        if (keyword == "name") name(r);
        else if (keyword == "start") start(r);
        else if (keyword == "guard") guard(r);
        else if (keyword == "item") item(r);
        else if (keyword == "checkpoint") out_.layout.checkPoints.push_back(Point(r, "checkpoint"));
        else if (keyword == "shot") shot(r);
        else if (keyword == "text") cue(r);
        else if (keyword == "end") end(r);
        else return error(number, "unknown line \"" + keyword + "\" (name, start, guard, item, checkpoint, shot, text, end)");
        if (r.failed()) error(number, keyword + ": " + r.problem());
    }

    void finish() {
        LevelLayout& l = out_.layout;
        if (!nameLine_) error(0, "no name line");
        if (!startLine_) error(0, "no start line: the fighter has nowhere to stand");
        // itemLines_ reaches up to the highest id declared. With only items 0 and 2 declared,
        // entry 1 is still 0 and is reported here.
        for (size_t id = 0; id < itemLines_.size(); ++id) {
            if (itemLines_[id] == 0) {
                error(0, "item " + std::to_string(id) + " is not declared, but ids count from 0");
                continue;
            }
            // Each match adds 1. An item nobody carries could not be won, and two carriers would
            // both hold the same id, so only a count of 1 passes.
            int carriers = 0;
            for (const GuardPlacement& g : l.guards) carriers += g.itemId == static_cast<int>(id);
            if (carriers != 1)
                error(itemLines_[id], "item " + std::to_string(id) + " is carried by " + std::to_string(carriers) +
                                          " guards; one must carry it");
        }
        // Guards may come before the items they carry, so this can't be checked while reading. The
        // size test comes first because it guards the index into itemLines_, and -1 passes as no
        // item. The cast to int matters: against an unsigned size -1 would count as huge.
        for (const GuardPlacement& g : l.guards)
            if (g.itemId >= static_cast<int>(l.items.size()) || (g.itemId >= 0 && itemLines_[g.itemId] == 0))
                error(g.line, "guard: item " + std::to_string(g.itemId) + " is not declared");
        // A level may have no cut scene at all, but one shot, text or end line is enough to
        // require a complete one.
        const bool anyCutScene = !l.shots.empty() || !l.texts.empty() || endLine_;
        if (anyCutScene) {
            if (l.shots.size() < 2) error(endLine_, "a cut scene needs at least two shots");
            if (!endLine_) error(0, "the cut scene has no end line");
            else if (!l.shots.empty() && l.cutSceneEnd < l.shots.back().time)
                error(endLine_, "end: the cut scene ends before its last shot");
            // A text counts until it is put away: shown at 8 s with a hide of 3 s it lasts to 11
            // s, so an end at 10 s is an error and an end at 11 s is allowed.
            if (endLine_ && !l.texts.empty() && l.cutSceneEnd < l.texts.back().time + l.texts.back().hideDelay)
                error(endLine_, "end: the cut scene ends before its last text is put away");
        }
    }

private:
    void error(int line, std::string message) { out_.errors.push_back({std::string(file_), line, std::move(message)}); }

    static Vec3 Point(LineReader& r, const char* what) {
        Vec3 p = r.point(what);
        r.finish();
        return p;
    }

    // "facing DEG", when it comes next.
    static float Facing(LineReader& r) {
        // The facing is optional and 0 degrees without it. When another word comes next, nothing
        // is consumed.
        if (r.peek() != "facing") return 0;
        r.word("facing");
        return r.number("facing");
    }

    void name(LineReader& r) {
        std::string_view n = r.word("name");
        r.finish();
        if (r.failed()) return;
        for (char c : n)
            if (!std::isalnum(static_cast<unsigned char>(c))) return r.fail("\"" + std::string(n) + "\" has more than letters and digits");
        // The first name line wins: a second one is reported and leaves the layout as it was. The
        // start and end lines follow the same rule.
        if (nameLine_) return r.fail("a second name line (the first is line " + std::to_string(nameLine_) + ")");
        nameLine_ = number_;
        out_.layout.name = std::string(n);
    }

    void start(LineReader& r) {
        Vec3 at = r.point("start");
        float facing = Facing(r);
        r.finish();
        if (r.failed()) return;
        if (startLine_) return r.fail("a second start line (the first is line " + std::to_string(startLine_) + ")");
        startLine_ = number_;
        out_.layout.start = at;
        out_.layout.startFacing = facing;
    }

    void guard(LineReader& r) {
        GuardPlacement g;
        // Kept so that finish() can point at this line when the item turns out to be undeclared.
        g.line = number_;
        std::string_view kind = r.word("kind");
        if (r.failed()) return;
        auto k = KindOf(kind);
        if (!k) return r.fail("unknown kind \"" + std::string(kind) + "\" (guard, captain, royalguard, king)");
        g.kind = *k;
        g.position = r.point("position");
        g.facing = Facing(r);
        // The optional parts have a fixed order: facing, patrol, item. Points are read while the
        // next word is a number, so "patrol 1 0 2 5 0 2 item 0" gives two points and then the
        // item. With one number fewer, "item" would be read as a coordinate and the line fails.
        if (r.peek() == "patrol") {
            r.word("patrol");
            if (!r.nextIsNumber()) r.fail("patrol needs at least one point");
            while (!r.failed() && r.nextIsNumber()) g.patrol.push_back(r.point("patrol point"));
        }
        if (r.peek() == "item") {
            r.word("item");
            g.itemId = r.index("item id");
        }
        r.finish();
        // A guard is added only when its whole line was read well.
        if (!r.failed()) out_.layout.guards.push_back(std::move(g));
    }

    void item(LineReader& r) {
        int id = r.index("item id");
        std::string_view what = r.word("item name");
        r.finish();
        if (r.failed()) return;
        std::optional<LevelItem> found;
        for (size_t i = 0; i < std::size(kItemNames); ++i)
            if (what == kItemNames[i]) found = kItems[i];
        if (!found) return r.fail("unknown item \"" + std::string(what) + "\" (LockupKey, MagnaCarta, RoyalPrisonersKeys)");
        auto& items = out_.layout.items;
        if (static_cast<size_t>(id) >= items.size()) {
            items.resize(static_cast<size_t>(id) + 1, LevelItem::LockupKey);
            itemLines_.resize(items.size(), 0);
        }
        if (itemLines_[static_cast<size_t>(id)])
            return r.fail("item " + std::to_string(id) + " again (first on line " +
                          std::to_string(itemLines_[static_cast<size_t>(id)]) + ")");
        items[static_cast<size_t>(id)] = *found;
        itemLines_[static_cast<size_t>(id)] = number_;
    }

    void shot(LineReader& r) {
        world::CameraShot s;
        s.time = r.number("time");
        r.expect("from");
        s.from = r.point("from");
        r.expect("look");
        s.look = r.point("look");
        r.finish();
        if (r.failed()) return;
        auto& shots = out_.layout.shots;
        if (s.time < 0) return r.fail("time is before the cut scene starts");
        // Times must strictly rise, which is also why finish() may take the last shot as the
        // latest.
        if (!shots.empty() && s.time <= shots.back().time) return r.fail("shots must come in time order");
        // Two points this close give the camera no usable direction to look in.
        if (engine::distance(s.from, s.look) < 0.01f) return r.fail("the camera looks at where it stands");
        shots.push_back(s);
    }

    void cue(LineReader& r) {
        CutSceneCue c;
        c.time = r.number("time");
        r.expect("hide");
        c.hideDelay = r.number("hide");
        r.finish();
        if (r.failed()) return;
        auto& texts = out_.layout.texts;
        if (c.time < 0) return r.fail("time is before the cut scene starts");
        if (c.hideDelay <= 0) return r.fail("hide must be more than 0 seconds");
        if (texts.size() >= 4) return r.fail("a cut scene has at most four texts");
        if (!texts.empty()) {
            const float putAway = texts.back().time + texts.back().hideDelay;
            // A text must start later than the end of the one before plus the gap: after one at 2
            // s with a hide of 3 s, that is later than 5 s plus kTextGapSeconds, and an exact tie
            // is refused. The message has the gap written out as 0.1 s, so change both together.
            if (c.time <= putAway + kTextGapSeconds) {
                std::ostringstream why;
                why << "at " << c.time << " s it comes before the text before it is put away (" << putAway
                    << " s) and 0.1 s more";
                return r.fail(why.str());
            }
        }
        texts.push_back(c);
    }

    void end(LineReader& r) {
        float t = r.number("time");
        r.finish();
        if (r.failed()) return;
        if (endLine_) return r.fail("a second end line (the first is line " + std::to_string(endLine_) + ")");
        // finish() tells a missing end by endLine_, not by this time, so the two are set together.
        if (t <= 0) return r.fail("the cut scene must last more than 0 seconds");
        endLine_ = number_;
        out_.layout.cutSceneEnd = t;
    }

    std::string_view file_;
    LevelParse& out_;
    int number_ = 0;
    // The line where each was first read, 0 while unseen; this works because lines count from 1.
    int nameLine_ = 0, startLine_ = 0, endLine_ = 0;
    std::vector<int> itemLines_;  // per item id: the line declaring it, 0 while undeclared
};

}  // namespace

LevelParse ParseLevelLayout(std::string_view file, std::string_view text) {
    LevelParse out;
    Parser parser(file, out);
    int number = 0;
    size_t from = 0;
    while (from <= text.size()) {
        size_t to = text.find('\n', from);
        std::string_view line = text.substr(from, to == std::string_view::npos ? std::string_view::npos : to - from);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        parser.line(++number, line);
        if (to == std::string_view::npos) break;
        from = to + 1;
    }
    parser.finish();
    return out;
}

LevelLayouts LoadLevelLayouts(std::vector<LayoutError>& errors) {
    LevelLayouts layouts;
    std::array<bool, GameContants::Total_Levels> found{};
    for (const EmbeddedFile& f : EmbeddedLevelFiles()) {
        const std::string path = "assets/levels/" + std::string(f.name);
        int number = 0;
        // Skips the five letters of "level", or fewer if the name is shorter, so the pointer stays
        // inside the name; the prefix itself is checked below. "level07.txt" gives 7 and leaves
        // ".txt".
        auto [end, ec] = std::from_chars(f.name.data() + std::min<size_t>(5, f.name.size()),
                                         f.name.data() + f.name.size(), number);
        const std::string_view rest(end, static_cast<size_t>(f.name.data() + f.name.size() - end));
        const bool named = f.name.starts_with("level") && ec == std::errc{} && rest == ".txt";
        if (!named || number < 1 || number > GameContants::Total_Levels) {
            errors.push_back({path, 0, "not a level's file: levels are level01.txt to level10.txt"});
            continue;
        }
        LevelParse parse = ParseLevelLayout(path, f.text);
        errors.insert(errors.end(), parse.errors.begin(), parse.errors.end());
        // Stored by the level's number, not by the order of the files. A layout with errors is
        // stored too and counts as found.
        layouts[static_cast<size_t>(number - 1)] = std::move(parse.layout);
        found[static_cast<size_t>(number - 1)] = true;
    }
    for (size_t i = 0; i < found.size(); ++i)
        if (!found[i]) {
            const std::string number = std::to_string(i + 1);
            // Builds the name the file should have had, with two digits: 3 gives level03.txt and
            // 10 gives level10.txt. The rest of that layout keeps its defaults.
            layouts[i].file = "assets/levels/level" + std::string(number.size() < 2 ? "0" : "") + number + ".txt";
            errors.push_back({layouts[i].file, 0, "missing: level " + number + " has no layout"});
        }
    return layouts;
}

LevelLayouts LoadLevelLayouts() {
    std::vector<LayoutError> errors;
    LevelLayouts layouts = LoadLevelLayouts(errors);
    // Problems are only logged here, so the game goes on with whatever could be read; a caller
    // that must refuse bad files uses the overload that returns the errors.
    for (const LayoutError& e : errors) engine::logWarning("level layout: " + e.text());
    return layouts;
}

}  // namespace content
