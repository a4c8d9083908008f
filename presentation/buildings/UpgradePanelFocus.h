#pragma once

#include "core/MonoBase.h"
#include "engine/Object.h"
#include "engine/Signal.h"

class BuildingComponent;

// Which building's upgrade panel the upgrade mode shows in full. Neighbouring panels would cover each other's
// prices, so one building at a time shows its panel and every other built building a small level tag: tapping
// a tag brings that building's panel, and the panel's arrows step to the next building of the island.
// Whenever the focused panel would stand off the screen or under a bar, the camera glides to its building.
// The mode opens on the building nearest the middle of the screen.
class UpgradePanelFocus : public MonoBase {
public:
    BuildingComponent* Focused() const { return focused_.Get(); }
    // Shows the building's panel in full and every other one as a tag; an unbuilt building is refused.
    void Focus(BuildingComponent* building);
    // Focuses the next built building of the island (+1) or the previous one (−1), around the end.
    void Step(int direction);
    // Whether the focused building's whole panel can be seen: on the screen and clear of the bars.
    bool FocusedPanelInSight() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    // Brings the newly focused panel into sight, once it has been placed; draws the whole panel over the
    // tags, and of two overlapping tags the higher one.
    void LateUpdate() override;

private:
    static BuildingComponent* NearestToTheMiddle();
    void ShowPanels();
    void BringIntoSight();
    void SortPanels();

    engine::Ref<BuildingComponent> focused_;
    bool bringIntoSight_ = false;
    engine::Subscription windowOpened_;
};
