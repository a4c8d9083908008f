/*
 * Counts catches by fish name and turns the number of distinct kinds into one production modifier.
 * A catch, a content update and the repair of loaded data all end in RefreshBonus, which
 * recomputes the percentage from the list and the current content. The modifier is therefore
 * derived state: code that changes the list directly has to refresh it afterwards.
 */
#include "activities/minigames/FishCollection.h"

#include <algorithm>
#include <limits>

#include "activities/minigames/FishingConfig.h"
#include "core/App.h"
#include "core/Events.h"
#include "core/Log.h"
#include "core/config/ConfigManager.h"
#include "core/config/Fields.h"
#include "core/data/SavedRange.h"

namespace {

const FishingConfig* Fishing() {
    return App::Configs ? App::Configs->Get<FishingConfig>() : nullptr;
}

// The returned predicate holds a view, so the name must outlive the search it is used in.
auto NamedAs(std::string_view fishName) {
    return [fishName](const FishCollection::Caught& entry) { return entry.name == fishName; };
}

}  // namespace

void FishCollection::Caught::DescribeFields(FieldVisitor& fields) {
    fields("name", name);
    fields("count", count);
}

void FishCollection::DescribeFields(FieldVisitor& fields) {
    fields("caught", caught);
}

void FishCollection::Initialize() {
    // The handler captures this, so the subscription is kept in a member and the collection must
    // stay at its address.
    configsUpdated_ = Events::OnConfigsUpdated.Add([this] { RefreshBonus(); });
    RefreshBonus();
}

void FishCollection::Record(std::string_view fishName) {
    if (fishName.empty()) return;
    const auto found = std::find_if(caught.begin(), caught.end(), NamedAs(fishName));
    if (found == caught.end()) {
        // A new kind goes to the end, which keeps the list in order of first catch.
        caught.push_back({std::string(fishName), 1});
    } else if (found->count < std::numeric_limits<int>::max()) {
        ++found->count;
    }
    // Needed for a repeat catch too only in form: the kinds are then unchanged and RefreshBonus
    // returns early.
    RefreshBonus();
}

int FishCollection::Count(std::string_view fishName) const {
    const auto found = std::find_if(caught.begin(), caught.end(), NamedAs(fishName));
    return found == caught.end() ? 0 : found->count;
}

// Walks the content's fish rather than the saved ones, so a saved kind that the content no longer
// lists keeps its count but adds no bonus.
int FishCollection::KindsCaught() const {
    const FishingConfig* fishing = Fishing();
    if (!fishing) return 0;
    // A kind the content lists twice still counts once.
    std::vector<std::string_view> kinds;
    for (const FishingConfig::Fish& fish : fishing->fishes) {
        if (Count(fish.name) > 0 && std::find(kinds.begin(), kinds.end(), fish.name) == kinds.end())
            kinds.push_back(fish.name);
    }
    return static_cast<int>(kinds.size());
}

float FishCollection::BonusPctPerKind() {
    const FishingConfig* fishing = Fishing();
    return fishing ? fishing->collectionBonusPct : 0;
}

float FishCollection::BonusPct() const {
    // Three kinds at 1 percent each give 3; without the content both factors are 0.
    return static_cast<float>(KindsCaught()) * BonusPctPerKind();
}

void FishCollection::RefreshBonus() {
    const float pct = BonusPct();
    const int level = pct > 0 ? 1 : 0;
    // An unchanged result keeps its revision, so repeat catches do not look like a change to the
    // modifier.
    if (pct == bonus_.valuePct && level == bonusLevel_) return;
    bonus_.type = ModType::AllBuildingsProduction;
    bonus_.valuePct = pct;
    bonusLevel_ = level;
    // Taken after the percentage and level are set, so the new number stands for the finished
    // modifier.
    modsRevision_ = EconomyInputs::NextModsRevision();
}

void FishCollection::BringIntoRange() {
    std::vector<Caught> kept;
    for (Caught& entry : caught) {
        if (entry.name.empty()) {
            Log::Wrn("[Fishing] A caught fish without a name was dropped from the collection");
            continue;
        }
        // Brought into range before the joining below, so a negative count cannot reduce the count
        // of its twin.
        KeepSavedInRange(entry.count, 0, std::numeric_limits<int>::max(),
                         "[Fishing] The count of '" + entry.name + "'");
        const auto same = std::find_if(kept.begin(), kept.end(), NamedAs(entry.name));
        if (same == kept.end()) {
            kept.push_back(std::move(entry));
            continue;
        }
        Log::Wrn("[Fishing] '" + entry.name + "' was saved twice in the collection; the counts are joined");
        // Added in 64 bits, because two counts near the int maximum would overflow before the cap
        // applies.
        same->count = static_cast<int>(
            std::min<int64_t>(int64_t{same->count} + entry.count, std::numeric_limits<int>::max()));
    }
    caught = std::move(kept);
    RefreshBonus();
}
