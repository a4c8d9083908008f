#pragma once

#include "activities/minirewards/MiniRewardType.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/tween/Tween.h"

// Makes a shown treasure catch the eye: it pops up on its spot, then a chest hops now and then and a crab
// scuttles from side to side, until it is hidden. Its tap area moves with it.
class TreasureIdle : public engine::Component {
public:
    MiniRewardType type = MiniRewardType::Chest;

    static constexpr float kPopSeconds = 0.35f;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Tween IdleMove();

    engine::Vec3 restPosition_;
    engine::Tween pop_;
    engine::Sequence idle_;
};
