#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "economy/modifiers/EconomyInputs.h"
#include "economy/modifiers/Mod.h"
#include "engine/Signal.h"

class FieldVisitor;
class FishingConfig;

// Every fish the player has caught, by kind, kept for good (a prestige leaves it). Each kind of the fishing
// game's fish caught at least once raises every building's production by the game's percentage per kind,
// through one modifier that acts like an unlocked skill.
class FishCollection {
public:
    struct Caught {
        std::string name;
        int count = 0;

        void DescribeFields(FieldVisitor& fields);
    };

    // In the order they were first caught.
    std::vector<Caught> caught;

    // Watches the content for a new percentage or new fish; runs once the record is loaded.
    void Initialize();
    // One more fish of that kind in the collection.
    void Record(std::string_view fishName);
    // How many of that kind were caught.
    int Count(std::string_view fishName) const;
    // The kinds of the fishing game's fish caught at least once, and the production bonus in percent they
    // give together.
    int KindsCaught() const;
    float BonusPct() const;
    // The percentage one kind adds, from the content.
    static float BonusPctPerKind();

    // The collection's modifier for the economy: one entry, acting while a kind has been caught.
    std::span<const OwnedMod> OwnedMods() const { return {&owned_, 1}; }
    uint64_t ModsRevision() const { return modsRevision_; }

    // Drops nameless entries, joins entries of one kind and puts counts below zero back at zero, each with a
    // warning, as a damaged save may hold them.
    void BringIntoRange();

    void DescribeFields(FieldVisitor& fields);

private:
    // Sets the modifier's percentage from the kinds caught and the content.
    void RefreshBonus();

    Mod bonus_;
    int bonusLevel_ = 0;
    OwnedMod owned_{&bonus_, &bonusLevel_};
    uint64_t modsRevision_ = EconomyInputs::NextModsRevision();
    engine::Subscription configsUpdated_;
};
