/*
 * Builds the layered frame that popups share and later changes its height. The layers are siblings
 * under an inactive root, from back to front, with the title band and the body inside the panel.
 * SetPopupHeight finds them again by name, so the names and size margins in the two functions must
 * stay the same.
 */
#include "presentation/screens/PopupFrame.h"

#include "engine/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "presentation/ui/UiBuilder.h"
#include "presentation/ui/UiPalette.h"

PopupFrame BuildPopupFrame(engine::SceneObject& windows, const char* name, engine::Vec2 size) {
    using namespace ui_palette;
    auto& root = ui::Node(windows, name, ui::Centered(size));
    root.SetActive(false);
    root.AddComponent<engine::CanvasGroup>();
    // 24 more in size puts 12 beyond each side of the panel, and the corner radius grows by the
    // same 12 so that the curves run parallel.
    ui::Panel(root, "Shadow", ui::Centered(size + engine::Vec2{24, 24}, {0, -14}), kShadow,
              kCornerRadius + 12);
    ui::Panel(root, "Edge", ui::Centered(size + engine::Vec2{12, 12}), kPanelEdge, kCornerRadius + 6);
    auto& panel = ui::Panel(root, "Panel", ui::Centered(size), kPanel, kCornerRadius);
    auto& band =
        ui::Panel(panel.Owner(), "TitleBand", ui::Pinned({0.5f, 1}, {0, 0}, {size.x, kPopupTitleBand}),
                  kPanelHeader, kCornerRadius);
    auto& title = ui::Label(band.Owner(), "Title", ui::Centered({size.x - 60, kPopupTitleBand}), "",
                            kTitleSize, kWhite);
    auto& body =
        ui::Node(panel.Owner(), "Body", ui::Pinned({0.5f, 0}, {0, 0}, {size.x, size.y - kPopupTitleBand}));
    return {root, &title, body};
}

void SetPopupHeight(engine::SceneObject& root, float height) {
    const auto resize = [](engine::SceneObject* object, float to) {
        if (auto* rect = object ? object->GetComponent<engine::RectTransform>() : nullptr)
            rect->sizeDelta.y = to;
    };
    resize(&root, height);
    resize(root.FindChild("Shadow"), height + 24);
    resize(root.FindChild("Edge"), height + 12);
    engine::SceneObject* panel = root.FindChild("Panel");
    resize(panel, height);
    // The band keeps its height and the body takes the rest: a popup of 1500 has a body of 1350.
    if (panel) resize(panel->FindChild("Body"), height - kPopupTitleBand);
}
