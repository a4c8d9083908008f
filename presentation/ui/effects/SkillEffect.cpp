/*
 * Looks a skill up in the player's records and copies its icon, title and description into
 * whichever of the card's parts are set.
 */
#include "presentation/ui/effects/SkillEffect.h"

#include <string>

#include "core/App.h"
#include "core/Log.h"
#include "core/Player.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "presentation/effects/ItemArt.h"

void SkillEffect::Set(uint64_t id) {
    const Skill* skill = App::Player ? App::Player->skills.GetData(id) : nullptr;
    const SkillConfig* config = skill ? skill->Config() : nullptr;
    // A missing player, record or config all end here, before any part is touched, so the card
    // never mixes two skills.
    if (!config) {
        Log::Wrn("[SkillEffect] There is no skill " + std::to_string(id) + " to announce");
        return;
    }
    if (icon) {
        icon->sprite = IconArt(config->icon);
        // An image without a picture would fill its square with its colour.
        icon->SetEnabled(!config->icon.empty());
    }
    if (txtTitle) txtTitle->text = config->title;
    if (txtStat) txtStat->text = skill->Description();
}
