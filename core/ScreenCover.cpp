#include "core/ScreenCover.h"

#include "engine/Scene.h"
#include "engine/SceneObject.h"

ScreenCover* ScreenCover::Of(const engine::Scene& scene) {
    for (const auto& root : scene.Roots()) {
        if (auto* cover = root->GetComponentInChildren<ScreenCover>(true)) return cover;
    }
    return nullptr;
}
