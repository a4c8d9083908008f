/*
 * Builds the tutorial's interface in code and hands its parts to a TutorialComponent through that
 * component's pointers. BuildTutorial makes an inactive root, adds the component, lets the task
 * bar and the pointer be built under it, and activates the root last. The task bar is a holder
 * with a glow and a bar inside; three animation sequences on the bar show it, mark it complete and
 * hide it, and they are made once the bar and glow stand in their final layout.
 */
#include "tutorial/TutorialScreen.h"

#include "engine/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "presentation/ui/UiBuilder.h"
#include "presentation/ui/UiPalette.h"
#include "presentation/ui/anim/UIAnimSequence.h"
#include "tutorial/TutorialComponent.h"

namespace {

using namespace ui_palette;
using engine::Vec2;

constexpr Vec2 kBarSize{900, 124};
// Below the top bar, the income and the prestige tracker, clear of the swipe combo and above the notice of a
// save that can't be opened.
constexpr float kBarTop = 476;
constexpr Vec2 kTrackSize{560, 24};
constexpr Vec2 kPointerSize{96, 128};
constexpr engine::Color kBarColor = engine::Color::FromRgb(0x0b2238, 0.9f);
constexpr engine::Color kGlow = engine::Color::FromRgb(0xffd60a, 0.85f);

void NoFingers(engine::Image& image) {
    image.raycastTarget = false;
}

// Fills in what the bar's steps have in common. Flow, MotionType and the values to animate keep
// their defaults until the caller sets them.
UIAnimSequenceStep BarStep(SequenceTypes type, engine::SceneObject& target, float seconds,
                           engine::Ease ease) {
    UIAnimSequenceStep step;
    step.SequenceType = type;
    step.TargetObject = &target;
    step.Duration = seconds;
    step.Ease = ease;
    return step;
}

// A sequence of the task bar's, its start state taken now, while the bar stands as built.
UIAnimSequence& BarSequence(engine::SceneObject& bar, std::vector<UIAnimSequenceStep> steps) {
    // Each call adds another component, so the bar ends up carrying three sequences side by side,
    // told apart by the pointers kept in the tutorial component.
    auto& sequence = bar.AddComponent<UIAnimSequence>();
    sequence.ActivationStyle = UIAnimSequence::ActivationStyles::None;
    sequence.Steps = std::move(steps);
    // The steps have to be in place before this call, and the bar must not have been moved, scaled
    // or faded yet.
    sequence.Cache();
    return sequence;
}

// The bar drops in a little and grows to its size while it fades in; a finished bar glows and punches; then
// it fades out shrinking.
void BuildBarSequences(engine::SceneObject& bar, engine::SceneObject& glow, TutorialComponent& tutorial) {
    // Shared by both ends of the bar's life: showing scales from 0.85 up to the built size, hiding
    // scales from there back to 0.85.
    constexpr engine::Vec3 kSmall{0.85f, 0.85f, 1};
    UIAnimSequenceStep grow =
        BarStep(SequenceTypes::Scale, bar, TutorialComponent::kShowSeconds, engine::Ease::OutBack);
    grow.MotionType = MotionTypes::From;
    grow.Scale = kSmall;
    UIAnimSequenceStep fadeIn =
        BarStep(SequenceTypes::Fade, bar, TutorialComponent::kShowSeconds, engine::Ease::OutQuad);
    fadeIn.MotionType = MotionTypes::From;
    fadeIn.Alpha = 0;
    // Joined to the growing step, so both run together over kShowSeconds instead of one after the
    // other.
    fadeIn.Flow = FlowTypes::Join;
    tutorial.taskBarShow = &BarSequence(bar, {grow, fadeIn});

    UIAnimSequenceStep punch =
        BarStep(SequenceTypes::Punch, bar, TutorialComponent::kCompleteSeconds, engine::Ease::Linear);
    punch.ControlType = ControlTypes::Scale;
    punch.Punch = {0.12f, 0.12f, 0};
    punch.Vibrato = 6;
    punch.Elasticity = 0.6f;
    // The glow is built inactive, so this step has to switch it on as well as scale it.
    UIAnimSequenceStep glowUp = BarStep(SequenceTypes::Show | SequenceTypes::Scale, glow,
                                        TutorialComponent::kCompleteSeconds, engine::Ease::OutQuad);
    glowUp.Flow = FlowTypes::Join;
    glowUp.MotionType = MotionTypes::From;
    glowUp.Scale = {0.9f, 0.9f, 1};
    tutorial.taskBarComplete = &BarSequence(bar, {punch, glowUp});

    // Takes no time: the glow is switched off at once and doesn't linger around the bar while that
    // shrinks and fades.
    UIAnimSequenceStep glowOff = BarStep(SequenceTypes::Hide, glow, 0, engine::Ease::Linear);
    UIAnimSequenceStep shrink =
        BarStep(SequenceTypes::Scale, bar, TutorialComponent::kHideSeconds, engine::Ease::InQuad);
    shrink.Flow = FlowTypes::Join;
    shrink.Scale = kSmall;
    UIAnimSequenceStep fadeOut =
        BarStep(SequenceTypes::Fade, bar, TutorialComponent::kHideSeconds, engine::Ease::InQuad);
    fadeOut.Flow = FlowTypes::Join;
    fadeOut.Alpha = 0;
    tutorial.taskBarHide = &BarSequence(bar, {glowOff, shrink, fadeOut});
}

void BuildTaskBar(engine::SceneObject& root, TutorialComponent& tutorial) {
    // Anchored to the middle of the top edge, so the offset is negative to go down from it.
    auto& holder = ui::Node(root, "TaskCanvas", ui::Pinned({0.5f, 1}, {0, -kBarTop}, kBarSize));
    tutorial.taskCanvas = &holder.AddComponent<engine::CanvasGroup>();
    // At 924 by 148 the glow reaches 12 units past the bar on each side. It is added before the
    // bar so that it lies behind it and shows as a rim.
    auto& glow = ui::Panel(holder, "Complete", ui::Centered(kBarSize + Vec2{24, 24}), kGlow, 52);
    NoFingers(glow);
    glow.Owner().SetActive(false);
    tutorial.taskCompletePs = &glow.Owner();
    auto& bar = ui::Panel(holder, "TaskBar", ui::Centered(kBarSize), kBarColor, 40);
    NoFingers(bar);
    // The bar has a group of its own beside the holder's, so the sequences can fade the bar
    // without touching the alpha of taskCanvas.
    bar.Owner().AddComponent<engine::CanvasGroup>().blocksRaycasts = false;
    tutorial.taskBar = &bar.Owner();
    tutorial.txtTaskDesc = &ui::Label(bar.Owner(), "Description", ui::Pinned({0, 1}, {36, -8}, {828, 80}), "",
                                      kCaptionSize, kWhite, engine::TextAlign::Left);
    tutorial.txtTaskDesc->wrap = true;
    auto& track = ui::Panel(bar.Owner(), "Track", ui::Pinned({0, 0}, {36, 16}, kTrackSize), kTopBar, 12);
    NoFingers(track);
    auto& fill = ui::Node(track.Owner(), "Fill", ui::Pinned({0, 0.5f}, {0, 0}, kTrackSize));
    // With the pivot on the left edge, a horizontal scale fills the track from left to right: a
    // scale of 0.25 covers the first 140 of its 560 units.
    fill.GetComponent<engine::RectTransform>()->pivot = {0, 0.5f};
    auto& fillColor = fill.AddComponent<engine::Image>();
    fillColor.color = kCoin;
    fillColor.cornerRadius = 12;
    NoFingers(fillColor);
    // Starts empty; the width stays kTrackSize and just the scale expresses progress.
    fill.GetTransform().localScale = {0, 1, 1};
    tutorial.taskProgressBar = &fill;
    tutorial.txtTaskProgress = &ui::Label(bar.Owner(), "Progress", ui::Pinned({1, 0}, {-36, 6}, {240, 44}),
                                          "", kCaptionSize - 4, kCoin, engine::TextAlign::Right);
    // Comes last because the sequences capture the bar's state and need both objects.
    BuildBarSequences(bar.Owner(), glow.Owner(), tutorial);
}

void BuildPointer(engine::SceneObject& root, TutorialComponent& tutorial) {
    auto& pointer = ui::Node(root, "Pointer", ui::Pinned({0, 0}, {0, 0}, kPointerSize));
    // The pivot is the middle of the top edge, so the picture hangs below the spot the pointer is
    // placed on instead of covering it.
    pointer.GetComponent<engine::RectTransform>()->pivot = {0.5f, 1};
    auto& hand = ui::Node(pointer, "Hand", ui::Centered(kPointerSize));
    auto& picture = hand.AddComponent<engine::Image>();
    picture.sprite = "tutorial/hand";
    NoFingers(picture);
    tutorial.touchRect = &pointer;
}

}  // namespace

TutorialComponent& BuildTutorial(engine::SceneObject& interfaceRoot) {
    auto& root = ui::Stretch(interfaceRoot, "Tutorial");
    // Inactive while it is being built, so the component doesn't start working before its pointers
    // are filled in.
    root.SetActive(false);
    root.AddComponent<engine::CanvasGroup>().blocksRaycasts = false;
    auto& tutorial = root.AddComponent<TutorialComponent>();
    tutorial.interfaceRoot = &interfaceRoot;
    BuildTaskBar(root, tutorial);
    BuildPointer(root, tutorial);
    // Under the windows: a popup the player opens covers the task bar and the pointer, as it covers the map.
    if (const engine::SceneObject* windows = interfaceRoot.FindChild("Windows"))
        root.SetSiblingIndex(windows->SiblingIndex());
    root.SetActive(true);
    return tutorial;
}
