#include "services/ads/StandInAdVideo.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/input/Gestures.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

constexpr engine::Color kScreen{0.05f, 0.07f, 0.12f, 1};
constexpr engine::Color kButton{0.9f, 0.9f, 0.9f, 1};
constexpr engine::Color kLabel{1, 1, 1, 1};
constexpr engine::Color kButtonLabel{0.1f, 0.1f, 0.1f, 1};

engine::Text& AddLabel(engine::SceneObject& parent, std::string name, std::string text, engine::Vec2 position,
                       float fontSize, engine::Color color) {
    auto& object = parent.CreateChild(std::move(name));
    auto& rect = object.AddComponent<engine::RectTransform>();
    rect.sizeDelta = {900, 160};
    rect.SetAnchoredPosition(position);
    auto& label = object.AddComponent<engine::Text>();
    label.text = std::move(text);
    label.fontSize = fontSize;
    label.color = color;
    label.alignment = engine::TextAlign::Center;
    return label;
}

}  // namespace

StandInAdVideo& StandInAdVideo::Play(float seconds, RewardedAd::Callbacks callbacks) {
    auto& root = engine::SceneManager::CreateObject("StandInAdVideo");
    root.AddComponent<engine::Canvas>();
    // The screen itself swallows every finger that misses the close button.
    auto& screen = root.CreateChild("Screen");
    screen.AddComponent<engine::Image>().color = kScreen;
    screen.AddComponent<engine::Button>();
    AddLabel(screen, "Title", "Rewarded video", {0, 300}, 72, kLabel);

    auto& close = screen.CreateChild("Close");
    auto& closeRect = close.AddComponent<engine::RectTransform>();
    // Anchor and pivot share the corner (1, 1), so the offset of -40 on both axes moves the button
    // 40 units inward from that corner.
    closeRect.anchorMin = closeRect.anchorMax = {1, 1};
    closeRect.pivot = {1, 1};
    closeRect.sizeDelta = {160, 160};
    closeRect.SetAnchoredPosition({-40, -40});
    auto& closeImage = close.AddComponent<engine::Image>();
    closeImage.color = kButton;
    // Half of the 160-unit side, which makes the square a circle.
    closeImage.cornerRadius = 80;
    auto& closeButton = close.AddComponent<engine::Button>();
    AddLabel(close, "Label", "X", {0, 0}, 72, kButtonLabel);

    auto& video = root.AddComponent<StandInAdVideo>();
    video.callbacks_ = std::move(callbacks);
    video.secondsLeft_ = seconds;
    // The label starts empty and is filled by ShowCountdown, which needs secondsLeft_ to be set
    // first.
    video.countdown_ = &AddLabel(screen, "Countdown", {}, {0, 0}, 96, kLabel);
    video.ShowCountdown();
    video.closeClicked_ = closeButton.onClick.Add([&video] { video.Close(); });
    // Over everything, it takes the back key first: leaving early, as the close button does.
    video.back_ = engine::Gestures::OnBack([&video] {
        video.Close();
        return true;
    });
    return video;
}

void StandInAdVideo::Update() {
    if (rewarded_) return;
    // Unscaled time keeps the countdown running when the game's time scale is changed. The clamp
    // stops it at exactly 0.
    secondsLeft_ = std::max(0.0f, secondsLeft_ - engine::Time::UnscaledDeltaTime());
    if (secondsLeft_ <= 0) {
        // Set before the callback; from the next frame on, Update returns early, so the reward is
        // not paid again.
        rewarded_ = true;
        if (callbacks_.userEarnedReward) callbacks_.userEarnedReward();
    }
    ShowCountdown();
}

void StandInAdVideo::Close() {
    // The button and the back key both lead here, so the flag keeps closed from being reported
    // twice.
    if (closed_) return;
    closed_ = true;
    // The back handler refers to this component and is released before the object is destroyed.
    back_.Reset();
    if (callbacks_.closed) callbacks_.closed();
    GameObject().Destroy();
}

void StandInAdVideo::ShowCountdown() {
    if (!countdown_) return;
    // Rounding up shows 14.2 seconds as 15 and 0.3 as 1. At 0 the reward text takes over in the
    // same Update.
    countdown_->text = rewarded_ ? "Reward earned!"
                                 : "Reward in " + std::to_string(static_cast<int>(std::ceil(secondsLeft_)));
}
