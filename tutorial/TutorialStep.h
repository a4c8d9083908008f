#pragma once

#include <memory>
#include <vector>

#include "engine/Signal.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/TutorialTask.h"

class FieldVisitor;
class TutorialComponent;

// One step of the tutorial: the record entry it writes when done, its task, and where the pointer stands
// while the player works on the task. Authored in the tutorial's content under a "class" member naming its
// kind; the driver plays a fresh copy of it, so its state starts anew with every run.
class TutorialStep {
public:
    virtual ~TutorialStep() = default;

    TutorialManager::Type type = TutorialManager::Type::BuildFirstBuilding;
    std::unique_ptr<Task> task;

    // The step becomes the current one: its own behaviour begins on the driver's next frame, the task runs
    // at once.
    void Show(TutorialComponent& driver);
    // Stops the task, hides the step and records it (with analytics).
    void Complete();
    // Stops the task and hides the step without recording it: the record got its type another way.
    void Drop();
    // Its type is in the player's record.
    virtual bool IsCompleted() const;
    bool IsShown() const { return driver_ != nullptr; }

    // Called by the driver every frame while the step is shown.
    void Update(float deltaTime);

    virtual void DescribeFields(FieldVisitor& fields);

protected:
    // The step's start (subscriptions, the first pointer evaluation) and its per-frame work.
    virtual void Begin() {}
    virtual void Tick(float /*deltaTime*/) {}

    TutorialComponent& Driver() const { return *driver_; }

    // Dropped when the step is hidden.
    std::vector<engine::Subscription> subscriptions_;

private:
    void Hide();

    TutorialComponent* driver_ = nullptr;
    bool begun_ = false;
};
