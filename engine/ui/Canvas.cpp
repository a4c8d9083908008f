/*
 * Works out how canvas units map to screen pixels, which canvas an object belongs to and in what
 * order the roots of all loaded scenes draw. Sizes are computed from the current screen at each
 * call, so nothing needs refreshing when it changes.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/Screen.h"

namespace engine {

float Canvas::ScaleFactor() const {
    const Vec2 screen = Screen::Size();
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1;
    // The smaller ratio makes the whole reference fit. For 1080 x 1920 on a 1080 x 2400 screen the
    // ratios are 1 and 1.25, so the scale is 1 and the canvas is 1080 x 2400 units.
    return std::min(screen.x / referenceResolution.x, screen.y / referenceResolution.y);
}

Vec2 Canvas::SizeInUnits() const {
    const float scale = ScaleFactor();
    // A screen without area gives scale 0, and the reference size avoids dividing by it.
    return scale > 0 ? Screen::Size() / scale : referenceResolution;
}

Canvas* Canvas::Of(const SceneObject& object) {
    for (const SceneObject* node = &object; node; node = node->Parent()) {
        if (auto* canvas = node->GetComponent<Canvas>()) return canvas;
    }
    return nullptr;
}

void Canvas::SetSortingOrder(int order) {
    if (order == sortingOrder_) return;
    sortingOrder_ = order;
    // What takes the fingers is worked out anew.
    SceneManager::MarkStructureChanged();
}

std::vector<const SceneObject*> Canvas::RootsInDrawingOrder() {
    std::vector<const SceneObject*> roots;
    for (Scene* scene : SceneManager::Loaded()) {
        for (const auto& root : scene->Roots()) roots.push_back(root.get());
    }
    const auto order = [](const SceneObject* root) {
        const Canvas* canvas = root->GetComponent<Canvas>();
        // Roots without a canvas count as order 0, so a canvas of negative order comes before
        // them.
        return canvas ? canvas->SortingOrder() : 0;
    };
    // The sort must be stable, or roots of equal order would lose their load and hierarchy order.
    std::stable_sort(roots.begin(), roots.end(),
                     [&order](const SceneObject* a, const SceneObject* b) { return order(a) < order(b); });
    return roots;
}

}  // namespace engine
