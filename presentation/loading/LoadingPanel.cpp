/*
 * Builds the start scene in code and runs the loading from the first fade to the panel's own
 * destruction. Build wires the widgets into a LoadingPanel; OnEnable hooks up the buttons and
 * plays the show sequence, whose completion starts LoadRoutine. That routine waits for consent,
 * loads the gameplay scene and moves the panel into it, prepares windows and level, fades out and
 * destroys the panel. The consent buttons do not resume the routine themselves: ConsentCheck polls
 * the stored consent frame by frame.
 */
#include "presentation/loading/LoadingPanel.h"

#include "core/App.h"
#include "core/GM.h"
#include "core/Log.h"
#include "core/config/ConfigManager.h"
#include "engine/Application.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "presentation/scenes/GameplayScene.h"
#include "presentation/ui/MButton.h"
#include "presentation/ui/UiBuilder.h"
#include "presentation/ui/UiPalette.h"
#include "presentation/ui/anim/UIAnimSequence.h"
#include "presentation/windows/WindowManager.h"
#include "presentation/world/WorldManager.h"
#include "services/community/CommunityConfig.h"
#include "services/community/CommunityLinks.h"
#include "services/consent/GDRPConsent.h"

namespace {

using namespace ui_palette;
using engine::Vec2;

constexpr Vec2 kBarSize{760, 44};
constexpr Vec2 kPopupSize{900, 760};
constexpr engine::Color kSea = engine::Color::FromRgb(0x1b6fa8);
constexpr std::string_view kConsentText =
    "We keep anonymous statistics of how the game is played and show rewarded videos only when you ask "
    "for them. Please accept our privacy policy to start playing.";

void BuildConsentPopup(engine::SceneObject& root, LoadingPanel& panel) {
    auto& shade = ui::Panel(root, "Consent", ui::Centered({1080, 1920}), {0, 0, 0, 0.55f});
    auto& popup = ui::Panel(shade.Owner(), "Popup", ui::Centered(kPopupSize), kPanel, kCornerRadius);
    ui::Label(popup.Owner(), "Title", ui::Pinned({0.5f, 1}, {0, -40}, {820, 80}), "Your privacy", kTitleSize,
              kInk);
    ui::Label(popup.Owner(), "Text", ui::Pinned({0.5f, 1}, {0, -140}, {800, 260}), kConsentText, kBodySize,
              kInk)
        .wrap = true;
    panel.btnPolicy = &ui::Button(popup.Owner(), "PrivacyPolicy", ui::Pinned({0.5f, 0}, {0, 220}, {500, 128}),
                                  ButtonType::Blue, "Privacy policy");
    panel.btnDecline = &ui::Button(popup.Owner(), "Decline", ui::Pinned({0, 0}, {50, 50}, {370, 128}),
                                   ButtonType::Blue, "Not now");
    panel.btnAccept = &ui::Button(popup.Owner(), "Accept", ui::Pinned({1, 0}, {-50, 50}, {370, 128}),
                                  ButtonType::Green, "Accept");
    shade.Owner().SetActive(false);
    // The handle is the shade, not the box inside it, so one SetActive shows or hides the dimming
    // and the box together.
    panel.gdrpPopup = &shade.Owner();
}

// A fade of the whole screen: in from nothing, or out to nothing.
UIAnimSequence& FadeSequence(engine::SceneObject& root, MotionTypes motion) {
    auto& sequence = root.AddComponent<UIAnimSequence>();
    // The panel starts both sequences by hand: the first in OnEnable, the second near the end of
    // LoadRoutine.
    sequence.ActivationStyle = UIAnimSequence::ActivationStyles::None;
    UIAnimSequenceStep fade;
    fade.SequenceType = SequenceTypes::Fade;
    fade.TargetObject = &root;
    fade.MotionType = motion;
    fade.Alpha = 0;
    fade.Duration = LoadingPanel::kFadeSeconds;
    sequence.Steps = {fade};
    return sequence;
}

void Build(engine::Scene& scene) {
    auto& root = scene.CreateObject("Loading UI");
    root.AddComponent<engine::Canvas>();
    root.AddComponent<engine::CanvasGroup>();
    auto& panel = root.AddComponent<LoadingPanel>();
    panel.showSequence = &FadeSequence(root, MotionTypes::From);
    panel.hideSequence = &FadeSequence(root, MotionTypes::To);
    // Three times the 1080 by 1920 layout, which leaves a whole layout of spare colour on every
    // side for screens of other proportions.
    ui::Panel(root, "Background", ui::Centered({1080 * 3, 1920 * 3}), kSea);
    ui::Label(root, "Title", ui::Centered({1000, 200}, {0, 260}), "Pelloran", 140, kWhite);
    ui::Label(root, "Subtitle", ui::Centered({1000, 80}, {0, 130}), "an island of your own", kHeadingSize,
              kPanel);
    auto& track = ui::Panel(root, "Bar", ui::Pinned({0.5f, 0}, {0, 320}, kBarSize), kTopBar, kBarSize.y / 2);
    auto& fill = ui::Node(track.Owner(), "Fill", ui::Pinned({0, 0.5f}, {0, 0}, kBarSize));
    // With the pivot at the left end, scaling along x grows the fill to the right only: at 0.7 it
    // covers 532 of the 760 units.
    fill.GetComponent<engine::RectTransform>()->pivot = {0, 0.5f};
    auto& fillColor = fill.AddComponent<engine::Image>();
    fillColor.color = kCoin;
    fillColor.cornerRadius = kBarSize.y / 2;
    fill.GetTransform().localScale = {0, 1, 1};
    panel.slider = &fill;
    ui::Label(root, "Hint", ui::Pinned({0.5f, 0}, {0, 380}, {900, 60}), "Loading…", kCaptionSize, kPanel);
    // Empty until OnEnable writes the version into it.
    panel.txtVersion = &ui::Label(root, "Version", ui::Pinned({1, 0}, {-30, 30}, {400, 50}), "", kCaptionSize,
                                  kPanel, engine::TextAlign::Right);
    BuildConsentPopup(root, panel);
}

}  // namespace

void LoadingPanel::Register() {
    engine::SceneManager::Register(std::string(kSceneName), [](engine::Scene& scene) { Build(scene); });
}

// The bar's scale is the only record of progress, so during a tween this gives the value on
// screen, not the target passed to MoveBar. Without a slider it is 0.
float LoadingPanel::Progress() const {
    return slider ? slider->GetTransform().localScale.x : 0;
}

void LoadingPanel::OnEnable() {
    if (btnAccept) buttons_.push_back(btnAccept->onClick.Add([this] { OnClickGDRPAccepted(); }));
    if (btnDecline) buttons_.push_back(btnDecline->onClick.Add([this] { OnClickGDRPRejected(); }));
    if (btnPolicy) buttons_.push_back(btnPolicy->onClick.Add([this] { OnClickTermsOfService(); }));
    // Enabling the panel again has to restore the button handlers dropped by OnDisable, but must
    // not start a second loading.
    if (started_) return;
    started_ = true;
    if (slider) slider->GetTransform().localScale = {0, 1, 1};
    if (txtVersion) txtVersion->text = "v" + engine::Application::Version();
    // A panel without a show sequence begins loading at once instead of waiting for a completion
    // that would never come.
    if (showSequence) {
        shown_ = showSequence->Events.OnSequenceComplete.Add([this] {
            shown_.Reset();
            engine::StartRoutine(*this, LoadRoutine());
        });
        showSequence->StartSeq();
        // Faded out from this very frame on, not from the timeline's first step.
        showSequence->SetPosition(0);
    } else {
        engine::StartRoutine(*this, LoadRoutine());
    }
}

void LoadingPanel::OnDisable() {
    // Dropping the subscriptions unhooks the click handlers, which hold a pointer to this panel.
    buttons_.clear();
}

// Moves the fill from wherever it stands, so a new target takes over without a jump. If loading is
// done before the first stretch ends, the last stretch simply starts below 0.7; the old tween is
// killed because both would write the same scale.
void LoadingPanel::MoveBar(float to, float seconds) {
    if (!slider) return;
    engine::Transform& bar = slider->GetTransform();
    engine::tween::KillTweensOf(*slider);
    // Both lambdas hold the slider's transform by reference, which is why the tween is linked to
    // the slider.
    engine::tween::To([&bar] { return bar.localScale.x; },
                      [&bar](float x) {
                          bar.localScale = {x, 1, 1};
                      },
                      to, seconds)
        .SetEase(engine::Ease::InOutQuad)
        .SetLink(*slider);
}

void LoadingPanel::OnClickGDRPAccepted() {
    if (gdrpPopup) gdrpPopup->SetActive(false);
    // This stored value is what lets ConsentCheck leave its loop; hiding the popup alone would
    // only make it appear again.
    GDRPConsent::Set(true);
}

void LoadingPanel::OnClickGDRPRejected() {
    if (gdrpPopup) gdrpPopup->SetActive(false);
}

// Despite its name it opens the privacy policy page. Without a CommunityConfig the click does
// nothing.
void LoadingPanel::OnClickTermsOfService() {
    const CommunityConfig* pages = ConfigManager::GetStatic<CommunityConfig>();
    if (pages) CommunityLinks::Open(pages->privacyPolicyUrl);
}

// Holds up LoadRoutine until consent is stored, and finishes at once when it already is.
engine::Routine LoadingPanel::ConsentCheck() {
    if (GDRPConsent::Value()) co_return;
    co_await engine::WaitSeconds{kConsentDelaySeconds};
    if (gdrpPopup) gdrpPopup->SetActive(true);
    while (!GDRPConsent::Value()) {
        // Decline may have hidden the popup since the last pass.
        if (gdrpPopup && !gdrpPopup->ActiveSelf()) gdrpPopup->SetActive(true);
        co_await engine::NextFrame{};
    }
    co_await engine::NextFrame{};
}

engine::Routine LoadingPanel::LoadSceneCoroutine(std::string sceneName,
                                                 std::function<void(engine::Scene&)> onLoaded) {
    engine::Scene* scene = engine::SceneManager::Find(sceneName);
    if (!scene) {
        scene = engine::SceneManager::Load(sceneName);
        // A scene loaded just now gets one frame before it is handed over; one that was already
        // loaded is handed over at once.
        co_await engine::NextFrame{};
    }
    // On failure onLoaded is not called; that and the log entry are the only signs a caller gets,
    // since the routine still ends normally.
    if (!scene) {
        Log::Err("[Loading] There is no scene '" + sceneName + "'");
        co_return;
    }
    if (onLoaded) onLoaded(*scene);
}

engine::Routine LoadingPanel::LoadRoutine() {
    MoveBar(0, 0);
    co_await engine::NextFrame{};
    MoveBar(0.7f, kFirstStretchSeconds);
    // The first stretch keeps running meanwhile, so the bar comes to rest at 0.7 while the player
    // has yet to accept.
    co_await ConsentCheck();
    // The journal needs no start-up check of its own: it is ready as soon as the player agreed to it.
    analyticsReady = true;
    // Moving the panel into the gameplay scene also allows the start scene to be unloaded further
    // down without taking the panel, and this routine with it, along.
    co_await LoadSceneCoroutine(std::string(GameplayScene::kName), [this](engine::Scene& gameplay) {
        GM::IsLoadingPanelSkipped = false;
        engine::SceneManager::SetActive(gameplay);
        // Drawn over the gameplay scene's interface until it fades away.
        Owner().MoveToScene(gameplay);
    });
    co_await engine::NextFrame{};
    // The cast gives null when no window manager is set or it is of another type, and the step is
    // then skipped.
    if (auto* windows = dynamic_cast<WindowManager*>(App::Windows)) {
        co_await windows->Prewarm();
        windows->HideUI();
    }
    WorldManager* world = GM::Instance() ? GM::Instance()->WorldManager() : nullptr;
    if (world) co_await world->LoadLevelCoroutine({});
    MoveBar(1, kLastStretchSeconds);
    co_await engine::WaitSeconds{kLastStretchSeconds};
    if (hideSequence) co_await hideSequence->PlayYieldable();
    if (engine::SceneManager::IsLoaded(kSceneName)) engine::SceneManager::Unload(kSceneName);
    // Called only after the fade has finished, so that what follows the loading is not hidden
    // behind this screen.
    if (world) world->OnLevelLoaded();
    // Has to stay last, because the routine runs on the object destroyed here.
    Owner().Destroy();
}
