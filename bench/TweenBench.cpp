#include <benchmark/benchmark.h>

#include <vector>

#include "engine/Engine.h"
#include "engine/FrameSystems.h"
#include "engine/Log.h"
#include "engine/headless/HeadlessBackend.h"
#include "engine/tween/Tweens.h"

namespace {

constexpr int kTweens = 1000;

// One tween tick with a thousand float tweens running, each endlessly swinging its own value.
void BM_TickOfThousandFloatTweens(benchmark::State& state) {
    engine::log::SetQuiet(true);
    engine::Engine engine(std::make_unique<engine::HeadlessBackend>());
    engine.Step();  // frame time is set from here on
    std::vector<float> values(kTweens);
    for (float& value : values) {
        engine::tween::To([&value] { return value; }, [&value](float v) { value = v; }, 1, 2)
            .SetLoops(-1, engine::LoopType::Yoyo);
    }
    for (auto _ : state) {
        engine::systems::TickTweens();
        benchmark::DoNotOptimize(values.data());
    }
    state.SetItemsProcessed(state.iterations() * kTweens);
}
BENCHMARK(BM_TickOfThousandFloatTweens);

}  // namespace
