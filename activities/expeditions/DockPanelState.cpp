/*
 * Gathers crew, experience and level from the expeditions manager into the texts and bar value of
 * the dock panel.
 */
#include "activities/expeditions/DockPanelState.h"

#include <algorithm>
#include <iomanip>
#include <sstream>

#include "activities/expeditions/ExpeditionsManager.h"

namespace {

std::string PlainDecimal(double value) {
    std::ostringstream text;
    // The stream's default of 6 digits would turn 1234567 into 1.23457e+06; 15 digits keep it
    // whole.
    text << std::setprecision(15) << value;
    return text.str();
}

}  // namespace

DockPanelState DescribeDockPanel(ExpeditionsManager& expeditions) {
    DockPanelState panel;
    panel.crewText =
        std::to_string(expeditions.AvailableCrewCount()) + "/" + std::to_string(expeditions.MaxCrewCount());
    panel.experienceText =
        PlainDecimal(expeditions.experience) + "/" + PlainDecimal(expeditions.DockThreshold());
    panel.levelText = std::to_string(expeditions.level);
    // A claim raises the docks by one level at most, so leftover experience can still exceed the
    // next threshold.
    panel.progress = std::clamp(expeditions.DockProgress(), 0.0f, 1.0f);
    return panel;
}
