#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "core/MonoBase.h"
#include "engine/Object.h"
#include "engine/Signal.h"
#include "engine/ui/PointerHandler.h"
#include "presentation/ui/MButtonStyle.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

// The game's button: one of three colours, a pressed and a disabled look, the click sound and the press
// animation of a TouchAnimation on its object (added when the button wakes if the object has none). In
// rewarded-video mode it stays disabled, showing its loading look, until a video is ready.
class MButton : public MonoBase, public engine::PointerHandler {
public:
    // The inline ad symbol in front of the caption of a rewarded-video button.
    static constexpr std::string_view AD_ICON = "<sprite=3>";
    // Whether a rewarded video can be shown now; by default the ad wrapper's answer. Tests and tools may
    // answer in its place.
    static inline std::function<bool()> IsVideoReady;

    ButtonType type = ButtonType::Blue;
    bool showAdIcon = false;
    engine::Ref<engine::Text> txtValue;
    engine::Ref<engine::Image> imgBG;
    // Shown while a video is ready, respectively while it is not (rewarded-video mode only).
    engine::Ref<engine::SceneObject> objContent;
    engine::Ref<engine::SceneObject> objLoading;
    engine::Signal<> onClick;

    ButtonType Type() const { return type; }
    ButtonState State() const { return state_; }
    bool Interactable() const { return interactable_; }
    // What the game asks for; a rewarded-video button is interactable only while a video is ready as well.
    void SetInteractable(bool interactable);
    // The caption, after the ad symbol in rewarded-video mode.
    void Set(std::string_view text);
    const std::string& Value() const { return value_; }
    // The click action: sound and listeners, whether or not the button is interactable.
    void OnClick();

    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnPointerUp(const engine::PointerEvent& event) override;
    void OnPointerClick(const engine::PointerEvent& event) override;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    bool TakesFingers() const;
    void ApplyStyle();

    ButtonState state_ = ButtonState::Normal;
    bool interactable_ = true;
    bool userInteractableValue_ = true;
    std::string value_;
    engine::Subscription adStatus_;
};
