/*
 * Turns finger events into clicks, remembering which finger holds the button and checking again at
 * the click that it is still interactable.
 */
#include "engine/ui/Button.h"

#include "engine/ui/CanvasGroup.h"

namespace engine {

bool Button::IsInteractable() const {
    return interactable && IsActiveAndEnabled() && CanvasGroup::IsInteractable(Owner());
}

void Button::OnPointerDown(const PointerEvent& event) {
    // A second finger does not take over a press already held.
    if (IsInteractable() && !IsPressed()) pressedBy_ = event.fingerId;
}

void Button::OnPointerUp(const PointerEvent& event) {
    // Does not ask whether the button is interactable, so one switched off during a press is still
    // released.
    if (event.fingerId == pressedBy_) pressedBy_ = -1;
}

void Button::OnPointerClick(const PointerEvent&) {
    if (IsInteractable()) onClick.Raise();
}

void Button::OnDisable() {
    pressedBy_ = -1;
}

}  // namespace engine
