#pragma once

#include <functional>

#include "engine/Math.h"

namespace engine {

class Renderer;

// The pictures a rich text shows inline by number (<sprite=N>): the game registers a painter for each
// number it uses; a number without one leaves its square empty.
class InlineIcons {
public:
    using Painter = std::function<void(Renderer& renderer, Rect square, Color tint)>;

    static void Register(int index, Painter painter);
    static void Draw(Renderer& renderer, int index, Rect square, Color tint);
    static bool Has(int index);
};

}  // namespace engine
