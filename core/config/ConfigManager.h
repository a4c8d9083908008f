#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/Singleton.h"
#include "core/config/MasterConfig.h"

// Answers the game's lookups of configuration objects by class and by id, and starts the remote fetch when it
// first becomes active.
class ConfigManager : public Singleton<ConfigManager> {
public:
    ConfigManager() = default;
    explicit ConfigManager(std::unique_ptr<MasterConfig> master) : masterConfig(std::move(master)) {}

    std::unique_ptr<MasterConfig> masterConfig;

    // The first object of class T (or derived from it) in the master list.
    template <class T>
    T* Get() const;
    // The object under id when it is a T; nothing for an unknown id or another class.
    template <class T>
    T* Get(uint64_t id) const;
    // Every object of class T (or derived from it), in master-list order.
    template <class T>
    std::vector<T*> GetAll() const;
    template <class T>
    static T* GetStatic();

protected:
    void Awake() override;
};

template <class T>
T* ConfigManager::Get() const {
    if (!masterConfig) return nullptr;
    for (ScriptableConfig* config : masterConfig->configs) {
        if (T* typed = dynamic_cast<T*>(config)) return typed;
    }
    return nullptr;
}

template <class T>
T* ConfigManager::Get(uint64_t id) const {
    if (!masterConfig) return nullptr;
    auto found = masterConfig->dConfigs.find(id);
    return found == masterConfig->dConfigs.end() ? nullptr : dynamic_cast<T*>(found->second);
}

template <class T>
std::vector<T*> ConfigManager::GetAll() const {
    std::vector<T*> all;
    if (!masterConfig) return all;
    for (ScriptableConfig* config : masterConfig->configs) {
        if (T* typed = dynamic_cast<T*>(config)) all.push_back(typed);
    }
    return all;
}

template <class T>
T* ConfigManager::GetStatic() {
    ConfigManager* instance = Instance();
    return instance ? instance->Get<T>() : nullptr;
}
