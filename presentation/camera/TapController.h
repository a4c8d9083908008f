#pragma once

#include <cstdint>
#include <vector>

#include "core/MonoBase.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Signal.h"

class BuildingComponent;
class SwipeTrail;
namespace engine {
struct FingerGesture;
struct RaycastHit;
}  // namespace engine

// Turns the fingers on the island into the game's actions: a tap picks up what can be tapped, buys an unbuilt
// building or, failing all that, is announced as a tap on the map; a swipe draws a trail and collects every
// building it enters.
class TapController : public MonoBase {
public:
    engine::Ref<SwipeTrail> swipeEffect;
    uint64_t lastHitBuildingID = 0;
    bool isSwiping = false;

    // The finger went down on a building, or its swipe has collected one: it collects rather than pans, so
    // the camera holds still for it.
    bool HoldsCamera() const { return fingerOnBuilding_ || collectedThisSwipe_; }

    // What the camera's ray through a screen point hits first, or an empty hit.
    static engine::RaycastHit CastAt(engine::Vec2 screenPoint);
    // The building a collider belongs to (on its object or a parent), or nullptr.
    static BuildingComponent* BuildingOf(const engine::RaycastHit& hit);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnTap(const engine::FingerGesture& finger);
    void OnFingerDown(const engine::FingerGesture& finger);
    void OnSwipeStart(const engine::FingerGesture& finger);
    void OnFingerHeld(const engine::FingerGesture& finger);
    void OnFingerUp(const engine::FingerGesture& finger);

    bool miniGamePlaying_ = false;
    bool collectedThisSwipe_ = false;
    bool fingerOnBuilding_ = false;
    int swipingFinger_ = -1;
    std::vector<engine::Subscription> subscriptions_;
};
