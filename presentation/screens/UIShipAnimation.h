#pragma once

#include "core/MonoBase.h"
#include "engine/Object.h"
#include "engine/Signal.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

// A ship's picture that sails out of port whenever an expedition starts.
class UIShipAnimation : public MonoBase {
public:
    static constexpr float kSailSeconds = 3;
    static constexpr float kAppearSeconds = 0.25f;

    engine::Ref<engine::Image> icon;
    engine::Ref<engine::RectTransform> portMarker;
    engine::Ref<engine::RectTransform> outerMarker;

    void Play(uint64_t expeditionID);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Subscription started_;
};
