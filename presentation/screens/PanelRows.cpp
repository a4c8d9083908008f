/*
 * Builds the pieces that list rows are made of: the row's background, a round item token with an
 * amount, and a progress bar. The bar takes two steps: AddProgressBar hands back the rect of the
 * fill, not of the track, and ShowProgress later moves that rect's right anchor. The fill is thus
 * a share of its track, and callers have no width to work out.
 */
#include "presentation/screens/PanelRows.h"

#include <algorithm>
#include <utility>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "presentation/effects/UIIcon.h"
#include "presentation/ui/Accessibility.h"
#include "presentation/ui/UiBuilder.h"
#include "presentation/ui/UiPalette.h"

using namespace ui_palette;

void AddRowFrame(engine::SceneObject& row, engine::Vec2 size) {
    auto& rect = row.AddComponent<engine::RectTransform>();
    rect.anchorMin = rect.anchorMax = rect.pivot = {0.5f, 1};
    rect.sizeDelta = size;
    auto& background = row.AddComponent<engine::Image>();
    background.color = kSlot;
    background.cornerRadius = kCornerRadius;
}

UIIcon& AddItemIcon(engine::SceneObject& parent, std::string name, const ui::Place& place) {
    auto& object = ui::Node(parent, std::move(name), place);
    // The token is a circle as high as the place and the label gets the remaining width, so the
    // place must be wider than high: {200, 72} gives a circle of 72, a picture of 60 and a label
    // of 128.
    const float side = place.size.y;
    auto& background =
        ui::Panel(object, "Background", ui::Pinned({0, 0.5f}, {0, 0}, {side, side}), kPanel, side / 2);
    auto& picture =
        ui::Panel(background.Owner(), "Icon", ui::Centered({side - 12, side - 12}), kWhite, (side - 12) / 2);
    auto& amount = ui::Label(object, "Amount", ui::Pinned({1, 0.5f}, {0, 0}, {place.size.x - side, side}), "",
                             kCaptionSize, kInk, engine::TextAlign::Left);
    auto& icon = object.AddComponent<UIIcon>();
    icon.imgBg = &background;
    icon.imgIcon = &picture;
    icon.txtAmount = &amount;
    icon.redColor = kBad;
    icon.greenColor = kGood;
    icon.whiteColor = kInk;
    return icon;
}

engine::RectTransform& AddProgressBar(engine::SceneObject& parent, std::string name, const ui::Place& place) {
    auto& track = ui::Panel(parent, std::move(name), place, kPanelEdge, place.size.y / 2);
    auto& fill = ui::Stretch(track.Owner(), "Fill");
    auto& image = fill.AddComponent<engine::Image>();
    image.color = kGood;
    image.cornerRadius = place.size.y / 2;
    return *fill.GetComponent<engine::RectTransform>();
}

void ShowProgress(engine::RectTransform& fill, float progress) {
    // The colour is asked for on each call, so kGood from AddProgressBar lasts only until the
    // first one.
    if (auto* image = fill.Owner().GetComponent<engine::Image>()) image->color = accessibility::Progress();
    // A progress that is not a number (no quests at all) shows an empty bar.
    fill.anchorMax.x = progress > 0 ? std::min(progress, 1.f) : 0;
}
