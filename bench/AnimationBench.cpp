// Animating twenty figures a frame: the engine's animation pass alone
// (sampling, blending, writing the joints' poses, delivering events), and a
// whole engine frame of a scene with those figures for comparison.
#include <benchmark/benchmark.h>

#include <cmath>

#include "content/models/Figure.h"
#include "engine/anim/AnimationEvents.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/anim/PoseAnimator.h"
#include "engine/runtime/Engine.h"
#include "engine/core/Scene.h"
#include "engine/runtime/FrontEnd.h"
#include "engine/store/MemoryStore.h"

namespace {

// Gives each figure a listener, so that handing over animation events is part of the timed work.
class EventCounter : public engine::Component, public engine::AnimationEventListener {
    BK_COMPONENT(EventCounter)
public:
    long events = 0;
    void onAnimationEvent(const engine::AnimationEventInfo&) override { ++events; }
};

struct Fight {
    std::unique_ptr<engine::Engine> eng;
    std::unique_ptr<engine::FrontEnd> front;
    std::vector<engine::PoseAnimator*> animators;
    int frame = 0;

    // Leaves the scene built, with one animator per figure in animators and every figure armed,
    // ready for drive().
    explicit Fight(int figures) {
        eng = std::make_unique<engine::Engine>(std::make_unique<engine::MemoryStore>(),
                                               std::make_unique<engine::LoggingLinkOpener>());
        eng->log().setEchoToStderr(false);
        // Captures the parameter figures by reference, so the scene has to be built before the
        // constructor returns; loading it again later would read a dead variable.
        eng->scenes().registerBuilder(1, "Fight", [&](engine::Scene& s) {
            engine::GameObject& world = s.createRoot("World");
            for (int i = 0; i < figures; ++i) {
                engine::GameObject& f = content::BuildFigure(world, content::FighterLook(i % 11));
                // Rows of five, 2 units apart: figure 7 stands at x = 4, z = 2.
                f.transform().setLocalPosition({static_cast<float>(i % 5) * 2, 0, static_cast<float>(i / 5) * 2});
                f.addComponent<EventCounter>();
                animators.push_back(f.getComponent<engine::PoseAnimator>());
            }
        });
        front = std::make_unique<engine::FrontEnd>(*eng);
        eng->scenes().loadScene(1);
        front->runFrame(0);
        for (auto* a : animators) a->setBool("IsArmed", true);
    }

    // What the kit would do: guards walk, run and strike, each at its own moment.
    void drive() {
        for (size_t i = 0; i < animators.size(); ++i) {
            // Each figure runs 0.37 s ahead of the one before, so their speeds, which swing
            // between 0 and 5, do not move in step.
            float t = static_cast<float>(frame) / 60.0f + static_cast<float>(i) * 0.37f;
            animators[i]->setFloat("Speed", 2.5f + 2.5f * std::sin(t * 0.7f));
            // A strike every 90 frames, shifted by 11 frames per figure: figure 0 strikes at frame
            // 0, figure 1 first at frame 79.
            if ((frame + static_cast<int>(i) * 11) % 90 == 0) animators[i]->setTrigger("Attack");
            // Blocking flips every 240 frames: figure 1 raises its guard at frame 223 (223 / 240
            // is 0, even) and drops it at frame 463 (463 / 240 is 1, odd).
            if ((frame + static_cast<int>(i) * 17) % 240 == 0) animators[i]->setBool("IsBlocking", (frame / 240) % 2 == 0);
        }
        ++frame;
    }
};

void AnimationPassOf20Figures(benchmark::State& state) {
    Fight fight(20);
    for (int i = 0; i < 120; ++i) {  // warm: every figure bound and moving
        fight.drive();
        fight.front->runFrame(1.0f / 60);
    }
    for (auto _ : state) {
        fight.drive();
        // Calls the animation system directly, so the rest of the engine's frame is left out; the
        // small cost of drive() is still counted.
        fight.eng->animation().update(1.0f / 60, 1.0f / 60);
    }
    state.counters["figures"] = 20;
}
BENCHMARK(AnimationPassOf20Figures)->Unit(benchmark::kMicrosecond);

// Same figures, warm-up and drive() as the benchmark above, so the gap between the two results is
// roughly what the rest of the frame costs.
void EngineFrameWith20Figures(benchmark::State& state) {
    Fight fight(20);
    for (int i = 0; i < 120; ++i) {
        fight.drive();
        fight.front->runFrame(1.0f / 60);
    }
    for (auto _ : state) {
        fight.drive();
        fight.front->runFrame(1.0f / 60);
    }
}
BENCHMARK(EngineFrameWith20Figures)->Unit(benchmark::kMicrosecond);

}  // namespace
