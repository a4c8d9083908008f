/*
 * Folds the owned modifiers into one factor per type, or per type and building, so that a read
 * costs an array access or a binary search. Reads of the table pass through Refresh first: it
 * returns at once within a frame it has already handled, otherwise compares the modifiers with the
 * copies kept from the last build, and recomputes the factors when something differs. The table's
 * own revision moves with each such rebuild.
 */
#include "economy/modifiers/ModFactors.h"

#include <algorithm>
#include <array>
#include <span>
#include <vector>

#include "economy/modifiers/EconomyInputs.h"
#include "economy/modifiers/Mod.h"
#include "engine/Ordering.h"
#include "engine/Time.h"

namespace {

// Every type's factor; the building types keep one factor per building they name.
class FactorTable {
public:
    double Of(ModType type, uint64_t generatorId) {
        Refresh();
        const auto index = static_cast<std::size_t>(type);
        if (!IsGeneratorModType(type)) return byType_[index];
        const auto& buildings = byBuilding_[index];
        // Relies on the order by id that MergeByBuilding leaves. A building without an entry gets
        // 1, which changes nothing.
        const auto found = std::lower_bound(
            buildings.begin(), buildings.end(), generatorId,
            [](const BuildingFactor& building, uint64_t id) { return building.generatorId < id; });
        return found != buildings.end() && found->generatorId == generatorId ? found->factor : 1;
    }

    uint64_t Revision() {
        // Refreshing first makes the number match the modifiers as they are now, not as they were
        // at the last read.
        Refresh();
        return revision_;
    }

private:
    // What one owned modifier contributes, as the table was made from it.
    struct Owned {
        ModType type;
        float valuePct;
        uint64_t generatorId;
        // Copied, not pointed to: the pointer in OwnedMod would match itself after a level change
        // and hide it.
        int level;
        bool operator==(const Owned&) const = default;
    };

    void Refresh() {
        const EconomyInputs& inputs = EconomyInputs::Current();
        const int64_t frame = engine::Time::FrameCount();
        const uint64_t revision = inputs.ModsRevision();
        // A level changed within a frame without a new revision is picked up on the next frame.
        if (frame != 0 && frame == frame_ && inputs.Installation() == installation_ &&
            revision == inputsRevision_)
            return;
        frame_ = frame;
        installation_ = inputs.Installation();
        inputsRevision_ = revision;
        // The frame and revisions are noted before this comparison, so unchanged modifiers are
        // compared once per running frame and the factors stay.
        if (built_ && MadeFrom(inputs)) return;
        madeFrom_.clear();
        Collect(inputs.SkillMods(), madeFrom_);
        const std::size_t skills = madeFrom_.size();
        Collect(inputs.ResearchMods(), madeFrom_);

        byType_.fill(1);
        for (auto& buildings : byBuilding_) buildings.clear();
        // A skill acts once while unlocked; a research once per level, each on what the last left.
        for (std::size_t i = 0; i < madeFrom_.size(); ++i) {
            const Owned& mod = madeFrom_[i];
            if (i < skills) {
                // A skill at level 5 counts the same as one at level 1.
                if (mod.level > 0) Multiply(mod, 1);
            } else {
                // Three levels of +10 % give 1.1 × 1.1 × 1.1 = 1.331; level 0 gives the neutral
                // factor 1.
                Multiply(mod, mod.level);
            }
        }
        for (auto& buildings : byBuilding_) MergeByBuilding(buildings);
        skillsMadeFrom_ = skills;
        built_ = true;
        ++revision_;
    }

    static Owned Of(const OwnedMod& owned) {
        return {owned.mod->type, owned.mod->valuePct, owned.mod->generator.id, *owned.level};
    }

    static void Collect(std::span<const OwnedMod> mods, std::vector<Owned>& into) {
        for (const OwnedMod& owned : mods) {
            // MadeFrom has to skip the same incomplete entries, or the two sequences would fall
            // out of step.
            if (owned.mod && owned.level) into.push_back(Of(owned));
        }
    }

    // Whether the owned modifiers are those the table was made from, compared in place.
    bool MadeFrom(const EconomyInputs& inputs) const {
        // Runs on through both lists, as madeFrom_ holds the researches straight after the skills.
        std::size_t next = 0;
        const auto same = [&](std::span<const OwnedMod> mods) {
            for (const OwnedMod& owned : mods) {
                if (!owned.mod || !owned.level) continue;
                if (next == madeFrom_.size() || madeFrom_[next++] != Of(owned)) return false;
            }
            return true;
        };
        // The border is checked too: a last skill turned into an equal first research leaves the
        // sequence the same, but acts once per level. The final check catches entries missing at
        // the end.
        return same(inputs.SkillMods()) && next == skillsMadeFrom_ && same(inputs.ResearchMods()) &&
               next == madeFrom_.size();
    }

    struct BuildingFactor {
        uint64_t generatorId;
        double factor;
    };

    void Multiply(const Owned& owned, int times) {
        const auto index = static_cast<std::size_t>(owned.type);
        // A type beyond the table has no slot and is left out.
        if (index >= byType_.size()) return;
        // A temporary modifier lends its Factor, so the limit on reductions applies here as well;
        // only the percentage matters to it.
        Mod mod;
        mod.valuePct = owned.valuePct;
        double factor = 1;
        for (int time = 0; time < times; ++time) factor *= mod.Factor();
        if (IsGeneratorModType(owned.type)) {
            byBuilding_[index].push_back({owned.generatorId, factor});
        } else {
            byType_[index] *= factor;
        }
    }

    // One entry per building, by id, holding the product of that building's modifiers.
    static void MergeByBuilding(std::vector<BuildingFactor>& buildings) {
        // Sorting puts a building's entries side by side. Ids 3, 3, 7 with factors 1.1, 1.2, 1.5
        // become 3 with 1.32 and 7 with 1.5, and the third slot is erased below.
        std::sort(buildings.begin(), buildings.end(), engine::ByKey(&BuildingFactor::generatorId));
        auto kept = buildings.begin();
        for (auto next = buildings.begin(); next != buildings.end(); ++next) {
            if (next != kept && next->generatorId == kept->generatorId) {
                kept->factor *= next->factor;
            } else if (next != kept) {
                *++kept = *next;
            }
        }
        // On an empty list kept is already the end, and stepping past it would be undefined.
        if (!buildings.empty()) buildings.erase(std::next(kept), buildings.end());
    }

    std::array<double, kModTypeCount> byType_{};
    // The lists keep their capacity from frame to frame, so taking the table allocates nothing.
    std::array<std::vector<BuildingFactor>, kModTypeCount> byBuilding_;
    // The owned modifiers the table was made from, the skills first.
    std::vector<Owned> madeFrom_;
    std::size_t skillsMadeFrom_ = 0;
    int64_t frame_ = 0;
    uint64_t installation_ = 0;
    uint64_t inputsRevision_ = 0;
    // False until the first build, so the zeros in byType_ are replaced by real factors before a
    // read.
    bool built_ = false;
    uint64_t revision_ = 0;
};

FactorTable& Table() {
    static FactorTable table;
    return table;
}

}  // namespace

double ModFactors::Of(ModType type, uint64_t generatorId) {
    // Without this, a building modifier that names no building would be found under id 0;
    // Mod::AppliesTo refuses it in the same way.
    if (IsGeneratorModType(type) && generatorId == 0) return 1;
    return Table().Of(type, generatorId);
}

uint64_t ModFactors::Revision() {
    return Table().Revision();
}
