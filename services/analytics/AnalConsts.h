#pragma once

#include <string_view>

class Analytics;

// The catalogue of analytics events: their names, their parameter names and one sender per event. Every
// event starts with the player's prestige level and the current timestamp; senders do nothing while the game
// has no analytics or no player.
class AnalConsts {
public:
    static constexpr std::string_view REWARDED_AD = "rewarded_ad";
    static constexpr std::string_view PRESTIGE_LEVEL_UP = "prestige_level_up";
    static constexpr std::string_view TUTORIAL_COMPLETE = "tutorial_step_completed";
    static constexpr std::string_view RESEARCH_COMPLETE = "research_completed";
    static constexpr std::string_view MINIGAME_STARTED = "mini_game_started";
    static constexpr std::string_view APP_STARTED = "app_started";
    static constexpr std::string_view DYNAMIC_LINK = "dynamic_link";
    static constexpr std::string_view GENERATOR_PURCHASED = "generator_purchased";
    static constexpr std::string_view GENERATOR_UPGRADED = "generator_upgraded";
    static constexpr std::string_view OFFLINE_INCOME_UPGRADED = "offline_income_upgraded";
    static constexpr std::string_view QUEST_COMPLETED = "quest_completed";
    static constexpr std::string_view EXPEDITION_COMPLETED = "expedition_completed";
    static constexpr std::string_view EXPEDITION_SKIPPED = "expedition_skipped";

    static constexpr std::string_view PARAM_PRESTIGE_LEVEL = "prestige_level";
    static constexpr std::string_view PARAM_TIMESTAMP = "timestamp";
    static constexpr std::string_view PARAM_LEVEL = "level";
    static constexpr std::string_view PARAM_NAME = "name";
    static constexpr std::string_view PARAM_PLACE = "place";
    static constexpr std::string_view PARAM_NETWORK = "network";
    static constexpr std::string_view PARAM_VALUE = "value";

    // User properties.
    static constexpr std::string_view PROPERTY_ADS_WATCHED = "ads_watched";
    static constexpr std::string_view PROPERTY_PRESTIGE_LEVEL = "prestige_level";

    static void AppStarted();
    static void GeneratorPurchased(std::string_view name);
    // Only for upgrades that land on a threshold level; the caller decides.
    static void GeneratorUpgraded(std::string_view name, int level);
    static void OfflineIncomeUpgraded(int level);
    static void QuestCompleted(std::string_view name);
    static void ExpeditionCompleted(std::string_view name);
    // skipType: "hc" when paid with hard currency, "ad" after a rewarded video.
    static void ExpeditionSkipped(std::string_view name, std::string_view skipType);
    static void MinigameStarted(std::string_view name);
    static void ResearchComplete(std::string_view name, int level);
    static void TutorialStepCompleted(int stepType);
    // network: the mediation adapter that served the video, sent in lower case; empty when none is known.
    // Also sets the user property "ads_watched" to the player's count.
    static void RewardedAd(std::string_view place, std::string_view network);
    // Also sets the user property "prestige_level".
    static void PrestigeLevelUp(int level);
    static void DynamicLink(std::string_view url);
    // The same, sent through the given sender: the links it hears may arrive before the application holds it.
    static void DynamicLink(Analytics& analytics, std::string_view url);
};
