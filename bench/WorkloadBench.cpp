// The workload shared with the peer engine (../shared/peer): N objects, each
// with a per-frame step and a routine that waits 0.05 s of game time in a
// loop, at a fixed 1/60 s a frame. Its figure per frame sits beside the peer's
// `usec-per-frame` for the same N, so the engine's frame bookkeeping can be
// watched as the object count grows.
#include <benchmark/benchmark.h>

#include "engine/runtime/Engine.h"
#include "engine/runtime/FrontEnd.h"
#include "engine/store/MemoryStore.h"

namespace {

class Stepper : public engine::Component {
    BK_COMPONENT(Stepper)
public:
    void onFirstUpdate() override { startRoutine(Tick()); }
    void onUpdate() override {
        engine::Transform& t = gameObject().transform();
        t.setLocalPosition(t.localPosition() + engine::Vec3{0.001f, 0, 0});
    }
    engine::Routine Tick() {
        while (true) {
            co_await engine::WaitSeconds{0.05f};
            ++ticks;
        }
    }
    int ticks = 0;
};

void SharedWorkload(benchmark::State& state) {
    engine::Engine eng(std::make_unique<engine::MemoryStore>(), std::make_unique<engine::LoggingLinkOpener>());
    eng.log().setEchoToStderr(false);
    const int objects = static_cast<int>(state.range(0));
    eng.scenes().registerBuilder(1, "Workload", [objects](engine::Scene& s) {
        auto& root = s.createRoot("World");
        for (int i = 0; i < objects; ++i) root.createChild("Object" + std::to_string(i)).addComponent<Stepper>();
    });
    engine::FrontEnd front(eng);
    eng.scenes().loadScene(1);
    front.runFrame(0);
    front.runFrame(1.0f / 60.0f);
    for (auto _ : state) front.runFrame(1.0f / 60.0f);
    state.counters["objects"] = objects;
}
BENCHMARK(SharedWorkload)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
