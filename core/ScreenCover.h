#pragma once

#include <functional>

#include "core/MonoBase.h"

namespace engine {
class Scene;
}

// The cover that shuts over the screen while a scene is loaded or left behind it and opens again once the
// change is done. The interface draws it (presentation/minigames/UICoverPanel); the rules only play it.
class ScreenCover : public MonoBase {
public:
    // The cover of a loaded scene; nullptr when it has none.
    static ScreenCover* Of(const engine::Scene& scene);

    // Closes the cover in duration seconds, calls onIn, opens it in as long again, then calls onOut.
    virtual void Play(float duration, std::function<void()> onIn, std::function<void()> onOut) = 0;
    // Shuts the cover at once.
    virtual void Shut() = 0;
    // Opens it in duration seconds, then calls onOut.
    virtual void Open(float duration, std::function<void()> onOut) = 0;
};
