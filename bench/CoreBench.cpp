/*
 * Measures four core operations in isolation: raising an event, updating timers, formatting
 * numbers and reading the timestamp. Each function prepares its objects before the state loop, so
 * only the loop body is timed, and passes values to DoNotOptimize so that the compiler can't drop
 * the work. Where an engine is needed, it is a local over the headless backend and ends with the
 * function.
 */
#include <benchmark/benchmark.h>

#include <array>
#include <cstddef>
#include <memory>
#include <vector>

#include "core/Epoch.h"
#include "core/Events.h"
#include "core/NumberUtils.h"
#include "core/TimersManager.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/headless/HeadlessBackend.h"

namespace {

void BM_RaiseEventToTenListeners(benchmark::State& state) {
    // The callbacks keep a reference to sum, so it is declared before the subscriptions and
    // outlives them.
    uint64_t sum = 0;
    std::vector<engine::Subscription> listeners;
    for (int i = 0; i < 10; ++i)
        listeners.push_back(Events::OnItemChanged.Add([&sum](uint64_t id) { sum += id; }));
    uint64_t id = 0;
    for (auto _ : state) {
        Events::OnItemChanged.Raise(++id);
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_RaiseEventToTenListeners);

void BM_TimersUpdateWithHundredTimers(benchmark::State& state) {
    engine::log::SetQuiet(true);
    engine::Engine engine(std::make_unique<engine::HeadlessBackend>());
    TimersManager timers;
    int calls = 0;
    // The heartbeat and 99 others, far from their ends: the tick of an ordinary frame.
    for (uint64_t id = 100; id < 199; ++id) {
        timers.AddOrUpdate(
            id, Epoch::TimestampFromDuration(3600), true, [&calls](Timer&) { ++calls; }, nullptr);
    }
    engine.Step();
    for (auto _ : state) timers.Update();
    benchmark::DoNotOptimize(calls);
    engine::log::SetQuiet(false);
}
BENCHMARK(BM_TimersUpdateWithHundredTimers);

void BM_FormatSpreadOfAmounts(benchmark::State& state) {
    // From 0.5 to 3.3e200, so the result averages over small and huge amounts instead of timing
    // one magnitude.
    constexpr std::array<double, 8> amounts = {0.5, 12.5, 999.999, 1234567, 4.56e15, 7.89e57, 1e105, 3.3e200};
    std::size_t index = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(NumberUtils::Format(amounts[index]));
        index = (index + 1) % amounts.size();
    }
}
BENCHMARK(BM_FormatSpreadOfAmounts);

void BM_CachedTimestampRead(benchmark::State& state) {
    engine::Engine engine(std::make_unique<engine::HeadlessBackend>());
    // One read before the loop, with no Step after it: the timed reads all follow it within the
    // same frame.
    Epoch::Timestamp();
    for (auto _ : state) benchmark::DoNotOptimize(Epoch::Timestamp());
}
BENCHMARK(BM_CachedTimestampRead);

}  // namespace
