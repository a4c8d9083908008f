#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/App.h"
#include "core/Log.h"
#include "core/config/ConfigManager.h"
#include "core/data/BaseData.h"
#include "core/data/IdMap.h"
#include "engine/TypeName.h"

// Keeps one player record per configuration of a class, keyed by configuration id, and pairs each record
// with its configuration. Managers of records derive from it (GeneratorsManager, QuestsManager …).
// The owner calls Initialize right after constructing a holder, so that the derived class's hooks take part.
template <class TData, class TConfig>
class DataHolder {
public:
    // Pass to GetAllData for every record.
    static constexpr int kAllRecords = 2147483647;

    DataHolder() { dataWorkList.reserve(30); }
    virtual ~DataHolder() = default;
    DataHolder(const DataHolder&) = delete;
    DataHolder& operator=(const DataHolder&) = delete;

    IdMap<TData> data;
    IdMap<TConfig*> configs;
    // The list GetAllData fills and returns each time.
    std::vector<TData*> dataWorkList;
    bool isInitialized = false;

    // Pairs the records with the configurations of their class: drops records without one, adds a default
    // record for every configuration without one, then runs the hooks. Once.
    virtual void Initialize();
    // A record that has just been created for a configuration that had none.
    virtual void PrepareDefaultData(TData&) {}
    // Every record of a configuration, new or existing, during Initialize.
    virtual void OnDataPrepared(TData&) {}
    virtual void OnAllDataPrepared() {}
    // A manager-specific reset.
    virtual void ClearAllData() {}
    virtual void Remove(uint64_t id) { data.Erase(id); }

    TData* GetData(uint64_t id);
    TConfig* GetConfig(uint64_t id);
    // Up to limit records in map order, in the shared work list: the next call refills it, so use it at once.
    std::vector<TData*>& GetAllData(int limit);
    std::vector<TConfig*> GetAllConfigs() const;
    // Drops the records whose configuration no longer exists (also after a save is loaded).
    void RemoveDataWithoutConfig();

    // Derived holders list their own members after calling the base version.
    virtual void DescribeFields(FieldVisitor& fields) { fields("data", data); }
};

template <class TData, class TConfig>
void DataHolder<TData, TConfig>::Initialize() {
    if (isInitialized) {
        Log::Wrn(engine::DemangledName(typeid(*this)) + " is already initialized!");
        return;
    }
    const std::vector<TConfig*> all =
        App::Configs ? App::Configs->GetAll<TConfig>() : std::vector<TConfig*>{};
    RemoveDataWithoutConfig();
    for (TConfig* config : all) {
        configs[config->id] = config;
        TData* record = data.Find(config->id);
        if (!record) {
            record = &data[config->id];
            record->id = config->id;
            PrepareDefaultData(*record);
        }
        OnDataPrepared(*record);
    }
    OnAllDataPrepared();
    isInitialized = true;
}

template <class TData, class TConfig>
void DataHolder<TData, TConfig>::RemoveDataWithoutConfig() {
    std::vector<uint64_t> ids;
    for (auto& [id, record] : data) {
        // A damaged save may name another id inside the record than its key: the key is what finds it.
        record.id = id;
        ids.push_back(id);
    }
    for (auto it = ids.rbegin(); it != ids.rend(); ++it) {
        if (!data.Find(*it)->Config()) data.Erase(*it);
    }
}

template <class TData, class TConfig>
TData* DataHolder<TData, TConfig>::GetData(uint64_t id) {
    TData* record = data.Find(id);
    if (!record) {
        Log::Wrn("Missing data with id " + std::to_string(id) + " of type " + engine::TypeName<TData>());
    }
    return record;
}

template <class TData, class TConfig>
TConfig* DataHolder<TData, TConfig>::GetConfig(uint64_t id) {
    TConfig** config = configs.Find(id);
    if (!config) {
        Log::Wrn("Missing data config with id " + std::to_string(id) + " of type " +
                 engine::TypeName<TConfig>());
        return nullptr;
    }
    return *config;
}

template <class TData, class TConfig>
std::vector<TData*>& DataHolder<TData, TConfig>::GetAllData(int limit) {
    dataWorkList.clear();
    for (auto& [id, record] : data) {
        if (static_cast<int>(dataWorkList.size()) >= limit) break;
        dataWorkList.push_back(&record);
    }
    return dataWorkList;
}

template <class TData, class TConfig>
std::vector<TConfig*> DataHolder<TData, TConfig>::GetAllConfigs() const {
    std::vector<TConfig*> all;
    for (const auto& [id, config] : configs) all.push_back(config);
    return all;
}
