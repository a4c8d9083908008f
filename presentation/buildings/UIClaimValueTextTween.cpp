/*
 * Shows a formatted amount above a point, raises it, fades it out and then calls back. Create
 * builds the label inactive, together with the CanvasGroup that the fade works on. Play can be
 * repeated on one object, since it restores position, scale, text and opacity first. At the end
 * the object stays active with an alpha of 0.
 */
#include "presentation/buildings/UIClaimValueTextTween.h"

#include <utility>

#include "core/NumberUtils.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "presentation/buildings/BuildingPalette.h"
#include "presentation/buildings/OverlayParts.h"

UIClaimValueTextTween* UIClaimValueTextTween::Create(engine::SceneObject& parent) {
    engine::Text& label =
        overlay_parts::Label(parent, "Claim Value", {}, {260, 52}, 40, building_palette::kWhite);
    label.richText = false;
    engine::SceneObject& object = label.Owner();
    auto* rect = object.GetComponent<engine::RectTransform>();
    rect->anchorMin = rect->anchorMax = {0, 0};
    object.AddComponent<engine::CanvasGroup>();
    auto& rise = object.AddComponent<UIClaimValueTextTween>();
    rise.text = &label;
    rise.offset = {0, 70};
    object.SetActive(false);
    return &rise;
}

void UIClaimValueTextTween::Play(engine::Vec2 position, double value, std::function<void()> onEnd) {
    engine::Transform& transform = Transform();
    engine::CanvasGroup* group = CanvasGroup();
    engine::tween::KillTweensOf(transform);
    GameObject().SetActive(true);
    // With an offset of {0, 70}, a position of {100, 200} starts the text at y 270, and the rise
    // ends at 320.
    const engine::Vec2 start = position + offset;
    transform.localPosition = {start.x, start.y, 0};
    transform.localScale = {1, 1, 1};
    if (engine::Text* label = text.Get()) label->text = NumberUtils::Format(value);
    if (group) group->alpha = 1;

    engine::Sequence rise = engine::Sequence::Create().Append(
        engine::tween::LocalMove(transform, {start.x, start.y + kRise, 0}, kRiseSeconds)
            .SetEase(engine::Ease::OutCirc));
    // The fade overlaps the rise: it runs from 0.4 to 0.8 seconds while the rise ends at 0.6, so
    // the callback comes at 0.8. Without a group it comes at 0.6.
    if (group) rise.Insert(kFadeDelay, engine::tween::Fade(*group, 0, kFadeSeconds));
    rise.AppendCallback([onEnd = std::move(onEnd)] {
            if (onEnd) onEnd();
        })
        .SetLink(transform.Owner());
}
