#pragma once

#include "activities/minirewards/MiniRewardType.h"
#include "core/MonoBase.h"
#include "engine/Object.h"

// One spot on the island where a treasure may show up. Its content (the visible treasure, which a tap can
// hit) is active only while the treasure is shown; the spot is listed with the mini rewards while active.
class MiniRewardComponent : public MonoBase {
public:
    MiniRewardType type = MiniRewardType::Chest;
    engine::Ref<engine::SceneObject> content;
    // The relative chance of this spot being chosen.
    float weight = 1;

    float Weight() const { return weight; }
    void Show();
    void Hide();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};
