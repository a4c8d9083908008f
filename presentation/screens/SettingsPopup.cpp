#include "presentation/screens/SettingsPopup.h"

#include "engine/KeyValueStore.h"
#include "engine/SceneObject.h"
#include "engine/ui/Text.h"
#include "presentation/screens/PlayerInfo.h"
#include "presentation/screens/PopupFrame.h"
#include "presentation/ui/MButton.h"
#include "presentation/ui/UiBuilder.h"
#include "presentation/ui/UiPalette.h"
#include "presentation/windows/WindowScaleTween.h"
#include "services/community/CommunityComponent.h"
#include "services/consent/GDRPConsent.h"

namespace {

void Toggle(std::string_view volumeKey) {
    const float volume = UISettingsPopup::IsOn(volumeKey) ? 0 : UISettingsPopup::kDefaultVolume;
    engine::KeyValueStore::SetFloat(volumeKey, volume);
    engine::KeyValueStore::Save();
}

const char* OnOff(bool on) {
    return on ? "On" : "Off";
}

MButton& SettingRow(engine::SceneObject& body, const char* name, const char* caption, float y) {
    using namespace ui_palette;
    ui::Label(body, std::string(name) + "Caption", ui::Pinned({0, 1}, {60, y}, {440, 140}), caption,
              kBodySize, kInk, engine::TextAlign::Left);
    return ui::Button(body, name, ui::Pinned({1, 1}, {-60, y}, {300, 140}), ButtonType::Blue, "");
}

}  // namespace

bool UISettingsPopup::IsOn(std::string_view volumeKey) {
    return engine::KeyValueStore::GetFloat(volumeKey, kDefaultVolume) > 0;
}

void UISettingsPopup::OnEnable() {
    UIWindow::OnEnable();
    const auto bind = [this](engine::Ref<MButton>& button, auto action) {
        return button ? button->onClick.Add([this, action] {
            action();
            Refresh();
        })
                      : engine::Subscription{};
    };
    music_ = bind(btnMusic, [] { Toggle(kMusicKey); });
    sound_ = bind(btnSound, [] { Toggle(kSoundKey); });
    consent_ = bind(btnConsent, [] { GDRPConsent::Set(!GDRPConsent::Value()); });
    forum_ = bind(btnForum, [this] {
        if (community) community->OpenForum();
    });
    chat_ = bind(btnChat, [this] {
        if (community) community->OpenChat();
    });
    if (btnClose) close_ = btnClose->onClick.Add([this] { OnClickClose(); });
    Refresh();
}

void UISettingsPopup::OnDisable() {
    UIWindow::OnDisable();
    music_ = {};
    sound_ = {};
    consent_ = {};
    forum_ = {};
    chat_ = {};
    close_ = {};
}

void UISettingsPopup::Refresh() {
    if (btnMusic) btnMusic->Set(OnOff(IsOn(kMusicKey)));
    if (btnSound) btnSound->Set(OnOff(IsOn(kSoundKey)));
    if (btnConsent) btnConsent->Set(GDRPConsent::Value() ? "Allowed" : "Refused");
}

UISettingsPopup& BuildSettingsPopup(engine::SceneObject& windows) {
    using namespace ui_palette;
    PopupFrame frame = BuildPopupFrame(windows, "SettingsPopup", {900, 1420});
    auto& popup = frame.root.AddComponent<UISettingsPopup>();
    popup.id = WindowID::Settings;
    popup.type = WindowType::Popup;
    // A tap on the dimmed background beside it closes it.
    popup.closeOnPopupBGTapped = false;
    popup.Tween = &frame.root.AddComponent<WindowScaleTween>();
    popup.community = &frame.root.AddComponent<CommunityComponent>();
    frame.title->text = "Settings";
    auto& body = frame.body;
    AddPlayerInfo(body, "PlayerInfo", 30, 780);
    popup.btnMusic = &SettingRow(body, "Music", "Music", -160);
    popup.btnSound = &SettingRow(body, "Sound", "Sound", -320);
    popup.btnConsent = &SettingRow(body, "Consent", "Personalised ads", -480);
    ui::Label(body, "Community", ui::Pinned({0.5f, 1}, {0, -660}, {780, 70}), "Join the islanders",
              kHeadingSize, kInk);
    popup.btnForum = &ui::Button(body, "Forum", ui::Pinned({0.5f, 1}, {-200, -750}, {360, 140}),
                                 ButtonType::Purple, "Forum");
    popup.btnChat =
        &ui::Button(body, "Chat", ui::Pinned({0.5f, 1}, {200, -750}, {360, 140}), ButtonType::Purple, "Chat");
    popup.btnClose =
        &ui::Button(body, "Close", ui::Pinned({0.5f, 0}, {0, 40}, {600, 140}), ButtonType::Green, "OK");
    return popup;
}
