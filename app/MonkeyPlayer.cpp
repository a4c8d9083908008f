/*
 * Plays a prepared list of gestures as injected mouse, touch and key events, one after the other,
 * in a chain of routines. Playing waits for the level animation's event, sends each action to its
 * end, then presses back until the main screen is clear or the presses run out, logs a report and
 * quits. Once the intro is over, all waiting goes through one frame counter, which paces the
 * gestures, times the pictures and ends up in the report. The tallies kept while sending are read
 * only by that report.
 */
#include "app/MonkeyPlayer.h"

#include "app/ScenarioTargets.h"
#include "core/App.h"
#include "core/Events.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/sdl/InjectedInput.h"
#include "presentation/windows/WindowManager.h"
#include "services/ads/StandInAdVideo.h"

namespace {

using engine::sdl::InjectedInput;
using Phase = InjectedInput::Phase;

// A touch gesture's fingers; a pinch uses both.
constexpr int kFirstTouch = 1;
constexpr int kSecondTouch = 2;
// 1800 frames, half a minute at 60 frames a second.
constexpr int64_t kFramesPerShot = 30 * 60;
// Long enough for a window's closing animation and whatever its closing opens next.
constexpr int kFramesAfterBackAction = 45;
constexpr std::string_view kDeveloperOpener = "DEV";

void Finger(const MonkeyAction& action, Phase phase, engine::Vec2 share) {
    if (action.device == MonkeyDevice::Mouse) {
        InjectedInput::Mouse(phase, share);
    } else {
        InjectedInput::Touch(phase, kFirstTouch, share);
    }
}

// Needs frames above 0. The callers count frame from 1 to frames, so the last step lands on `to`:
// frame 3 of 6 is halfway, frame 6 the end.
engine::Vec2 Along(engine::Vec2 from, engine::Vec2 to, int frame, int frames) {
    return from + (to - from) * (static_cast<float>(frame) / static_cast<float>(frames));
}

InjectedInput::BackKey KeyOf(MonkeyBackKey key) {
    return key == MonkeyBackKey::Escape ? InjectedInput::BackKey::Escape : InjectedInput::BackKey::PhoneBack;
}

std::string Joined(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& name : names) text += (text.empty() ? "" : ", ") + name;
    return text;
}

}  // namespace

// Asks afresh on each call, so the closing loop and the report both see the current state. Before
// the window manager exists only the video can be listed.
std::vector<std::string> WhatCoversTheMainScreen() {
    std::vector<std::string> names;
    if (App::Windows) {
        for (const WindowID id : App::Windows->GetOpenedWindows()) {
            const UIWindow* window = App::Windows->Get(id);
            if (window && window->type != WindowType::Widget) names.push_back(window->GameObject().Name());
        }
    }
    // The stand-in network's video covers the whole game without being a window.
    if (engine::SceneManager::FindObjectOfType<StandInAdVideo>()) names.emplace_back("StandInAdVideo");
    return names;
}

// The flag is never reset, so an intro that ends before PlayAll begins to wait still lets it
// through.
void MonkeyPlayer::OnEnable() {
    introFinishedSubscription_ = Events::OnLevelAnimationComplete.Add([this] { introFinished_ = true; });
}

void MonkeyPlayer::Start() {
    // The monkey plays what a player's build offers: the developer panel's opener is put away.
    if (engine::SceneObject* opener = ShownInterfaceObject(kDeveloperOpener)) opener->SetActive(false);
    engine::StartRoutine(*this, PlayAll());
}

engine::Routine MonkeyPlayer::PlayAll() {
    co_await engine::WaitUntil{[this] { return introFinished_; }};
    // Send holds a reference to the plan's element across its waits, so the plan must not change
    // while the run is on.
    for (const MonkeyAction& action : plan) co_await Send(action);
    co_await CloseEveryWindow();
    engine::Application::Quit();
}

// Takes exactly action.TotalFrames() frames, the figure the plan was budgeted with: a tap held 3
// frames with 10 of rest takes 3 + 1 + 10 = 14. A change to the waits here has to be matched
// there.
engine::Routine MonkeyPlayer::Send(const MonkeyAction& action) {
    ++sent_[action.gesture];
    if (action.gesture == MonkeyGesture::Back) {
        ++byKey_[static_cast<int>(action.key)];
        InjectedInput::PressBack(KeyOf(action.key));
    } else if (action.gesture == MonkeyGesture::Pinch) {
        InjectedInput::Touch(Phase::Down, kFirstTouch, action.from);
        InjectedInput::Touch(Phase::Down, kSecondTouch, action.secondFrom);
        for (int frame = 1; frame <= action.frames; ++frame) {
            // Waiting before each move puts the press and the first move in different frames.
            co_await Frames(1);
            InjectedInput::Touch(Phase::Move, kFirstTouch,
                                 Along(action.from, action.to, frame, action.frames));
            InjectedInput::Touch(Phase::Move, kSecondTouch,
                                 Along(action.secondFrom, action.secondTo, frame, action.frames));
        }
        InjectedInput::Touch(Phase::Up, kFirstTouch, action.to);
        InjectedInput::Touch(Phase::Up, kSecondTouch, action.secondTo);
    } else {
        ++byDevice_[static_cast<int>(action.device)];
        Finger(action, Phase::Down, action.from);
        // A tap or a hold sends no moves, but the loop still runs to keep the finger down for its
        // frames.
        const bool moves = action.from != action.to;
        for (int frame = 1; frame <= action.frames; ++frame) {
            co_await Frames(1);
            if (moves) Finger(action, Phase::Move, Along(action.from, action.to, frame, action.frames));
        }
        Finger(action, Phase::Up, action.to);
    }
    // The extra 1 leaves a frame between this input and the next even when there is no rest.
    co_await Frames(1 + action.restFrames);
}

// The only place that advances frame_; a wait that bypassed it would be missing from the shot
// times and the report.
engine::Routine MonkeyPlayer::Frames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        co_await engine::NextFrame{};
        // The increment stands first so that frames are counted without a shot taker too. Frame
        // 1800 gives "monkey-30s", frame 3600 "monkey-60s".
        if (++frame_ % kFramesPerShot == 0 && takeShot) {
            takeShot("monkey-" + std::to_string(frame_ / 60) + "s");
        }
    }
}

engine::Routine MonkeyPlayer::CloseEveryWindow() {
    // Lets the last input of the plan take effect before the first look at what is open.
    co_await Frames(kFramesAfterBackAction);
    int pressed = 0;
    // Looks again after each press and its wait, so no back action is sent once the main screen is
    // clear. With 12 presses at most, this adds up to 45 + 12 * 45 = 585 frames.
    while (pressed < kBackActionsAtTheEnd && !WhatCoversTheMainScreen().empty()) {
        // Alternates the two keys, Escape first. These presses stay out of sent_ and byKey_ and
        // are reported by their own count.
        InjectedInput::PressBack(pressed % 2 == 0 ? InjectedInput::BackKey::Escape
                                                  : InjectedInput::BackKey::PhoneBack);
        ++pressed;
        co_await Frames(kFramesAfterBackAction);
    }
    if (takeShot) takeShot("monkey-end");
    Report(pressed);
}

void MonkeyPlayer::Report(int backActionsAtTheEnd) const {
    int total = 0;
    std::string kinds;
    // Walks the fixed list rather than the map, so a kind that was never sent still shows up as 0
    // and the order stays the same.
    for (const MonkeyGesture gesture : kMonkeyGestures) {
        const auto found = sent_.find(gesture);
        const int count = found == sent_.end() ? 0 : found->second;
        total += count;
        kinds += (kinds.empty() ? "" : ", ") + std::to_string(count) + " " +
                 std::string(MonkeyGestureName(gesture));
    }
    // Index 0 and 1 follow the order of MonkeyDevice and MonkeyBackKey, so reordering either enum
    // would swap the labels. Pinches count in the total but not under mouse or touch.
    engine::log::Info("[Monkey] Seed " + std::to_string(seed) + " sent " + std::to_string(total) +
                      " inputs in " + std::to_string(frame_) + " frames: " + kinds + " (" +
                      std::to_string(byDevice_[0]) + " one-finger gestures by mouse, " +
                      std::to_string(byDevice_[1]) + " by touch; " + std::to_string(byKey_[0]) + " Escape, " +
                      std::to_string(byKey_[1]) + " phone back)");
    // Decided by what is open now, not by the number of presses: the twelfth may still have
    // cleared the screen.
    const std::vector<std::string> open = WhatCoversTheMainScreen();
    if (open.empty()) {
        engine::log::Info("[Monkey] The main screen is back after " + std::to_string(backActionsAtTheEnd) +
                          " back actions at the end");
    } else {
        engine::log::Info("[Monkey] After " + std::to_string(backActionsAtTheEnd) +
                          " back actions at the end the main screen is still covered by: " + Joined(open));
    }
}
