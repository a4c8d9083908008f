/*
 * Plays a short sailing animation when an expedition starts. The event brings an expedition id,
 * which Play() follows through the player's data to the ship and its config for the picture. One
 * icon is reused for every run: it pops up at the port marker, slides to the outer marker's x and
 * is hidden on arrival.
 */
#include "presentation/screens/UIShipAnimation.h"

#include "activities/expeditions/ExpeditionsManager.h"
#include "core/App.h"
#include "core/Events.h"
#include "core/Player.h"
#include "engine/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "presentation/effects/ItemArt.h"

void UIShipAnimation::OnEnable() {
    started_ = Events::OnExpeditionStarted.Add([this](uint64_t id) { Play(id); });
    if (icon) icon->Owner().SetActive(false);
}

void UIShipAnimation::OnDisable() {
    started_ = {};
}

void UIShipAnimation::Play(uint64_t expeditionID) {
    if (!icon || !portMarker || !outerMarker || !App::Player) return;
    const Expedition* run = App::Player->expeditions.data.Find(expeditionID);
    // Any missing link in the chain from expedition to ship to config ends in null, and the
    // animation is skipped.
    const Ship* ship = run ? App::Player->ships.data.Find(run->shipID) : nullptr;
    const ShipConfig* config = ship ? ship->Config() : nullptr;
    if (!config) return;
    icon->sprite = IconArt(config->icon);
    engine::SceneObject& object = icon->Owner();
    auto* rect = object.GetComponent<engine::RectTransform>();
    if (!rect) return;
    // A run still under way is stopped first; otherwise two tweens would pull the same icon about,
    // and the older could hide it midway.
    engine::tween::KillTweensOf(object);
    const engine::Vec2 port = portMarker->AnchoredPosition();
    const float outerX = outerMarker->AnchoredPosition().x;
    rect->SetAnchoredPosition(port);
    engine::tween::To([rect] { return rect->AnchoredPosition().x; },
                      [rect](float x) {
                          // Only x is tweened; y is kept as it was set from the port marker.
                          rect->SetAnchoredPosition({x, rect->AnchoredPosition().y});
                      },
                      outerX, kSailSeconds)
        .SetEase(engine::Ease::InQuad)
        .SetLink(object)
        .OnComplete([&object] { object.SetActive(false); });
    // Shrunk to nothing before it is activated, so it never shows at full size before popping up.
    object.GetTransform().localScale = {0, 0, 1};
    engine::tween::Scale(object.GetTransform(), 1, kAppearSeconds).SetEase(engine::Ease::OutBack);
    object.SetActive(true);
}
