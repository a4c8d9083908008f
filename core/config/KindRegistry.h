#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

// The classes that may stand behind a pointer to Base in authored data and saves, by the name written in the
// "class" member: configuration classes, reward kinds, requirement kinds. Classes are registered explicitly
// at start-up (RegisterContentTypes), never by static initialisers, which a static library would drop.
template <class Base>
class KindRegistry {
public:
    template <class Derived>
    static void Register(std::string name) {
        static_assert(std::is_base_of_v<Base, Derived>);
        Entries& entries = Get();
        entries.factories[name] = [] { return std::unique_ptr<Base>(std::make_unique<Derived>()); };
        entries.names[std::type_index(typeid(Derived))] = std::move(name);
    }

    // A new default object of the named class; nothing for a name no class was registered under.
    static std::unique_ptr<Base> Create(std::string_view name) {
        const Entries& entries = Get();
        auto found = entries.factories.find(name);
        return found == entries.factories.end() ? nullptr : found->second();
    }

    // The registered name of the object's class; empty when its class was never registered.
    static std::string NameOf(const Base& object) {
        const Entries& entries = Get();
        auto found = entries.names.find(std::type_index(typeid(object)));
        return found == entries.names.end() ? std::string() : found->second;
    }

    // Every registered name, sorted.
    static std::vector<std::string> Names() {
        std::vector<std::string> names;
        for (const auto& [name, factory] : Get().factories) names.push_back(name);
        return names;
    }

private:
    struct Entries {
        std::map<std::string, std::function<std::unique_ptr<Base>()>, std::less<>> factories;
        std::unordered_map<std::type_index, std::string> names;
    };

    static Entries& Get() {
        static Entries entries;
        return entries;
    }
};
