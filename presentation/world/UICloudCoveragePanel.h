#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/MonoBase.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {
class CanvasGroup;
class SceneObject;
class Text;
}  // namespace engine

// The clouds of the island change: they drift in from the edges until they cover the screen, and drift
// apart again over the next island with its name in the middle.
class UICloudCoveragePanel : public MonoBase {
public:
    engine::Ref<engine::SceneObject> container;
    engine::Ref<engine::Text> txtIslandName;
    engine::Ref<engine::CanvasGroup> nameGroup;

    // The clouds close over this many seconds, and clear over that many.
    float inSeconds = 3;
    float outSeconds = 3;

    void PlayIn(std::function<void()> onCompleted);
    // Clears the clouds showing the island's name; nothing is shown for an empty name.
    void PlayOut(const std::string& islandName, std::function<void()> onComplete);
    // 0 clear sky … 1 the screen covered.
    float Coverage() const { return coverage_; }

    // Builds the panel and its clouds under an interface object that covers the screen.
    static UICloudCoveragePanel& Create(engine::SceneObject& parent);

private:
    struct Cloud {
        engine::Ref<engine::SceneObject> object;
        engine::Vec2 covering;
        engine::Vec2 away;
    };
    void SetCoverage(float coverage);

    std::vector<Cloud> clouds_;
    float coverage_ = 0;
};
