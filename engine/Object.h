#pragma once

#include <cstdint>
#include <memory>

namespace engine {

// Base of everything that lives in a scene: a stable instance id and a lifetime that references can watch.
class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    uint64_t InstanceId() const { return instanceId_; }
    std::weak_ptr<const void> Lifetime() const { return lifetime_; }

private:
    uint64_t instanceId_;
    std::shared_ptr<const void> lifetime_;
};

// A non-owning reference that reads as empty once its object has been destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* object) : object_(object), lifetime_(object ? object->Lifetime() : std::weak_ptr<const void>{}) {}

    T* Get() const { return lifetime_.expired() ? nullptr : object_; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

private:
    T* object_ = nullptr;
    std::weak_ptr<const void> lifetime_;
};

}  // namespace engine
