// bladekeep: the game. With a display it opens the window; with --headless, or
// where there is no display, it runs without one; with --campaign it plays the
// whole game by itself, headless (app/campaign). Built once more as
// bladekeep_dev (BLADEKEEP_BENCH_SCENES), the same game with the developers'
// bench scenes, for scripts/bench-render.sh and `load FightBench`.
#include <chrono>
#include <cstdlib>
#include <iostream>

#include "app/campaign/CampaignRun.h"
#include "app/headless/HeadlessRunner.h"
#include "app/main/Options.h"
#ifdef BLADEKEEP_HAS_DESKTOP
#include "app/desktop/DesktopRunner.h"
#endif
#ifdef BLADEKEEP_BENCH_SCENES
#include "content/bench/BenchScenes.h"
#endif

int main(int argc, char** argv) {
    auto started = std::chrono::steady_clock::now();
    app::AppOptions options;
    std::optional<app::campaign::CampaignOptions> campaign;
    if (auto problem = app::ParseOptions(argc, argv, options, campaign)) {
        if (problem->empty()) {
            std::cout << app::kUsage;
            return 0;
        }
        std::cerr << "bladekeep: " << *problem << "\n" << app::kUsage;
        return 2;
    }
#ifdef BLADEKEEP_BENCH_SCENES
    options.moreScenes = content::bench::RegisterBenchScenes;
#endif
    if (campaign) return app::campaign::RunCampaign(options, *campaign);
    if (!options.headless) {
#ifdef BLADEKEEP_HAS_DESKTOP
        if (auto result = app::RunDesktop(options, started)) return *result;
#else
        (void)started;
        std::cerr << "bladekeep: built without the desktop window; running headless" << std::endl;
#endif
    }
    return app::RunHeadless(options);
}
