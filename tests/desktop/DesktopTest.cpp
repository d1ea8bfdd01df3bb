// The desktop front-end on a virtual display: the menus, shops, wheel, pointer
// and ads as the window draws them.
#ifdef BLADEKEEP_HAS_DESKTOP
#include <fstream>
#include <iterator>
#include <map>

#include "DesktopFixture.h"
#include "app/desktop/TexturePages.h"
#include "engine/core/Scene.h"
#include "engine/physics/CharacterMover.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/ui/Slider.h"
#include "support/GameBinary.h"

namespace {

using namespace desktoptest;

// The wheel's sector colours, by award.
std::string ColourClass(std::array<int, 3> c) {
    int hi = std::max({c[0], c[1], c[2]}), lo = std::min({c[0], c[1], c[2]});
    if (hi - lo < 25) return "grey";
    if (hi == c[0]) return "red";
    if (hi == c[1]) return "green";
    return "blue";
}

TEST_F(DesktopTest, TheMenusAreDrawnWithTheirTitlesAndLockedLevelsLookLocked) {
    Run("wait 1.5\nexpect text Canvas/MenuRoot/Header/TitleText Main Menu");
    Picture menu = Shot("01_main_menu");
    ASSERT_EQ(menu.w, 1280);
    ASSERT_EQ(menu.h, 720);
    // Not blank: the picture has light and dark parts all over.
    EXPECT_GT(Share(menu, {0, 0, 1280, 720}, [](auto c) { return c[0] + c[1] + c[2] > 300; }), 0.05);
    EXPECT_GT(Share(menu, {0, 0, 1280, 720}, [](auto c) { return c[0] + c[1] + c[2] < 150; }), 0.20);

    // The typed title is gold type inside the header's title card.
    const std::array<int, 3> gold{242, 189, 64};
    auto goldType = [&](auto c) { return Near(c, gold, 45); };
    EXPECT_GT(Share(menu, BoxOf("Canvas/MenuRoot/Header/TitleText"), goldType), 0.04);

    Run("call HeaderMenuController.ChangeMenuTitle 3\nwait 1.5\nexpect text Canvas/MenuRoot/Header/TitleText Level");
    Picture levels = Shot("03_level_menu");
    EXPECT_GT(Share(levels, BoxOf("Canvas/MenuRoot/Header/TitleText"), goldType), 0.02);
    // A new profile has level 1 open and level 2 locked: the lock, its band and
    // the shade make the locked button plainly darker.
    Run("expect interactable Canvas/MenuRoot/LevelMenu/Levels/Level1 true\n"
        "expect interactable Canvas/MenuRoot/LevelMenu/Levels/Level2 false");
    double open = MeanLuminance(levels, BoxOf("Canvas/MenuRoot/LevelMenu/Levels/Level1", 10));
    double locked = MeanLuminance(levels, BoxOf("Canvas/MenuRoot/LevelMenu/Levels/Level2", 10));
    EXPECT_GT(open - locked, 40) << "open " << open << ", locked " << locked;
}

TEST_F(DesktopTest, AShopsModelStandsOverItsPanelsBackdrop) {
    Run("call HeaderMenuController.ChangeMenuTitle 6\nwait 1.5\nexpect active Canvas/MenuRoot/PlayerMenu true");
    Picture shop = Shot("06_player_shop");
    // Above the stage, where the fighter stands, much differs from the frame's plain inside.
    PixelBox stage = BoxOf("Canvas/MenuRoot/PlayerMenu/Stage");
    int mid = (stage.x0 + stage.x1) / 2;
    PixelBox model{mid - 60, stage.y0 - 260, mid + 60, stage.y0};
    auto plain = shop.at(stage.x0 - 20, stage.y0 - 150);  // the frame, beside the model
    double drawn = Share(shop, model, [&](auto c) { return !Near(c, plain, 40); });
    EXPECT_GT(drawn, 0.15) << "the model area looks like the empty frame";
}

TEST_F(DesktopTest, TheWheelStopsOnTheSectorWhoseAwardItPays) {
    Run("call HeaderMenuController.ChangeMenuTitle 12\nwait 1.5");
    // The sector under the pointer, sampled near the hub below any label.
    auto underPointer = [&](const Picture& pic, const std::string& wheel) {
        PixelBox b = BoxOf(wheel);
        float cx = (b.x0 + b.x1) / 2.0f, cy = (b.y0 + b.y1) / 2.0f, r = (b.y1 - b.y0) / 2.0f;
        std::map<std::string, int> votes;
        for (float dx : {-0.06f, 0.0f, 0.06f}) ++votes[ColourClass(pic.at(static_cast<int>(cx + dx * r), static_cast<int>(cy - 0.30f * r)))];
        return std::max_element(votes.begin(), votes.end(), [](auto& a, auto& b) { return a.second < b.second; })->first;
    };
    // Unturned, the top sector is the one spin of stop angle 0.
    EXPECT_EQ(underPointer(Shot("12_wheel"), "Canvas/MenuRoot/FreeSpinMenu/fakeCircle"), "blue");

    const std::map<std::string, std::string> sectorColour = {
        {"CV:0", "blue"},   {"CV:-180", "blue"},  {"CV:-45", "red"},    {"CV:-225", "red"},
        {"CV:-90", "grey"}, {"CV:-270", "grey"},  {"CV:-135", "green"}, {"CV:-315", "green"}};
    for (int spin = 1; spin <= 2; ++spin) {
        app_->engine().log().clearRecent();
        Run("call FortuneWheelManager.StartSpin\nwait 4.5");
        std::string stop;
        for (const std::string& line : app_->engine().log().recent())
            if (sectorColour.count(line)) stop = line;
        ASSERT_FALSE(stop.empty()) << "the wheel logged no stop angle";
        Picture pic = Shot("12_wheel_spin" + std::to_string(spin));
        EXPECT_EQ(underPointer(pic, "Canvas/MenuRoot/FreeSpinMenu/Circle"), sectorColour.at(stop)) << stop;
    }
}

TEST_F(DesktopTest, APlayersClicksAndDragsReachTheUiThroughTheLetterbox) {
    front_->setPlayerInput(true);
    // A narrower window: the picture keeps 16:9 with bars above and below.
    SDL_SetWindowSize(front_->window(), 960, 720);
    Run("frames 5");
    auto box = front_->letterbox();
    ASSERT_EQ(box.w, 960);
    ASSERT_EQ(box.h, 540);

    // A click on empty wall does nothing; one on Play opens the mode menu.
    Click(WindowPoint({640, 40}));
    Run("wait 0.5\nexpect active Canvas/MenuRoot/MainMenu true");
    Click(WindowPoint(CentreOf("Canvas/MenuRoot/MainMenu/PlayButton")));
    Run("wait 0.5\nexpect active Canvas/MenuRoot/ModeMenu true\nexpect active Canvas/MenuRoot/MainMenu false");

    // A press that leaves the button before it is let go is no click.
    Run("call HeaderMenuController.ChangeMenuTitle 1\nwait 0.5");
    Mouse(SDL_MOUSEBUTTONDOWN, WindowPoint(CentreOf("Canvas/MenuRoot/MainMenu/PlayButton")));
    Mouse(SDL_MOUSEBUTTONUP, WindowPoint({640, 40}));
    Run("wait 0.5\nexpect active Canvas/MenuRoot/MainMenu true");

    // Dragging the sound volume slider to a quarter of its track.
    Run("call HeaderMenuController.ChangeMenuTitle 9\nwait 0.5");
    const std::string slider = "Canvas/MenuRoot/SettingMenu/SoundVolumeSlider";
    engine::Rect r = app_->engine().scenes().findPath(slider)->getComponent<engine::UiRect>()->worldRect();
    Mouse(SDL_MOUSEBUTTONDOWN, WindowPoint({r.x + r.w * 0.9f, r.y + r.h / 2}));
    Mouse(SDL_MOUSEMOTION, WindowPoint({r.x + r.w * 0.25f, r.y + r.h / 2}));
    Mouse(SDL_MOUSEBUTTONUP, WindowPoint({r.x + r.w * 0.25f, r.y + r.h / 2}));
    Run("frames 1");
    auto* s = app_->engine().scenes().findPath(slider)->getComponent<engine::Slider>();
    EXPECT_NEAR(s->normalized(), 0.25f, 0.02f);
}

TEST_F(DesktopTest, AFullScreenAdCoversTheGameUntilItsCloseButton) {
    front_->setPlayerInput(true);
    Run("wait 1\ncall HeaderMenuController.WatchVideoToGetFreeCoins\nwait 1.5\nprint ads.screen");
    ASSERT_NE(out_.str().find("ads.screen = b.rewarded"), std::string::npos) << out_.str();
    Picture ad = Shot("20_rewarded_ad");
    // The overlay darkens the whole game; the card says whose ad it is.
    EXPECT_LT(MeanLuminance(ad, {0, 600, 1280, 720}), 25);

    // Clicks on the game under the ad do nothing; the close button skips it.
    Click(WindowPoint(CentreOf("Canvas/MenuRoot/MainMenu/PlayButton")));
    Run("wait 0.5\nexpect active Canvas/MenuRoot/MainMenu true");
    const auto& close = app::desktop::AdOverlay::kCloseButton;
    Click(WindowPoint({close.x + close.w / 2, close.y + close.h / 2}));
    Run("wait 0.2");
    out_.str("");
    Run("print ads.screen\nprint state.coinsInHand");
    EXPECT_NE(out_.str().find("ads.screen = none"), std::string::npos) << out_.str();
    EXPECT_NE(out_.str().find("state.coinsInHand = 2500"), std::string::npos) << "a skipped ad paid: " << out_.str();
}

TEST_F(DesktopTest, InALevelTheFightButtonsHoldTheirKeyAndTheStickSteers) {
    front_->setPlayerInput(true);
    Run("call HeaderMenuController.ChangeMenuTitle 3\nwait 0.4\npress Canvas/MenuRoot/LevelMenu/Levels/Level1\nframes 6\n"
        "expect scene 2");
    Shot("30_level_hud");
    engine::Input& input = app_->engine().input();

    // Block acts while held, so its button holds "LB" down until let go.
    Mouse(SDL_MOUSEBUTTONDOWN, WindowPoint(CentreOf("HUD/ActionButtons/BlockBtn")));
    Run("frames 3");
    EXPECT_TRUE(input.getKey("LB"));
    Mouse(SDL_MOUSEBUTTONUP, WindowPoint(CentreOf("HUD/ActionButtons/BlockBtn")));
    Run("frames 1");
    EXPECT_FALSE(input.getKey("LB"));

    // The stick: right of its centre by half its radius, then far up, then let go.
    engine::Vec2 centre = CentreOf("HUD/MoveStick");
    const float radius = 135;
    Mouse(SDL_MOUSEBUTTONDOWN, WindowPoint({centre.x + radius / 2, centre.y}));
    Run("frames 1");
    EXPECT_NEAR(input.getAxis("Horizontal"), 0.5f, 0.05f);
    EXPECT_NEAR(input.getAxis("Vertical"), 0.0f, 0.05f);
    Mouse(SDL_MOUSEMOTION, WindowPoint({centre.x, centre.y + 3 * radius}));
    Run("frames 1");
    EXPECT_NEAR(input.getAxis("Horizontal"), 0.0f, 0.05f);
    EXPECT_NEAR(input.getAxis("Vertical"), 1.0f, 0.05f) << "held past its edge, the stick is at full tilt";
    Mouse(SDL_MOUSEBUTTONUP, WindowPoint({centre.x, centre.y + 3 * radius}));
    Run("frames 1");
    EXPECT_EQ(input.getAxis("Vertical"), 0.0f);
}

// The real binary: a script gives the same answers in the window as headless.
TEST_F(DesktopTest, AScriptInTheWindowGivesTheSameResultsAsHeadless) {
    testsupport::GameBinary game;
    // The sounds' players keep game time through the sound device as they do headless.
    const std::string script = game.script(
        "frames 30\nprint music\ncall HeaderMenuController.ChangeMenuTitle 12\nwait 1\n"
        "print sound\ncall FortuneWheelManager.StartSpin\nwait 5\nprint sound\n"
        "print state.spinInHand\nprint state.coinsInHand\nprint scene\n"
        "print active Canvas/MenuRoot/FreeSpinMenu/SpinBtn\n"
        "screenshot " + (ArtifactsDir() / "binary_wheel.png").string() + "\n");
    auto run = [&](const std::string& mode, const std::string& profile) {
        // A sound device that plays to nowhere, so the window run mixes real samples.
        return game.run(mode + " --seed 3 --profile " + game.profile(profile) + " --script " + script,
                        "SDL_AUDIODRIVER=dummy");
    };
    testsupport::BinaryRun windowed = run("", "window.db");
    EXPECT_EQ(windowed.exitCode, 0) << windowed.out << windowed.err;
    // Headless runs refuse the screenshot, the last line.
    testsupport::BinaryRun headless = run("--headless", "headless.db");
    EXPECT_NE(headless.out.find("screenshots need the desktop window"), std::string::npos) << headless.out;
    std::string headlessPrints = headless.out;
    headlessPrints.pop_back();  // the failure line's newline
    headlessPrints.erase(headlessPrints.rfind('\n') + 1);
    EXPECT_EQ(windowed.out, headlessPrints);
    EXPECT_TRUE(std::filesystem::exists(ArtifactsDir() / "binary_wheel.png"));
}

TEST_F(DesktopTest, F1DrawsThePhysicsShapesSeeThroughOverTheWorld) {
    // A scene of colliders alone: nothing of it shows until the debug view is on.
    app_->engine().scenes().registerBuilder(7, "PhysicsView", [](engine::Scene& s) {
        engine::GameObject& camera = s.createRoot("Camera");
        camera.transform().setLocalPosition({0, 1, -8});
        camera.addComponent<engine::Camera>();
        engine::GameObject& gate = s.createRoot("Gate");
        gate.transform().setLocalPosition({0, 1, 0});
        gate.addComponent<engine::Collider>(engine::BoxShape{{4, 3, 0.5f}}, true);
        engine::GameObject& guard = s.createRoot("Guard");
        guard.transform().setLocalPosition({-3.5f, 0, 2});
        guard.addComponent<engine::CharacterMover>();
    });
    app_->engine().scenes().loadScene(7);
    Run("frames 2");
    PixelBox middle{440, 280, 840, 440};
    auto yellowish = [](std::array<int, 3> c) { return c[0] > c[2] + 20 && c[1] > c[2] + 20; };
    EXPECT_LT(Share(Shot("physics_view_off"), middle, yellowish), 0.05);

    SDL_Event f1{};
    f1.type = SDL_KEYDOWN;
    f1.key.keysym.scancode = SDL_SCANCODE_F1;
    SDL_PushEvent(&f1);
    Run("frames 2");
    Picture on = Shot("physics_view_on");
    EXPECT_GT(Share(on, middle, yellowish), 0.8) << "the trigger is drawn yellow";
    auto magenta = [](std::array<int, 3> c) { return c[0] > c[1] + 30 && c[2] > c[1] + 20; };
    EXPECT_GT(Share(on, {0, 0, on.w, on.h}, magenta), 0.005) << "the character is drawn magenta";
}

TEST(FrontEnd, WithoutADisplayTheGameSaysSoInOneLineAndPlaysTheHeadlessDemo) {
    testsupport::BinaryRun r = testsupport::GameBinary().run("", "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER");
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.err.find("bladekeep: no display"), std::string::npos) << r.err;
    // The bot plays the first level and tells it: the objective, each kill, the result and the pay.
    for (const char* told : {"bot: level 1 on Easy: First kill the guards", "bot: kill 4/4",
                             "bot: level 1 complete: paid 500 coins", "-> 3000 coins"})
        EXPECT_NE(r.out.find(told), std::string::npos) << told << " in\n" << r.out;
    EXPECT_EQ(r.err.find("navigation:"), std::string::npos) << "the engine's log lines stay off the terminal";
}

TEST(FrontEnd, BenchFramesReportsTheMedianAndP99AfterTheScript) {
    testsupport::BinaryRun r = testsupport::GameBinary().run("--headless --bench-frames 20");
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.out.find("bot: level 1 complete"), std::string::npos) << "the demo runs first: " << r.out;
    EXPECT_NE(r.out.find("bench: 20 frames, median "), std::string::npos) << r.out;
    EXPECT_NE(r.out.find(" ms, p99 "), std::string::npos) << r.out;
}

// A picture no page can hold is refused at once: the pages are not grown to
// their limit for it. One that fits goes on the first page.
TEST_F(DesktopTest, APictureLargerThanAPageIsRefusedWithoutGrowingThePages) {
    using app::desktop::TexturePages;
    TexturePages pages;
    const int side = TexturePages::kSize;
    std::vector<uint8_t> big(static_cast<size_t>(side) * 8 * 4, 255);
    EXPECT_EQ(pages.add(side, 8, big.data()).page, -1);
    EXPECT_EQ(pages.add(8, side, big.data()).page, -1);
    EXPECT_EQ(pages.pages(), 1);
    app::desktop::PageRegion fits = pages.add(side - 2 * TexturePages::kMargin, 8, big.data());
    EXPECT_EQ(fits.page, 0);
    EXPECT_EQ(pages.pages(), 1);
}

}  // namespace

#endif  // BLADEKEEP_HAS_DESKTOP
