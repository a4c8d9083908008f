#pragma once

#include <string_view>

#include "engine/Object.h"
#include "engine/Signal.h"
#include "presentation/windows/UIWindow.h"

class CommunityComponent;
class MButton;
namespace engine {
class SceneObject;
}

// The settings popup: music and sound switched on or off, the privacy consent, and the ways to the game's
// community.
class UISettingsPopup : public UIWindow {
public:
    // Where the volumes are kept; a switched-off channel stands at 0, a switched-on one at its level.
    static constexpr std::string_view kMusicKey = "slider_music_volume";
    static constexpr std::string_view kSoundKey = "slider_sfx_volume";
    static constexpr float kDefaultVolume = 0.5f;

    engine::Ref<MButton> btnMusic;
    engine::Ref<MButton> btnSound;
    engine::Ref<MButton> btnConsent;
    engine::Ref<MButton> btnForum;
    engine::Ref<MButton> btnChat;
    engine::Ref<MButton> btnClose;
    engine::Ref<CommunityComponent> community;

    static bool IsOn(std::string_view volumeKey);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Refresh();

    engine::Subscription music_;
    engine::Subscription sound_;
    engine::Subscription consent_;
    engine::Subscription forum_;
    engine::Subscription chat_;
    engine::Subscription close_;
};

// The popup under the windows node, closed.
UISettingsPopup& BuildSettingsPopup(engine::SceneObject& windows);
