/*
 * Measures one engine step with an empty scene on the headless backend, the base cost beneath
 * frames that have objects to update.
 */
#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/headless/HeadlessBackend.h"

namespace {

void BM_HeadlessFrameOfEmptyScene(benchmark::State& state) {
    engine::log::SetQuiet(true);
    engine::Engine engine(std::make_unique<engine::HeadlessBackend>());
    engine::SceneManager::Create("Empty");
    for (auto _ : state) engine.Step();
}
BENCHMARK(BM_HeadlessFrameOfEmptyScene);

}  // namespace
