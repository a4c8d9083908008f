/*
 * Owns the configuration objects and lets fetched remote values overwrite them. Add fills the
 * owning list and two views of raw pointers, one in order and one by id. Initialize starts a
 * fetch, whose callback FetchComplete activates the values on success and hands over to
 * UpdateConfigs, which matches remote keys to ids and raises one event if anything changed.
 */
#include "core/config/MasterConfig.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>

#include "core/Events.h"
#include "core/Log.h"
#include "engine/Engine.h"
#include "engine/remote/RemoteConfig.h"

namespace {

// "2024-05-01 13:45:10 UTC"
std::string UtcText(double unixSeconds) {
    using namespace std::chrono;
    // Rounds down before the cast, which would cut toward zero: -0.5 becomes -1, the last second
    // of 1969, instead of 0.
    const sys_seconds moment{seconds(static_cast<int64_t>(std::floor(unixSeconds)))};
    const auto day = floor<days>(moment);
    const year_month_day date{day};
    // What is left after whole days, from 0 up to just under 24 hours. For 90061 seconds the day
    // is 1970-01-02 and the rest, 3661, is 01:01:01.
    const hh_mm_ss time{moment - day};
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u %02ld:%02ld:%02ld UTC", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<long>(time.hours().count()), static_cast<long>(time.minutes().count()),
                  static_cast<long>(time.seconds().count()));
    return text;
}

}  // namespace

// Defined here, where engine::RemoteConfig is complete; the header only declares it, and remote_
// can't destroy an incomplete type.
MasterConfig::MasterConfig() = default;
MasterConfig::~MasterConfig() = default;

void MasterConfig::Add(std::unique_ptr<ScriptableConfig> config) {
    if (!config) return;
    if (dConfigs.contains(config->id)) {
        Log::Wrn("[Config] " + config->name + " not added: id " + std::to_string(config->id) + " is taken");
        return;
    }
    // Both raw pointers are taken before the move, which leaves config null.
    configs.push_back(config.get());
    dConfigs[config->id] = config.get();
    owned_.push_back(std::move(config));
}

void MasterConfig::SetRemoteConfig(std::unique_ptr<engine::RemoteConfig> remote) {
    remote_ = std::move(remote);
}

engine::RemoteConfig& MasterConfig::RemoteConfig() {
    // The default source is built on first use, so a source set beforehand keeps it from being
    // made. Setting one later destroys the old object and any reference to it dangles.
    if (!remote_)
        remote_ = std::make_unique<engine::RemoteConfig>(engine::RemoteConfigSettings::FromEnvironment());
    return *remote_;
}

std::shared_ptr<const engine::RemoteFetchTask> MasterConfig::FetchDataAsync() {
    // The callback holds a plain this, so the object must still exist when the fetch ends.
    return RemoteConfig().FetchAsync([this](const engine::RemoteFetchTask& task) { FetchComplete(task); });
}

void MasterConfig::Initialize() {
    if (engine::Engine::Current()) FetchDataAsync();
}

void MasterConfig::FetchComplete(const engine::RemoteFetchTask& task) {
    if (task.isCanceled) {
        Log::Msg("Fetch cancelled");
    } else if (task.isFaulted) {
        Log::Msg("Fetch encountered an error.");
    } else {
        Log::Msg("Fetch completed successfully!");
    }

    // The task's outcome above is only logged; what happens next depends on the status the remote
    // source reports.
    engine::RemoteConfig& remote = RemoteConfig();
    const engine::RemoteFetchInfo& info = remote.Info();
    switch (info.lastFetchStatus) {
        case engine::RemoteFetchStatus::Pending:
            Log::Msg("Latest Fetch call still pending.");
            return;
        case engine::RemoteFetchStatus::Failure:
            if (info.lastFetchFailureReason == engine::RemoteFetchFailureReason::Throttled) {
                Log::Msg("Fetch throttled until " + UtcText(info.throttledEndTime));
            } else if (info.lastFetchFailureReason == engine::RemoteFetchFailureReason::Error) {
                Log::Msg("Fetch failed for unknown reason");
            }
            return;
        case engine::RemoteFetchStatus::Success:
            remote.Activate();
            UpdateConfigs();
            Log::Msg("Remote data loaded and ready (last fetch time " + UtcText(info.fetchTime) + ").");
            return;
    }
}

void MasterConfig::UpdateConfigs() {
    Log::Msg("Updating local configs...");
    engine::RemoteConfig& remote = RemoteConfig();
    bool changed = false;
    for (const std::string& key : remote.Keys()) {
        std::string digits = key;
        // Underscores may group the digits: "12_345" becomes "12345" and finds id 12345. The value
        // is still fetched under the original key.
        std::erase(digits, '_');
        const auto configId = field::ParseId(digits);
        if (!configId) {
            Log::Wrn("Can't parse remote config key: " + digits);
            continue;
        }
        auto found = dConfigs.find(*configId);
        if (found == dConfigs.end()) continue;
        const std::string value = remote.GetValue(key);
        if (value.empty()) continue;
        // Overwrite stands on the left so that it runs for each match; after "changed ||" it would
        // be skipped once one configuration had changed.
        changed = found->second->Overwrite(value, this) || changed;
    }
    Log::Msg("Configs updated...");
    if (changed) Events::OnConfigsUpdated.Raise();
}
