#pragma once

#include <functional>

#include "core/MonoBase.h"

// The cover that shuts over the screen while a scene is loaded or left behind it and opens again once the
// change is done. The game has one, in a scene of its own drawn over every other; the interface draws it
// (presentation/minigames/UICoverPanel), the rules only play it.
class ScreenCover : public MonoBase {
public:
    // The game's cover; nullptr while its scene is not loaded.
    static ScreenCover* Main();

    // Closes the cover in duration seconds, calls onIn, opens it in as long again, then calls onOut.
    virtual void Play(float duration, std::function<void()> onIn, std::function<void()> onOut) = 0;
};
