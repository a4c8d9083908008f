#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/SceneObject.h"
#include "engine/Screen.h"

namespace engine {

float Canvas::ScaleFactor() const {
    const Vec2 screen = Screen::Size();
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1;
    return std::min(screen.x / referenceResolution.x, screen.y / referenceResolution.y);
}

Vec2 Canvas::SizeInUnits() const {
    const float scale = ScaleFactor();
    return scale > 0 ? Screen::Size() / scale : referenceResolution;
}

Canvas* Canvas::Of(const SceneObject& object) {
    for (const SceneObject* node = &object; node; node = node->Parent()) {
        if (auto* canvas = node->GetComponent<Canvas>()) return canvas;
    }
    return nullptr;
}

}  // namespace engine
