/*
 * Animates one token in two stages, and PlayShow has to come first because it stores the scale
 * that PlayHide halves. The completion callbacks hold this component, which removes its own object
 * at the end of the flight.
 */
#include "presentation/effects/RewardTweenComponent.h"

#include <utility>

#include "core/items/ItemConfig.h"
#include "engine/SceneObject.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "presentation/effects/ItemArt.h"

void RewardTweenComponent::PlayShow(int index, float showScale, const ItemConfig& item,
                                    std::function<void(RewardTweenComponent&)> onShown) {
    scale = showScale;
    if (icon) ShowItemArt(*icon, item);
    // Starting from nothing keeps the token unseen through its delay: index 3 waits 0.3 s, then
    // grows for 0.4 s.
    Transform().localScale = {0, 0, 1};
    engine::tween::Scale(Transform(), scale, 0.4f)
        .SetDelay(static_cast<float>(index) * 0.1f)
        .SetEase(engine::Ease::OutBack)
        .OnComplete([this, onShown = std::move(onShown)] { onShown(*this); });
}

void RewardTweenComponent::PlayHide(engine::Vec2 target, std::function<void()> onArrived) {
    engine::tween::Scale(Transform(), scale * 0.5f, 1).SetEase(engine::Ease::InBack);
    engine::tween::LocalMove(Transform(), {target.x, target.y, 0}, 1)
        .SetEase(engine::Ease::InBack)
        .OnComplete([this, onArrived = std::move(onArrived)] {
            // The arrival is reported while the token still exists.
            onArrived();
            Owner().Destroy();
        });
}
