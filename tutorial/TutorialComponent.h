#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "core/Singleton.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Signal.h"
#include "engine/tween/Tween.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/TutorialStep.h"

class BuildingComponent;
class Task;
class UIAnimSequence;
enum class WindowID : int32_t;
namespace engine {
class CanvasGroup;
class SceneObject;
class Text;
}  // namespace engine

// The tutorial's driver in the gameplay scene: once the island's intro is over it plays the first step the
// player has not done, shows its task on the task bar and lets the step place the pointer; a finished task
// fills the bar, pays its reward, celebrates and hands over to the next step. It also keeps the windows and
// interface objects the tutorial has not reached yet out of sight.
class TutorialComponent : public Singleton<TutorialComponent> {
public:
    // The task bar.
    engine::Ref<engine::Text> txtTaskDesc;
    engine::Ref<engine::Text> txtTaskProgress;
    // The progress bar's fill, scaled along x from 0 to 1.
    engine::Ref<engine::SceneObject> taskProgressBar;
    // The burst behind the bar when a task is done.
    engine::Ref<engine::SceneObject> taskCompletePs;
    // Holds the whole bar; faded out while a full-screen panel covers the game.
    engine::Ref<engine::CanvasGroup> taskCanvas;
    // The bar itself, which the show, complete and hide animations move.
    engine::Ref<engine::SceneObject> taskBar;
    // Bring the bar in, mark a finished task, take the bar out: the complete leads to the hide, the hide to
    // the next step.
    engine::Ref<UIAnimSequence> taskBarShow;
    engine::Ref<UIAnimSequence> taskBarComplete;
    engine::Ref<UIAnimSequence> taskBarHide;
    // The pointer: active only while shown, placed at a screen point.
    engine::Ref<engine::SceneObject> touchRect;
    // Where the steps look for the controls they point at.
    engine::Ref<engine::SceneObject> interfaceRoot;

    // Seconds of the bar's animations.
    static constexpr float kFadeSeconds = 0.2f;
    static constexpr float kShowSeconds = 0.35f;
    static constexpr float kCompleteSeconds = 0.6f;
    static constexpr float kHideSeconds = 0.3f;
    static constexpr float kFillSeconds = 0.25f;
    static constexpr float kFinalFillSeconds = 0.35f;

    struct Visibility {
        TutorialManager::Type showAtStep{};
        std::vector<WindowID> windows;
        std::vector<engine::Ref<engine::SceneObject>> objects;
    };
    std::vector<Visibility> windowVisibilities;
    // The steps in the order they are played.
    std::vector<std::unique_ptr<TutorialStep>> steps;

    TutorialStep* CurrentStep() const { return currentStep_; }
    bool LevelAnimationCompleted() const { return levelAnimationCompleted_; }
    // The current task has reached its target and its bar is filling up.
    bool IsFinishingTask() const { return wasCompleted_; }

    // The steps call this whenever they evaluate their pointer; the position is in screen pixels.
    void SetTarget(bool show, engine::Vec2 screenPosition);
    bool IsTargetVisible() const;
    engine::Vec2 TargetPosition() const { return pointer_; }
    // Fades the whole task bar in or out.
    void SetTaskVisibility(bool show);
    // The bar's fill as it stands now, 0 … 1.
    float TaskBarFill() const;

    TutorialStep* GetNextStep() const;
    TutorialStep* GetLastCompletedStep() const;
    void NextStep();
    void OnTaskProgressChanged();
    // Records every step at once, each reported to analytics as a completed step would be (debug tools and
    // the simulator), and retires the driver.
    void CompleteAll();
    void OnAllComplete();
    // Opens, closes, shows and hides what the tutorial has reached and what it has not.
    void UpdateObjcetsVisibility();
    // Starts the tutorial, as the end of the island's intro does.
    void OnLevelAnimationComplete();

    // What the steps point at.
    std::optional<engine::Vec2> ScreenPointOf(const engine::SceneObject& object) const;
    std::optional<engine::Vec2> WorldToScreen(engine::Vec2 world) const;
    // The screen point moved by an offset in canvas units (up is up).
    engine::Vec2 ShiftOnScreen(engine::Vec2 screen, engine::Vec2 canvasUnits) const;
    // An interface object by its path below the interface ("Menu/Ships"), found where its first name is.
    engine::SceneObject* FindInterfaceObject(std::string_view path) const;
    // The bottom menu's button of a window.
    engine::SceneObject* MenuButton(WindowID window) const;
    static BuildingComponent* Building(uint64_t generatorID);

protected:
    void Awake() override;
    void OnDisable() override;
    void Update() override;
    void LateUpdate() override;

private:
    void LoadSteps();
    void SetVisibility(const Visibility& visibility, bool show);
    void OnWindowChanged(WindowID id);
    void FillBar(float progress, float seconds, bool finishing);
    void FinishTask();
    void ClaimTaskReward();
    void PlayTaskBar(UIAnimSequence& sequence);
    void PlayTaskBarShow();
    void PlayTaskBarComplete();
    void PlayTaskBarHide();
    void PlacePointer();

    TutorialStep* currentStep_ = nullptr;
    Task* currentTask_ = nullptr;
    bool stepsLoaded_ = false;
    bool levelAnimationCompleted_ = false;
    bool wasCompleted_ = false;
    engine::Vec2 pointer_;
    float fadingTo_ = 1;
    engine::Tween fade_;
    engine::Tween fill_;
    engine::Tween pointerBob_;
    engine::Subscription taskProgress_;
    std::vector<engine::Subscription> subscriptions_;
    std::vector<engine::Subscription> barSequences_;
};
