// The level files: every shipped one reads cleanly and says what its level's
// objective says; a line the game cannot read is named by file and line and
// left out, the rest of the level kept.
#include <gtest/gtest.h>

#include <string>

#include "content/gameplay/LevelLayout.h"
#include "game/level/CutSceneController.h"
#include "game/state/GameContants.h"

namespace {

using content::GuardSpawn;
using content::LevelItem;
using Kind = GuardSpawn::Kind;

// Checks the level files in two ways: the shipped ones are loaded and compared with what the
// game's tables and objective texts demand, and short made-up texts are parsed to pin down each
// error message. Parsing gives back a layout and a list of errors together, so a bad line costs
// that line and not the level. Levels are indexed from 0 here, as in the game's tables, so
// layouts[9] is the tenth.
int Count(const content::LevelLayout& l, Kind kind) {
    int n = 0;
    for (auto& g : l.guards) n += g.kind == kind;
    return n;
}

// A small level around the line under test.
std::string Level(const std::string& extra) {
    return "name Test\nstart 0 0 0 facing 90\nguard guard 1 0 2\n" + extra;
}

}  // namespace

TEST(LevelLayout, EveryShippedFileReadsCleanlyWithEnoughGuardsForItsObjective) {
    std::vector<content::LayoutError> errors;
    const content::LevelLayouts layouts = content::LoadLevelLayouts(errors);
    // Each error is reported without stopping, so one run lists the faults of all the files.
    for (const auto& e : errors) ADD_FAILURE() << e.text();
    for (size_t i = 0; i < layouts.size(); ++i) {
        const content::LevelLayout& l = layouts[i];
        SCOPED_TRACE(l.file);
        // More guards than the objective needs are fine; fewer would make the level impossible to
        // finish.
        EXPECT_GE(static_cast<int>(l.guards.size()), GameContants::Enemy_Death_Required_Counter[i]);
        EXPECT_TRUE(l.hasCutScene());
        EXPECT_FALSE(l.checkPoints.empty()) << "a marker to steer by";
    }
    // What the objective texts ask for is there.
    EXPECT_EQ(Count(layouts[2], Kind::Captain), 1) << "the captain who protects the king";
    EXPECT_GE(Count(layouts[4], Kind::Captain), 3) << "the captains around the building";
    EXPECT_GE(Count(layouts[8], Kind::RoyalGuard), 6) << "the royal guards of the golden area";
    EXPECT_EQ(Count(layouts[9], Kind::King), 1) << "the king of the castle";
    // The king belongs to the last level alone.
    for (size_t i = 0; i < 9; ++i) EXPECT_EQ(Count(layouts[i], Kind::King), 0) << layouts[i].file;
    // The three items, each carried by one guard named for it.
    const std::pair<size_t, LevelItem> kItems[] = {
        {2, LevelItem::LockupKey}, {3, LevelItem::MagnaCarta}, {6, LevelItem::RoyalPrisonersKeys}};
    // Goes through all levels, not just the three listed, so an item that strays into another
    // level's file fails too.
    for (size_t i = 0; i < layouts.size(); ++i) {
        size_t expected = 0;
        for (auto& [level, item] : kItems)
            if (level == i) {
                ASSERT_EQ(layouts[i].items, std::vector<LevelItem>{item}) << layouts[i].file;
                expected = 1;
            }
        EXPECT_EQ(layouts[i].items.size(), expected) << layouts[i].file;
    }
    // Item ids count from 0, so this points at the level's single item, and the captain has to be
    // the first guard in the file.
    EXPECT_EQ(layouts[2].guards.front().itemId, 0) << "the captain has the lock-up's key";
}

TEST(LevelLayout, EachCutSceneShowsEveryTextOfItsLevelLongEnoughToReadIt) {
    const content::LevelLayouts layouts = content::LoadLevelLayouts();
    for (size_t level = 0; level < layouts.size(); ++level) {
        const content::LevelLayout& l = layouts[level];
        SCOPED_TRACE(l.file);
        const auto& texts = CutSceneController::cutSceneTexts[level];
        // A level's row may end in empty strings, so its texts are counted up to the first empty
        // one.
        size_t written = 0;
        while (written < texts.size() && !texts[written].empty()) ++written;
        ASSERT_EQ(l.texts.size(), written) << "one cue for each text the level has";
        for (size_t i = 0; i < l.texts.size(); ++i) {
            // Typed after 1 s at 0.05 s a letter, then a second and a half to read it.
            const float needed = 1.0f + 0.05f * static_cast<float>(texts[i].size()) + 1.5f;
            // A text of 40 letters needs 1 + 40 × 0.05 + 1.5 = 4.5 s. The thousandth taken off
            // keeps float rounding from failing a delay that is set exactly to the limit.
            EXPECT_GE(l.texts[i].hideDelay, needed - 1e-3f) << "text " << i << ": \"" << texts[i] << "\"";
        }
        // The scene may end at the moment the last text is put away, but not before it.
        EXPECT_GE(l.cutSceneEnd, l.texts.back().time + l.texts.back().hideDelay);
    }
}

TEST(LevelLayout, AShippedStyleFileGivesEveryField) {
    const auto parse = content::ParseLevelLayout("t.txt", R"(# a comment line
name Yard   # the rest of a line after # is a comment
start 1 0 -2.5 facing -90
item 0 MagnaCarta
guard captain 3 0 4 facing 180 patrol 3 0 4  5 0 4 item 0
guard king 0 0.3 9
checkpoint 2 0 2
shot 0 from 0 5 -5 look 0 1 0
shot 4 from 5 5 0 look 0 1 0
text 0.5 hide 3
text 3.7 hide 2
end 6
)");
    for (const auto& e : parse.errors) ADD_FAILURE() << e.text();
    const content::LevelLayout& l = parse.layout;
    EXPECT_EQ(l.name, "Yard");
    EXPECT_EQ(l.start, (engine::Vec3{1, 0, -2.5f}));
    EXPECT_EQ(l.startFacing, -90);
    ASSERT_EQ(l.guards.size(), 2u);
    EXPECT_EQ(l.guards[0].kind, Kind::Captain);
    // The patrol reads numbers in threes until the next word, so six numbers before "item" give
    // two points.
    EXPECT_EQ(l.guards[0].patrol, (std::vector<engine::Vec3>{{3, 0, 4}, {5, 0, 4}}));
    EXPECT_EQ(l.guards[0].itemId, 0);
    EXPECT_EQ(l.guards[0].line, 5);
    EXPECT_EQ(l.guards[1].kind, Kind::King);
    EXPECT_EQ(l.guards[1].facing, 0) << "facing is optional";
    EXPECT_EQ(l.items, std::vector<LevelItem>{LevelItem::MagnaCarta});
    EXPECT_EQ(l.checkPoints.size(), 1u);
    EXPECT_EQ(l.shots.size(), 2u);
    ASSERT_EQ(l.texts.size(), 2u);
    // The earliest time allowed here is 3.6 s: the first text goes away at 0.5 + 3 = 3.5 s, and
    // 0.1 s more must pass.
    EXPECT_EQ(l.texts[1].time, 3.7f);
    EXPECT_EQ(l.cutSceneEnd, 6);
}

TEST(LevelLayout, ABadLineIsNamedByFileAndLineAndLeftOut) {
    struct Case {
        std::string line;
        std::string message;  // what the error says, after "t.txt:4: "
    };
    // Each case breaks one rule. Some would get past a looser reader: "nan" is refused though
    // common number parsers accept it, and a second start line is refused even though it repeats
    // the first one word for word.
    const Case cases[] = {
        {"gaurd guard 1 0 2", "unknown line \"gaurd\" (name, start, guard, item, checkpoint, shot, text, end)"},
        {"guard captian 1 0 2", "guard: unknown kind \"captian\" (guard, captain, royalguard, king)"},
        {"guard guard 1 0", "guard: missing position"},
        {"guard guard 1 x 2", "guard: position \"x\" is not a number"},
        {"guard guard 1 0 2 patrol", "guard: patrol needs at least one point"},
        {"guard guard 1 0 2 patrol 1 0", "guard: missing patrol point"},
        {"guard guard 1 0 2 facing", "guard: missing facing"},
        {"guard guard 1 0 2 then", "guard: unexpected \"then\" at the end"},
        {"guard guard 1 0 2 item -1", "guard: item id \"-1\" is not a whole number from 0"},
        {"checkpoint 1 0 nan", "checkpoint: checkpoint \"nan\" is not a number"},
        {"start 0 0 0", "start: a second start line (the first is line 2)"},
        {"name Other", "name: a second name line (the first is line 1)"},
        {"item 0 Sword", "item: unknown item \"Sword\" (LockupKey, MagnaCarta, RoyalPrisonersKeys)"},
        {"shot 1 from 0 1 0 look 0 1 0", "shot: the camera looks at where it stands"},
        {"shot 1 at 0 1 0 look 0 0 5", "shot: expected \"from\" but found \"at\""},
        {"text 1 hide 0", "text: hide must be more than 0 seconds"},
        {"end -2", "end: the cut scene must last more than 0 seconds"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const auto parse = content::ParseLevelLayout("t.txt", Level(c.line));
        // Stops this test if nothing was reported, because front() on an empty list is undefined.
        ASSERT_FALSE(parse.errors.empty());
        // Compares the first error alone, so a case may also set off checks on the whole file
        // without failing.
        EXPECT_EQ(parse.errors.front().text(), "t.txt:4: " + c.message);
        // The line is left out; the level around it stands.
        EXPECT_EQ(parse.layout.name, "Test");
        // The values from the first three lines must survive: a rejected second start does not
        // replace the first, and a rejected guard is not added half read, so the count stays at
        // one.
        EXPECT_EQ(parse.layout.start, (engine::Vec3{0, 0, 0}));
        EXPECT_EQ(parse.layout.guards.size(), 1u);
    }
}

TEST(LevelLayout, ChecksAcrossLinesNameTheLineThatBreaksThem) {
    struct Case {
        std::string text;
        std::vector<std::string> errors;
    };
    // An error that belongs to no single line, such as a missing name, carries the file name
    // without a number. One fault can lead to another: the shot at 1 s after the shot at 2 s is
    // dropped, which leaves one shot, so the end line then reports too few. In the text case, 0.5
    // + 3 + 0.1 makes 3.6 s the earliest start, and 3.55 s falls short. In the next, the text is
    // put away at 1 + 3.5 = 4.5 s, after the end at 4 s.
    const Case cases[] = {
        {"name T\nguard guard 0 0 0\n", {"t.txt: no start line: the fighter has nowhere to stand"}},
        {"start 0 0 0\n", {"t.txt: no name line"}},
        {"name T\nstart 0 0 0\nitem 0 LockupKey\n", {"t.txt:3: item 0 is carried by 0 guards; one must carry it"}},
        {"name T\nstart 0 0 0\nguard guard 0 0 0 item 0\n", {"t.txt:3: guard: item 0 is not declared"}},
        {"name T\nstart 0 0 0\nitem 1 LockupKey\nguard guard 0 0 0 item 1\n",
         {"t.txt: item 0 is not declared, but ids count from 0"}},
        {"name T\nstart 0 0 0\nshot 2 from 0 1 0 look 0 1 5\nshot 1 from 0 2 0 look 0 1 5\nend 3\n",
         {"t.txt:4: shot: shots must come in time order", "t.txt:5: a cut scene needs at least two shots"}},
        {"name T\nstart 0 0 0\nshot 0 from 0 1 0 look 0 1 5\nshot 4 from 0 2 0 look 0 1 5\ntext 0.5 hide 3\n"
         "text 3.55 hide 1\nend 4\n",
         {"t.txt:6: text: at 3.55 s it comes before the text before it is put away (3.5 s) and 0.1 s more"}},
        {"name T\nstart 0 0 0\nshot 0 from 0 1 0 look 0 1 5\nshot 4 from 0 2 0 look 0 1 5\ntext 1 hide 3.5\nend 4\n",
         {"t.txt:6: end: the cut scene ends before its last text is put away"}},
        {"name T\nstart 0 0 0\nshot 0 from 0 1 0 look 0 1 5\nshot 4 from 0 2 0 look 0 1 5\n",
         {"t.txt: the cut scene has no end line"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto parse = content::ParseLevelLayout("t.txt", c.text);
        std::vector<std::string> got;
        for (const auto& e : parse.errors) got.push_back(e.text());
        // Compares the whole list, so an extra error, a missing one or a different order fails as
        // well. The case with just a start line shows that a level without guards is no error by
        // itself.
        EXPECT_EQ(got, c.errors);
    }
}
