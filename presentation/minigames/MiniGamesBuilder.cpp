/*
 * Puts the mini-games together under one root and wires them to the interface. Config is looked up
 * first, then the manager and its games are created, and last the popups and floating buttons,
 * which take their ids, config and manager from the earlier steps. Objects that belong to the
 * island side hang under the "MiniGames" root, while what is drawn with the interface goes under
 * the windows or beside them. The popups, the fight, its overlay and the monster are left inactive
 * here.
 */
#include "presentation/minigames/MiniGamesBuilder.h"

#include <string>

#include "activities/minigames/CocoSliceGame.h"
#include "activities/minigames/FishingGame.h"
#include "activities/minigames/MiniGameMonsterFight.h"
#include "activities/minigames/MiniGamesManager.h"
#include "core/GM.h"
#include "core/config/ConfigManager.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "presentation/minigames/ClickAction.h"
#include "presentation/minigames/MiniGameFloatingButton.h"
#include "presentation/minigames/MiniGamePalette.h"
#include "presentation/minigames/MiniGameScenes.h"
#include "presentation/minigames/MiniGameWidgets.h"
#include "presentation/minigames/MonsterFightArena.h"
#include "presentation/minigames/MonsterSprite.h"
#include "presentation/minigames/UIMiniGameResult.h"
#include "presentation/minigames/UIMonsterFight.h"
#include "presentation/minigames/UIMonsterFightPopup.h"
#include "presentation/ui/UIOverlayManager.h"
#include "presentation/ui/anim/UIAnimSequence.h"

namespace {

using namespace minigame_widgets;
namespace palette = minigame_palette;

// Where the monster lands on the island, in world units.
constexpr engine::Vec3 kMonsterPlace{1.6f, 0.8f, 0};

// The round mini-game offers on the right edge of the screen, in reference pixels.
constexpr float kOfferSize = 150;
// Measured from the right edge to the button's centre: half of kOfferSize is 75, which leaves a
// gap of 17.
constexpr float kOfferRightInset = 92;
constexpr float kOfferCaptionSize = 26;

// Searches the given scene root by root and takes the first match, or null when there is none.
const ConfigManager* FindConfigs(const engine::Scene& scene) {
    for (const auto& root : scene.Roots()) {
        if (const auto* configs = root->GetComponentInChildren<ConfigManager>(true)) return configs;
    }
    return nullptr;
}

// Passes a missing manager on as a null config, so the callers can look configs up without a
// check.
template <class Config>
Config* Find(const ConfigManager* configs) {
    return configs ? configs->Get<Config>() : nullptr;
}

// A start popup: a title, a description, a play button, a boosted play button when the game has a video
// placement, and a close button. A game adds its own texts to the popup's child "Body".
template <class Popup>
Popup& BuildPopup(engine::SceneObject& windows, WindowID id, const std::string& title,
                  const std::string& description, const char* placement) {
    // The title also names the object, so "Coconut slice" becomes "Coconut slice popup".
    engine::SceneObject& root = Cover(windows, title + " popup");
    auto& popup = root.AddComponent<Popup>();
    popup.type = WindowType::Popup;
    popup.id = id;
    const engine::Ref<Popup> target(&popup);

    engine::SceneObject& body = Box(root, "Body", {0.5f, 0.5f}, {0, 0}, {880, 980});
    Fill(body, palette::kPanel, 36);
    Label(Box(body, "Title", {0.5f, 1}, {0, -90}, {760, 100}), title, palette::kTitleSize, palette::kInk);
    Label(Box(body, "Description", {0.5f, 1}, {0, -260}, {780, 200}), description, palette::kBodySize,
          palette::kInkSoft);
    // Both heights are button centres above the body's lower edge. With a placement Play spans 275
    // to 405 and the boosted button 85 to 215, which leaves 60 between them; without one, Play
    // takes the lower place.
    const float playHeight = placement ? 340.f : 150.f;
    OnClick(
        CaptionButton(body, "Play", {0.5f, 0}, {0, playHeight}, {620, 130}, palette::kGreen, "Play").Owner(),
        [target] {
            if (target) target->PlayNormal();
        });
    if (placement) {
        // Written only when there is a placement; otherwise the popup keeps its own default.
        popup.placement = placement;
        OnClick(CaptionButton(body, "PlayBoosted", {0.5f, 0}, {0, 150}, {620, 130}, palette::kPurple,
                              "<sprite=3> Play boosted")
                    .Owner(),
                [target] {
                    if (target) target->PlayBoosted();
                });
    }
    OnClick(CaptionButton(body, "Close", {1, 1}, {-60, -60}, {90, 90}, palette::kRed, "X").Owner(), [target] {
        if (target) target->OnClickClose();
    });
    // Hidden but complete: the caller may still add its labels to the body through the returned
    // popup.
    root.SetActive(false);
    return popup;
}

void BuildFloatingButton(engine::SceneObject& windows, WindowID id, uint64_t gameId,
                         MiniGamesManager& manager, const std::string& caption, float height,
                         engine::Color color) {
    engine::SceneObject& object =
        Box(windows, caption + " button", {1, 0.5f}, {-kOfferRightInset, height}, {kOfferSize, kOfferSize});
    // A corner radius of half the side, 75 of 150, rounds the square into a circle.
    Fill(object, color, kOfferSize / 2);
    Label(object, caption, kOfferCaptionSize, palette::kWhite);
    object.AddComponent<engine::Button>();
    auto& button = object.AddComponent<MiniGameFloatingButton>();
    // These can be set whether or not Awake has already run, because its callbacks read id, gameId
    // and manager only when an event or a click arrives.
    button.type = WindowType::Widget;
    button.id = id;
    button.gameId = gameId;
    button.manager = &manager;
}

// The fight overlay fades in dropping from a little above its place, and fades out where it is.
UIAnimSequence& OverlaySequence(engine::SceneObject& root, MotionTypes motion) {
    auto& sequence = root.AddComponent<UIAnimSequence>();
    sequence.ActivationStyle = UIAnimSequence::ActivationStyles::None;
    UIAnimSequenceStep fade;
    fade.SequenceType = SequenceTypes::Fade;
    fade.TargetObject = &root;
    fade.MotionType = motion;
    // With From, alpha 0 is where the fade starts; with To, it is where it ends. One step thus
    // serves both directions.
    fade.Alpha = 0;
    fade.Duration = 0.3f;
    fade.Ease = engine::Ease::OutQuad;
    sequence.Steps = {fade};
    if (motion == MotionTypes::From) {
        // Copying the fade keeps its target, motion and duration, so both steps last 0.3 seconds;
        // Join runs the drop together with the fade instead of after it.
        UIAnimSequenceStep drop = fade;
        drop.SequenceType = SequenceTypes::Fly;
        drop.FlyTarget = FlyDirections::Top;
        drop.TravelDistance = 60;
        drop.Flow = FlowTypes::Join;
        drop.Ease = engine::Ease::OutBack;
        sequence.Steps.push_back(drop);
    }
    return sequence;
}

UIMonsterFight& BuildFightOverlay(engine::SceneObject& windows) {
    // Below the top bar's income and island progress, which stay on show during the fight.
    engine::SceneObject& root = Box(windows, "Monster fight overlay", {0.5f, 1}, {0, -620}, {700, 240});
    // Nearly opaque: it stands over the island, and the markers under it should not read through.
    engine::Color back = palette::kBar;
    back.a = 0.94f;
    Fill(root, back, 30);
    auto& overlay = root.AddComponent<UIMonsterFight>();
    // The timer and amount labels start empty, and the overlay gets pointers to them to fill in.
    // Each sits in its own box, one hung from the top edge and one standing on the bottom edge.
    overlay.timerText =
        &Label(Box(root, "Timer", {0.5f, 1}, {0, -70}, {600, 100}), "", palette::kTitleSize, palette::kWhite);
    overlay.amountText =
        &Label(Box(root, "Amount", {0.5f, 0}, {0, 70}, {600, 90}), "", palette::kHeadingSize, palette::kCoin);
    root.AddComponent<engine::CanvasGroup>();
    overlay.showSequence = &OverlaySequence(root, MotionTypes::From);
    // Both sequences sit on the same object, so hide must not start by itself when the overlay is
    // shown. It switches the object off only on completion, which leaves the fade-out time to be
    // seen.
    UIAnimSequence& hide = OverlaySequence(root, MotionTypes::To);
    hide.ActivateOnBegin = false;
    hide.DisableOnComplete = true;
    overlay.hideSequence = &hide;
    root.SetActive(false);
    return overlay;
}

// The monster is drawn with the interface, right above the buildings' markers and bubbles and below the
// windows.
engine::SceneObject& BuildMonster(engine::SceneObject& windows, engine::SceneObject& fightObject) {
    // The monster is a sibling of the windows, not a child, so that it can be ordered among the
    // interface's layers. Without a parent it falls back to the windows object itself.
    engine::SceneObject& interfaceRoot = windows.Parent() ? *windows.Parent() : windows;
    engine::SceneObject& monster = interfaceRoot.CreateChild("Monster");
    const GM* hub = GM::Instance();
    // A sibling index means something only among children of the same parent, so the monster is
    // moved only if the overlays share it. With the overlays at index 3 it goes to 4; otherwise it
    // stays where CreateChild put it.
    if (const UIOverlayManager* overlays = hub ? hub->UIOverlay() : nullptr;
        overlays && overlays->Owner().Parent() == &interfaceRoot) {
        monster.SetSiblingIndex(overlays->Owner().SiblingIndex() + 1);
    }
    // The sprite lives in the interface tree but takes its place in the world from the fight's
    // object, so moving that object moves the picture.
    monster.AddComponent<MonsterSprite>().anchor = &fightObject;
    monster.SetActive(false);
    return monster;
}

}  // namespace

void BuildMiniGames(engine::Scene& scene, engine::SceneObject& windows) {
    RegisterMiniGameScenes();
    const ConfigManager* configs = FindConfigs(scene);
    engine::SceneObject& root = scene.CreateObject("MiniGames");
    auto& manager = root.AddComponent<MiniGamesManager>();
    root.AddComponent<UIMiniGameResult>();

    auto* fightConfig = Find<MonsterFightConfig>(configs);
    engine::SceneObject& fightObject = root.CreateChild("MonsterFight");
    fightObject.GetTransform().localPosition = kMonsterPlace;
    auto& fight = fightObject.AddComponent<MiniGameMonsterFight>();
    // The same pointer goes to the fight, its popup and its button below, so all three work from
    // one config. It may be null.
    fight.config = fightConfig;
    fight.windowsToStay = {WindowID::SoftCurrencyTopWidget, WindowID::HardCurrencyTopWidget};
    MonsterFightArena::Build(fightObject);
    fight.monster = &BuildMonster(windows, fightObject);
    fight.ui = &BuildFightOverlay(windows);
    // Switched off after its parts are attached. The arena acts on OnEnable and OnDisable, so this
    // object's active state decides when the overlays let fingers through.
    fightObject.SetActive(false);

    auto& coco = root.CreateChild("CocoSlice").AddComponent<CocoSliceGame>();
    coco.config = Find<CocoSliveConfig>(configs);
    auto& fishing = root.CreateChild("Fishing").AddComponent<FishingGame>();
    fishing.config = Find<FishingConfig>(configs);

    auto& fightPopup = BuildPopup<UIMonsterFightPopup>(
        windows, WindowID::MiniGameMonsterFightPopup, "Monster attack!",
        "A monster has landed on the island! Tap the map as fast as you can: every tap earns coins.",
        "minigame_monster_fight");
    fightPopup.config = fightConfig;
    // The name must match the child BuildPopup creates, as the pointer is used at once.
    engine::SceneObject& fightBody = *fightPopup.GameObject().FindChild("Body");
    // Centred at 450 and 50 high, the line spans 425 to 475, just above Play, whose top is at 405.
    fightPopup.normalPerTapText = &Label(Box(fightBody, "NormalPerTap", {0.5f, 0}, {0, 450}, {620, 50}), "",
                                         palette::kBodySize, palette::kInk);
    // Spans 220 to 270 and so fits the gap between the boosted button, which ends at 215, and
    // Play, which starts at 275. Changing a button's height in BuildPopup means moving these lines
    // too.
    fightPopup.boostedPerTapText = &Label(Box(fightBody, "BoostedPerTap", {0.5f, 0}, {0, 245}, {620, 50}), "",
                                          palette::kBodySize, palette::kPurple);
    BuildPopup<UIMiniGamePopup>(
        windows, WindowID::MiniGameCocoSlicePopup, "Coconut slice",
        "Swipe across the flying coconuts to slice them. Quick slices in a row build a combo!",
        CocoSliceGame::kPlacement);
    // The null placement gives this popup a single Play button and no boosted one.
    BuildPopup<UIMiniGamePopup>(
        windows, WindowID::MiniGameFishingPopup, "Gone fishing",
        "Cast the line, then hold the reel to keep the green band over the fish until the "
        "meter is full.",
        nullptr);

    // Stacked over the right beach above the right-hand column's highest price label, and narrow enough to
    // stay right of the column's plots, so an offer never hides what a building costs.
    BuildFloatingButton(windows, WindowID::MiniGameButtonCocoSlice, coco.config.id, manager, "Coconuts!", 115,
                        palette::kGreen);
    // Without a config the button carries the id 0. The three heights are 165 apart and the
    // buttons 150 tall, which leaves 15 between neighbours.
    BuildFloatingButton(windows, WindowID::MiniGameButtonMonsterFight, fightConfig ? fightConfig->id : 0,
                        manager, "Monster!", 280, palette::kRed);
    BuildFloatingButton(windows, WindowID::MiniGameButtonFishing, fishing.config.id, manager, "Fishing!", 445,
                        palette::kBlue);
}
