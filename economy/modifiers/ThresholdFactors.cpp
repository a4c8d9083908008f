#include "economy/modifiers/ThresholdFactors.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <vector>

#include "core/App.h"
#include "economy/balance/BalanceConfig.h"
#include "engine/Time.h"

namespace {

// What one threshold does to the value it reaches: a Production threshold adds its percentage, a Time
// threshold takes it off.
double FactorOf(const LevelThreshold& threshold) {
    const double sign = threshold.type == LevelThreshold::Type::Production ? 1 : -1;
    return 1 + sign * threshold.multiplier / 100;
}

// Each kind's thresholds by ascending level, with the factor of all those up to and including each.
class ThresholdTable {
public:
    double Of(LevelThreshold::Type type, int level) {
        Refresh();
        const auto& steps = steps_[Index(type)];
        const auto reached =
            std::ranges::upper_bound(steps, level, {}, [](const Step& step) { return step.level; });
        return reached == steps.begin() ? 1 : std::prev(reached)->factor;
    }

private:
    struct Step {
        int level;
        double factor;
    };

    static std::size_t Index(LevelThreshold::Type type) { return type == LevelThreshold::Type::Time ? 0 : 1; }

    void Refresh() {
        const int64_t frame = engine::Time::FrameCount();
        if (frame != 0 && frame == frame_ && App::balance == balance_) return;
        for (auto& steps : steps_) steps.clear();
        if (App::balance) {
            sorted_.assign(App::balance->generatorThresholds.begin(),
                           App::balance->generatorThresholds.end());
            std::ranges::sort(sorted_, {}, &LevelThreshold::level);
            for (const LevelThreshold& threshold : sorted_) {
                auto& steps = steps_[Index(threshold.type)];
                const double before = steps.empty() ? 1 : steps.back().factor;
                steps.push_back({threshold.level, before * FactorOf(threshold)});
            }
        }
        frame_ = frame;
        balance_ = App::balance;
    }

    // Both lists keep their capacity from frame to frame, so taking the table allocates nothing.
    std::vector<LevelThreshold> sorted_;
    std::array<std::vector<Step>, 2> steps_;
    int64_t frame_ = 0;
    const BalanceConfig* balance_ = nullptr;
};

}  // namespace

double ThresholdFactors::Of(LevelThreshold::Type type, int level) {
    static ThresholdTable table;
    return table.Of(type, level);
}
