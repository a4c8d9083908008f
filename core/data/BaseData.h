#pragma once

#include <cstdint>

#include "core/App.h"
#include "core/config/ConfigManager.h"
#include "core/config/Fields.h"
#include "engine/Object.h"

template <class TConfig = void>
class BaseData;

// The base of every player record: the id of the configuration the record belongs to.
template <>
class BaseData<void> {
public:
    virtual ~BaseData() = default;

    uint64_t id = 0;

    // Derived records list their own fields after calling the base version.
    virtual void DescribeFields(FieldVisitor& fields) { fields("id", id); }
};

// A player record of one configuration class, with a cached way to its configuration.
template <class TConfig>
class BaseData : public BaseData<> {
public:
    // The configuration with this record's id, looked up again once the cached object is gone; nullptr when
    // no configuration of class TConfig has the id.
    TConfig* Config() const {
        if (TConfig* cached = config_.Get()) return cached;
        config_ = App::Configs ? App::Configs->Get<TConfig>(id) : nullptr;
        return config_.Get();
    }

private:
    mutable engine::Ref<TConfig> config_;
};
