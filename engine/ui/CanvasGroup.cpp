/*
 * Combines the fade groups on an object and its ancestors by walking up the parents at each call,
 * so a changed group or parent counts at once.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/SceneObject.h"

namespace engine {

float CanvasGroup::EffectiveAlpha(const SceneObject& object) {
    float alpha = 1;
    for (const SceneObject* node = &object; node; node = node->Parent()) {
        // A disabled group is skipped, but the walk goes on. Two enabled groups of 0.5 give 0.25.
        if (const auto* group = node->GetComponent<CanvasGroup>(); group && group->Enabled())
            alpha *= group->alpha;
    }
    return alpha;
}

bool CanvasGroup::IsInteractable(const SceneObject& object) {
    for (const SceneObject* node = &object; node; node = node->Parent()) {
        const auto* group = node->GetComponent<CanvasGroup>();
        if (group && group->Enabled() && !group->interactable) return false;
    }
    return true;
}

}  // namespace engine
