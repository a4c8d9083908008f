#pragma once

#include <string>
#include <string_view>

#include "engine/Object.h"
#include "engine/Signal.h"
#include "presentation/windows/UIWindow.h"

class CommunityComponent;
class MButton;
namespace engine {
class SceneObject;
class Slider;
class Text;
}  // namespace engine

// The settings popup: the music, sound and ambience volumes, the privacy consent, the notation of amounts,
// the save carried out and in through the clipboard, and the ways to the game's community; and on a second
// page the accessibility choices (text size, colour-safe palette, reduced motion).
class UISettingsPopup : public UIWindow {
public:
    // Where the sliders' positions are kept; the channels' levels follow them in decibels.
    static constexpr std::string_view kMusicKey = "slider_music_volume";
    static constexpr std::string_view kSoundKey = "slider_sfx_volume";
    static constexpr std::string_view kAmbientKey = "slider_ambient_volume";
    static constexpr float kDefaultVolume = 0.5f;

    engine::Ref<engine::Slider> musicSlider;
    engine::Ref<engine::Slider> soundsSlider;
    engine::Ref<engine::Slider> ambientSlider;
    engine::Ref<MButton> btnConsent;
    engine::Ref<MButton> btnNumbers;
    engine::Ref<MButton> btnExport;
    engine::Ref<MButton> btnImport;
    engine::Ref<MButton> btnForum;
    engine::Ref<MButton> btnChat;
    engine::Ref<MButton> btnClose;
    // The two pages and the button that turns from one to the other.
    engine::Ref<engine::SceneObject> generalPage;
    engine::Ref<engine::SceneObject> accessibilityPage;
    engine::Ref<MButton> btnPage;
    engine::Ref<MButton> btnTextSize;
    engine::Ref<MButton> btnColours;
    engine::Ref<MButton> btnMotion;
    engine::Ref<CommunityComponent> community;
    // A short word on what the last save button did.
    engine::Ref<engine::Text> notice;

    // How long the word that an imported save is loaded stays before the game closes.
    static constexpr float kQuitAfterImportSeconds = 2.5f;

    // The channel level of a slider position: 20 × log10 of it, the mute level at 0.
    static float Decibels(float sliderValue);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Refresh();
    void ShowPage(bool accessibility);
    void ExportSave();
    void ImportSave();
    void Notify(std::string text);

    engine::Subscription music_;
    engine::Subscription sound_;
    engine::Subscription ambient_;
    engine::Subscription consent_;
    engine::Subscription numbers_;
    engine::Subscription export_;
    engine::Subscription import_;
    engine::Subscription forum_;
    engine::Subscription chat_;
    engine::Subscription close_;
    engine::Subscription page_;
    engine::Subscription textSize_;
    engine::Subscription colours_;
    engine::Subscription motion_;
};

// The popup under the windows node, closed.
UISettingsPopup& BuildSettingsPopup(engine::SceneObject& windows);
