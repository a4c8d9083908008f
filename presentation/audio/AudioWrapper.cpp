/*
 * Fills and searches a fixed table of named sounds. Entries() pairs each name with a pointer to
 * its ConfigRef member; Bind walks that table to fill the members from the loaded configs, and
 * Find walks it to read them. Awake does the binding, so a lookup made earlier finds the name but
 * no sound behind it.
 */
#include "presentation/audio/AudioWrapper.h"

#include <algorithm>
#include <string>

#include "core/App.h"
#include "core/Log.h"
#include "core/audio/AudioEntry.h"
#include "core/config/ConfigManager.h"
#include "engine/Scene.h"

// A new member needs a row here, or neither Bind nor Find sees it, and the string must equal the
// authored entry's name exactly. The pointers lead into this object, so the list must not outlive
// it.
std::vector<std::pair<std::string_view, ConfigRef<AudioEntry>*>> AudioWrapper::Entries() {
    return {{"rewardTweenerShow", &rewardTweenerShow},
            {"buildingBuild", &buildingBuild},
            {"buttonClick", &buttonClick},
            {"windowOpen", &windowOpen},
            {"windowClosed", &windowClosed},
            {"worldIntro", &worldIntro},
            {"skillUnlocked", &skillUnlocked},
            {"prestigeOut", &prestigeOut},
            {"buildingCollect", &buildingCollect},
            {"currencyAddedToTopbar", &currencyAddedToTopbar},
            {"currencyCollected", &currencyCollected},
            {"questCompleted", &questCompleted},
            {"researchCompleted", &researchCompleted},
            {"miniRewardPickup", &miniRewardPickup},
            {"miniRewardShowUp", &miniRewardShowUp},
            {"buildingUpgradeNormal", &buildingUpgradeNormal},
            {"buildingUpgradeSuper", &buildingUpgradeSuper},
            {"musicOceanAmbience", &musicOceanAmbience},
            {"musicNatureSounds", &musicNatureSounds},
            {"musicTrack_01", &musicTrack_01},
            {"fightLoop", &fightLoop},
            {"cameraTransition", &cameraTransition},
            {"monsterDie", &monsterDie},
            {"expeditionStart", &expeditionStart},
            {"rewardPopup", &rewardPopup}};
}

AudioEntry* AudioWrapper::Find(std::string_view name) {
    for (auto& [entryName, entry] : Entries()) {
        if (entryName == name) return entry->Get();
    }
    return nullptr;
}

void AudioWrapper::Bind(const ConfigManager& configs) {
    const std::vector<AudioEntry*> authored = configs.GetAll<AudioEntry>();
    for (auto& [name, entry] : Entries()) {
        // If two authored entries share a name, the first one wins.
        const auto found =
            std::find_if(authored.begin(), authored.end(),
                         [wanted = name](const AudioEntry* sound) { return sound->name == wanted; });
        // A missing sound also clears the reference, so binding again to other configs keeps no
        // entry from the earlier ones.
        if (found == authored.end()) {
            Log::Wrn("[Audio] No sound is authored for '" + std::string(name) + "'");
            *entry = {};
        } else {
            *entry = ConfigRef<AudioEntry>(*found);
        }
    }
}

void AudioWrapper::Awake() {
    // Searches the scene when App::Configs is not set; with neither, the entries stay unbound.
    const ConfigManager* configs =
        App::Configs ? App::Configs : engine::SceneManager::FindObjectOfType<ConfigManager>(true);
    if (configs) Bind(*configs);
}
