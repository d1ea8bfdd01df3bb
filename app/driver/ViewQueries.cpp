/*
 * Answers four driver queries with one line of text each: the fighter camera's view, the on-screen
 * fight controls, the live sparks and the camera's shake. Each answer is built from the live scene
 * at the moment of the print, and nothing is kept between calls. Where the camera or the controls
 * are not found, the query fills error and returns nullopt; sparks answers "none" instead.
 * RegisterViewQueries hands the four to the driver by name.
 */
#include "app/driver/ViewQueries.h"

#include <string>

#include "app/driver/Driver.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Sparks.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/UiRect.h"
#include "game/level/FightButtons.h"
#include "kit/camera/ThirdPersonCamera.h"
#include "kit/character/Character.h"

namespace app {

namespace {

// An empty list reads "none", so a label in the answer is not left without a word after it. Names
// A and B give "A, B".
std::string Join(const std::vector<std::string>& parts) {
    std::string out;
    for (const std::string& p : parts) out += (out.empty() ? "" : ", ") + p;
    return out.empty() ? "none" : out;
}

std::optional<std::string> DescribeView(std::string& error) {
    kit::ThirdPersonCamera* camera = kit::ThirdPersonCamera::Main();
    if (!camera) {
        error = "no fighter's camera is live";
        return std::nullopt;
    }
    const kit::CameraView& view = camera->view();
    const kit::Character* focus = view.focus();
    // finishing() alone picks the word, so a finish without a focus reads "framed none".
    std::string out = camera->finishing() ? "framed " : "locked ";
    // Without a focus there is no head or line of sight to tell, so the answer ends here and
    // leaves out the camera's position too.
    if (!focus) return out + "none; faded: " + Join(view.faded());
    out += focus->gameObject().path() + "; in sight: " + (view.inSight() ? "yes" : "no");
    // Out of sight with nothing known to be in the way leaves a bare "no".
    if (!view.inSight() && !view.inTheWay().empty()) out += " (behind " + Join(view.inTheWay()) + ")";
    out += "; head ";
    if (view.focusOnScreenShown())
        out += "(" + FormatFloat(view.focusOnScreen().x) + ", " + FormatFloat(view.focusOnScreen().y) + ")";
    else out += "off screen";
    const engine::Vec3 eye = camera->gameObject().transform().worldPosition();
    return out + "; faded: " + Join(view.faded()) + "; camera (" + FormatFloat(eye.x) + ", " + FormatFloat(eye.y) +
           ", " + FormatFloat(eye.z) + ")";
}

// Shown or hidden (a cut scene hides the controls).
FightButtons* FindButtons() {
    FightButtons* found = nullptr;
    for (engine::GameObject* root : engine::scenes().liveRoots())
        root->visit([&](engine::GameObject& o) {
            // The visitor cannot stop the walk, so this test keeps the first match from being
            // replaced by a later one.
            if (!found) found = o.getComponent<FightButtons>();
        });
    return found;
}

std::optional<std::string> DescribeHud(std::string& error) {
    FightButtons* buttons = FindButtons();
    if (!buttons) {
        error = "no on-screen fight controls: the gameplay scene is not running";
        return std::nullopt;
    }
    std::string out;
    for (const FightButtons::Control& c : buttons->controls) {
        engine::GameObject* o = c.object.get();
        // A control whose object is gone is left out; if that goes for all of them, the answer is
        // an empty string, not an error.
        if (!o) continue;
        if (!out.empty()) out += "; ";
        out += c.icon + " " + o->name() + " ";
        // Hidden is asked first, so a control cooling while hidden reads "hidden" without its
        // seconds.
        if (!o->activeInHierarchy()) out += "hidden";
        else if (c.state == FightButtons::State::Cooling)
            out += std::string("cooling ") + FormatFloat(c.secondsLeft) + " s";
        else if (c.state == FightButtons::State::Greyed) out += "greyed (" + c.reason + ")";
        else out += "ready";
        // The rectangle is told in every state, hidden included.
        if (auto* rect = o->getComponent<engine::UiRect>()) {
            const engine::Rect r = rect->worldRect();
            out += " (" + FormatFloat(r.x) + " " + FormatFloat(r.y) + " " + FormatFloat(r.w) + " " + FormatFloat(r.h) +
                   ")";
        }
    }
    return out;
}

std::optional<std::string> DescribeSparks(std::string&) {
    std::string out;
    // One reading of the clock serves all characters, so their bursts are judged at the same
    // moment.
    const double now = engine::time().time();
    for (kit::Character* c : engine::scenes().live<kit::Character>()) {
        const engine::Sparks* sparks = c->sparks();
        if (!sparks) continue;
        for (const engine::Sparks::Burst& b : sparks->live(now)) {
            // The test is on the whole answer, so bursts of different characters are separated
            // like those of one.
            if (!out.empty()) out += "; ";
            out += std::string(engine::Sparks::NameOf(b.kind)) + " " + c->gameObject().path() + " (" +
                   FormatFloat(b.position.x) + ", " + FormatFloat(b.position.y) + ", " + FormatFloat(b.position.z) +
                   ")";
        }
    }
    return out.empty() ? std::string("none") : out;
}

}  // namespace

void RegisterViewQueries() {
    AddDriverQuery("view", NoArgument("view", DescribeView));
    AddDriverQuery("hud", NoArgument("hud", DescribeHud));
    AddDriverQuery("sparks", NoArgument("sparks", DescribeSparks));
    AddDriverQuery("shake", NoArgument("shake", [](std::string& error) -> std::optional<std::string> {
        kit::ThirdPersonCamera* camera = kit::ThirdPersonCamera::Main();
        if (!camera) {
            error = "no fighter's camera is live";
            return std::nullopt;
        }
        return FormatFloat(camera->shake());
    }));
}

}  // namespace app
