#pragma once

#include "core/MonoBase.h"
#include "engine/Object.h"
#include "engine/Signal.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine

// The player's prestige level and the lasting production bonus that the prestiges so far have earned.
class UIPlayerInfo : public MonoBase {
public:
    engine::Ref<engine::Text> txtPrestige;
    engine::Ref<engine::Text> txtBonus;

    void Refresh();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Subscription upgraded_;
};

// One island on the prestige path: its position among its siblings (from 1) against the prestige level
// chooses whether it shows as passed, as the current island or as one still ahead.
class UIPrestogeSlot : public MonoBase {
public:
    engine::Ref<engine::SceneObject> prevObj;
    engine::Ref<engine::SceneObject> currentObj;
    engine::Ref<engine::SceneObject> nextObj;

    void Refresh();

protected:
    void OnEnable() override;
};

// The player's prestige card, a line of its two texts, at the place under the parent.
UIPlayerInfo& AddPlayerInfo(engine::SceneObject& parent, const char* name, float top, float width);
// The path of the islands, one slot per island scene, centred under the parent at that depth.
engine::SceneObject& AddPrestigePath(engine::SceneObject& parent, float top);
