/*
 * Connects a click on an object's button to a stored function.
 */
#include "presentation/minigames/ClickAction.h"

#include "engine/ui/Button.h"

void ClickAction::Awake() {
    auto* button = GetComponent<engine::Button>();
    if (!button) button = &GameObject().AddComponent<engine::Button>();
    // Reads the action at click time, so it may be assigned after Awake has run.
    click_ = button->onClick.Add([this] {
        if (action) action();
    });
}

void OnClick(engine::SceneObject& object, std::function<void()> action) {
    if (!object.GetComponent<engine::Button>()) object.AddComponent<engine::Button>();
    object.AddComponent<ClickAction>().action = std::move(action);
}
