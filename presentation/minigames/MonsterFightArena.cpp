/*
 * Ties two things to the active state of the fight's object: a ground collider, which is its
 * child, and whether the overlays block raycasts.
 */
#include "presentation/minigames/MonsterFightArena.h"

#include "core/GM.h"
#include "engine/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/world/Collider.h"
#include "presentation/ui/UIOverlayManager.h"

MonsterFightArena& MonsterFightArena::Build(engine::SceneObject& fightObject) {
    engine::SceneObject& ground = fightObject.CreateChild("Ground");
    ground.GetTransform().localPosition = {0, 0, kGroundHeight};
    ground.AddComponent<engine::BoxCollider>().size = kGroundSize;
    return fightObject.AddComponent<MonsterFightArena>();
}

void MonsterFightArena::OnEnable() {
    LetFingersThroughOverlays(true);
}

void MonsterFightArena::OnDisable() {
    LetFingersThroughOverlays(false);
}

void MonsterFightArena::LetFingersThroughOverlays(bool through) {
    const GM* hub = GM::Instance();
    UIOverlayManager* overlays = hub ? hub->UIOverlay() : nullptr;
    // Without a hub or overlays there is nothing to switch.
    if (!overlays) return;
    auto* group = overlays->GetComponent<engine::CanvasGroup>();
    // The group is added on first need, then reused, so later calls change the same one.
    if (!group) group = &overlays->Owner().AddComponent<engine::CanvasGroup>();
    group->blocksRaycasts = !through;
}
