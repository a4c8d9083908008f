/*
 * Decides how a graphic appears and whether it takes a finger, from its own settings and the
 * canvas and fade groups found above it.
 */
#include "engine/ui/Graphic.h"

#include "engine/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {
namespace {

// One enabled group that lets fingers through is enough, however far up it is.
bool BlocksFingers(const SceneObject& object) {
    for (const SceneObject* node = &object; node; node = node->Parent()) {
        const auto* group = node->GetComponent<CanvasGroup>();
        if (group && group->Enabled() && !group->blocksRaycasts) return false;
    }
    return true;
}

}  // namespace

Color Graphic::DisplayColor() const {
    Color shown = color;
    shown.a *= CanvasGroup::EffectiveAlpha(Owner());
    return shown;
}

bool Graphic::IsShown() const {
    const Canvas* canvas = Canvas::Of(Owner());
    // Only the nearest canvas counts: if it is disabled, an enabled one further up does not show
    // the graphic.
    return canvas && canvas->Enabled() && IsActiveAndEnabled();
}

bool Graphic::CatchesFingerAt(Vec2 screenPoint) const {
    return raycastTarget && IsShown() && BlocksFingers(Owner()) && Placement().rect.Contains(screenPoint);
}

}  // namespace engine
