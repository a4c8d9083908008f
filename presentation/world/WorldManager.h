#pragma once

#include <functional>
#include <string>

#include "core/MonoBase.h"
#include "economy/prestige/Prestige.h"
#include "engine/routine/Routine.h"

// Loads the island of the player's prestige level and changes islands at prestige: the clouds close, the
// island's progress is reset, the next island replaces the old one and the intro plays again.
class WorldManager : public MonoBase {
public:
    // The island scenes authored; higher prestige levels play the last one again.
    static constexpr int kIslandScenes = ::Prestige::kIslandScenes;
    // How long the camera's prestige moves and the intro take; their visuals follow these.
    static constexpr double kInterfaceHideDelaySeconds = 0.35;
    static constexpr double kCloudsCloseSeconds = 3;
    static constexpr double kIntroSeconds = 3;
    // The island's music fades in over this when the intro ends, and out over the other when a prestige
    // starts.
    static constexpr float kIntroMusicFadeSeconds = 1;
    static constexpr float kPrestigeMusicFadeSeconds = 2;

    // True from the start of a level load or prestige until the intro has finished; prestige requests are
    // ignored meanwhile.
    bool levelAnimationPlying = false;
    // The kind of the prestige under way.
    bool isSuperPrestige = false;
    // The island scene loaded now, or empty.
    std::string loadedLevel;

    // Replaces the island scene by the one of the current prestige level.
    engine::Routine LoadLevelCoroutine(std::function<void()> onComplete);
    // Plays the island intro; when it ends the interface shows and Events::OnLevelAnimationComplete is
    // raised.
    void OnLevelLoaded();
    std::string GetCurrentLevelSceneName() const;
    // "level_01" … "level_07": the level clamped to the authored islands, in two digits.
    static std::string GetLevelSceneName(int level);
    // Starts a prestige; a super prestige the player can't pay opens the missing-currency window instead.
    void Prestige(bool isSuperPrestige);

protected:
    // Without the loading sequence (the gameplay scene started by itself) the world loads its island here.
    void Start() override;

private:
    engine::Routine IntroRoutine();
    engine::Routine PrestigeRoutine();
    engine::Routine StartupRoutine();
};
