#pragma once

#include <optional>
#include <span>
#include <string>

#include "activities/achievements/AchievementManager.h"
#include "activities/expeditions/ExpeditionsManager.h"
#include "activities/expeditions/ShipManager.h"
#include "activities/minigames/FishCollection.h"
#include "activities/quests/QuestsManager.h"
#include "activities/statistics/PlayStatistics.h"
#include "core/Epoch.h"
#include "core/data/Avatars.h"
#include "core/items/Inventory.h"
#include "economy/boost/DoubleProfits.h"
#include "economy/generators/GeneratorsManager.h"
#include "economy/offline/OfflineIncome.h"
#include "economy/prestige/Prestige.h"
#include "economy/research/ResearchManager.h"
#include "economy/shop/Shop.h"
#include "economy/skills/SkillsManager.h"
#include "engine/Signal.h"
#include "tutorial/TutorialManager.h"

class FieldVisitor;

// The whole state of one player. It owns one record or manager per feature, created in the order below
// (several of them register timers or listeners as they are made); the save file writes it whole, member by
// member in that order.
class Player {
public:
    Player();
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    // Reserved; never set.
    std::optional<std::string> name;
    Inventory inventory;
    // Each feature adds its member where it belongs in this order, with its line in DescribeFields:
    // researches, expeditions, quests, prestige, generators, doubleProfits, skills, offlineIncome, shop,
    // (tutorial, avatars), ships, achievements, statistics, fishCollection.
    ResearchManager researches;
    ExpeditionsManager expeditions{ships, inventory, [this] { return GlobalResetTimestamp(); }};
    QuestsManager quests;
    Prestige prestige{inventory};
    GeneratorsManager generators;
    DoubleProfits doubleProfits;
    SkillsManager skills;
    OfflineIncome offlineIncome;
    Shop shop{inventory, generators, [this] { return GlobalResetTimestamp(); }};
    TutorialManager tutorial;
    AvatarManager avatars;
    ShipManager ships;
    AchievementManager achievements;
    PlayStatistics statistics{inventory};
    FishCollection fishCollection;
    // The daily reset moment the player last took.
    Timestamp globalResetTime = 0;
    // The version of the game that last initialised this record.
    std::string saveVersion;
    // Rewarded videos that paid out, ever.
    int adsWatched = 0;

    // Hooks the records that need the whole player in place; runs after creation or load.
    void Initialize();

    // Puts every value that play can't reach (as an edited or damaged save may hold) back into range, each
    // with a warning naming it.
    void BringValuesIntoRange();

    // The daily reset moment; the first read after it passed takes the next one and raises
    // Events::OnGlobalReset.
    Timestamp GlobalResetTimestamp();

    // Lets every data holder drop the records whose configuration is gone (after a save was read into it).
    void RemoveDataWithoutConfig();

    // Modifiers that act like unlocked skills, granted beside the skills: the fish collection's bonus.
    std::span<const OwnedMod> BonusMods() const { return fishCollection.OwnedMods(); }
    uint64_t BonusModsRevision() const { return fishCollection.ModsRevision(); }

    // The island the player is on.
    int PrestigeLevel() const { return prestige.level; }

    void DescribeFields(FieldVisitor& fields);

private:
    engine::Subscription configsUpdated_;
};
