/*
 * Routes finger gestures over the island. A tap casts one ray and goes to a single taker, while a
 * held stroke moves through the states of Stroke, which HoldsCamera reads. OnFingerDown picks the
 * first state, OnSwipeStart begins the trail and the collecting, OnFingerHeld advances both and
 * may settle an undecided stroke, and OnFingerUp resets it. strokeFinger_ and swipingFinger_ tie
 * later events to the finger that began.
 */
#include "presentation/camera/TapController.h"

#include <algorithm>
#include <cmath>

#include "core/App.h"
#include "core/Events.h"
#include "core/WindowID.h"
#include "economy/generators/GeneratorConfig.h"
#include "engine/SceneObject.h"
#include "engine/input/Gestures.h"
#include "engine/input/Input.h"
#include "engine/world/Camera.h"
#include "engine/world/Collider.h"
#include "engine/world/Physics.h"
#include "presentation/buildings/BuildingComponent.h"
#include "presentation/camera/SwipeTrail.h"
#include "presentation/camera/Tappable.h"
#include "presentation/windows/WindowManager.h"

namespace {

// The trail floats a little above the ground it crosses.
constexpr engine::Vec3 kTrailLift{0, 0, 1};

// Walks from the object up to the root and returns the first component that converts to T, so the
// nearest one wins. The dynamic_cast lets T be a plain interface such as Tappable. A null object
// gives nullptr.
template <class T>
T* FindUpwards(engine::SceneObject* object) {
    for (engine::SceneObject* node = object; node; node = node->Parent()) {
        for (const auto& component : node->Components()) {
            if (auto* found = dynamic_cast<T*>(component.get())) return found;
        }
    }
    return nullptr;
}

// Falls back to projecting the screen point when the ray struck nothing, so the trail goes on
// across gaps between colliders.
engine::Vec3 GroundPoint(const engine::RaycastHit& hit, engine::Vec2 screenPoint) {
    if (hit) return hit.point;
    const engine::Camera* camera = engine::Camera::Main();
    return camera ? camera->ScreenToWorld(screenPoint) : engine::Vec3{};
}

}  // namespace

engine::RaycastHit TapController::CastAt(engine::Vec2 screenPoint) {
    engine::RaycastHit hit;
    if (const engine::Camera* camera = engine::Camera::Main())
        engine::Physics::Raycast(camera->ScreenPointToRay(screenPoint), hit);
    return hit;
}

BuildingComponent* TapController::BuildingOf(const engine::RaycastHit& hit) {
    return FindUpwards<BuildingComponent>(hit.Object());
}

// The callbacks capture this, so their subscriptions are kept in a member and dropped in
// OnDisable.
void TapController::OnEnable() {
    subscriptions_.push_back(Events::OnInputTap.Add([this](const engine::FingerGesture& f) { OnTap(f); }));
    subscriptions_.push_back(
        Events::OnSwipe.Add([this](const engine::FingerGesture& f) { OnSwipeStart(f); }));
    subscriptions_.push_back(
        engine::Gestures::OnFingerDown([this](const engine::FingerGesture& f) { OnFingerDown(f); }));
    subscriptions_.push_back(
        engine::Gestures::OnFingerHeld([this](const engine::FingerGesture& f) { OnFingerHeld(f); }));
    subscriptions_.push_back(
        engine::Gestures::OnFingerUp([this](const engine::FingerGesture& f) { OnFingerUp(f); }));
    subscriptions_.push_back(Events::OnMiniGameStarted.Add([this](uint64_t) { miniGamePlaying_ = true; }));
    subscriptions_.push_back(Events::OnMiniGameEnded.Add([this](uint64_t) { miniGamePlaying_ = false; }));
    subscriptions_.push_back(Events::OnMiniGameCancelled.Add([this] { miniGamePlaying_ = false; }));
}

void TapController::OnDisable() {
    subscriptions_.clear();
    // The stroke is forgotten as well: its finger may lift while nothing is subscribed, and that
    // release would never be heard.
    isSwiping = false;
    swipingFinger_ = -1;
    stroke_ = Stroke::None;
    strokeFinger_ = -1;
}

void TapController::OnTap(const engine::FingerGesture& finger) {
    const engine::RaycastHit hit = CastAt(finger.screenPosition);
    if (!hit) return;
    if (Tappable* tappable = FindUpwards<Tappable>(hit.Object())) {
        tappable->Tap();
    } else if (BuildingComponent* building = BuildingOf(hit)) {
        building->TryBuy();
    } else {
        Events::OnMapTapped.Raise(hit);
    }
}

void TapController::OnFingerDown(const engine::FingerGesture& finger) {
    if (engine::Input::Fingers().size() > 1) {
        // A second finger makes it a pan or a pinch, whatever the first was doing.
        stroke_ = Stroke::Panning;
        StopSwipe();
        return;
    }
    strokeFinger_ = finger.fingerId;
    stroke_ = BuildingOf(CastAt(finger.screenPosition)) ? Stroke::Collecting : Stroke::Undecided;
    // Forgets the building of the previous stroke, so the same one can be collected again by this
    // stroke.
    lastHitBuildingID = 0;
}

void TapController::OnSwipeStart(const engine::FingerGesture& finger) {
    // A stroke that already pans stays a pan, and only the finger recorded by OnFingerDown can
    // swipe. Without a window manager the upgrades window counts as closed.
    if (miniGamePlaying_ || finger.fingerId != strokeFinger_ || stroke_ == Stroke::Panning ||
        (App::Windows && App::Windows->IsOpened(WindowID::Upgrades)))
        return;
    isSwiping = true;
    swipingFinger_ = finger.fingerId;
    // The swipe covers the way from where the finger went down.
    lastPoint_ = finger.startScreenPosition;
    if (SwipeTrail* trail = swipeEffect.Get())
        trail->Begin(GroundPoint(CastAt(lastPoint_), lastPoint_) + kTrailLift);
}

void TapController::OnFingerHeld(const engine::FingerGesture& finger) {
    if (finger.fingerId != strokeFinger_) return;
    if (isSwiping && finger.fingerId == swipingFinger_ && !miniGamePlaying_) {
        // CollectAlong stands first in the condition because it does the collecting. Behind the
        // state test it would be skipped once the stroke is known to collect.
        if (CollectAlong(lastPoint_, finger.screenPosition) && stroke_ == Stroke::Undecided)
            stroke_ = Stroke::Collecting;
        lastPoint_ = finger.screenPosition;
        if (SwipeTrail* trail = swipeEffect.Get())
            trail->AddPoint(GroundPoint(CastAt(lastPoint_), lastPoint_) + kTrailLift);
    }
    const float panDistance = kPanDistance * engine::Gestures::DistanceScale();
    // Tested after the collecting above, so a stroke that reaches a building in the same frame as
    // it passes the distance still collects. With a distance scale of 2 the limit is 180 screen
    // pixels.
    if (stroke_ == Stroke::Undecided &&
        (finger.screenPosition - finger.startScreenPosition).Length() >= panDistance) {
        stroke_ = Stroke::Panning;
        StopSwipe();
    }
}

bool TapController::CollectAlong(engine::Vec2 from, engine::Vec2 to) {
    const float spacing = kSampleSpacing * engine::Gestures::DistanceScale();
    // A move of 50 pixels at a spacing of 20 gives ceil(2.5) = 3 samples, at one third, two thirds
    // and the end. The start is not sampled; on later calls it was the end of the previous piece.
    // The minimum of 1 keeps a resting finger tested and the division below valid.
    const int samples = std::max(1, static_cast<int>(std::ceil((to - from).Length() / spacing)));
    bool crossed = false;
    for (int sample = 1; sample <= samples; ++sample) {
        const engine::Vec2 point = from + (to - from) * (static_cast<float>(sample) / samples);
        BuildingComponent* building = BuildingOf(CastAt(point));
        const uint64_t id = building && building->Config() ? building->Config()->id : 0;
        crossed = crossed || id != 0;
        // Collects on entering a building, not while staying on it: the ids 7, 7, 0, 7 collect
        // twice, because open ground resets the last id to 0. A building without a config counts
        // as open ground.
        if (id != 0 && id != lastHitBuildingID) building->TryCollect();
        lastHitBuildingID = id;
    }
    return crossed;
}

// Leaves stroke_ alone; the callers that end or change the stroke set it themselves.
void TapController::StopSwipe() {
    if (!isSwiping) return;
    isSwiping = false;
    swipingFinger_ = -1;
    lastHitBuildingID = 0;
    if (SwipeTrail* trail = swipeEffect.Get()) trail->Stop();
}

void TapController::OnFingerUp(const engine::FingerGesture& finger) {
    if (finger.fingerId == swipingFinger_) StopSwipe();
    if (finger.fingerId == strokeFinger_) {
        stroke_ = Stroke::None;
        strokeFinger_ = -1;
    }
}
