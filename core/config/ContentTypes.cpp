/*
 * Fills the kind registries that turn a class name in JSON into an object, one each for
 * configurations, rewards and requirements. Other layers hand in a function through
 * AddContentTypes, which only stores it; RegisterContentTypes runs the stored functions after its
 * own registrations. One added later takes effect at the next RegisterContentTypes call.
 */
#include "core/config/ContentTypes.h"

#include <algorithm>
#include <vector>

#include "core/audio/AudioEntry.h"
#include "core/config/GameConfig.h"
#include "core/config/KindRegistry.h"
#include "core/config/NameListConfig.h"
#include "core/data/Avatars.h"
#include "core/items/ItemConfig.h"
#include "core/rewards/ItemRequirement.h"
#include "core/rewards/ItemReward.h"
#include "core/rewards/ProgressConfigs.h"
#include "core/rewards/ShipReward.h"
#include "core/rewards/StateRequirements.h"
#include "services/ads/AdsConfig.h"
#include "services/community/CommunityConfig.h"

namespace {

// A function-local static is built on first use, so a layer can add its registration even during
// static initialization, before main.
std::vector<void (*)()>& AddedRegistrations() {
    static std::vector<void (*)()> added;
    return added;
}

}  // namespace

void RegisterContentTypes() {
    using Configs = KindRegistry<ScriptableConfig>;
    Configs::Register<AvatarConfig>("AvatarConfig");
    Configs::Register<GameConfig>("GameConfig");
    Configs::Register<ItemConfig>("ItemConfig");
    Configs::Register<NameListConfig>("NameListConfig");
    Configs::Register<AdsConfig>("AdsConfig");
    Configs::Register<CommunityConfig>("CommunityConfig");
    Configs::Register<AudioEntry>("AudioEntry");
    Configs::Register<AudioConfig>("AudioConfig");

    using Rewards = KindRegistry<Reward>;
    Rewards::Register<ItemReward>("ItemReward");
    Rewards::Register<ShipReward>("ShipReward");

    using Requirements = KindRegistry<Requirement>;
    Requirements::Register<GeneratorRequirement>("GeneratorRequirement");
    Requirements::Register<ItemRequirement>("ItemRequirement");
    Requirements::Register<PrestigeLevelRequirement>("PrestigeLevelRequirement");
    Requirements::Register<ResearchRequirement>("ResearchRequirement");
    Requirements::Register<SkillRequirement>("SkillRequirement");
    Requirements::Register<TutorialStepRequirement>("TutorialStepRequirement");
    Requirements::Register<WindowRequirement>("WindowRequirement");

    // A stored function must not add a new one from here: push_back could reallocate the vector
    // under this loop.
    for (void (*registerKinds)() : AddedRegistrations()) registerKinds();
}

void AddContentTypes(void (*registerKinds)()) {
    auto& added = AddedRegistrations();
    // Functions are compared by address, so a repeated one keeps its single entry and first
    // position.
    if (std::find(added.begin(), added.end(), registerKinds) == added.end()) added.push_back(registerKinds);
}
