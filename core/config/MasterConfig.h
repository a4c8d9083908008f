#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "core/config/ScriptableConfig.h"

namespace engine {
class RemoteConfig;
struct RemoteFetchTask;
}  // namespace engine

// Every configuration object of the game, in authored order and by id, and the remote values that may
// overwrite them at start.
class MasterConfig : public ScriptableConfig {
public:
    MasterConfig();
    ~MasterConfig() override;

    std::vector<ScriptableConfig*> configs;
    std::unordered_map<uint64_t, ScriptableConfig*> dConfigs;

    // Takes the object into both lists; an id already present is refused with a warning.
    void Add(std::unique_ptr<ScriptableConfig> config);

    // Where remote values come from; by default the source in PELLORAN_REMOTE_CONFIG.
    void SetRemoteConfig(std::unique_ptr<engine::RemoteConfig> remote);
    engine::RemoteConfig& RemoteConfig();

    // Asks the remote service for its values; FetchComplete runs on the main thread when they arrive.
    std::shared_ptr<const engine::RemoteFetchTask> FetchDataAsync();
    // The same fetch, started only while the engine runs.
    void Initialize();
    void FetchComplete(const engine::RemoteFetchTask& task);
    // Overwrites every configuration whose id is an active remote key with that key's value.
    void UpdateConfigs();

private:
    std::vector<std::unique_ptr<ScriptableConfig>> owned_;
    std::unique_ptr<engine::RemoteConfig> remote_;
};
