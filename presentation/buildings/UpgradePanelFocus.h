#pragma once

#include "core/MonoBase.h"
#include "engine/Object.h"
#include "engine/Signal.h"

class BuildingComponent;

// Which building's upgrade panel the upgrade mode shows in full. Neighbouring panels would cover each other's
// prices, so one building at a time shows its panel and every other built building a small level tag: tapping
// a tag brings that building's panel, and the panel's arrows step to the next building of the island, the
// camera gliding along. The mode opens on the building nearest the middle of the screen.
class UpgradePanelFocus : public MonoBase {
public:
    BuildingComponent* Focused() const { return focused_.Get(); }
    // Shows the building's panel in full and every other one as a tag; an unbuilt building is refused.
    void Focus(BuildingComponent* building);
    // Focuses the next built building of the island (+1) or the previous one (−1), around the end, and moves
    // the camera to it.
    void Step(int direction);

protected:
    void OnEnable() override;
    void OnDisable() override;
    // The full panel is drawn over the tags; of two overlapping tags the higher one.
    void LateUpdate() override;

private:
    static BuildingComponent* NearestToTheMiddle();
    void ShowPanels();

    engine::Ref<BuildingComponent> focused_;
    engine::Subscription windowOpened_;
};
