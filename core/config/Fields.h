#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "core/config/KindRegistry.h"
#include "core/data/IdMap.h"
#include "engine/TypeName.h"

class FieldVisitor;
class ScriptableConfig;

// Every piece of authored or saved data lists its fields once, in DescribeFields(FieldVisitor& fields),
// calling fields("cycleTime", cycleTime) for each. Readers and writers of content files, remote values and
// the save file are visitors; each field reaches them as a slot: a typed, type-erased handle on the value.
namespace field {

// The member that names the class of a polymorphic value in JSON.
inline constexpr std::string_view kClassMember = "class";

struct Slot;

struct BoolSlot {
    bool* value;
};

// Any integer width or enumeration; signed values travel as their two's-complement bits.
struct IntegerSlot {
    void* value;
    bool isSigned;
    int64_t min;
    uint64_t max;
    uint64_t (*read)(const void* value);
    void (*write)(void* value, uint64_t bits);
};

struct RealSlot {
    float* single;
    double* value;

    double Read() const { return single ? *single : *value; }
    void Write(double number) const {
        if (single) {
            *single = static_cast<float>(number);
        } else {
            *value = number;
        }
    }
};

struct TextSlot {
    std::string* value;
};

struct OptionalSlot {
    void* value;
    bool (*hasValue)(const void* value);
    void (*reset)(void* value);
    // The held value, made fresh first when asked to.
    Slot (*get)(void* value, bool fresh);
};

struct StructSlot {
    void* object;
    void (*describe)(void* object, FieldVisitor& fields);
};

struct ListSlot {
    void* list;
    std::size_t (*size)(const void* list);
    // Replaces the content with count default elements.
    void (*reset)(void* list, std::size_t count);
    Slot (*element)(void* list, std::size_t index);
};

struct MapSlot {
    void* map;
    std::vector<uint64_t> (*ids)(const void* map);
    Slot (*element)(void* map, uint64_t id);
    // A default element in place of the one under id (or at the end).
    Slot (*replace)(void* map, uint64_t id);
    void (*clear)(void* map);
};

// A pointer to a polymorphic value whose class is named in the data.
struct ClassSlot {
    void* pointer;
    const std::string& (*baseName)();
    bool (*isEmpty)(const void* pointer);
    std::string (*className)(const void* pointer);
    std::vector<std::string> (*classNames)();
    // Replaces the value with a default object of the named class; false for an unknown name.
    bool (*create)(void* pointer, std::string_view className);
    void (*reset)(void* pointer);
    Slot (*object)(void* pointer);
};

// A reference to another configuration, stored as its id.
struct ReferenceSlot {
    void* reference;
    uint64_t* id;
    const std::string& (*targetName)();
    // Points the reference at the configuration; false when that configuration is not of the target class.
    bool (*bind)(void* reference, ScriptableConfig& config);
};

struct Slot : std::variant<BoolSlot, IntegerSlot, RealSlot, TextSlot, OptionalSlot, StructSlot, ListSlot,
                           MapSlot, ClassSlot, ReferenceSlot> {
    using variant::variant;
};

// Stored fields are read and written; derived ones are computed, written for readers of the file and
// skipped when read.
enum class Role { Stored, Derived };

template <class T>
Slot SlotOf(T& value);

// An id written as decimal text (map member names, remote keys): digits only, up to the largest 64-bit value.
std::optional<uint64_t> ParseId(std::string_view text);

}  // namespace field

// Receives the fields of one object, in the order they are declared.
class FieldVisitor {
public:
    virtual ~FieldVisitor() = default;

    template <class T>
    void operator()(std::string_view name, T& value) {
        Visit(name, field::SlotOf(value), field::Role::Stored);
    }

    template <class T>
    void Derived(std::string_view name, T value) {
        Visit(name, field::SlotOf(value), field::Role::Derived);
    }

    virtual void Visit(std::string_view name, const field::Slot& slot, field::Role role) = 0;
};

namespace field {
namespace detail {

template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <class T>
struct IsIdMap : std::false_type {};
template <class T>
struct IsIdMap<IdMap<T>> : std::true_type {};

template <class T>
struct IsUniquePtr : std::false_type {};
template <class T>
struct IsUniquePtr<std::unique_ptr<T>> : std::true_type {};

template <class T>
concept Describable = requires(T& value, FieldVisitor& fields) {
    value.DescribeFields(fields);
};

template <class T>
concept HasOwnSlot = requires(T& value) {
    { value.FieldSlot() } -> std::same_as<Slot>;
};

template <class T>
using IntegerOf =
    typename std::conditional_t<std::is_enum_v<T>, std::underlying_type<T>, std::type_identity<T>>::type;

template <class T>
IntegerSlot MakeIntegerSlot(T& value) {
    using Number = IntegerOf<T>;
    using Wide = std::conditional_t<std::is_signed_v<Number>, int64_t, uint64_t>;
    return IntegerSlot{
        &value,
        std::is_signed_v<Number>,
        static_cast<int64_t>(std::numeric_limits<Number>::min()),
        static_cast<uint64_t>(std::numeric_limits<Number>::max()),
        [](const void* v) {
            return static_cast<uint64_t>(static_cast<Wide>(static_cast<Number>(*static_cast<const T*>(v))));
        },
        [](void* v, uint64_t bits) { *static_cast<T*>(v) = static_cast<T>(static_cast<Number>(bits)); },
    };
}

}  // namespace detail

template <class T>
Slot SlotOf(T& value) {
    using namespace detail;
    if constexpr (std::is_same_v<T, bool>) {
        return BoolSlot{&value};
    } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
        return MakeIntegerSlot(value);
    } else if constexpr (std::is_same_v<T, float>) {
        return RealSlot{&value, nullptr};
    } else if constexpr (std::is_same_v<T, double>) {
        return RealSlot{nullptr, &value};
    } else if constexpr (std::is_same_v<T, std::string>) {
        return TextSlot{&value};
    } else if constexpr (HasOwnSlot<T>) {
        return value.FieldSlot();
    } else if constexpr (Describable<T>) {
        return StructSlot{&value, [](void* object, FieldVisitor& fields) {
                              static_cast<T*>(object)->DescribeFields(fields);
                          }};
    } else if constexpr (IsVector<T>::value) {
        static_assert(!std::is_same_v<T, std::vector<bool>>, "a list of flags needs std::vector<char>");
        return ListSlot{
            &value,
            [](const void* list) { return static_cast<const T*>(list)->size(); },
            [](void* list, std::size_t count) {
                auto& items = *static_cast<T*>(list);
                items.clear();
                items.resize(count);
            },
            [](void* list, std::size_t index) { return SlotOf((*static_cast<T*>(list))[index]); },
        };
    } else if constexpr (IsOptional<T>::value) {
        return OptionalSlot{
            &value,
            [](const void* v) { return static_cast<const T*>(v)->has_value(); },
            [](void* v) { static_cast<T*>(v)->reset(); },
            [](void* v, bool fresh) {
                auto& optional = *static_cast<T*>(v);
                if (fresh || !optional) optional.emplace();
                return SlotOf(*optional);
            },
        };
    } else if constexpr (IsIdMap<T>::value) {
        return MapSlot{
            &value,
            [](const void* map) {
                std::vector<uint64_t> ids;
                for (const auto& entry : *static_cast<const T*>(map)) ids.push_back(entry.first);
                return ids;
            },
            [](void* map, uint64_t id) { return SlotOf(*static_cast<T*>(map)->Find(id)); },
            [](void* map, uint64_t id) { return SlotOf(static_cast<T*>(map)->Replace(id)); },
            [](void* map) { static_cast<T*>(map)->Clear(); },
        };
    } else if constexpr (IsUniquePtr<T>::value) {
        using Base = typename T::element_type;
        return ClassSlot{
            &value,
            []() -> const std::string& { return engine::TypeName<Base>(); },
            [](const void* pointer) { return *static_cast<const T*>(pointer) == nullptr; },
            [](const void* pointer) {
                const auto& held = *static_cast<const T*>(pointer);
                return held ? KindRegistry<Base>::NameOf(*held) : std::string();
            },
            [] { return KindRegistry<Base>::Names(); },
            [](void* pointer, std::string_view className) {
                auto created = KindRegistry<Base>::Create(className);
                if (!created) return false;
                *static_cast<T*>(pointer) = std::move(created);
                return true;
            },
            [](void* pointer) { static_cast<T*>(pointer)->reset(); },
            [](void* pointer) { return SlotOf(**static_cast<T*>(pointer)); },
        };
    } else {
        static_assert(sizeof(T) == 0, "this type can't be described as a field");
    }
}

}  // namespace field
