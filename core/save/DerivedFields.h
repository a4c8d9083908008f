#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/config/Fields.h"

// Helpers for the derived values a record writes into the save file. The writer reads every one of them on
// every save, so a derived value must never fail and must not act before it is written.
namespace save {

// Describes a derived whole number (of the getter's signed type: an int, a timestamp) that is computed only
// when a writer asks for it. Readers skip derived values, so a getter with effects (noticing the daily reset)
// never runs while a save is being read.
template <auto Getter, class Owner>
void DescribeDerivedInt(FieldVisitor& fields, std::string_view name, Owner& owner) {
    using Number = decltype((owner.*Getter)());
    static_assert(std::is_signed_v<Number> && sizeof(Number) <= sizeof(int64_t));
    fields.Visit(name,
                 field::IntegerSlot{
                     &owner,
                     true,
                     std::numeric_limits<Number>::min(),
                     static_cast<uint64_t>(std::numeric_limits<Number>::max()),
                     [](const void* value) {
                         Owner& self = *static_cast<Owner*>(const_cast<void*>(value));
                         return static_cast<uint64_t>(static_cast<int64_t>((self.*Getter)()));
                     },
                     [](void*, uint64_t) {},
                 },
                 field::Role::Derived);
}

// The entry of a per-level table: the last one past its end and the first one below its start, so a level
// beyond the authored table reads as maxed out instead of failing; the fallback for an empty table.
template <class T>
T AtLevel(const std::vector<T>& table, int level, T fallback = {}) {
    if (table.empty()) return fallback;
    const auto last = static_cast<int>(table.size()) - 1;
    return table[static_cast<std::size_t>(std::clamp(level, 0, last))];
}

}  // namespace save
