#include "economy/modifiers/ModFactors.h"

#include <algorithm>
#include <array>
#include <span>
#include <vector>

#include "economy/modifiers/EconomyInputs.h"
#include "economy/modifiers/Mod.h"
#include "engine/Time.h"

namespace {

// Every type's factor for one frame; the building types keep one factor per building they name.
class FactorTable {
public:
    double Of(ModType type, uint64_t generatorId) {
        Refresh();
        const auto index = static_cast<std::size_t>(type);
        if (!IsGeneratorModType(type)) return byType_[index];
        const auto& buildings = byBuilding_[index];
        const auto found = std::ranges::lower_bound(buildings, generatorId, {}, &BuildingFactor::generatorId);
        return found != buildings.end() && found->generatorId == generatorId ? found->factor : 1;
    }

private:
    void Refresh() {
        const EconomyInputs& inputs = EconomyInputs::Current();
        const int64_t frame = engine::Time::FrameCount();
        const uint64_t revision = inputs.ModsRevision();
        if (frame != 0 && frame == frame_ && inputs.Installation() == installation_ && revision == revision_)
            return;
        byType_.fill(1);
        for (auto& buildings : byBuilding_) buildings.clear();
        // A skill acts once while unlocked; a research once per level, each on what the last left.
        for (const OwnedMod& skill : inputs.SkillMods()) {
            if (skill.mod && skill.level && *skill.level > 0) Multiply(*skill.mod, 1);
        }
        for (const OwnedMod& research : inputs.ResearchMods()) {
            if (research.mod && research.level) Multiply(*research.mod, *research.level);
        }
        for (auto& buildings : byBuilding_) MergeByBuilding(buildings);
        frame_ = frame;
        installation_ = inputs.Installation();
        revision_ = revision;
    }

    struct BuildingFactor {
        uint64_t generatorId;
        double factor;
    };

    void Multiply(const Mod& mod, int times) {
        const auto index = static_cast<std::size_t>(mod.type);
        if (index >= byType_.size()) return;
        double factor = 1;
        for (int time = 0; time < times; ++time) factor *= mod.Factor();
        if (IsGeneratorModType(mod.type)) {
            byBuilding_[index].push_back({mod.generator.id, factor});
        } else {
            byType_[index] *= factor;
        }
    }

    // One entry per building, by id, holding the product of that building's modifiers.
    static void MergeByBuilding(std::vector<BuildingFactor>& buildings) {
        std::ranges::sort(buildings, {}, &BuildingFactor::generatorId);
        auto kept = buildings.begin();
        for (auto next = buildings.begin(); next != buildings.end(); ++next) {
            if (next != kept && next->generatorId == kept->generatorId) {
                kept->factor *= next->factor;
            } else if (next != kept) {
                *++kept = *next;
            }
        }
        if (!buildings.empty()) buildings.erase(std::next(kept), buildings.end());
    }

    std::array<double, kModTypeCount> byType_{};
    // The lists keep their capacity from frame to frame, so taking the table allocates nothing.
    std::array<std::vector<BuildingFactor>, kModTypeCount> byBuilding_;
    int64_t frame_ = 0;
    uint64_t installation_ = 0;
    uint64_t revision_ = 0;
};

FactorTable& Table() {
    static FactorTable table;
    return table;
}

}  // namespace

double ModFactors::Of(ModType type, uint64_t generatorId) {
    if (IsGeneratorModType(type) && generatorId == 0) return 1;
    return Table().Of(type, generatorId);
}
