/*
 * Plays the tutorial in a test by reading the game's state and answering with gestures. The static
 * helpers look up the current step, shown objects and whatever lies under a screen point. The
 * waiting methods advance the game with Step until the tutorial reaches a given state.
 * FollowThePointer makes one move, and PlayUntilDone repeats it until the task is finishing. The
 * playing methods act on whichever step is current, so WaitForStep comes first when a particular
 * step is meant. Limits in seconds are turned into frames at 60 a second.
 */
#include "tests/tutorial/TutorialPlayer.h"

#include <vector>

#include "core/App.h"
#include "core/Player.h"
#include "economy/generators/GeneratorConfig.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/world/Camera.h"
#include "engine/world/Physics.h"
#include "presentation/buildings/BuildingComponent.h"
#include "presentation/windows/WindowManager.h"
#include "tutorial/TutorialComponent.h"
#include "tutorial/TutorialStep.h"

namespace {

// Searches depth first and skips a hidden child together with its whole subtree, so a match is
// shown all the way up to the parent. The parent's own name and state are not tested.
engine::SceneObject* FindShown(const engine::SceneObject& parent, const std::string& name) {
    for (const auto& child : parent.Children()) {
        if (!child->ActiveSelf()) continue;
        if (child->Name() == name) return child.get();
        if (engine::SceneObject* found = FindShown(*child, name)) return found;
    }
    return nullptr;
}

}  // namespace

TutorialComponent& TutorialPlayerTest::Tutorial() {
    return *TutorialComponent::Instance();
}

TutorialStep* TutorialPlayerTest::Current() {
    return Tutorial().CurrentStep();
}

bool TutorialPlayerTest::Recorded(Type type) {
    return App::Player->tutorial.IsStepCompleted(type);
}

double TutorialPlayerTest::Held(uint64_t item) {
    return App::Player->inventory.GetAmount(item);
}

engine::Vec2 TutorialPlayerTest::CenterOf(const engine::SceneObject& object) {
    return object.GetComponent<engine::RectTransform>()->ScreenRect().Center();
}

bool TutorialPlayerTest::Contains(const engine::SceneObject& object, engine::Vec2 screen) {
    return object.ActiveInHierarchy() &&
           object.GetComponent<engine::RectTransform>()->ScreenRect().Contains(screen);
}

// Returns 0 when there is no camera, the ray hits nothing, or what it hits has no building with a
// config.
uint64_t TutorialPlayerTest::BuildingUnder(engine::Vec2 screen) {
    const engine::Camera* camera = engine::Camera::Main();
    engine::RaycastHit hit;
    if (!camera || !engine::Physics::Raycast(camera->ScreenPointToRay(screen), hit)) return 0;
    const auto* building = hit.Object() ? hit.Object()->GetComponent<BuildingComponent>() : nullptr;
    return building && building->Config() ? building->Config()->id : 0;
}

engine::SceneObject* TutorialPlayerTest::InWindow(int windowID, const std::string& name) {
    UIWindow* window = App::Windows->Get(static_cast<WindowID>(windowID));
    return window ? FindShown(window->Owner(), name) : nullptr;
}

bool TutorialPlayerTest::WaitForStep(Type type) {
    for (int frame = 0; frame < 60 * 60; ++frame) {
        const TutorialStep* step = Current();
        if (step && step->type == type) {
            // A step whose task is already finishing gets no extra frames here, so PlayUntilDone
            // called next returns true at once.
            if (!Tutorial().IsFinishingTask()) StepSeconds(TutorialComponent::kShowSeconds);
            return true;
        }
        Step();
    }
    return false;
}

bool TutorialPlayerTest::StepUntilFinishing(double seconds) {
    for (int frame = 0; frame < seconds * 60; ++frame) {
        if (Tutorial().IsFinishingTask()) return true;
        Step();
    }
    // Looks once more because the last Step of the loop may have started the finish. For 0.25
    // seconds the loop plays 15 frames and this is the sixteenth look.
    return Tutorial().IsFinishingTask();
}

std::optional<engine::Vec2> TutorialPlayerTest::WaitForPointer(double limitSeconds) {
    for (int frame = 0; frame < limitSeconds * 60; ++frame) {
        if (Tutorial().IsTargetVisible()) return Tutorial().TargetPosition();
        Step();
    }
    return std::nullopt;
}

void TutorialPlayerTest::FollowThePointer(bool swipe) {
    if (Tutorial().IsTargetVisible()) {
        const engine::Vec2 at = Tutorial().TargetPosition();
        if (swipe) {
            // The pointer lies in the middle of the stroke: at x = 500 the finger goes from 340 to
            // 660, at the same height.
            Swipe(at - engine::Vec2{160, 0}, at + engine::Vec2{160, 0}, 10);
            ++swipes;
        } else {
            Tap(at);
        }
        StepUntilFinishing(0.4);
        return;
    }
    // The pointer leaves a window the step asked to open: the player looks and closes it.
    for (WindowID shown : {WindowID::OfflineIncomeStorage, WindowID::Prestige}) {
        if (!App::Windows->IsOpened(shown)) continue;
        if (engine::SceneObject* close = InWindow(static_cast<int>(shown), "Close")) {
            StepSeconds(1);
            TapOn(*close);
            StepUntilFinishing(0.6);
            return;
        }
    }
    StepUntilFinishing(0.25);
}

bool TutorialPlayerTest::PlayUntilDone(bool swipe, double limitSeconds) {
    // Each pass adds 0.25 whatever time the move took, so the limit bounds the number of moves:
    // the default of 180 allows 720.
    for (double played = 0; played < limitSeconds; played += 0.25) {
        if (Tutorial().IsFinishingTask()) return true;
        FollowThePointer(swipe);
    }
    return Tutorial().IsFinishingTask();
}
