/*
 * Shows a plate while the save manager reports that saving is blocked, until the player taps it.
 * The builder leaves the plate off, and Update switches it from then on.
 */
#include "presentation/mainscreen/SaveProblemNotice.h"

#include "core/SaveManager.h"
#include "engine/SceneObject.h"
#include "engine/ui/Image.h"
#include "presentation/ui/UiBuilder.h"
#include "presentation/ui/UiPalette.h"

using namespace ui_palette;

// The next Update hides the plate. Nothing sets the flag back, so this notice stays hidden for
// good.
void SaveProblemNotice::OnPointerClick(const engine::PointerEvent&) {
    hidden_ = true;
}

void SaveProblemNotice::Update() {
    if (!plate) return;
    const bool shown = !hidden_ && saves && saves->SavingBlocked();
    if (plate->ActiveSelf() != shown) plate->SetActive(shown);
}

void BuildSaveProblemNotice(engine::SceneObject& interfaceRoot, SaveManager& saves) {
    // Below the top bar, the income line and the prestige tracker, clear of all of them.
    auto& notice =
        ui::Node(interfaceRoot, "SaveProblemNotice", ui::Pinned({0.5f, 1}, {0, -600}, {1000, 170}));
    auto& plate = ui::Panel(notice, "Plate", ui::Centered({1000, 170}), kBad, kCornerRadius);
    ui::Label(plate.Owner(), "Text", ui::Centered({940, 150}),
              "Your saved island can't be opened right now. It is kept safe,\nbut this session won't be "
              "saved. Tap to hide.",
              kCaptionSize, kWhite);
    // The component sits on the notice, not on the plate, so switching the plate off doesn't stop
    // Update.
    auto& component = notice.AddComponent<SaveProblemNotice>();
    component.saves = &saves;
    component.plate = &plate.Owner();
    plate.Owner().SetActive(false);
}
