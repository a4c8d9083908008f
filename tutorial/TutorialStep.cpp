/*
 * Runs the life of a step: Show ties it to a driver and starts the task, Update calls Begin once
 * and then Tick, and Complete or Drop ends it through Hide, which also readies it for another
 * Show.
 */
#include "tutorial/TutorialStep.h"

#include "core/App.h"
#include "core/Player.h"
#include "core/config/Fields.h"

void TutorialStep::Show(TutorialComponent& driver) {
    driver_ = &driver;
    begun_ = false;
    if (task) task->Run();
}

void TutorialStep::Complete() {
    if (task) task->Stop();
    Hide();
    if (App::Player) App::Player->tutorial.Complete(type);
}

void TutorialStep::Drop() {
    if (task) task->Stop();
    Hide();
}

bool TutorialStep::IsCompleted() const {
    return App::Player && App::Player->tutorial.IsStepCompleted(type);
}

void TutorialStep::Update(float deltaTime) {
    if (!driver_) return;
    if (!begun_) {
        begun_ = true;
        Begin();
    }
    // Tested again because Begin may have led to the step being hidden.
    if (driver_) Tick(deltaTime);
}

void TutorialStep::Hide() {
    // Cleared before driver_, which the handlers dereference through Driver().
    subscriptions_.clear();
    driver_ = nullptr;
    begun_ = false;
}

void TutorialStep::DescribeFields(FieldVisitor& fields) {
    fields("type", type);
    fields("task", task);
}
