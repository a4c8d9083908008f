#pragma once

#include <cstdint>

#include "core/MonoBase.h"
#include "engine/Signal.h"

// Asks new players for a rating: on the first island it waits for the building named in the scene to be
// bought and then asks once per install (remembered in the settings store under "rating_asked"); from the
// second island on it switches itself off.
class RatingComponent : public MonoBase {
public:
    static constexpr const char* ASKED_KEY = "rating_asked";
    static constexpr const char* WELCOME_TEXT = "Ahoy Adventure!";
    static constexpr const char* REQUEST_TEXT = "Enjoying Pelloran? Rate us on the store!";

    // The building whose purchase asks for the rating.
    uint64_t requiredGenerator = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnGeneratorBought(uint64_t generatorId);

    engine::Subscription generatorBought_;
};
