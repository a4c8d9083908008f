#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class NavAgent;
class Sprite;
}  // namespace engine

// A villager's walk cycle: while it walks its picture steps from one foot to the other and bobs a little,
// quicker the faster it goes; standing, it shows its standing picture.
class VillagerLook : public engine::Component {
public:
    // The villager kinds with art under art/villagers/.
    static constexpr const char* kKinds[] = {"fisher", "farmer", "child", "elder"};
    // Every kind has these pictures: "villagers/<kind>_stand", "_step1", "_step2".
    static std::string Picture(const std::string& kind, int frame);
    // World units walked per step.
    static constexpr float kStride = 0.11f;

    std::string kind = kKinds[0];
    engine::Ref<engine::NavAgent> agent;
    engine::Ref<engine::Sprite> sprite;

protected:
    void Update() override;

private:
    float walked_ = 0;
};
