/*
 * Runs a round of coconut slicing from a countdown, timed throws and finger gestures. Update runs
 * the clock, throws what is due and drops what has outlived its time, while coconuts and halves
 * keep launch data from which their positions are worked out for a given game time. A held
 * finger's path is tested against the coconuts, and a cut one becomes two halves. The hit travels
 * through Events::OnCocoSliceHit back to this component, which scores it, so cuts count only while
 * OnEnable's subscriptions stand. The end callback goes out through RunEnd, either a moment after
 * time-up or from the quit button.
 */
#include "activities/minigames/CocoSliceComponent.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

#include "core/Events.h"
#include "core/MRnd.h"
#include "engine/Time.h"
#include "engine/input/Gestures.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"

namespace {

// Sideways speed a half may gain when cut, per step of the authored −4 … 3 range.
constexpr float kHalfSpreadPerStep = 60;

// Measured counter-clockwise from the positive x axis, within −180 to 180: straight up (0, 1)
// gives 90.
float Degrees(engine::Vec2 direction) {
    return static_cast<float>(std::atan2(direction.y, direction.x) * 180 / std::numbers::pi);
}

// Whole seconds with at least two digits: 9.6 s left reads "10", 0.4 s "00".
std::string SecondsText(double seconds) {
    char text[16];
    // A long last frame can leave −0.6 s, which would round to −1; clamped, it reads "00s".
    std::snprintf(text, sizeof text, "%02lds", std::lround(std::max(seconds, 0.0)));
    return text;
}

}  // namespace

void CocoSliceComponent::OnEnable() {
    using engine::FingerFilter;
    using engine::Gestures;
    subscriptions_.push_back(Events::OnCocoSliceHit.Add([this](engine::Vec3 at) { OnSliceHit(at); }));
    subscriptions_.push_back(Gestures::OnFingerDown(
        [this](const engine::FingerGesture& f) { OnBladeDown(f); }, FingerFilter::All));
    subscriptions_.push_back(Gestures::OnFingerHeld(
        [this](const engine::FingerGesture& f) { OnBladeHeld(f); }, FingerFilter::All));
    subscriptions_.push_back(
        Gestures::OnFingerUp([this](const engine::FingerGesture& f) { OnBladeUp(f); }, FingerFilter::All));
    // This round has no callback, so its end calls nothing; a later Init replaces its length and
    // callback.
    Init(10, nullptr);
}

void CocoSliceComponent::OnDisable() {
    subscriptions_.clear();
}

void CocoSliceComponent::Reset() {
    score_.lastHitTime = -1;
    timer_ = 0;
    play_ = false;
    pointsTaken_ = false;
    StopSpawner();
    timerText_ = "0";
    comboShown_ = false;
}

void CocoSliceComponent::Init(int seconds, std::function<void()> onEnd) {
    // Must come first, since it zeroes the clock and stops play and throwing, which the lines
    // below set up again.
    Reset();
    onEnd_ = std::move(onEnd);
    timer_ = seconds;
    play_ = true;
    // Makes the first throw due in the next Update instead of after a random delay.
    nextThrowIn_ = 0;
    RunSpawner();
}

void CocoSliceComponent::OnClickEndGame() {
    RunEnd();
}

// pointsTaken_ is what stops OnBladeHeld from cutting, so coconuts still in the air can't add to a
// score already handed over. Clearing play_ alone doesn't do that: cuts made between time-up and
// this call still count.
int CocoSliceComponent::TakePoints() {
    play_ = false;
    pointsTaken_ = true;
    StopSpawner();
    comboShown_ = false;
    return score_.points;
}

void CocoSliceComponent::RunEnd() {
    // The callback is emptied before it runs, so a quit followed by the delayed call ends the game
    // once, and a callback that starts a new round doesn't lose the one it sets.
    if (auto end = std::exchange(onEnd_, nullptr)) end();
}

void CocoSliceComponent::TimeEnd() {
    // Keeps the next Update from ending the round again, as the timer goes on falling below zero.
    play_ = false;
    StopSpawner();
    comboShown_ = false;
    // Counted in unscaled time, so slowed or stopped game time doesn't hold back the handover.
    engine::tween::DelayedCall(static_cast<float>(kEndDelaySeconds),
                               [self = engine::Ref<CocoSliceComponent>(this)] {
                                   if (self) self->RunEnd();
                               })
        .SetUnscaledTime()
        .SetLink(Owner());
}

void CocoSliceComponent::Update() {
    const double now = engine::Time::GameTime();
    const float dt = engine::Time::DeltaTime();
    timer_ -= dt;
    if (comboShown_ && score_.ComboExpired(now)) comboShown_ = false;
    if (play_) {
        timerText_ = SecondsText(timer_);
        if (timer_ <= 0) TimeEnd();
    }
    if (spawning_) {
        nextThrowIn_ -= dt;
        // The delay is added to the overshoot, not set afresh, so long frames don't thin out the
        // throws. With 0.1 s left, a 0.5 s frame gives −0.4; a drawn delay of 0.3 gives −0.1, so a
        // second coconut follows at once. The loop needs delays above zero to finish.
        while (spawning_ && nextThrowIn_ <= 0) {
            ThrowFromSpawnPoint();
            nextThrowIn_ += NextThrowDelay();
        }
    }
    std::erase_if(coconuts_, [now](const Coconut& c) { return now - c.launchTime >= kCoconutLifetime; });
    std::erase_if(halves_, [now](const Half& h) { return now - h.flight.launchTime >= kHalfLifetime; });
    std::erase_if(popups_, [now](const PointsPopup& p) { return now - p.shownAt >= kPopupLifetime; });
    std::erase_if(trail_, [now](const auto& point) { return now - point.second > kTrailSeconds; });
}

void CocoSliceComponent::ThrowFromSpawnPoint() {
    const SpawnPoint* point = MRnd::RandomElement(spawnPoints);
    const CocoSliveConfig* coco = config.Get();
    if (!point || !coco) return;
    const float speed = coco->startForce;
    const double radians = point->angle * std::numbers::pi / 180;
    Coconut coconut;
    coconut.launchPosition = point->position;
    // The angle runs from straight up with left positive, hence −sin for x and cos for y: 30° at
    // speed 100 gives about (−50, 87).
    coconut.launchVelocity = {static_cast<float>(-std::sin(radians)) * speed,
                              static_cast<float>(std::cos(radians)) * speed};
    coconut.spin = static_cast<float>(MRnd::RandomRange(-180.0, 180.0));
    Throw(coconut);
}

double CocoSliceComponent::NextThrowDelay() const {
    const CocoSliveConfig* coco = config.Get();
    // Nothing is thrown without a configuration, but Update's loop still needs a positive delay to
    // end.
    if (!coco) return kEndDelaySeconds;
    return MRnd::RandomRange(static_cast<double>(coco->minDelay), static_cast<double>(coco->maxDelay));
}

void CocoSliceComponent::Throw(Coconut coconut) {
    // Replaces any launch time the caller set; Update counts the coconut's age from it.
    coconut.launchTime = engine::Time::GameTime();
    coconuts_.push_back(coconut);
}

// Screen y grows downward and playfield y upward from the rectangle's bottom edge. With a
// rectangle at (0, 0), 960 pixels high, and 0.5 pixels per unit, the pixel (100, 860) becomes
// (200, 200).
engine::Vec2 CocoSliceComponent::ToPlayfield(engine::Vec2 screen) const {
    const engine::ScreenPlacement placement = engine::RectTransform::PlacementOf(Owner());
    const engine::Rect& rect = placement.rect;
    return {(screen.x - rect.x) / placement.pixelsPerUnit,
            (rect.y + rect.height - screen.y) / placement.pixelsPerUnit};
}

engine::Vec2 CocoSliceComponent::ToScreen(engine::Vec2 playfield) const {
    const engine::ScreenPlacement placement = engine::RectTransform::PlacementOf(Owner());
    const engine::Rect& rect = placement.rect;
    return {rect.x + playfield.x * placement.pixelsPerUnit,
            rect.y + rect.height - playfield.y * placement.pixelsPerUnit};
}

float CocoSliceComponent::PixelsPerUnit() const {
    return engine::RectTransform::PlacementOf(Owner()).pixelsPerUnit;
}

void CocoSliceComponent::OnBladeDown(const engine::FingerGesture& finger) {
    // The first finger down keeps the blade until it lifts; others are ignored meanwhile.
    if (bladeFinger_ >= 0) return;
    bladeFinger_ = finger.fingerId;
    isCutting_ = true;
    // Starts the path at the touch, so the first movement isn't joined to where the last swipe
    // ended.
    previousPosition_ = ToPlayfield(finger.screenPosition);
    trail_.clear();
}

void CocoSliceComponent::OnBladeUp(const engine::FingerGesture& finger) {
    if (finger.fingerId != bladeFinger_) return;
    bladeFinger_ = -1;
    isCutting_ = false;
}

void CocoSliceComponent::OnBladeHeld(const engine::FingerGesture& finger) {
    if (finger.fingerId != bladeFinger_) return;
    const double now = engine::Time::GameTime();
    const engine::Vec2 position = ToPlayfield(finger.screenPosition);
    const float dt = engine::Time::DeltaTime();
    // Speed is this frame's distance over its duration: at the default limit of 150, 5 units in
    // 0.02 s (250) cut and 2 units (100) don't. The dt check avoids dividing by zero.
    const bool fastEnough =
        !pointsTaken_ && dt > 0 && (position - previousPosition_).Length() / dt > minCuttingSpeed;
    if (fastEnough) {
        std::vector<size_t> crossed;
        for (size_t i = 0; i < coconuts_.size(); ++i) {
            const Coconut& coconut = coconuts_[i];
            // Tests the whole stretch moved this frame, so a fast finger can't jump over a coconut
            // between two frames.
            if (SegmentTouchesCircle(previousPosition_, position, coconut.PositionAt(now), coconut.radius)) {
                crossed.push_back(i);
            }
        }
        // From the back, so the indices still to come stay valid.
        for (auto i = crossed.rbegin(); i != crossed.rend(); ++i) Slice(*i, position);
    }
    // Updated on slow frames too, so that the next distance covers one frame's movement only.
    previousPosition_ = position;
    trail_.emplace_back(position, now);
}

void CocoSliceComponent::Slice(size_t index, engine::Vec2 bladePosition) {
    const double now = engine::Time::GameTime();
    // A copy, because the erase below would leave a reference pointing at another coconut or past
    // the end.
    const Coconut coconut = coconuts_[index];
    coconuts_.erase(coconuts_.begin() + static_cast<std::ptrdiff_t>(index));
    const engine::Vec2 position = coconut.PositionAt(now);
    const engine::Vec2 velocity = coconut.VelocityAt(now);
    const float cutAngle = Degrees(bladePosition - position);
    for (const float side : {-1.f, 1.f}) {
        Half half;
        half.side = side;
        half.cutAngle = cutAngle;
        half.flight.launchPosition = position;
        half.flight.launchTime = now;
        half.flight.radius = coconut.radius;
        // Each half draws its own sideways change and keeps the coconut's vertical speed: a draw
        // of −2 adds −120 to x.
        half.flight.launchVelocity = {
            velocity.x + static_cast<float>(MRnd::RandomRange(-4, 3)) * kHalfSpreadPerStep, velocity.y};
        halves_.push_back(half);
    }
    Events::OnCocoSliceHit.Raise({position.x, position.y, 0});
}

void CocoSliceComponent::OnSliceHit(engine::Vec3 position) {
    const double now = engine::Time::GameTime();
    const CocoSliceScore::Slice slice = score_.Hit(now);
    popups_.push_back({position.XY(), slice.gained, now});
    // The latest slice decides: one that shows no combo hides the combo still on screen.
    comboShown_ = slice.ShowsCombo();
    if (comboShown_) {
        comboPosition_ = position.XY();
        comboShownAt_ = now;
    }
}
