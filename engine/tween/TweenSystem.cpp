#include <algorithm>
#include <random>
#include <vector>

#include "engine/FrameSystems.h"
#include "engine/Object.h"
#include "engine/Time.h"
#include "engine/tween/SequenceCore.h"
#include "engine/tween/TweenRegistry.h"
#include "engine/tween/Tweens.h"

namespace engine {
namespace tween_detail {
namespace {

constexpr unsigned kShakeSeed = 0x5eed;

// Every tween not yet killed that is not inside a sequence, in creation order.
struct Registry {
    std::vector<std::shared_ptr<TweenCore>> tweens;
    std::mt19937 random{kShakeSeed};
};

Registry& State() {
    static Registry registry;
    return registry;
}

bool IsLive(const TweenCore& tween) {
    return !tween.killed && !tween.IsNested();
}

}  // namespace

void Register(std::shared_ptr<TweenCore> tween) {
    State().tweens.push_back(std::move(tween));
}

float RandomUnit() {
    return std::uniform_real_distribution<float>(0.f, 1.f)(State().random);
}

}  // namespace tween_detail

namespace tween {

int KillTweensOf(const Object& target, bool complete) {
    auto& tweens = tween_detail::State().tweens;
    int killed = 0;
    // Kill callbacks may create tweens, so the list is walked by index.
    for (std::size_t i = 0; i < tweens.size(); ++i) {
        const auto tween = tweens[i];
        if (!tween_detail::IsLive(*tween) || tween->linkId != &target) continue;
        tween->Kill(complete);
        ++killed;
    }
    return killed;
}

int ActiveTweenCount() {
    int count = 0;
    for (const auto& tween : tween_detail::State().tweens) {
        if (!tween_detail::IsLive(*tween)) continue;
        const auto* sequence = dynamic_cast<const tween_detail::SequenceCore*>(tween.get());
        count += sequence ? sequence->CountTweens() : 1;
    }
    return count;
}

}  // namespace tween

namespace systems {

void TickTweens() {
    auto& tweens = tween_detail::State().tweens;
    const float scaled = Time::DeltaTime();
    const float unscaled = Time::UnscaledDeltaTime();
    // Tweens made during the tick start moving next frame.
    const std::size_t count = tweens.size();
    for (std::size_t i = 0; i < count; ++i) {
        const auto tween = tweens[i];
        if (tween_detail::IsLive(*tween)) tween->Advance(tween->unscaled ? unscaled : scaled);
    }
    std::erase_if(tweens, [](const auto& tween) { return !tween_detail::IsLive(*tween); });
}

void ResetTweens() {
    auto& state = tween_detail::State();
    // Destroying tweens may destroy callbacks that own handles; keep the list valid meanwhile.
    std::vector<std::shared_ptr<tween_detail::TweenCore>> ending;
    ending.swap(state.tweens);
    ending.clear();
    state.random.seed(tween_detail::kShakeSeed);
}

}  // namespace systems
}  // namespace engine
