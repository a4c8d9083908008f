#pragma once

#include <optional>
#include <string>

#include "engine/Math.h"
#include "tests/support/WholeGameTest.h"
#include "tutorial/TutorialManager.h"

class TutorialComponent;
class TutorialStep;
namespace engine {
class SceneObject;
}

// A brand-new player who follows the tutorial's pointer with a finger: taps where it points, swipes over the
// building it points at, and closes a window the step asked to open. Nothing but fingers reaches the game.
class TutorialPlayerTest : public WholeGameTest {
protected:
    using Type = TutorialManager::Type;

    static TutorialComponent& Tutorial();
    static TutorialStep* Current();
    static bool Recorded(Type type);
    static double Held(uint64_t item);
    static engine::Vec2 CenterOf(const engine::SceneObject& object);
    static bool Contains(const engine::SceneObject& object, engine::Vec2 screen);
    // The building of the generator under the screen point, as a finger there would find it.
    static uint64_t BuildingUnder(engine::Vec2 screen);
    // The shown object of that name below the window, or nullptr.
    static engine::SceneObject* InWindow(int windowID, const std::string& name);

    // Plays frames until the step is the current one and its bar has come in; false after a minute.
    bool WaitForStep(Type type);
    // Plays frames until the current task is done and its bar fills, at most for the seconds.
    bool StepUntilFinishing(double seconds);
    // Seconds until the pointer shows; nothing after the limit.
    std::optional<engine::Vec2> WaitForPointer(double limitSeconds);
    // One move of the player on the current step: the gesture the pointer asks for, or the close button of a
    // window the step opened; waits a moment when there is nothing to do yet.
    void FollowThePointer(bool swipe);
    // Follows the pointer until the step's task is done and its bar is filling.
    bool PlayUntilDone(bool swipe, double limitSeconds = 180);
    void TapOn(const engine::SceneObject& object) { Tap(CenterOf(object)); }

    // The swipes the player has made so far.
    int swipes = 0;
};
