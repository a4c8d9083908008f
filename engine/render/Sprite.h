#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

// A picture of the game's art standing in the world at its object's position, drawn through the main camera:
// its size is in world units times the object's scale, and it turns with the object.
class Sprite : public Component {
public:
    // The art's name: its path under art/ without ".svg".
    std::string image;
    Vec2 size{1, 1};
    // The point of the picture that sits on the object's position, from (0, 0) top-left to (1, 1)
    // bottom-right; the default stands the picture on its bottom edge.
    Vec2 pivot{0.5f, 1};
    Color tint;
    // Added to the drawing order; without it, pictures lower on the island stand in front of those behind.
    float sortOffset = 0;

    DrawLayer Layer() const override { return DrawLayer::World; }
    float DrawDepth() const override;
    void Draw(Renderer& renderer) const override;

    // Where the picture shows on the screen through the main camera; empty without one.
    Rect ScreenRect() const;
};

}  // namespace engine
