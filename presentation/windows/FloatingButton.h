#pragma once

#include "engine/Object.h"
#include "presentation/windows/UIWindow.h"

namespace engine {
class SceneObject;
}

// A window for a button floating over the map. It appears without the usual window handling: it never
// closes on a map tap and plays no sound when it shows.
class FloatingButton : public UIWindow {
public:
    engine::Ref<engine::SceneObject> content;
    engine::Ref<engine::SceneObject> iconT;

protected:
    void OnEnable() override {}
};
