/*
 * Resolves the ids stored in reference fields to the configurations they name. Bind dispatches on
 * the slot's kind, containers pass their contents back to Bind with a longer path, and the walk
 * ends at ReferenceSlot, where the id is looked up in configs_. The first failure writes error_
 * and stops the walk.
 */
#include "core/config/ReferenceBinder.h"

#include "core/config/KindRegistry.h"
#include "core/config/ScriptableConfig.h"

class ReferenceBinder::Members : public FieldVisitor {
public:
    Members(ReferenceBinder& binder, const std::string& path) : binder_(binder), path_(path) {}
    void Visit(std::string_view name, const field::Slot& slot, field::Role role) override {
        // The description visits the remaining fields even after a failure; skipping them keeps
        // the first message from being overwritten.
        if (failed_ || role == field::Role::Derived) return;
        const std::string path = path_.empty() ? std::string(name) : path_ + "." + std::string(name);
        if (!binder_.Bind(slot, path)) failed_ = true;
    }
    bool Failed() const { return failed_; }

private:
    ReferenceBinder& binder_;
    const std::string& path_;
    bool failed_ = false;
};

bool ReferenceBinder::Bind(const field::Slot& slot, const std::string& path) {
    return std::visit([&](const auto& typed) { return BindIn(typed, path); }, slot);
}

bool ReferenceBinder::BindIn(const field::OptionalSlot& slot, const std::string& path) {
    // An empty optional has nothing to bind and counts as success; get is reached only once a
    // value is known to exist.
    return !slot.hasValue(slot.value) || Bind(slot.get(slot.value, false), path);
}

bool ReferenceBinder::BindIn(const field::StructSlot& slot, const std::string& path) {
    Members members(*this, path);
    slot.describe(slot.object, members);
    return !members.Failed();
}

bool ReferenceBinder::BindIn(const field::ListSlot& slot, const std::string& path) {
    const std::size_t size = slot.size(slot.list);
    for (std::size_t i = 0; i < size; ++i) {
        if (!Bind(slot.element(slot.list, i), path + "[" + std::to_string(i) + "]")) return false;
    }
    return true;
}

bool ReferenceBinder::BindIn(const field::MapSlot& slot, const std::string& path) {
    for (uint64_t id : slot.ids(slot.map)) {
        // Here the brackets hold the entry's id, whereas for a list they hold the position.
        if (!Bind(slot.element(slot.map, id), path + "[" + std::to_string(id) + "]")) return false;
    }
    return true;
}

bool ReferenceBinder::BindIn(const field::ClassSlot& slot, const std::string& path) {
    return slot.isEmpty(slot.pointer) || Bind(slot.object(slot.pointer), path);
}

bool ReferenceBinder::BindIn(const field::ReferenceSlot& slot, const std::string& path) {
    // Zero stands for no reference, so it succeeds without a lookup.
    if (*slot.id == 0) return true;
    auto found = configs_.find(*slot.id);
    if (found == configs_.end()) {
        return Fail(path, "no configuration has id " + std::to_string(*slot.id));
    }
    // Fails when the configuration exists but is of the wrong class, which gives a message such as
    // "shop.names: id 42 is a A, not a B".
    if (!slot.bind(slot.reference, *found->second)) {
        return Fail(path, "id " + std::to_string(*slot.id) + " is a " +
                              KindRegistry<ScriptableConfig>::NameOf(*found->second) + ", not a " +
                              slot.targetName());
    }
    return true;
}

bool ReferenceBinder::Fail(const std::string& path, const std::string& message) {
    error_ = path + ": " + message;
    return false;
}
