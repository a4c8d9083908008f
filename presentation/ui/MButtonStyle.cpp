/*
 * Holds the fixed table of looks behind the button colours and finds the row for a given one.
 */
#include "presentation/ui/MButtonStyle.h"

#include <algorithm>

#include "presentation/ui/UiPalette.h"

namespace {

using namespace ui_palette;

MButtonStateStyleConfig Colour(ButtonType type, engine::Color normal, engine::Color pressed) {
    // The entries must stand in the order of ButtonState (Normal, Pressed, Disabled), because
    // MButtonStateStyleConfig::Get uses the state's number as the index.
    return {type, {{{normal, kWhite}, {pressed, kWhite}, {kDisabled, kDisabledText}}}};
}

const std::array<MButtonStateStyleConfig, 3> kConfigs{
    Colour(ButtonType::Blue, kBlue, kBluePressed),
    Colour(ButtonType::Green, kGreen, kGreenPressed),
    Colour(ButtonType::Purple, kPurple, kPurplePressed),
};

}  // namespace

const MButtonStateStyleConfig* MButtonTypeConfig::Get(ButtonType type) {
    const auto found =
        std::find_if(kConfigs.begin(), kConfigs.end(),
                     [type](const MButtonStateStyleConfig& config) { return config.type == type; });
    return found == kConfigs.end() ? nullptr : &*found;
}
