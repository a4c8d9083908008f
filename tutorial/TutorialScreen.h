#pragma once

namespace engine {
class SceneObject;
}
class TutorialComponent;

// The tutorial's task bar and pointer over the whole interface, windows included, with the driver on them.
// Nothing of it takes a finger.
TutorialComponent& BuildTutorial(engine::SceneObject& interfaceRoot);
