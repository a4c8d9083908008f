/*
 * Turns each completed rewarded video into more boost time and tracks how far the stack of videos
 * has come. WatchAd shows the video, its completion callback raises level and moves endTimestamp,
 * and a timer later puts level back to 0 without touching the remaining time. Both fields must be
 * loaded before Initialize runs, since it re-arms that timer from them.
 */
#include "economy/boost/DoubleProfits.h"

#include <algorithm>

#include "core/App.h"
#include "core/Epoch.h"
#include "core/Events.h"
#include "core/Log.h"
#include "core/TimersManager.h"
#include "core/config/Fields.h"
#include "economy/modifiers/ModManager.h"
#include "services/ads/RewardedVideo.h"

// The shared pointer holds this object's address; callbacks keep weak pointers to it, which no
// longer lock once the object is destroyed.
DoubleProfits::DoubleProfits() : self_(std::make_shared<DoubleProfits*>(this)) {}

DoubleProfits::~DoubleProfits() = default;

bool DoubleProfits::IsActive() const {
    return !Epoch::HasEnded(endTimestamp);
}

int DoubleProfits::SecondsLeft() const {
    return Epoch::Duration(endTimestamp);
}

float DoubleProfits::Multiplier() const {
    if (!IsActive()) return 1;
    return static_cast<float>(ModManager::Apply(2, ModType::DoubleProfitsBonus));
}

float DoubleProfits::Percentage() const {
    // 43200 seconds left give 0.5; the cast comes first because integer division would give 0 for
    // anything below the full cap.
    return static_cast<float>(SecondsLeft()) / MAX_TIME_IN_SECONDS;
}

bool DoubleProfits::IsOnMaxLevel() const {
    return level >= MAX_LEVEL;
}

int DoubleProfits::SecondsForLevel(int stackLevel) {
    switch (stackLevel) {
        case 1:
            return LEVEL_ONE_SECONDS;
        case 2:
            return LEVEL_TWO_SECONDS;
        case 3:
            return LEVEL_THREE_SECONDS;
        default:
            return 0;
    }
}

void DoubleProfits::Initialize() {
    if (IsActive()) {
        // The reset moment is not among the described fields, so the two hours count anew from
        // here, cut short where the boost ends sooner: with 1800 seconds left the stack resets in
        // 1800 seconds.
        StartResetTimer(std::min(endTimestamp, Epoch::TimestampFromDuration(STACK_RESET_SECONDS)));
    } else {
        level = 0;
    }
}

void DoubleProfits::WatchAd() {
    if (IsOnMaxLevel()) return;
    RewardedVideo* videos = RewardedVideo::Current();
    if (!videos) {
        Log::Wrn("[Double Profits] No rewarded videos are available: the boost is not granted");
        return;
    }
    videos->Show(
        "double_profits",
        [alive = std::weak_ptr<DoubleProfits*>(self_)] {
            if (auto self = alive.lock()) (*self)->OnVideoCompleted();
        },
        nullptr);
}

void DoubleProfits::OnVideoCompleted() {
    // A second completion of the same offer must not overfill the stack.
    if (IsOnMaxLevel()) return;
    // Raised before the time is looked up, so the first video adds the 7200 seconds of level 1.
    // Three videos in quick succession from nothing give about 7200, 28800 and 86400 seconds, the
    // last being the cap.
    ++level;
    // A boost that a saved moment puts years ahead is still capped, without the sum overflowing.
    const int seconds = std::clamp(std::min(SecondsLeft(), MAX_TIME_IN_SECONDS) + SecondsForLevel(level), 0,
                                   MAX_TIME_IN_SECONDS);
    endTimestamp = Epoch::TimestampFromDuration(seconds);
    StartResetTimer(Epoch::TimestampFromDuration(STACK_RESET_SECONDS));
    Events::OnDoubleProfitsChanged.Raise();
}

void DoubleProfits::StartResetTimer(Timestamp resetTimestamp) {
    if (!App::Timers) {
        Log::Wrn("[Double Profits] There is no timer registry: the video stack will not reset");
        return;
    }
    App::Timers->AddOrUpdate(TIMER_ID, resetTimestamp, false, nullptr,
                             [alive = std::weak_ptr<DoubleProfits*>(self_)] {
                                 if (auto self = alive.lock()) (*self)->ResetStack();
                             });
}

void DoubleProfits::ResetStack() {
    level = 0;
    Events::OnDoubleProfitsChanged.Raise();
}

void DoubleProfits::DescribeFields(FieldVisitor& fields) {
    fields("level", level);
    fields("endTimestamp", endTimestamp);
}
