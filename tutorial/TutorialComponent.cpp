/*
 * Runs the tutorial as a loop over an ordered list of steps: NextStep takes the first undone step,
 * shows it and subscribes to its task's progress. Each progress report rewrites the texts and
 * tweens the bar, and the tween that reaches the target ends in FinishTask, which claims the
 * reward and records the step. The complete animation then leads to the hide animation, and the
 * end of that calls NextStep again. Between FinishTask and NextStep both currentStep_ and
 * currentTask_ are null, so whatever uses them has to allow for that. LoadSteps has to run before
 * a step can be found, and two callers besides the timer in Awake make sure of it.
 */
#include "tutorial/TutorialComponent.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/App.h"
#include "core/Events.h"
#include "core/GM.h"
#include "core/NumberUtils.h"
#include "core/Player.h"
#include "core/config/ConfigManager.h"
#include "core/config/JsonFields.h"
#include "economy/generators/GeneratorConfig.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/world/Camera.h"
#include "presentation/audio/AudioManager.h"
#include "presentation/buildings/BuildingComponent.h"
#include "presentation/camera/CameraShake.h"
#include "presentation/effects/ParticleToTarget.h"
#include "presentation/ui/UIMainMenuButton.h"
#include "presentation/ui/anim/UIAnimSequence.h"
#include "presentation/windows/WindowManager.h"
#include "tutorial/TutorialConfig.h"
#include "tutorial/TutorialStep.h"

namespace {

constexpr int kRewardTokens = 5;
// Every step's type is below this: the value the visibility rule compares with once all are done.
constexpr int kAllStepsDone = 1000;

// A fresh copy of an authored step, through its fields, so that what the run changes stays out of the
// content.
std::unique_ptr<TutorialStep> Copy(std::unique_ptr<TutorialStep>& authored) {
    std::unique_ptr<TutorialStep> copy;
    const std::string error =
        field::ReadJsonText(field::WriteJsonText(field::SlotOf(authored)), field::SlotOf(copy));
    // A step that fails the round trip through JSON comes back as null, and LoadSteps leaves it
    // out of the list.
    if (!error.empty()) Log::Err("[Tutorial] A step can't be copied: " + error);
    return error.empty() ? std::move(copy) : nullptr;
}

// Searches depth first, so a match deep inside the first child wins over a second child with the
// same name. The parent itself is not tested.
engine::SceneObject* FindByName(const engine::SceneObject& parent, std::string_view name) {
    for (const auto& child : parent.Children()) {
        if (child->Name() == name) return child.get();
        if (engine::SceneObject* found = FindByName(*child, name)) return found;
    }
    return nullptr;
}

}  // namespace

void TutorialComponent::Awake() {
    // These two handlers are the links of the chain from the complete animation to the hide and on
    // to NextStep. They are kept apart from subscriptions_, which OnDisable clears.
    if (taskBarComplete)
        barSequences_.push_back(
            taskBarComplete->Events.OnSequenceComplete.Add([this] { PlayTaskBarHide(); }));
    if (taskBarHide)
        barSequences_.push_back(taskBarHide->Events.OnSequenceComplete.Add([this] { NextStep(); }));
    subscriptions_.push_back(Events::OnLevelAnimationComplete.Add([this] { OnLevelAnimationComplete(); }));
    subscriptions_.push_back(Events::OnWindowOpen.Add([this](WindowID id) { OnWindowChanged(id); }));
    subscriptions_.push_back(Events::OnWindowClosed.Add([this](WindowID id) { OnWindowChanged(id); }));
    SetTarget(false, {});
    if (taskCanvas) taskCanvas->Owner().SetActive(false);
    // Hides what is not reached yet without waiting for the intro to end. If the intro is over by
    // then, OnLevelAnimationComplete has already loaded the steps. Unscaled time keeps the delay
    // independent of the time scale, and the link ties the captured this to the owner's lifetime.
    engine::tween::DelayedCall(0.1f,
                               [this] {
                                   if (levelAnimationCompleted_) return;
                                   LoadSteps();
                                   UpdateObjcetsVisibility();
                               })
        .SetUnscaledTime()
        .SetLink(Owner());
    // The bob moves the first child by 24 units and back, 0.45 s each way, without end.
    // PlacePointer moves the parent, so the two do not overwrite each other's position.
    if (touchRect && !touchRect->Children().empty()) {
        engine::Transform& hand = touchRect->Children().front()->GetTransform();
        pointerBob_ = engine::tween::LocalMove(hand, hand.localPosition + engine::Vec3{0, 24, 0}, 0.45f)
                          .SetEase(engine::Ease::InOutQuad)
                          .SetLoops(-1, engine::LoopType::Yoyo);
    }
}

// The content is read once the application's services are up, which the interface wakes before.
void TutorialComponent::LoadSteps() {
    if (stepsLoaded_) return;
    // Set before the lookup, so missing content is warned about once and not looked for again.
    stepsLoaded_ = true;
    TutorialConfig* tutorial = App::Configs ? App::Configs->Get<TutorialConfig>() : nullptr;
    if (!tutorial) {
        Log::Wrn("[Tutorial] The content has no tutorial");
        return;
    }
    // The authored order is kept, and GetNextStep relies on it.
    for (auto& authored : tutorial->steps) {
        if (auto copy = Copy(authored)) steps.push_back(std::move(copy));
    }
    for (const WindowVisibility& authored : tutorial->windowVisibilities) {
        Visibility visibility{authored.showAtStep, authored.windowID, {}};
        for (const std::string& path : authored.gameObj) {
            // Paths are resolved once, here. One that is not found is dropped, while the entry's
            // windows and other objects still take effect.
            if (engine::SceneObject* object = FindInterfaceObject(path)) {
                visibility.objects.emplace_back(object);
            } else {
                Log::Wrn("[Tutorial] There is no interface object '" + path + "' to show or hide");
            }
        }
        windowVisibilities.push_back(std::move(visibility));
    }
}

void TutorialComponent::OnDisable() {
    subscriptions_.clear();
    taskProgress_.Reset();
}

void TutorialComponent::Update() {
    if (!currentStep_) return;
    // A step recorded by something else (the developer tools, a test) is over without its reward.
    if (currentStep_->IsCompleted()) {
        // The subscription and the fill go first: a finishing fill left running would end in
        // FinishTask, which claims a reward.
        taskProgress_.Reset();
        fill_.Kill();
        currentStep_->Drop();
        currentStep_ = nullptr;
        currentTask_ = nullptr;
        UpdateObjcetsVisibility();
        NextStep();
        return;
    }
    if (currentStep_->IsShown()) currentStep_->Update(engine::Time::DeltaTime());
}

void TutorialComponent::LateUpdate() {
    // The position is worked out again from the stored pixel point, so the pointer follows a
    // change of the canvas scale or size even when no step calls SetTarget.
    PlacePointer();
}

void TutorialComponent::OnLevelAnimationComplete() {
    levelAnimationCompleted_ = true;
    LoadSteps();
    if (App::Player && App::Player->tutorial.IsCompleted()) {
        Owner().SetActive(false);
        return;
    }
    // A step already under way is not started a second time.
    if (!currentStep_) NextStep();
}

void TutorialComponent::SetTarget(bool show, engine::Vec2 screenPosition) {
    if (!touchRect) return;
    // The point is stored even when hiding, and callers that hide pass an empty one, so
    // TargetPosition means something only while the pointer is visible.
    pointer_ = screenPosition;
    touchRect->SetActive(show);
    if (show) PlacePointer();
}

bool TutorialComponent::IsTargetVisible() const {
    return touchRect && touchRect->ActiveSelf();
}

void TutorialComponent::PlacePointer() {
    if (!touchRect || !touchRect->ActiveSelf()) return;
    auto* rect = touchRect->GetComponent<engine::RectTransform>();
    const engine::Canvas* canvas = engine::Canvas::Of(*touchRect);
    if (!rect || !canvas) return;
    const float scale = canvas->ScaleFactor();
    rect->anchorMin = rect->anchorMax = {0, 0};
    // Screen pixels run down from the top, while the anchor set above is the bottom left corner
    // with y going up. With a scale of 2 and a canvas 960 units high, the pixel (400, 300) becomes
    // (200, 960 - 150) = (200, 810).
    rect->SetAnchoredPosition({pointer_.x / scale, canvas->SizeInUnits().y - pointer_.y / scale});
}

void TutorialComponent::SetTaskVisibility(bool show) {
    if (!taskCanvas) return;
    const float alpha = show ? 1.f : 0.f;
    // Steps ask on every frame: a fade already under way, or done, towards the same end goes on as it is.
    if (alpha == fadingTo_ && (fade_.IsActive() || taskCanvas->alpha == alpha)) return;
    fadingTo_ = alpha;
    fade_.Kill();
    fade_ = engine::tween::Fade(*taskCanvas, alpha, kFadeSeconds);
}

float TutorialComponent::TaskBarFill() const {
    return taskProgressBar ? taskProgressBar->GetTransform().localScale.x : 0;
}

// Goes by list order, not by the value of the type, and passes over steps that were recorded out
// of turn.
TutorialStep* TutorialComponent::GetNextStep() const {
    for (const auto& step : steps) {
        if (!step->IsCompleted()) return step.get();
    }
    return nullptr;
}

// Last in list order, not in time. With the first and third of four steps done this gives the
// third, while GetNextStep gives the second.
TutorialStep* TutorialComponent::GetLastCompletedStep() const {
    TutorialStep* last = nullptr;
    for (const auto& step : steps) {
        if (step->IsCompleted()) last = step.get();
    }
    return last;
}

void TutorialComponent::NextStep() {
    SetTarget(false, {});
    wasCompleted_ = false;
    currentStep_ = GetNextStep();
    if (!currentStep_) {
        // What waits for the end of the tutorial comes now.
        UpdateObjcetsVisibility();
        OnAllComplete();
        return;
    }
    if (taskCanvas) taskCanvas->Owner().SetActive(true);
    // The task belongs to the step, so this pointer has to be cleared together with currentStep_.
    currentTask_ = currentStep_->task.get();
    currentStep_->Show(*this);
    taskProgress_ = currentTask_->onProgressChanged.Add([this] { OnTaskProgressChanged(); });
    fill_.Kill();
    // The bar jumps to the new task's progress instead of sliding back from the previous task's
    // full bar.
    if (taskProgressBar)
        taskProgressBar->GetTransform().localScale = {
            std::clamp(static_cast<float>(currentTask_->Progress()), 0.f, 1.f), 1, 1};
    // Called by hand because no change has been reported yet: it fills in the texts, and a task
    // that is already satisfied starts finishing at once.
    OnTaskProgressChanged();
    PlayTaskBarShow();
    UpdateObjcetsVisibility();
    if (App::Player && App::Player->tutorial.IsCompleted()) OnAllComplete();
}

void TutorialComponent::OnTaskProgressChanged() {
    // A step recorded another way waits for the next frame to go, paying nothing.
    if (!currentTask_ || currentStep_->IsCompleted()) return;
    const double value = currentTask_->CurrentValue();
    const double target = currentTask_->target;
    const bool done = value / target >= 1.0;
    if (done) {
        SetTarget(false, {});
        // Further progress past the target must not restart the finishing fill, which would put
        // off FinishTask. If the value falls below the target before the fill ends, wasCompleted_
        // is cleared below and FillBar replaces the finishing fill with an ordinary one.
        if (wasCompleted_) return;
    }
    wasCompleted_ = done;
    if (txtTaskDesc) txtTaskDesc->text = currentTask_->description;
    if (txtTaskProgress) {
        // Both numbers are rounded down, so 9.7 out of 10 counts as 9 and the text does not show
        // the target before it is reached.
        txtTaskProgress->text =
            currentTask_->displayAsCurrency
                ? NumberUtils::ToPrice(value) + "/" + NumberUtils::ToPrice(target)
                : NumberUtils::Format(std::floor(value)) + "/" + NumberUtils::Format(std::floor(target));
    }
    FillBar(static_cast<float>(value / target), done ? kFinalFillSeconds : kFillSeconds, done);
}

void TutorialComponent::FillBar(float progress, float seconds, bool finishing) {
    fill_.Kill();
    if (!taskProgressBar) {
        // With no bar to animate there is no tween to wait for, so the task finishes immediately.
        if (finishing) FinishTask();
        return;
    }
    engine::Transform& bar = taskProgressBar->GetTransform();
    // The tween holds a reference to the bar's transform, hence the link to the bar object. A
    // value of 12 against a target of 10 gives 1.2, which is clamped to a full bar.
    fill_ = engine::tween::To([&bar] { return bar.localScale.x; },
                              [&bar](float x) {
                                  bar.localScale = {x, 1, 1};
                              },
                              std::clamp(progress, 0.f, 1.f), seconds)
                .SetEase(engine::Ease::InOutQuad)
                .SetLink(*taskProgressBar);
    if (finishing) fill_.OnComplete([this] { FinishTask(); });
}

void TutorialComponent::FinishTask() {
    // CompleteAll clears the step without stopping the fill, so a finishing fill can still arrive
    // here with nothing left to finish.
    if (!currentStep_) return;
    // Has to come before currentTask_ is cleared, since the reward is read from it.
    ClaimTaskReward();
    taskProgress_.Reset();
    currentStep_->Complete();
    // Cleared before the animation starts, because without a complete sequence PlayTaskBarComplete
    // calls NextStep directly, and clearing afterwards would wipe the new step. wasCompleted_
    // stays true until NextStep, so IsFinishingTask also holds during the complete and hide
    // animations.
    currentStep_ = nullptr;
    currentTask_ = nullptr;
    PlayTaskBarComplete();
    CameraShake::ShakeMain(0.1f, 1);
    if (App::Audio) App::Audio->Play("questCompleted");
}

void TutorialComponent::ClaimTaskReward() {
    const ItemReward* reward = currentTask_ && currentTask_->reward ? &*currentTask_->reward : nullptr;
    if (!reward) return;
    const std::optional<double> amount = reward->Amount();
    if (!amount) return;
    // Stays empty when there is no bar or the bar is inactive, and is passed on like that.
    std::optional<engine::Vec2> from;
    if (taskProgressBar) from = ScreenPointOf(*taskProgressBar);
    ParticleToTarget::PlayCurrency(reward->Item(), *amount, kRewardTokens, 1, from);
}

// A bar animation begins where the one under way is cut short, without its completion.
void TutorialComponent::PlayTaskBar(UIAnimSequence& sequence) {
    for (UIAnimSequence* other : {taskBarShow.Get(), taskBarComplete.Get(), taskBarHide.Get()}) {
        // A completion reported here would run the handlers from Awake: a hide that was cut short,
        // for instance, would call NextStep once more.
        if (other && other != &sequence && other->IsPlaying()) other->Skip(false);
    }
    sequence.StartSeq();
}

void TutorialComponent::PlayTaskBarShow() {
    // Nothing waits for the show animation, so a missing one needs no fallback, unlike the other
    // two.
    if (taskBarShow) PlayTaskBar(*taskBarShow);
}

void TutorialComponent::PlayTaskBarComplete() {
    if (taskBarComplete) {
        PlayTaskBar(*taskBarComplete);
    } else {
        // Goes straight to the next step, passing over the hide animation even if there is one.
        NextStep();
    }
}

void TutorialComponent::PlayTaskBarHide() {
    if (taskBarHide) {
        PlayTaskBar(*taskBarHide);
    } else {
        NextStep();
    }
}

void TutorialComponent::CompleteAll() {
    LoadSteps();
    if (steps.empty()) {
        // Without authored steps every step type is recorded, so that the rest of the game opens up all the
        // same.
        if (App::Player) {
            // Runs from 0 up to and including ShowPrestige, so a type placed after it in the enum
            // would not be recorded.
            for (int value = 0; value <= static_cast<int>(TutorialManager::Type::ShowPrestige); ++value)
                App::Player->tutorial.Complete(static_cast<TutorialManager::Type>(value));
        }
    } else {
        // Unsubscribed first, so that completing the steps can't come back through
        // OnTaskProgressChanged.
        taskProgress_.Reset();
        for (const auto& step : steps) step->Complete();
        currentStep_ = nullptr;
        currentTask_ = nullptr;
        UpdateObjcetsVisibility();
    }
    OnAllComplete();
}

void TutorialComponent::OnAllComplete() {
    // The player's record decides, not the step list: until it counts the tutorial as completed,
    // this call does nothing.
    if (App::Player && App::Player->tutorial.IsCompleted()) {
        SetTarget(false, {});
        Owner().SetActive(false);
    }
}

void TutorialComponent::UpdateObjcetsVisibility() {
    const TutorialStep* next = GetNextStep();
    // Compares type values, not list positions. If the next step's type is 4, entries with
    // showAtStep up to 4 are shown and those from 5 on are hidden.
    const int reached = next ? static_cast<int>(next->type) : kAllStepsDone;
    for (const Visibility& visibility : windowVisibilities)
        SetVisibility(visibility, reached >= static_cast<int>(visibility.showAtStep));
}

void TutorialComponent::SetVisibility(const Visibility& visibility, bool show) {
    if (App::Windows) {
        // Open or Close is called on every update of the visibility, not just when the state
        // changes.
        for (WindowID id : visibility.windows) {
            if (show) {
                App::Windows->Open(id);
            } else {
                App::Windows->Close(id, false);
            }
        }
    }
    for (const auto& object : visibility.objects) {
        if (object) object->SetActive(show);
    }
}

void TutorialComponent::OnWindowChanged(WindowID id) {
    if (id != WindowID::ShopPanel || !App::Windows) return;
    // One handler serves both opening and closing, so the current state is asked for instead of
    // being taken from the event.
    SetTaskVisibility(!App::Windows->IsOpened(WindowID::ShopPanel));
}

std::optional<engine::Vec2> TutorialComponent::ScreenPointOf(const engine::SceneObject& object) const {
    // An object that is inactive, itself or through a parent, has no point to aim at, so callers
    // have to handle an empty result.
    if (!object.ActiveInHierarchy()) return std::nullopt;
    const auto* rect = object.GetComponent<engine::RectTransform>();
    if (!rect) return std::nullopt;
    return rect->ScreenRect().Center();
}

std::optional<engine::Vec2> TutorialComponent::WorldToScreen(engine::Vec2 world) const {
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera) return std::nullopt;
    return camera->WorldToScreen({world.x, world.y, 0});
}

engine::Vec2 TutorialComponent::ShiftOnScreen(engine::Vec2 screen, engine::Vec2 canvasUnits) const {
    const engine::Canvas* canvas = engine::Canvas::Of(Owner());
    const float scale = canvas ? canvas->ScaleFactor() : 1;
    // Canvas y goes up and screen y goes down, hence the minus. At a scale of 2, (100, 500) moved
    // by (10, 20) becomes (120, 460).
    return {screen.x + canvasUnits.x * scale, screen.y - canvasUnits.y * scale};
}

engine::SceneObject* TutorialComponent::FindInterfaceObject(std::string_view path) const {
    if (!interfaceRoot) return nullptr;
    engine::SceneObject* found = nullptr;
    std::size_t start = 0;
    while (start <= path.size()) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        const std::string_view name = path.substr(start, end - start);
        // Each name is looked for at any depth below the previous match. For "Menu/Ships" the
        // first pass takes "Menu" and sets start to 5, the second takes "Ships" and sets it to 11,
        // past the length of 10. There is no going back: if the first "Menu" holds no "Ships", the
        // result is null even when another "Menu" does.
        found = FindByName(found ? *found : *interfaceRoot, name);
        if (!found) return nullptr;
        start = end + 1;
    }
    return found;
}

engine::SceneObject* TutorialComponent::MenuButton(WindowID window) const {
    if (!interfaceRoot) return nullptr;
    std::vector<UIMainMenuButton*> buttons;
    interfaceRoot->GetComponentsInChildren(buttons, true);
    for (UIMainMenuButton* button : buttons) {
        if (button->windowID == window) return &button->Owner();
    }
    return nullptr;
}

BuildingComponent* TutorialComponent::Building(uint64_t generatorID) {
    for (BuildingComponent* building : GM::Buildings().list) {
        // A building may have no config yet, so that is checked before its id is compared. Null
        // means that no building in the list has this generator.
        if (building->Config() && building->Config()->id == generatorID) return building;
    }
    return nullptr;
}
