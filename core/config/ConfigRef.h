#pragma once

#include <cstdint>

#include "core/config/Fields.h"
#include "core/config/ScriptableConfig.h"
#include "engine/Object.h"
#include "engine/TypeName.h"

// The configuration with this id among the loaded ones (App::Configs); nullptr when there is none.
ScriptableConfig* FindLoadedConfig(uint64_t id);

// A reference from data to a configuration of class T, stored as the configuration's id (0: none).
// Content loading checks and binds every reference; later, a changed id is looked up again on use.
template <class T>
class ConfigRef {
public:
    ConfigRef() = default;
    explicit ConfigRef(uint64_t configId) : id(configId) {}
    ConfigRef(T* config) : id(config ? config->id : 0), bound_(config) {}

    uint64_t id = 0;

    // The configuration, or nullptr when the id is 0 or names no configuration of class T.
    T* Get() const {
        if (id == 0) return nullptr;
        if (T* bound = bound_.Get(); bound && bound->id == id) return bound;
        bound_ = dynamic_cast<T*>(FindLoadedConfig(id));
        return bound_.Get();
    }
    T* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }

    field::Slot FieldSlot() {
        return field::ReferenceSlot{
            this,
            &id,
            []() -> const std::string& { return engine::TypeName<T>(); },
            [](void* reference, ScriptableConfig& config) {
                T* typed = dynamic_cast<T*>(&config);
                if (typed) static_cast<ConfigRef*>(reference)->bound_ = typed;
                return typed != nullptr;
            },
        };
    }

private:
    mutable engine::Ref<T> bound_;
};
