#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

#include "core/config/Fields.h"

// Checks that every reference in a value names an existing configuration of the right class, and binds it.
// Content loading runs it on every configuration; a remote value is run through it before it is kept.
class ReferenceBinder {
public:
    using IdTable = std::unordered_map<uint64_t, ScriptableConfig*>;

    explicit ReferenceBinder(const IdTable& configs) : configs_(configs) {}

    // False at the first reference that names nothing or the wrong class; Error() then says which and why.
    bool Bind(const field::Slot& slot, const std::string& path);
    const std::string& Error() const { return error_; }

private:
    class Members;

    template <class Scalar>
    bool BindIn(const Scalar&, const std::string&) {
        return true;
    }
    bool BindIn(const field::OptionalSlot& slot, const std::string& path);
    bool BindIn(const field::StructSlot& slot, const std::string& path);
    bool BindIn(const field::ListSlot& slot, const std::string& path);
    bool BindIn(const field::MapSlot& slot, const std::string& path);
    bool BindIn(const field::ClassSlot& slot, const std::string& path);
    bool BindIn(const field::ReferenceSlot& slot, const std::string& path);
    bool Fail(const std::string& path, const std::string& message);

    const IdTable& configs_;
    std::string error_;
};
