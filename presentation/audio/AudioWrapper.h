#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "core/Singleton.h"
#include "core/config/ConfigRef.h"

class AudioEntry;
class ConfigManager;

// The game's named sounds, one entry per thing that sounds, so code asks for `questCompleted` without knowing
// its clips. Each entry is the authored AudioEntry of the same name.
class AudioWrapper : public Singleton<AudioWrapper> {
public:
    ConfigRef<AudioEntry> rewardTweenerShow;
    ConfigRef<AudioEntry> buildingBuild;
    ConfigRef<AudioEntry> buttonClick;
    ConfigRef<AudioEntry> windowOpen;
    ConfigRef<AudioEntry> windowClosed;
    ConfigRef<AudioEntry> worldIntro;
    ConfigRef<AudioEntry> skillUnlocked;
    ConfigRef<AudioEntry> prestigeOut;
    ConfigRef<AudioEntry> buildingCollect;
    ConfigRef<AudioEntry> currencyAddedToTopbar;
    ConfigRef<AudioEntry> currencyCollected;
    ConfigRef<AudioEntry> questCompleted;
    ConfigRef<AudioEntry> researchCompleted;
    ConfigRef<AudioEntry> miniRewardPickup;
    ConfigRef<AudioEntry> miniRewardShowUp;
    ConfigRef<AudioEntry> buildingUpgradeNormal;
    ConfigRef<AudioEntry> buildingUpgradeSuper;
    ConfigRef<AudioEntry> musicOceanAmbience;
    ConfigRef<AudioEntry> musicNatureSounds;
    ConfigRef<AudioEntry> musicTrack_01;
    ConfigRef<AudioEntry> fightLoop;
    ConfigRef<AudioEntry> cameraTransition;
    ConfigRef<AudioEntry> monsterDie;
    ConfigRef<AudioEntry> expeditionStart;
    ConfigRef<AudioEntry> rewardPopup;

    // Every entry with its name.
    std::vector<std::pair<std::string_view, ConfigRef<AudioEntry>*>> Entries();
    // The entry of that name; nullptr when there is none or it was not authored.
    AudioEntry* Find(std::string_view name);
    // Points each entry at the authored AudioEntry of its name; a missing one is reported and stays empty.
    void Bind(const ConfigManager& configs);

protected:
    void Awake() override;
};
