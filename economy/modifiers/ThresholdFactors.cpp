#include "economy/modifiers/ThresholdFactors.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <vector>

#include "core/App.h"
#include "economy/balance/BalanceConfig.h"
#include "engine/Ordering.h"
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
            std::upper_bound(steps.begin(), steps.end(), level,
                             [](int reachedLevel, const Step& step) { return reachedLevel < step.level; });
        return reached == steps.begin() ? 1 : std::prev(reached)->factor;
    }

    uint64_t Revision() {
        Refresh();
        return revision_;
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
        frame_ = frame;
        balance_ = App::balance;
        static const std::vector<LevelThreshold> none;
        const std::vector<LevelThreshold>& thresholds =
            App::balance ? App::balance->generatorThresholds : none;
        if (built_ && thresholds == source_) return;
        source_ = thresholds;
        sorted_ = thresholds;
        std::sort(sorted_.begin(), sorted_.end(), engine::ByKey(&LevelThreshold::level));
        for (auto& steps : steps_) steps.clear();
        for (const LevelThreshold& threshold : sorted_) {
            auto& steps = steps_[Index(threshold.type)];
            const double before = steps.empty() ? 1 : steps.back().factor;
            steps.push_back({threshold.level, before * FactorOf(threshold)});
        }
        built_ = true;
        ++revision_;
    }

    // The thresholds as the balance listed them when the table was made, and by level.
    std::vector<LevelThreshold> source_;
    std::vector<LevelThreshold> sorted_;
    std::array<std::vector<Step>, 2> steps_;
    int64_t frame_ = 0;
    const BalanceConfig* balance_ = nullptr;
    bool built_ = false;
    uint64_t revision_ = 0;
};

ThresholdTable& Table() {
    static ThresholdTable table;
    return table;
}

}  // namespace

double ThresholdFactors::Of(LevelThreshold::Type type, int level) {
    return Table().Of(type, level);
}

uint64_t ThresholdFactors::Revision() {
    return Table().Revision();
}
