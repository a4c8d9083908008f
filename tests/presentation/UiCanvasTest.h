#pragma once

#include "engine/Scene.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/HeadlessEngine.h"

// A test with an interface canvas on the 1080×1920 reference screen and a finger to tap it with.
template <class Base = HeadlessEngineTest>
class UiCanvasTest : public Base {
protected:
    UiCanvasTest() : canvas(engine::SceneManager::CreateObject("Canvas")) {
        canvas.AddComponent<engine::Canvas>();
        Base::Step();
    }

    // The screen point at the middle of an element.
    static engine::Vec2 CentreOf(const engine::SceneObject& object) {
        const engine::Rect rect = engine::RectTransform::PlacementOf(object).rect;
        return {rect.x + rect.width / 2, rect.y + rect.height / 2};
    }

    void Press(engine::Vec2 at) {
        engine::Input::FingerDown(1, at);
        Base::Step();
    }
    void Release(engine::Vec2 at) {
        engine::Input::FingerUp(1, at);
        Base::Step();
    }
    void Tap(const engine::SceneObject& object) {
        Press(CentreOf(object));
        Release(CentreOf(object));
    }

    engine::SceneObject& canvas;
};
