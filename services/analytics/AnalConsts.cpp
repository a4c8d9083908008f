/*
 * Turns moments of play into named events with a common head of parameters and hands them to the
 * Analytics sender. A sender passes its event name and own parameters to Send, which first makes
 * sure App::Analytics is there, then has EventParameters build the full list, and logs it only if
 * there was a player to build it from. Both globals are looked up afresh on each call, so an event
 * that comes too early is dropped with a log line, not queued. RewardedAd and PrestigeLevelUp also
 * set a user property, and do so before their event.
 */
#include "services/analytics/AnalConsts.h"

#include <algorithm>
#include <cctype>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "core/App.h"
#include "core/Epoch.h"
#include "core/Log.h"
#include "core/Player.h"
#include "services/analytics/Analytics.h"

namespace {

using Parameters = std::vector<AnalyticParameter>;

// The prestige level and the timestamp, then the event's own parameters; nothing without a player.
std::optional<Parameters> EventParameters(std::string_view eventName,
                                          std::initializer_list<AnalyticParameter> own) {
    if (!App::Player) {
        Log::Wrn("[Analytics] No player yet; '" + std::string(eventName) + "' was not sent");
        return std::nullopt;
    }
    // The shared pair goes first and the event's own parameters follow in the order given:
    // GeneratorUpgraded yields prestige_level, timestamp, name, level.
    Parameters parameters{{AnalConsts::PARAM_PRESTIGE_LEVEL, App::Player->PrestigeLevel()},
                          {AnalConsts::PARAM_TIMESTAMP, Epoch::Timestamp()}};
    parameters.insert(parameters.end(), own);
    return parameters;
}

// Runs without analytics (tools, tests of other features) are normal: the event just goes nowhere.
bool HasAnalytics(std::string_view eventName) {
    if (App::Analytics) return true;
    Log::Msg("[Analytics] No analytics; '" + std::string(eventName) + "' goes nowhere");
    return false;
}

// Takes the sender as an argument and never looks at App::Analytics, so callers that use the
// global must have checked it first. A missing player still stops the event here.
void Send(Analytics& analytics, std::string_view eventName, std::initializer_list<AnalyticParameter> own) {
    if (auto parameters = EventParameters(eventName, own)) analytics.Log(eventName, *parameters);
}

void Send(std::string_view eventName, std::initializer_list<AnalyticParameter> own = {}) {
    if (HasAnalytics(eventName)) Send(*App::Analytics, eventName, own);
}

// The lambda takes unsigned char because std::tolower is undefined for negative values, which a
// plain char can hold for bytes outside ASCII.
std::string LowerCase(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    return lower;
}

}  // namespace

void AnalConsts::AppStarted() {
    Send(APP_STARTED);
}

void AnalConsts::GeneratorPurchased(std::string_view name) {
    Send(GENERATOR_PURCHASED, {{PARAM_NAME, name}});
}

void AnalConsts::GeneratorUpgraded(std::string_view name, int level) {
    Send(GENERATOR_UPGRADED, {{PARAM_NAME, name}, {PARAM_LEVEL, level}});
}

void AnalConsts::OfflineIncomeUpgraded(int level) {
    Send(OFFLINE_INCOME_UPGRADED, {{PARAM_LEVEL, level}});
}

void AnalConsts::QuestCompleted(std::string_view name) {
    Send(QUEST_COMPLETED, {{PARAM_NAME, name}});
}

void AnalConsts::ExpeditionCompleted(std::string_view name) {
    Send(EXPEDITION_COMPLETED, {{PARAM_NAME, name}});
}

void AnalConsts::ExpeditionSkipped(std::string_view name, std::string_view skipType) {
    Send(EXPEDITION_SKIPPED, {{PARAM_NAME, name}, {PARAM_PLACE, skipType}});
}

void AnalConsts::MinigameStarted(std::string_view name) {
    Send(MINIGAME_STARTED, {{PARAM_NAME, name}});
}

void AnalConsts::ResearchComplete(std::string_view name, int level) {
    Send(RESEARCH_COMPLETE, {{PARAM_NAME, name}, {PARAM_LEVEL, level}});
}

void AnalConsts::TutorialStepCompleted(int stepType) {
    Send(TUTORIAL_COMPLETE, {{PARAM_VALUE, stepType}});
}

void AnalConsts::RewardedAd(std::string_view place, std::string_view network) {
    if (!HasAnalytics(REWARDED_AD)) return;
    // Without a player only the property is skipped here; Send then finds the player missing too,
    // logs that and drops the event.
    if (App::Player)
        App::Analytics->SetUserProperty(PROPERTY_ADS_WATCHED, std::to_string(App::Player->adsWatched));
    Send(*App::Analytics, REWARDED_AD, {{PARAM_PLACE, place}, {PARAM_NETWORK, LowerCase(network)}});
}

void AnalConsts::PrestigeLevelUp(int level) {
    if (!HasAnalytics(PRESTIGE_LEVEL_UP)) return;
    // Built before the property is set, so that a missing player ends the call with neither sent;
    // past the check below, App::Player can be dereferenced.
    auto parameters = EventParameters(PRESTIGE_LEVEL_UP, {{PARAM_LEVEL, level}});
    if (!parameters) return;
    App::Analytics->SetUserProperty(PROPERTY_PRESTIGE_LEVEL, std::to_string(App::Player->PrestigeLevel()));
    App::Analytics->Log(PRESTIGE_LEVEL_UP, *parameters);
}

void AnalConsts::DynamicLink(std::string_view url) {
    if (HasAnalytics(DYNAMIC_LINK)) DynamicLink(*App::Analytics, url);
}

void AnalConsts::DynamicLink(Analytics& analytics, std::string_view url) {
    Send(analytics, DYNAMIC_LINK, {{PARAM_NAME, url}});
}
