/*
 * Starts the fetch on waking and gives ConfigRef its lookup by id, which finds nothing while
 * App::Configs is null.
 */
#include "core/config/ConfigManager.h"

#include "core/App.h"
#include "core/config/ConfigRef.h"

void ConfigManager::Awake() {
    if (!masterConfig) {
        Log::Wrn("[ConfigManager] No master configuration is set; every lookup finds nothing");
        return;
    }
    masterConfig->FetchDataAsync();
}

ScriptableConfig* FindLoadedConfig(uint64_t id) {
    return App::Configs ? App::Configs->Get<ScriptableConfig>(id) : nullptr;
}
