#include "presentation/villagers/VillagerLook.h"

#include <cmath>

#include "engine/Application.h"
#include "engine/Time.h"
#include "engine/render/Sprite.h"
#include "engine/world/NavAgent.h"

namespace {

constexpr float kBobHeight = 0.025f;

}  // namespace

std::string VillagerLook::Picture(const std::string& kind, int frame) {
    return "villagers/" + kind + (frame == 0 ? "_stand" : frame == 1 ? "_step1" : "_step2");
}

void VillagerLook::Update() {
    // Without a display there is no picture to step: the look leaves the engine's update pass.
    if (!engine::Application::HasDisplay()) return Component::Update();
    engine::Sprite* picture = sprite.Get();
    const engine::NavAgent* walker = agent.Get();
    if (!picture || !walker) return;
    const float speed = walker->Velocity().Length();
    if (speed <= 0) {
        walked_ = 0;
        picture->image = Picture(kind, 0);
        picture->pivot.y = 1;
        return;
    }
    walked_ += speed * engine::Time::DeltaTime();
    const float steps = walked_ / kStride;
    picture->image = Picture(kind, static_cast<int>(steps) % 2 == 0 ? 1 : 2);
    // The body rises between footfalls; the pivot lifts the picture without moving the villager.
    const float lift = std::abs(std::sin(steps * 3.14159265f)) * kBobHeight;
    picture->pivot.y = 1 + lift / picture->size.y;
}
