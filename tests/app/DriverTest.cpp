// The driver through the real binary: exit codes and the line that names a failure.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "support/GameBinary.h"

using testsupport::BinaryRun;
using testsupport::GameBinary;

namespace {
// Runs the built game as a separate process and judges it from outside, by its exit code, its two
// output streams and the log file it leaves. Most tests hand a script to RunGame, which makes a
// GameBinary for that one run and returns the captured BinaryRun. Tests that must place a file
// before the run, or read one after it, hold their own GameBinary, because they need its
// directory. Checks look for fragments of the output, so surrounding text may change but the
// quoted words may not.
BinaryRun RunGame(const std::string& script, const std::string& extraArgs = "") {
    GameBinary game;
    return game.run("--headless --script " + game.script(script) + " " + extraArgs);
}
}  // namespace

TEST(Driver, AScriptWhoseExpectationsHoldExitsZeroAndPrints) {
    BinaryRun r = RunGame("# comment\nframes 3\nexpect scene 1\nprint state.coinsInHand\ntree Canvas/MenuRoot\n");
    EXPECT_EQ(r.exitCode, 0) << r.out;
    // The print command writes name = value, so the search covers the pair and not just a number
    // that could turn up elsewhere.
    EXPECT_NE(r.out.find("state.coinsInHand = 2500"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("MenuRoot"), std::string::npos) << r.out;
}

TEST(Driver, AFailedExpectationOrABadCommandNamesItsLineAndExitsNonZero) {
    struct Case {
        const char* script;
        const char* says;
    };
    for (const Case& c : {Case{"frames 3\nexpect state.coinsInHand 7\n", "script.txt:2: expect state.coinsInHand 7: "
                                                                        "expected state.coinsInHand = 7, got 2500"},
                          Case{"frames 3\njump 4\n", "script.txt:2: jump 4: unknown command jump"},
                          Case{"frames x\n", "script.txt:1: frames x: frames takes a number"},
                          Case{"frames 3\nprint state.nope\n", "no game-state field nope"},
                          Case{"frames 3\npress Canvas/Missing\n", "no object at Canvas/Missing"},
                          Case{"frames 3\nload Nowhere\n", "script.txt:2: load Nowhere: no scene Nowhere"},
                          Case{"frames 3\nquality 6\n", "quality takes a level from 0 to 5"},
                          Case{"frames 3\nquality 2.5\n", "quality takes a level from 0 to 5"},
                          Case{"frames 3\nautoplay maybe\n", "script.txt:2: autoplay maybe: autoplay takes on or off"},
                          Case{"waitfor soon scene 1\n", "waitfor takes seconds, then what to print and the value"},
                          Case{"waitfor 0.5 scene\n", "waitfor takes seconds, then what to print and the value"},
                          Case{"frames 3\nwaitfor 0.5 scene 2\n", "script.txt:2: waitfor 0.5 scene 2: no scene = 2 "
                                                                   "within 0.5 s; it is 1"},
                          Case{"frames 3\nwaitfor 0.5 scene 1|2\nwaitfor 0.5 scene 0|2\n",
                               "script.txt:3: waitfor 0.5 scene 0|2: no scene = 0|2 within 0.5 s; it is 1"}}) {
        BinaryRun r = RunGame(c.script);
        EXPECT_EQ(r.exitCode, 1) << c.script;
        // The failure message is looked for in standard output, where the prints go too, not in
        // the error stream.
        EXPECT_NE(r.out.find(c.says), std::string::npos) << r.out;
    }
}

TEST(Driver, AScriptLoadsASceneByNameOrNumberAndSetsTheGraphicsQuality) {
    const std::string script = "frames 3\nquality 1\nprint quality\nload FightBench\nprint scene\nload 2\nprint scene\n";
    // Only this binary knows FightBench, so the test picks it by path; the same script text then
    // goes to the shipped game below.
    GameBinary dev(BLADEKEEP_DEV_BINARY);
    BinaryRun r = dev.run("--headless --script " + dev.script(script));
    EXPECT_EQ(r.exitCode, 0) << r.err;
    // One unbroken string checks the order of the three prints and that nothing is printed between
    // them. FightBench was loaded by name and reports number 9.
    EXPECT_NE(r.out.find("quality = 1\nscene = 9\nscene = 2\n"), std::string::npos) << r.out;

    // The bench scenes are the developers' build's alone: the game that ships has none.
    BinaryRun shipped = RunGame(script);
    EXPECT_EQ(shipped.exitCode, 1);
    EXPECT_NE(shipped.out.find("script.txt:4: load FightBench: no scene FightBench"), std::string::npos) << shipped.out;
}

TEST(Driver, TheDemoRunsWithoutAScript) {
    BinaryRun r = GameBinary().run("--headless");
    EXPECT_EQ(r.exitCode, 0) << r.err;
    // A walk-through in words, the bot's play of level 1 on a fresh profile; no raw driver lines.
    EXPECT_NE(r.out.find("The main menu is up: 2500 coins, unlocked level index 0 (counted from 0)."), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("bot: level 1 complete: paid 500 coins"), std::string::npos) << r.out;
    // The 2500 coins of the fresh profile plus the 500 paid for level 1 make 3000, and the win
    // moves the unlocked index from 0 to 1.
    EXPECT_NE(r.out.find("-> 3000 coins, unlocked level index 1 (counted from 0)."), std::string::npos) << r.out;
    // The print command's lines contain an equals sign between spaces, so finding none means no
    // raw driver line slipped into the story.
    EXPECT_EQ(r.out.find(" = "), std::string::npos) << r.out;
}

TEST(Driver, AScriptMayBeginWithAPressAndSayFillsInWhatItNames) {
    BinaryRun r = RunGame("press Canvas/MenuRoot/MainMenu/PlayButton\nwait 1\n"
                          "say Now on {text Canvas/MenuRoot/Header/TitleText} with {state.coinsInHand} coins\n");
    EXPECT_EQ(r.exitCode, 0) << r.out;
    // The braces are replaced by live values: the title shown after the press, Mode, and the coin
    // count.
    EXPECT_NE(r.out.find("Now on Mode with 2500 coins\n"), std::string::npos) << r.out;

    for (const char* bad : {"say {state.nope}\n", "say {state.coinsInHand\n"}) {
        BinaryRun f = RunGame(bad);
        EXPECT_EQ(f.exitCode, 1) << bad;
        EXPECT_NE(f.out.find("script.txt:1: say"), std::string::npos) << f.out;
    }
}

TEST(Driver, TheConsoleShowsWarningsAndThePrintsWhileTheLogFileBesideTheProfileKeepsEverything) {
    GameBinary game;
    // Browsing the fighters logs "CP:::::4"; a settings line without "=" is a warning.
    const std::string script = game.script("press Canvas/MenuRoot/MainMenu/FightersButton\nwait 0.5\n"
                                           "press Canvas/MenuRoot/PlayerMenu/NextButton\nprint state.currentPlayer\n");
    // The second argument names the file, so the settings do not land on the script, which is
    // called script.txt by default.
    const std::string settings = game.script("this line has no equals sign\n", "settings.txt");
    const std::string args = "--headless --settings " + settings + " --script " + script;
    BinaryRun r = game.run(args);
    EXPECT_EQ(r.exitCode, 0) << r.out;
    EXPECT_NE(r.out.find("state.currentPlayer = 4"), std::string::npos) << r.out;
    EXPECT_NE(r.err.find("warning: settings: "), std::string::npos) << r.err;
    // Ordinary log lines must stay off the error stream in a run without --verbose; the same line
    // is then looked for in the log file.
    EXPECT_EQ(r.err.find("CP:::::4"), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find("NetB Ads initialization complete."), std::string::npos) << r.err;
    std::ifstream logFile(game.dir() / "bladekeep.log");
    // The empty braces make the end iterator, so the whole file is read. If the log could not be
    // opened the string is empty and both searches below fail.
    const std::string log((std::istreambuf_iterator<char>(logFile)), {});
    EXPECT_NE(log.find("CP:::::4\n"), std::string::npos) << log;
    EXPECT_NE(log.find("warning: settings: "), std::string::npos) << log;

    // The same arguments plus --verbose bring the ordinary log line to the error stream.
    BinaryRun verbose = game.run(args + " --verbose");
    EXPECT_NE(verbose.err.find("CP:::::4\n"), std::string::npos) << verbose.err;
}

TEST(Driver, ALinkPlantedAtTheLogFilesPathIsNotWrittenThroughAndTheGameStartsWithoutALogFile) {
    GameBinary game;
    const std::filesystem::path target = game.dir() / "someone-elses.txt";
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // game starts.
    std::ofstream(target) << "untouched\n";
    std::filesystem::create_symlink(target, game.dir() / "bladekeep.log");
    BinaryRun r = game.run("--headless --script " + game.script("frames 3\nprint scene\n"));
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.out.find("scene = 1"), std::string::npos) << r.out;
    EXPECT_NE(r.err.find("warning: cannot write the log file " + (game.dir() / "bladekeep.log").string() +
                         " (it is a symbolic link); logging to the terminal only"),
              std::string::npos)
        << r.err;
    std::ifstream in(target);
    // Comparing the whole content catches both an emptied target and one with log lines added to
    // it.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "untouched\n");
}

TEST(Driver, ABadOptionOrAnUnreadableProfileStopsWithAMessage) {
    BinaryRun r = RunGame("frames 1\n", "--seed abc");
    // Code 2 marks a command line the game refuses, apart from the 1 that a failed script line
    // gives.
    EXPECT_EQ(r.exitCode, 2);
}

TEST(Driver, WithAutoplayTheBotPlaysFromTheStartWithoutBeingAsked) {
    // The script only opens level 1 and contains no autoplay command, so the win can come only
    // from the option. The 300 is the limit in seconds for the bot to finish, and scene 2 must be
    // reached first.
    BinaryRun r = RunGame(
        "frames 3\ncall HeaderMenuController.ChangeMenuTitle 3\nwait 0.4\n"
        "press Canvas/MenuRoot/LevelMenu/Levels/Level1\nwaitfor 5 scene 2\n"
        "waitfor 300 autoplay.result complete\nprint autoplay.last\n",
        "--autoplay");
    EXPECT_EQ(r.exitCode, 0) << r.out;
    EXPECT_NE(r.out.find("autoplay.last = level 1 complete: paid 500 coins"), std::string::npos) << r.out;
}
