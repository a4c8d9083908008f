#pragma once

#include <cstdint>

#include "core/MonoBase.h"
#include "engine/Object.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

// The card announcing a skill just unlocked: the skill's icon, its title and what it does.
class SkillEffect : public MonoBase {
public:
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> txtTitle;
    engine::Ref<engine::Text> txtStat;

    // Fills the card from the player's record of the skill; an unknown skill leaves it as it was.
    void Set(uint64_t id);
};
