/*
 * Builds the settings popup and ties its controls to stored settings. On opening, OnEnable puts
 * the saved positions into the sliders before it listens to them, connects the buttons, and starts
 * on the general page with no notice. A slider change goes through Bind to the key-value store
 * and, as decibels, to the audio manager. The choice buttons change their setting and then call
 * Refresh, which reads the captions back from the settings, so the popup keeps no copy of its own.
 * Saves travel through the clipboard, and a successful import ends with the game quitting.
 */
#include "presentation/screens/SettingsPopup.h"

#include <algorithm>
#include <cmath>

#include "core/App.h"
#include "core/NumberUtils.h"
#include "core/SaveManager.h"
#include "engine/Application.h"
#include "engine/KeyValueStore.h"
#include "engine/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "presentation/audio/AudioManager.h"
#include "presentation/screens/PlayerInfo.h"
#include "presentation/screens/PopupFrame.h"
#include "presentation/ui/Accessibility.h"
#include "presentation/ui/MButton.h"
#include "presentation/ui/UiBuilder.h"
#include "presentation/ui/UiPalette.h"
#include "presentation/windows/WindowScaleTween.h"
#include "services/community/CommunityComponent.h"
#include "services/consent/GDRPConsent.h"

namespace {

constexpr engine::Vec2 kTrackSize{420, 36};
// The handle is wider than the track is high, and its size also sets how far the touch area
// reaches past the track's ends.
constexpr float kHandleSize = 84;

// The player sees each notation by an amount it writes differently from the other two.
constexpr double kNotationSample = 15'200'000;

// Steps through the notations in a ring: letters, scientific, engineering, and letters again. A
// new notation needs its own case here, or the button will not reach it.
NumberUtils::Notation NextNotation(NumberUtils::Notation notation) {
    using enum NumberUtils::Notation;
    switch (notation) {
        case Letters:
            return Scientific;
        case Scientific:
            return Engineering;
        case Engineering:
            return Letters;
    }
    // Reached just for a value outside the enum; it falls back to letters.
    return Letters;
}

void Caption(engine::SceneObject& body, const char* name, const char* caption, float y, float width = 340) {
    using namespace ui_palette;
    ui::Label(body, std::string(name) + "Caption", ui::Pinned({0, 1}, {60, y}, {width, 140}), caption,
              kBodySize, kInk, engine::TextAlign::Left);
}

// One choice of the accessibility page: its name, the button that steps through its values, and a line on
// what it does.
MButton& ChoiceRow(engine::SceneObject& page, const char* name, const char* caption, const char* explanation,
                   float y) {
    using namespace ui_palette;
    // The caption gets 440 in place of the default 340, since these names stand beside a button of
    // 320 and not beside the wider volume track. The button's own text is left empty for Refresh
    // to fill.
    Caption(page, name, caption, y, 440);
    auto& button = ui::Button(page, name, ui::Pinned({1, 1}, {-60, y}, {320, 140}), ButtonType::Blue, "");
    // The explanation starts 150 below the row's top and is 100 high, so a whole choice takes 250.
    auto& line =
        ui::Label(page, std::string(name) + "Explanation", ui::Pinned({0.5f, 1}, {0, y - 150}, {780, 100}),
                  explanation, kCaptionSize, kInkSoft, engine::TextAlign::Left);
    line.wrap = true;
    return button;
}

// A rounded track with a blue fill up to the value and a round white handle on it, a fingertip tall.
engine::Slider& VolumeRow(engine::SceneObject& body, const char* name, const char* caption, float y) {
    using namespace ui_palette;
    Caption(body, name, caption, y);
    engine::SceneObject& row = ui::Node(body, name, ui::Pinned({1, 1}, {-80, y}, {kTrackSize.x, 140}));
    // The row's full height catches the finger; the track is drawn across its middle.
    ui::Panel(row, "Hit", ui::Centered({kTrackSize.x + kHandleSize, 140}), {0, 0, 0, 0});
    // A corner radius of half the height gives the track fully round ends; the fill, the handle
    // and the knob are rounded by the same rule.
    auto& track = ui::Panel(row, "Track", ui::Centered(kTrackSize), kSlot, kTrackSize.y / 2);
    // The fill is built at the track's full size and held at its left edge; the slider receives it
    // below to show the value.
    auto& fill =
        ui::Panel(track.Owner(), "Fill", ui::Pinned({0, 0.5f}, {}, kTrackSize), kBlue, kTrackSize.y / 2);
    auto& handle =
        ui::Panel(row, "Handle", ui::Centered({kHandleSize, kHandleSize}), kPanelEdge, kHandleSize / 2);
    // The knob is 12 smaller than the handle, which leaves a ring 6 wide in the edge colour around
    // it.
    ui::Panel(handle.Owner(), "Knob", ui::Centered({kHandleSize - 12, kHandleSize - 12}), kWhite,
              (kHandleSize - 12) / 2);
    auto& slider = row.AddComponent<engine::Slider>();
    slider.fill = fill.Owner().GetComponent<engine::RectTransform>();
    slider.handle = handle.Owner().GetComponent<engine::RectTransform>();
    return slider;
}

// Stores the slider's position and sets its channel's level from it.
engine::Subscription Bind(engine::Ref<engine::Slider>& slider, std::string_view key,
                          void (AudioManager::*setLevel)(float)) {
    // A missing slider gives an empty subscription, so the caller can store the result without a
    // check.
    if (!slider) return {};
    // The handler copies the key as a view, not as a string, so the key's text must outlive the
    // subscription. The keys passed here are static constants, which do.
    return slider->onValueChanged.Add([key, setLevel](float value) {
        // The raw position is stored, not the decibels, so the slider can be put back exactly
        // where it was. It is stored even when there is no audio manager to set.
        engine::KeyValueStore::SetFloat(key, value);
        if (AudioManager* audio = AudioManager::Instance())
            (audio->*setLevel)(UISettingsPopup::Decibels(value));
        engine::KeyValueStore::Save();
    });
}

}  // namespace

// Turns a linear position into a level: 1 gives 0 dB, 0.5 about -6 dB and 0.1 gives -20 dB.
float UISettingsPopup::Decibels(float sliderValue) {
    // Written as a negated comparison so that NaN, too, ends up muted along with zero and negative
    // values; log10 has no finite result for those.
    if (!(sliderValue > 0)) return AudioManager::kMuteDecibels;
    // Positions above 1 count as 1, so a channel is not raised over 0 dB, and very small ones stop
    // at the mute level instead of falling towards minus infinity.
    return std::max(AudioManager::kMuteDecibels, 20 * std::log10(std::min(sliderValue, 1.f)));
}

void UISettingsPopup::OnEnable() {
    UIWindow::OnEnable();
    // The positions are set without notifying, and before Bind adds its handlers, so opening the
    // popup neither writes the store nor changes a level. A key with no stored value starts at
    // kDefaultVolume.
    for (auto [slider, key] : {std::pair{musicSlider, kMusicKey}, std::pair{soundsSlider, kSoundKey},
                               std::pair{ambientSlider, kAmbientKey}}) {
        if (slider) slider->SetValueWithoutNotify(engine::KeyValueStore::GetFloat(key, kDefaultVolume));
    }
    music_ = Bind(musicSlider, kMusicKey, &AudioManager::SetMusicVolume);
    sound_ = Bind(soundsSlider, kSoundKey, &AudioManager::SetSFXVolume);
    ambient_ = Bind(ambientSlider, kAmbientKey, &AudioManager::SetAmbientVolume);
    if (btnConsent) {
        consent_ = btnConsent->onClick.Add([this] {
            GDRPConsent::Set(!GDRPConsent::Value());
            Refresh();
        });
    }
    if (btnNumbers) {
        numbers_ = btnNumbers->onClick.Add([this] {
            // The next notation follows from the one in force, so the button needs no state of its
            // own.
            NumberUtils::SetNotation(NextNotation(NumberUtils::CurrentNotation()));
            engine::KeyValueStore::Save();
            Refresh();
        });
    }
    if (btnExport) export_ = btnExport->onClick.Add([this] { ExportSave(); });
    if (btnImport) import_ = btnImport->onClick.Add([this] { ImportSave(); });
    if (btnForum) {
        forum_ = btnForum->onClick.Add([this] {
            if (community) community->OpenForum();
        });
    }
    if (btnChat) {
        chat_ = btnChat->onClick.Add([this] {
            if (community) community->OpenChat();
        });
    }
    if (btnClose) close_ = btnClose->onClick.Add([this] { OnClickClose(); });
    if (btnPage) {
        // The button turns to the accessibility page if that page exists and is hidden now; in the
        // other cases it turns to the general page.
        page_ =
            btnPage->onClick.Add([this] { ShowPage(accessibilityPage && !accessibilityPage->ActiveSelf()); });
    }
    if (btnTextSize) {
        textSize_ = btnTextSize->onClick.Add([this] {
            accessibility::SetTextSize(accessibility::NextTextSize(accessibility::CurrentTextSize()));
            Refresh();
        });
    }
    if (btnColours) {
        colours_ = btnColours->onClick.Add([this] {
            accessibility::SetColourSafe(!accessibility::ColourSafe());
            Refresh();
        });
    }
    if (btnMotion) {
        motion_ = btnMotion->onClick.Add([this] {
            accessibility::SetReducedMotion(!accessibility::ReducedMotion());
            Refresh();
        });
    }
    // The popup object is reused, so each opening clears the last notice, goes back to the first
    // page and fills the captions, which may have changed since.
    Notify("");
    ShowPage(false);
    Refresh();
}

void UISettingsPopup::ShowPage(bool accessibility) {
    if (generalPage) generalPage->SetActive(!accessibility);
    if (accessibilityPage) accessibilityPage->SetActive(accessibility);
    // The button names the page it leads to, not the one on view.
    if (btnPage) btnPage->Set(accessibility ? "General" : "Accessibility");
}

void UISettingsPopup::OnDisable() {
    UIWindow::OnDisable();
    // Assigning an empty subscription drops the handler. Each one made in OnEnable needs its line
    // here, so that a closed popup no longer reacts.
    music_ = {};
    sound_ = {};
    ambient_ = {};
    consent_ = {};
    forum_ = {};
    chat_ = {};
    close_ = {};
    numbers_ = {};
    export_ = {};
    import_ = {};
    page_ = {};
    textSize_ = {};
    colours_ = {};
    motion_ = {};
}

void UISettingsPopup::Refresh() {
    if (btnConsent) btnConsent->Set(GDRPConsent::Value() ? "Allowed" : "Refused");
    // The button shows the sample amount itself, not the notation's name. For 15,200,000 the
    // scientific exponent is 7, while the engineering one is a multiple of three, here 6.
    if (btnNumbers) btnNumbers->Set(NumberUtils::Format(kNotationSample));
    if (btnTextSize) btnTextSize->Set(accessibility::TextSizeName(accessibility::CurrentTextSize()));
    if (btnColours) btnColours->Set(accessibility::ColourSafe() ? "Colour-safe" : "Standard");
    if (btnMotion) btnMotion->Set(accessibility::ReducedMotion() ? "Reduced" : "Full");
}

void UISettingsPopup::ExportSave() {
    // A missing save manager and an empty export end in the same notice, and the clipboard keeps
    // what it held.
    const std::string line = App::SaveManager ? App::SaveManager->ExportText() : std::string();
    if (line.empty()) return Notify("There is no save to copy yet");
    engine::Application::SetClipboardText(line);
    Notify("Save copied");
}

void UISettingsPopup::ImportSave() {
    if (!App::SaveManager) return;
    std::string problem;
    // Import takes the clipboard's text and gives its reason in problem when it refuses; that
    // reason is shown as it stands and the game goes on running.
    if (!App::SaveManager->Import(engine::Application::ClipboardText(), problem)) return Notify(problem);
    Notify("Save imported: the game closes to load it");
    // The delay leaves time to read the notice. The callback captures nothing from the popup, so
    // closing the popup in the meantime does it no harm.
    engine::tween::DelayedCall(kQuitAfterImportSeconds, [] { engine::Application::Quit(); });
}

void UISettingsPopup::Notify(std::string text) {
    if (notice) notice->text = std::move(text);
}

UISettingsPopup& BuildSettingsPopup(engine::SceneObject& windows) {
    using namespace ui_palette;
    PopupFrame frame = BuildPopupFrame(windows, "SettingsPopup", {900, 1760});
    auto& popup = frame.root.AddComponent<UISettingsPopup>();
    popup.id = WindowID::Settings;
    popup.type = WindowType::Popup;
    // A tap on the dimmed background beside it closes it.
    popup.closeOnPopupBGTapped = false;
    popup.Tween = &frame.root.AddComponent<WindowScaleTween>();
    popup.community = &frame.root.AddComponent<CommunityComponent>();
    frame.title->text = "Settings";
    // The general controls are children of this one object, so ShowPage can hide them together.
    auto& body = ui::Stretch(frame.body, "General");
    popup.generalPage = &body;
    AddPlayerInfo(body, "PlayerInfo", 30, 780);
    popup.musicSlider = &VolumeRow(body, "Music", "Music", -160);
    popup.soundsSlider = &VolumeRow(body, "Sound", "Sound", -300);
    popup.ambientSlider = &VolumeRow(body, "Ambience", "Ambience", -440);
    Caption(body, "Consent", "Personalised ads", -590);
    popup.btnConsent =
        &ui::Button(body, "Consent", ui::Pinned({1, 1}, {-60, -590}, {300, 140}), ButtonType::Blue, "");
    Caption(body, "Numbers", "Numbers", -740);
    popup.btnNumbers =
        &ui::Button(body, "Numbers", ui::Pinned({1, 1}, {-60, -740}, {300, 140}), ButtonType::Blue, "");
    popup.btnExport = &ui::Button(body, "ExportSave", ui::Pinned({0.5f, 1}, {-200, -890}, {360, 140}),
                                  ButtonType::Blue, "Export save");
    popup.btnImport = &ui::Button(body, "ImportSave", ui::Pinned({0.5f, 1}, {200, -890}, {360, 140}),
                                  ButtonType::Blue, "Import save");
    ui::Label(body, "Community", ui::Pinned({0.5f, 1}, {0, -1050}, {780, 70}), "Join the islanders",
              kHeadingSize, kInk);
    popup.btnForum = &ui::Button(body, "Forum", ui::Pinned({0.5f, 1}, {-200, -1130}, {360, 140}),
                                 ButtonType::Purple, "Forum");
    popup.btnChat = &ui::Button(body, "Chat", ui::Pinned({0.5f, 1}, {200, -1130}, {360, 140}),
                                ButtonType::Purple, "Chat");
    // The notice belongs to the general page, where the save buttons are, and starts at 185, just
    // above the bottom buttons, which end at 180.
    popup.notice =
        &ui::Label(body, "Notice", ui::Pinned({0.5f, 0}, {0, 185}, {820, 120}), "", kBodySize, kInk);
    // A refused import says why in a sentence that may take two lines.
    popup.notice->wrap = true;

    auto& access = ui::Stretch(frame.body, "Accessibility");
    access.SetActive(false);
    popup.accessibilityPage = &access;
    // The three choices start 290 apart; each takes 250, which leaves 40 between them.
    popup.btnTextSize =
        &ChoiceRow(access, "TextSize", "Text size", "Every text grows as far as its place allows.", -40);
    popup.btnColours =
        &ChoiceRow(access, "ColourPalette", "Colours",
                   "Blue and orange in place of green and red, with \u2713, \u2717 and ! marks.", -330);
    popup.btnMotion = &ChoiceRow(access, "Motion", "Motion",
                                 "Reduced: no screen shake or flying coins; windows fade in.", -620);

    // This button and the close button hang on the frame's body and not on a page, so they stay in
    // view when the page changes.
    popup.btnPage = &ui::Button(frame.body, "PageSwitch", ui::Pinned({0.5f, 0}, {-215, 40}, {400, 140}),
                                ButtonType::Blue, "Accessibility");
    popup.btnClose = &ui::Button(frame.body, "Close", ui::Pinned({0.5f, 0}, {215, 40}, {400, 140}),
                                 ButtonType::Green, "OK");
    return popup;
}
