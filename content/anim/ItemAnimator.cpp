/*
 * Builds one shared controller for pickable items from two clips made here: a looping idle turn
 * with a bob, and a faster rise that the Activate trigger starts from any state, itself included.
 * Both clips key only the child "Look".
 */
#include "content/anim/ItemAnimator.h"

#include "engine/anim/ClipBuilder.h"

namespace content::anim {

namespace {

// Turns about y through `turns` full circles in keys of 120 degrees, so each
// step takes the short way round.
void Spin(engine::ClipBuilder& b, float from, float to, int turns) {
    // Needs at least one turn, since steps divides below. One turn over 3 s gives keys at 0, 1, 2
    // and 3 s for 0, 120, 240 and 360 degrees, and the last matches the first, so the loop closes.
    const int steps = turns * 3;
    for (int i = 0; i <= steps; ++i) {
        float t = from + (to - from) * static_cast<float>(i) / static_cast<float>(steps);
        b.rotate("Look", {{t, {0, 120.0f * static_cast<float>(i), 0}}});
    }
}

engine::ControllerRef Build() {
    engine::ClipBuilder idle("Idle", 3.0f, true);
    Spin(idle, 0, 3.0f, 1);
    idle.move("Look", {{0, {0, 0, 0}}, {1.5f, {0, 0.08f, 0}}, {3.0f, {0, 0, 0}}}, true);

    engine::ClipBuilder activate("Activate", 0.9f);
    Spin(activate, 0, 0.9f, 2);
    activate.move("Look", {{0, {0, 0, 0}}, {0.35f, {0, 0.55f, 0}}, {0.9f, {0, 0.4f, 0}, true}}, true);

    engine::AnimatorController c;
    c.addTrigger("Activate");
    auto base = c.addLayer("Base");
    base.addState("Idle", idle.build());
    int picked = base.addState("Activate", activate.build());
    base.transitionFromAny(picked, 0.05f).whenTrue("Activate").allowSelf();
    return c.build();
}

}  // namespace

const engine::ControllerRef& ItemAnimatorController() {
    static const engine::ControllerRef controller = Build();
    return controller;
}

}  // namespace content::anim
