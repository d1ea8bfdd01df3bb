/*
 * Plays a whole campaign headless on a new profile, prints one row per play, then writes two CSV
 * tables and a chart beside that profile. RunCampaign builds the game and hands it to Campaign,
 * whose Play walks the levels and then the duels, while PlayOne takes each one through free
 * rewards, shopping and tries into a PlayRecord. The records gather in a CampaignResult that
 * RunCampaign owns, so a CampaignStuck thrown midway still leaves the finished plays to be
 * summarised and written.
 */
#include "app/campaign/CampaignRun.h"

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "app/campaign/CampaignChart.h"
#include "app/campaign/CampaignHands.h"
#include "app/campaign/CampaignReport.h"
#include "app/campaign/FreeRewards.h"
#include "app/campaign/GearShops.h"
#include "app/campaign/MenuWays.h"
#include "app/campaign/ProgressLine.h"
#include "game/state/PlaySession.h"

namespace app::campaign {

namespace {

namespace fs = std::filesystem;

// The profile to play on: the one named, which must be new, or a new one in a
// new temporary folder. Empty (with the reason) when there is none to be had.
std::string FreshProfile(const AppOptions& options, std::string& why) {
    if (!options.profile.empty()) {
        std::error_code ec;
        // A path that cannot be examined counts as taken too: only a definite "not there" lets the
        // campaign use the name.
        if (fs::exists(options.profile, ec) || ec) {
            why = "--campaign plays from a fresh profile, and " + options.profile +
                  " is there already (name a new file, or leave --profile out for one in a temporary folder)";
            return "";
        }
        return options.profile;
    }
    std::string pattern = (fs::temp_directory_path() / "bladekeep-campaign-XXXXXX").string();
    // mkdtemp replaces the X's in the string's own storage, so after success pattern is the name
    // of the folder just made.
    if (!::mkdtemp(pattern.data())) {
        why = "cannot make a temporary folder from " + pattern;
        return "";
    }
    return (fs::path(pattern) / "profile.db").string();
}

bool WriteFile(const fs::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    return static_cast<bool>(out);
}

class Campaign {
public:
    Campaign(GameApp& game, const CampaignOptions& options, CampaignResult& result, ProgressLine& progress)
        : game_(game), hands_(game), options_(options), result_(result), progress_(progress) {
        // The watcher holds this, so the object must stay where it was built for as long as hands_
        // can call it. The watch is fed before the progress line ticks, so a status asked for
        // there sees the current frame's play time.
        hands_.SetWatcher([this] {
            watch_.Frame();
            progress_.Tick(hands_.frames(), [this] { return Status(); });
        });
    }

    void Play() {
        WaitForMenu(hands_);
        ChooseDifficulty(hands_, options_.difficulty);
        PrintTableHead(std::cout, result_);
        bool wall = false;
        for (int level = 1; level <= options_.levels; ++level) wall = PlayOne(false, level, wall);
        // The ladder is played even when the story ended at a wall.
        wall = false;
        for (int position = 1; position <= options_.duels; ++position) wall = PlayOne(true, position, wall);
    }

private:
    // Plays the level or duel (unless a wall stands before it); true when it is a wall.
    bool PlayOne(bool duel, int number, bool behindWall) {
        PlayRecord p;
        p.duel = duel;
        p.number = number;
        // A play behind a wall still gets its row, with no visit to the menus and no tries.
        // Returning true passes the wall on: with a wall at level 4 of 6, levels 5 and 6 are
        // recorded unplayed.
        if (behindWall) {
            Done(std::move(p));
            return true;
        }
        current_ = p.name();
        // Status subtracts this size from the bot's outcome count: with 7 here and 9 now, two
        // tries are over and it reports try 3.
        triesBefore_ = game_.autoplay().outcomes().size();
        p.played = true;
        const int arrived = session().coinsInHand;
        // Free rewards come before the shops so that the coins they bring can be spent in the same
        // visit.
        p.free = TakeFreeRewards(hands_);
        p.bought = SpendByTheRule(hands_);
        p.coinsBefore = session().coinsInHand;
        // Arriving with 500 coins, winning 120 and leaving the shops with 20 gives 600 spent.
        p.spent = arrived + p.free - p.coinsBefore;
        // Levels are counted from 0 by PlayLevel and from 1 here; duels count from 1 in both.
        p.tries = duel ? PlayDuel(hands_, watch_, number) : PlayLevel(hands_, watch_, number - 1);
        p.coinsAfter = session().coinsInHand;
        // Both values are read before the record is moved into Done, which leaves p unusable for
        // them.
        const bool won = p.won();
        const std::string name = p.name();
        Done(std::move(p));
        if (won) return false;
        progress_.Clear();
        std::cout << "campaign " << DifficultyWord(options_.difficulty) << ": " << name << " not won in " << kMostTries
                  << " tries: a wall; " << (duel ? "the ladder" : "the story") << " ends there\n";
        return true;
    }

    void Done(PlayRecord p) {
        progress_.Clear();
        PrintRow(std::cout, p);
        result_.plays.push_back(std::move(p));
    }

    std::string Status() const {
        std::string s = "campaign " + std::string(DifficultyWord(options_.difficulty));
        if (current_.empty()) return s + ": starting";
        if (game_.engine().scenes().activeIndex() == static_cast<int>(GameContants::SceneNames::MainMenu))
            return s + ": " + current_ + " next, in the menus";
        const size_t tried = game_.autoplay().outcomes().size() - triesBefore_;
        s += ": " + current_ + ", try " + std::to_string(tried + 1);
        if (watch_.playing()) s += ", " + std::to_string(static_cast<int>(watch_.playSeconds())) + " s of play";
        return s;
    }

    GameApp& game_;
    CampaignHands hands_;
    TryWatch watch_;
    const CampaignOptions& options_;
    CampaignResult& result_;
    ProgressLine& progress_;
    std::string current_;
    size_t triesBefore_ = 0;
};

}  // namespace

int RunCampaign(const AppOptions& options, const CampaignOptions& campaign) {
    // Wall-clock time is for the summary only; the game steps fixed frames.
    const auto started = std::chrono::steady_clock::now();
    std::string why;
    AppOptions run = options;
    // The profile has to be a file because the reports go into its folder, and the bot starts
    // switched off because the tries turn it on only for the fights.
    run.headless = true;
    run.inMemoryProfile = false;
    run.autoplay = false;
    run.profile = FreshProfile(options, why);
    if (run.profile.empty()) {
        std::cerr << "bladekeep: " << why << std::endl;
        return 2;
    }
    std::unique_ptr<GameApp> game;
    try {
        game = std::make_unique<GameApp>(run, std::make_unique<engine::LoggingLinkOpener>());
    } catch (const std::exception& e) {
        std::cerr << "bladekeep: " << e.what() << std::endl;
        return 2;
    }
    game->start();

    CampaignResult result;
    result.difficulty = campaign.difficulty;
    result.seed = options.seed;
    result.levels = campaign.levels;
    result.duels = campaign.duels;
    ProgressLine progress(::isatty(STDERR_FILENO) == 1);
    int code = 0;
    // Being stuck ends the story and the ladder together. The play under way has not reached Done,
    // so it gets no row.
    try {
        Campaign(*game, campaign, result, progress).Play();
    } catch (const CampaignStuck& stuck) {
        progress.Clear();
        std::cout.flush();
        std::cerr << "bladekeep: the campaign is stuck: " << stuck.what() << std::endl;
        code = 1;
    }
    progress.Clear();
    result.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::cout << SummaryLine(result) << "\n";

    // A bare name such as run.db has an empty parent path; making it absolute first gives the
    // folder it really lies in.
    const fs::path folder = fs::absolute(run.profile).parent_path();
    const std::string stem = std::string("campaign-") + DifficultyWord(campaign.difficulty);
    const fs::path csv = folder / (stem + ".csv"), tries = folder / (stem + "-tries.csv"), svg = folder / (stem + ".svg");
    // The first file that cannot be written stops the ones after it.
    if (!WriteFile(csv, Csv(result)) || !WriteFile(tries, TriesCsv(result)) || !WriteFile(svg, CampaignChart(result))) {
        std::cerr << "bladekeep: cannot write the campaign's table and chart in " << folder.string() << std::endl;
        return code ? code : 1;
    }
    std::cout << "campaign: table " << csv.string() << " (every try: " << tries.filename().string() << "), chart "
              << svg.string() << ", profile " << run.profile << std::endl;
    return code;
}

}  // namespace app::campaign
