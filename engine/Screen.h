#pragma once

#include "engine/Math.h"

namespace engine {

// Size of the screen in pixels. The window back end keeps it current; a headless run has a phone-shaped
// virtual screen, so cameras, the interface layout and scripted fingers work the same with no display.
class Screen {
public:
    static constexpr Vec2 kVirtualSize{1080, 1920};

    static Vec2 Size();
    static float Width() { return Size().x; }
    static float Height() { return Size().y; }
    static void SetSize(Vec2 size);
};

}  // namespace engine
