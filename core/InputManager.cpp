#include "core/InputManager.h"

#include "core/Events.h"
#include "engine/input/Gestures.h"

void InputManager::OnTap(const engine::FingerGesture& finger) {
    Events::OnInputTap.Raise(finger);
}

void InputManager::OnSwipe(const engine::FingerGesture& finger) {
    Events::OnSwipe.Raise(finger);
}

void InputManager::OnEnable() {
    tap_ = engine::Gestures::OnTap([this](const engine::FingerGesture& finger) { OnTap(finger); });
    // Only the start of a swipe: the finger-held reports carry it on from there.
    swipe_ = engine::Gestures::OnSwipe([this](const engine::SwipeGesture& swipe) {
        if (swipe.began) OnSwipe(swipe.finger);
    });
}

void InputManager::OnDisable() {
    tap_.Reset();
    swipe_.Reset();
}
