#pragma once
// The desktop front-end on a virtual display for window tests: the real
// window, the real renderer (Mesa's software OpenGL) and the real scenes,
// driven by driver lines; screenshots are read back and looked at. The PNGs
// of a run stay under <build>/artifacts/desktop for a person to look at.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <stb/stb_image.h>

#include "VirtualDisplay.h"
#include "app/GameApp.h"
#include "app/desktop/DesktopFrontend.h"
#include "app/desktop/FightOverlay.h"
#include "app/driver/Driver.h"
#include "engine/core/Scene.h"
#include "engine/ui/UiRect.h"
#include "support/DriverLines.h"

namespace desktoptest {

inline std::filesystem::path ArtifactsDir() {
    // <build>/app/bladekeep -> <build>/artifacts/desktop
    return std::filesystem::path(BLADEKEEP_BINARY).parent_path().parent_path() / "artifacts" / "desktop";
}

// Pixels are stored row by row from the top, four bytes each. at() drops the alpha and does not
// check its bounds, so callers clip first. In a picture 100 wide, the pixel at (3, 2) starts at
// byte (2 * 100 + 3) * 4 = 812.
struct Picture {
    int w = 0, h = 0;
    std::vector<unsigned char> rgba;
    std::array<int, 3> at(int x, int y) const {
        const unsigned char* p = &rgba[(static_cast<size_t>(y) * w + x) * 4];
        return {p[0], p[1], p[2]};
    }
};

struct PixelBox {
    int x0, y0, x1, y1;  // top-left origin, exclusive ends
};

// Counts the pixels of a box for which `keep` holds.
template <class Keep>
double Share(const Picture& pic, PixelBox b, Keep keep) {
    // The box is clipped to the picture and only pixels inside it count towards the total. With
    // none left the share is 0, which fails a "greater than" check but passes a "less than" one.
    int n = 0, total = 0;
    for (int y = std::max(0, b.y0); y < std::min(pic.h, b.y1); ++y)
        for (int x = std::max(0, b.x0); x < std::min(pic.w, b.x1); ++x) {
            ++total;
            if (keep(pic.at(x, y))) ++n;
        }
    return total ? static_cast<double>(n) / total : 0.0;
}

// How much of a box differs between two pictures of one size: the share of
// its pixels whose red, green and blue differ by more than `threshold` in all.
inline double ShareChanged(const Picture& a, const Picture& b, PixelBox box, int threshold = 60) {
    int n = 0, total = 0;
    for (int y = std::max(0, box.y0); y < std::min(a.h, box.y1); ++y)
        for (int x = std::max(0, box.x0); x < std::min(a.w, box.x1); ++x) {
            ++total;
            auto p = a.at(x, y), q = b.at(x, y);
            n += std::abs(p[0] - q[0]) + std::abs(p[1] - q[1]) + std::abs(p[2] - q[2]) > threshold;
        }
    return total ? static_cast<double>(n) / total : 0.0;
}

// The weights add up to 1, so the result keeps the 0 to 255 scale: (200, 100, 50) gives 60 + 59 +
// 5.5 = 124.5. A box with no pixels in the picture gives 0.
inline double MeanLuminance(const Picture& pic, PixelBox b) {
    double sum = 0;
    int total = 0;
    for (int y = std::max(0, b.y0); y < std::min(pic.h, b.y1); ++y)
        for (int x = std::max(0, b.x0); x < std::min(pic.w, b.x1); ++x) {
            auto c = pic.at(x, y);
            sum += 0.3 * c[0] + 0.59 * c[1] + 0.11 * c[2];
            ++total;
        }
    return total ? sum / total : 0.0;
}

// Each channel is compared by itself and the tolerance is included: with 12, a difference of 12 is
// still near and 13 is not.
inline bool Near(std::array<int, 3> c, std::array<int, 3> want, int tolerance) {
    for (int i = 0; i < 3; ++i)
        if (std::abs(c[i] - want[i]) > tolerance) return false;
    return true;
}

// One virtual display for the test process.
inline std::unique_ptr<testsupport::VirtualDisplay> gDisplay;

class DesktopTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // Without Xvfb the pointer stays null, which is how SetUp knows to skip.
        if (testsupport::VirtualDisplay::Installed()) gDisplay = std::make_unique<testsupport::VirtualDisplay>();
    }
    static void TearDownTestSuite() { gDisplay.reset(); }

    void SetUp() override {
        // The skip leaves SetUp at once with nothing built. TearDown still runs, and resetting its
        // empty pointers does nothing.
        if (!gDisplay) GTEST_SKIP() << "Xvfb is not installed (scripts/setup.sh installs it); no window tests";
        ASSERT_FALSE(gDisplay->name().empty()) << gDisplay->why();
        ::setenv("DISPLAY", gDisplay->name().c_str(), 1);
        ::unsetenv("WAYLAND_DISPLAY");
        ::setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);  // Mesa's software OpenGL, the same everywhere
        // With the profile in memory nothing is saved from one test to the next, and the fixed
        // seed repeats the same random choices.
        options_.inMemoryProfile = true;
        options_.seed = 7;
        app_ = std::make_unique<app::GameApp>(options_, std::make_unique<engine::LoggingLinkOpener>());
        // The display variables must be set before the front-end opens its window, since SDL reads
        // them when it picks a display.
        front_ = std::make_unique<app::desktop::DesktopFrontend>(*app_, std::chrono::steady_clock::now());
        std::string why;
        ASSERT_TRUE(front_->open(why)) << why;
        front_->setPlayerInput(false);
        front_->setVsync(false);
        app_->start();
        // The driver has no loop of its own: it calls this function for each frame it wants. Drawn
        // or undrawn, a frame advances the game by the same fixed step, so waits last equally long
        // in game time.
        driver_ = std::make_unique<app::Driver>(
            *app_, out_,
            [this] {
                if (drawEveryFrame_) front_->frame(app::GameApp::kHeadlessFrameSeconds);
                else front_->frameUndrawn(app::GameApp::kHeadlessFrameSeconds);
            },
            app::GameApp::kHeadlessFrameSeconds);
        driver_->setScreenshot([this](const std::string& f, std::string& e) { return front_->screenshot(f, e); });
        // Checks that the first scene is up before the test's own lines run.
        Run("frames 3\nexpect scene 1");
    }
    void TearDown() override {
        // The driver refers to both the front-end and the app, and the front-end to the app, so
        // each goes before what it uses.
        driver_.reset();
        front_.reset();
        app_.reset();
    }

    void Run(const std::string& lines) { testsupport::RunDriverLines(*driver_, lines); }

    Picture Shot(const std::string& name) {
        std::filesystem::path file = ArtifactsDir() / (name + ".png");
        Run("screenshot " + file.string());
        Picture pic;
        int channels = 0;
        // The final 4 asks for RGBA whatever the PNG holds, which is the layout Picture::at counts
        // on.
        unsigned char* data = stbi_load(file.c_str(), &pic.w, &pic.h, &channels, 4);
        EXPECT_NE(data, nullptr) << "cannot read back " << file;
        if (data) {
            pic.rgba.assign(data, data + static_cast<size_t>(pic.w) * pic.h * 4);
            stbi_image_free(data);
        }
        return pic;
    }

    // The bars over the world the last drawn frame held, where it drew them (reference pixels).
    std::vector<engine::Rect> DrawnWorldBars() {
        std::vector<engine::Rect> out;
        const app::desktop::DrawList& list = front_->lastFrame();
        for (const app::desktop::BarItem& bar : list.bars)
            if (bar.place == engine::WorldBar::Place::World)
                if (auto r = app::desktop::BarRect(bar, list.camera)) out.push_back(*r);
        return out;
    }

    // An element's rectangle in screenshot pixels.
    PixelBox BoxOf(const std::string& path, float inset = 0) {
        engine::GameObject* o = app_->engine().scenes().findPath(path);
        EXPECT_NE(o, nullptr) << path;
        // A missing element has already failed the test; the empty box lets the measuring helpers
        // go on without a null pointer.
        if (!o) return {0, 0, 0, 0};
        engine::Rect r = o->getComponent<engine::UiRect>()->worldRect();
        auto box = front_->letterbox();
        // Reference-frame y grows upwards and window y downwards, so the top edge is r.y + r.h.
        // For x 100, y 200, width 300, height 50 and an inset of 4, the corners are (104, 246) and
        // (396, 204) before the conversion.
        engine::Vec2 tl = box.toWindowTopLeft({r.x + inset, r.y + r.h - inset});
        engine::Vec2 br = box.toWindowTopLeft({r.x + r.w - inset, r.y + inset});
        return {static_cast<int>(tl.x), static_cast<int>(tl.y), static_cast<int>(br.x), static_cast<int>(br.y)};
    }

    // A reference-frame point to the window's points (where SDL reports the mouse).
    engine::Vec2 WindowPoint(engine::Vec2 ref) {
        engine::Vec2 px = front_->letterbox().toWindowTopLeft(ref);
        int pw = 0, ph = 0, ww = 0, wh = 0;
        // The drawable can have more pixels than the window has points. With 2560 pixels across
        // 1280 points, pixel 600 becomes point 300.
        SDL_GL_GetDrawableSize(front_->window(), &pw, &ph);
        SDL_GetWindowSize(front_->window(), &ww, &wh);
        return {px.x * static_cast<float>(ww) / static_cast<float>(pw), px.y * static_cast<float>(wh) / static_cast<float>(ph)};
    }
    engine::Vec2 CentreOf(const std::string& path) {
        engine::Rect r = app_->engine().scenes().findPath(path)->getComponent<engine::UiRect>()->worldRect();
        return {r.x + r.w / 2, r.y + r.h / 2};
    }
    // Only queues the event; the caller runs the frames. Splitting press from release in this way
    // lets a test look at a button while it is held.
    void Mouse(Uint32 type, engine::Vec2 windowPoint) {
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.button.which = 0;
        e.button.x = static_cast<int>(windowPoint.x);
        e.button.y = static_cast<int>(windowPoint.y);
        // SDL_Event is a union and a motion event is read through its motion fields, so the
        // position is set there too.
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = e.button.x;
            e.motion.y = e.button.y;
        }
        SDL_PushEvent(&e);
    }
    // Press and release are both queued before the single frame, so the held state cannot be
    // observed between them.
    void Click(engine::Vec2 windowPoint) {
        Mouse(SDL_MOUSEBUTTONDOWN, windowPoint);
        Mouse(SDL_MOUSEBUTTONUP, windowPoint);
        Run("frames 1");
    }

    app::AppOptions options_;
    // Collects the driver's output over the whole test; clear it before searching for the answer
    // to one particular print.
    std::ostringstream out_;
    bool drawEveryFrame_ = true;  // off: frames run undrawn until a screenshot
    std::unique_ptr<app::GameApp> app_;
    std::unique_ptr<app::desktop::DesktopFrontend> front_;
    std::unique_ptr<app::Driver> driver_;
};

}  // namespace desktoptest
