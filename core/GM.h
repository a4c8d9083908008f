#pragma once

#include "core/Singleton.h"
#include "core/data/ObjectCollection.h"
#include "engine/Object.h"

class BuildingComponent;
class ItemConfig;
class NPCManager;
class UIEffectManager;
class UIOverlayManager;
class WorldManager;

// The hub of the island scene: scene-wide statics and the registry of the buildings active on the island.
class GM : public Singleton<GM> {
public:
    // The current swipe-combo multiplier, set by the SwipeCombo rule and read when a building is collected.
    static inline float SwipeMultiplier = 1;
    // Stays true only when the island scene was started by itself, without the loading sequence.
    static inline bool IsLoadingPanelSkipped = true;

    // The active building components; created empty on the first read.
    static ObjectCollection<BuildingComponent>& Buildings();

    // The two items with fixed roles, set by the scene. Every rule that deals with a currency goes through
    // these.
    engine::Ref<ItemConfig> softCurrencyConfig;
    engine::Ref<ItemConfig> hardCurrencyConfig;
    ItemConfig* SoftCurrencyConfig() const { return softCurrencyConfig.Get(); }
    ItemConfig* HardCurrencyConfig() const { return hardCurrencyConfig.Get(); }

    // The island loader of the gameplay scene, set by the scene.
    engine::Ref<::WorldManager> worldManager;
    ::WorldManager* WorldManager() const { return worldManager.Get(); }

    // The buildings' interface layer over the island and the full-screen effects, set by the scene.
    engine::Ref<UIOverlayManager> uiOverlay;
    engine::Ref<UIEffectManager> uiEffects;
    UIOverlayManager* UIOverlay() const { return uiOverlay.Get(); }

    // The island's villagers, set by the scene.
    engine::Ref<::NPCManager> npcManager;
    ::NPCManager* NPCManager() const { return npcManager.Get(); }
    UIEffectManager* UIEffects() const { return uiEffects.Get(); }
};
