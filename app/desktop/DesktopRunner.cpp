#include "app/desktop/DesktopRunner.h"

#include <SDL.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <ctime>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <sstream>
#include <thread>

#include "app/FrameStats.h"
#include "app/desktop/DesktopFrontend.h"
#include "app/driver/Driver.h"

namespace app {

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point t) { return std::chrono::duration<double, std::milli>(Clock::now() - t).count(); }

double cpuMs(clockid_t clock) {
    timespec t{};
    clock_gettime(clock, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// The player's run: real frame durations (capped, so a stall does not leap the
// game ahead), about 60 pictures a second.
void playLoop(GameApp& game, desktop::DesktopFrontend& front) {
    auto last = Clock::now();
    while (!front.closeRequested() && !game.engine().quitRequested()) {
        auto start = Clock::now();
        // A stall of 2 seconds steps the game by 0.1 s only; the rest of that time is dropped, not
        // caught up later.
        float dt = std::min(0.1f, static_cast<float>(std::chrono::duration<double>(start - last).count()));
        last = start;
        front.frame(dt);
        // Where the swap does not wait for the display (virtual displays), pace here.
        auto spent = Clock::now() - start;
        // Just under 1/60 s (16.67 ms), so a swap that waited for a 60 Hz display leaves next to
        // nothing to sleep. A frame that took 4 ms sleeps the other 12.6.
        auto budget = std::chrono::microseconds(16600);
        if (spent < budget) std::this_thread::sleep_for(budget - spent);
    }
}

int runScript(const AppOptions& options, GameApp& game, desktop::DesktopFrontend& front) {
    // Each driver step is a whole desktop frame, and the driver is told the same step length, so
    // its game time agrees with the engine's.
    Driver driver(game, std::cout, [&] { front.frame(GameApp::kHeadlessFrameSeconds); },
                  GameApp::kHeadlessFrameSeconds);
    driver.setScreenshot([&](const std::string& file, std::string& error) { return front.screenshot(file, error); });
    if (options.scriptFromStdin) return driver.run(std::cin, "-");
    std::ifstream file(options.script);
    if (!file) {
        std::cerr << "bladekeep: cannot read the script " << options.script << std::endl;
        return 2;
    }
    return driver.run(file, options.script);
}

// One more frame, its fragment shader runs counted: each stage's per pixel of
// the picture, and the shadow map's in millions.
void printOverdraw(desktop::DesktopFrontend& front) {
    using desktop::FragmentCount;
    if (!front.countNextFrame()) {
        std::cout << "bench: overdraw not counted (the driver has no pipeline statistics)" << std::endl;
        return;
    }
    front.frame(GameApp::kHeadlessFrameSeconds);
    auto counts = front.fragmentCounts();
    desktop::Letterbox box = front.letterbox();
    double pixels = std::max(1.0, static_cast<double>(box.w) * box.h);
    auto per = [&](FragmentCount::Stage s) { return static_cast<double>(counts[s]) / pixels; };
    double picture = 0;
    for (int s = FragmentCount::Moving; s < FragmentCount::kStages; ++s) picture += per(FragmentCount::Stage(s));
    std::ostringstream line;
    line << std::fixed << std::setprecision(2) << "bench: overdraw " << picture << "x of " << box.w << "x" << box.h
         << " (fragments a pixel: figures " << per(FragmentCount::Moving) << ", still " << per(FragmentCount::Still)
         << ", sky " << per(FragmentCount::Sky) << ", see-through " << per(FragmentCount::SeeThrough)
         << ", stretched " << per(FragmentCount::Stretch) << ", bars "
         << per(FragmentCount::WorldMarks) << ", UI " << per(FragmentCount::Ui) << "; shadow map "
         << counts[FragmentCount::ShadowMap] / 1e6 << " M)";
    std::cout << line.str() << std::endl;
}

void bench(GameApp& game, desktop::DesktopFrontend& front, int frames) {
    std::vector<double> samples;
    samples.reserve(static_cast<size_t>(frames));
    double cpu0 = cpuMs(CLOCK_PROCESS_CPUTIME_ID), main0 = cpuMs(CLOCK_THREAD_CPUTIME_ID);
    for (int i = 0; i < frames && !front.closeRequested() && !game.engine().quitRequested(); ++i) {
        auto t0 = Clock::now();
        front.frame(GameApp::kHeadlessFrameSeconds);
        samples.push_back(msSince(t0));
    }
    double n = std::max<double>(1, static_cast<double>(samples.size()));
    double cpuPerFrame = (cpuMs(CLOCK_PROCESS_CPUTIME_ID) - cpu0) / n;
    double mainPerFrame = (cpuMs(CLOCK_THREAD_CPUTIME_ID) - main0) / n;
    PrintFrameTimes(std::cout, SummariseFrameTimes(std::move(samples)));
    // The work of a frame over every thread (the software renderer's too): on a
    // machine shared with others it moves far less than the wall clock does.
    std::cout << "bench: " << std::fixed << std::setprecision(2) << cpuPerFrame
              << " ms of CPU a frame over all threads, " << mainPerFrame << " ms of it on the main thread"
              << std::defaultfloat << std::endl;
    const desktop::WorldStats& w = front.worldStats();
    std::cout << "bench: quality " << game.engine().qualityLevel() << ", the world drawn at " << front.worldWidth()
              << "x" << front.worldHeight() << ", " << w.drawCalls << " draw calls ("
              << w.shadowDrawCalls << " into a " << w.shadowMapSize << " shadow map), " << w.stillShapes
              << " still shapes in " << w.stillCells << " cells (" << w.stillCellsDrawn << " drawn, "
              << w.stillTriangles << " triangles, built " << w.stillBuilds << " times), " << w.movingShapes
              << " moving shapes (" << w.movingTriangles << " triangles), " << w.lights << " torches; still shadows drawn " << w.stillShadowRenders << " times" << std::endl;
    printOverdraw(front);
}

}  // namespace

std::optional<int> RunDesktop(const AppOptions& options, Clock::time_point started) {
    if (!desktop::DisplayNamed()) {
        std::cerr << "bladekeep: no display (DISPLAY and WAYLAND_DISPLAY are unset); running headless" << std::endl;
        return std::nullopt;
    }
#if defined(__GLIBC__)
    // One heap for every thread: what the clip maker and the renderer's threads
    // free (the music's synthesis scratch, a shader's compilation) is then
    // reused by the next level's load instead of staying resident in a heap of
    // their own, about 20 MB at the first level's peak. They allocate little
    // while a frame is drawn, so sharing costs no waiting.
    mallopt(M_ARENA_MAX, 1);
#endif
    std::unique_ptr<GameApp> game;
    try {
        game = std::make_unique<GameApp>(options, std::make_unique<engine::SystemLinkOpener>());
    } catch (const std::exception& e) {
        std::cerr << "bladekeep: " << e.what() << std::endl;
        return 2;
    }
    desktop::DesktopFrontend front(*game, started);
    std::string why;
    if (!front.open(why)) {
        std::cerr << "bladekeep: " << why << "; running headless" << std::endl;
        return std::nullopt;
    }
    bool scripted = options.scriptFromStdin || !options.script.empty();
    bool benching = options.benchFrames > 0;
    // Scripted and timed runs go as fast as they can: no waiting for the display.
    front.setPlayerInput(!scripted && !benching);
    front.setVsync(!scripted && !benching);
    game->start();
    // With --autoplay the bot tells what happens here, as in the headless demo.
    game->autoplay().SetNarration(&std::cout);

    int result = 0;
    if (scripted) result = runScript(options, *game, front);
    if (result != 0) return result;
    if (benching) {
        // Without a script, time the main menu once it is up.
        if (!scripted)
            for (int i = 0; i < 3; ++i) front.frame(GameApp::kHeadlessFrameSeconds);
        bench(*game, front, options.benchFrames);
    } else if (!scripted) {
        playLoop(*game, front);
    }
    return result;
}

}  // namespace app
