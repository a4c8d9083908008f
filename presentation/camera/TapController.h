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
// building it crosses.
//
// One finger either collects or pans, and the camera holds still until it is known which: a finger that goes
// down on a building collects; one that goes down on open ground collects as soon as its stroke crosses a
// building within the first kPanDistance, and otherwise pans from there on (the ground it has covered so far
// is not caught up, so the island never jumps). A swipe that begins beside a building thus collects it, and a
// drag across empty ground still moves the view.
class TapController : public MonoBase {
public:
    // Reference-screen pixels a stroke from open ground may cover before it is taken for a pan.
    static constexpr float kPanDistance = 90;
    // The stroke between two frames is tested at least this often (reference-screen pixels), so a quick
    // flick does not jump over a building.
    static constexpr float kSampleSpacing = 20;

    engine::Ref<SwipeTrail> swipeEffect;
    uint64_t lastHitBuildingID = 0;
    bool isSwiping = false;

    // The finger is collecting, or it is not yet known whether it collects or pans: the camera holds still.
    bool HoldsCamera() const { return stroke_ == Stroke::Collecting || stroke_ == Stroke::Undecided; }

    // What the camera's ray through a screen point hits first, or an empty hit.
    static engine::RaycastHit CastAt(engine::Vec2 screenPoint);
    // The building a collider belongs to (on its object or a parent), or nullptr.
    static BuildingComponent* BuildingOf(const engine::RaycastHit& hit);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    enum class Stroke { None, Undecided, Collecting, Panning };

    void OnTap(const engine::FingerGesture& finger);
    void OnFingerDown(const engine::FingerGesture& finger);
    void OnSwipeStart(const engine::FingerGesture& finger);
    void OnFingerHeld(const engine::FingerGesture& finger);
    void OnFingerUp(const engine::FingerGesture& finger);
    // Collects every building the stroke enters between the two screen points; true when it crossed one.
    bool CollectAlong(engine::Vec2 from, engine::Vec2 to);
    void StopSwipe();

    bool miniGamePlaying_ = false;
    Stroke stroke_ = Stroke::None;
    // The one finger whose stroke collects or pans.
    int strokeFinger_ = -1;
    int swipingFinger_ = -1;
    engine::Vec2 lastPoint_;
    std::vector<engine::Subscription> subscriptions_;
};
