// How long the window's worker takes to synthesise the game's clips: the menu
// music (the first thing heard, so the first it makes) and all of them.
// Headless runs make none.
#include <benchmark/benchmark.h>

#include "content/audio/GameAudio.h"

namespace {

void MakeMainMenuMusic(benchmark::State& state) {
    for (auto _ : state) content::clips::MainMenuMusic()->make();
}
BENCHMARK(MakeMainMenuMusic)->Unit(benchmark::kMillisecond);

void MakeEveryClip(benchmark::State& state) {
    using namespace content::clips;
    engine::ClipRef (*const makers[])() = {
        MainMenuMusic,     CutSceneMusic,       GamePlayMusic01,  GamePlayMusic02,      GamePlayMusic03,
        ButtonSound,       LevelFailSound,      LevelCompleteSound, ItemCollectSound,   ItemDropSound,
        LetterTypingSound, GameReadySound,      SpinTableStartSound, SpinCheeringSound, SpinHopSound,
        SpinFailureSound,  SpinCoinsCollectionSound};
    for (auto _ : state)
        for (auto make : makers) make()->make();
}
BENCHMARK(MakeEveryClip)->Unit(benchmark::kMillisecond);

}  // namespace
