/*
 * Builds the research panel and keeps its rows in step with the player. The list takes its
 * researches from the player through GetItems, each row turns its research into texts, a price and
 * material icons in Set, and the buy button hands the row's itemID back to the player's
 * researches. Two events keep the view fresh while it is enabled: an item change redraws each row
 * in place, and a completed research builds the whole list again. The subscriptions are made in
 * OnEnable and dropped in OnDisable.
 */
#include "presentation/screens/ResearchPanel.h"

#include <algorithm>
#include <string>
#include <utility>

#include "core/App.h"
#include "core/Events.h"
#include "core/Player.h"
#include "core/config/ConfigManager.h"
#include "core/items/ItemConfig.h"
#include "economy/research/ResearchSlotState.h"
#include "engine/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "presentation/effects/UIIcon.h"
#include "presentation/screens/PanelRows.h"
#include "presentation/screens/PopupFrame.h"
#include "presentation/screens/UIMaterialList.h"
#include "presentation/ui/MButton.h"
#include "presentation/ui/UiBuilder.h"
#include "presentation/ui/UiPalette.h"
#include "presentation/windows/WindowScaleTween.h"

namespace {

using namespace ui_palette;

constexpr engine::Vec2 kPanelSize{1000, 1500};
// The materials a research asks for, as many as the content has.
constexpr int kMaterialsShown = 6;
constexpr engine::Vec2 kSlotSize{940, 196};
// With rows 196 high, a step of 210 leaves a gap of 14 between one row and the next.
constexpr float kSlotStep = 210;
// A research asks at most this many materials at a level.
constexpr int kMaterialIcons = 4;

// The template of a row: it builds the parts and hands them to the slot, but leaves the texts
// empty, because UIResearchSlot::Set writes them once the row has a research.
void BuildSlot(engine::SceneObject& object) {
    AddRowFrame(object, kSlotSize);
    // A corner radius of 50 on a square of 100 makes the marker a circle.
    auto& marker = ui::Panel(object, "Marker", ui::Pinned({0, 1}, {20, -20}, {100, 100}), kPanelHeader, 50);
    auto& slot = object.AddComponent<UIResearchSlot>();
    slot.txtMarker = &ui::Label(marker.Owner(), "Text", ui::Centered({100, 100}), "", kCaptionSize, kWhite);
    slot.txtTitle = &ui::Label(object, "Title", ui::Pinned({0, 1}, {140, -16}, {480, 60}), "", kHeadingSize,
                               kInk, engine::TextAlign::Left);
    slot.txtDescription = &ui::Label(object, "Description", ui::Pinned({0, 1}, {140, -76}, {470, 44}), "",
                                     kCaptionSize, kInkSoft, engine::TextAlign::Left);
    slot.txtLevel = &ui::Label(object, "Level", ui::Pinned({1, 1}, {-20, -12}, {300, 40}), "", kCaptionSize,
                               kInk, engine::TextAlign::Center);
    slot.btnBuy =
        &ui::Button(object, "Buy", ui::Pinned({1, 0}, {-20, 12}, {300, 128}), ButtonType::Green, "");
    // All the icons are made up front, 140 apart with a width of 130; Set later fills as many as
    // the research needs and hides the others.
    for (int index = 0; index < kMaterialIcons; ++index) {
        slot.materialIcons.emplace_back(
            &AddItemIcon(object, "Material" + std::to_string(index),
                         ui::Pinned({0, 0}, {140 + index * 140.f, 16}, {130, 64})));
    }
}

}  // namespace

void UIResearchSlot::OnEnable() {
    if (btnBuy)
        buy_ = btnBuy->onClick.Add([this] {
            // itemID is read at the click, not when the handler is added, so the purchase goes to
            // the research the row holds at that moment.
            if (App::Player) App::Player->researches.Buy(itemID);
        });
    // The id of the changed item is ignored: any item may be part of the price, so the row works
    // out its whole state again. A row that has no research yet is left alone.
    itemChanged_ = Events::OnItemChanged.Add([this](uint64_t) {
        if (data) Set();
    });
}

void UIResearchSlot::OnDisable() {
    buy_ = {};
    itemChanged_ = {};
}

void UIResearchSlot::Set() {
    if (!data) return;
    const ResearchSlotState state = ResearchSlotState::Of(*data);
    if (txtTitle) txtTitle->text = state.title;
    if (txtDescription) txtDescription->text = state.description;
    if (txtLevel) txtLevel->text = state.isMaxed ? state.levelText : "Level " + state.levelText;
    if (txtMarker) txtMarker->text = state.marker == ResearchSlotState::Marker::Automation ? "AUTO" : "×";
    if (btnBuy) {
        btnBuy->Set(state.priceText);
        btnBuy->SetInteractable(state.buttonUsable);
    }
    // Icons and materials are matched by index. With two materials and four icons, icons 0 and 1
    // are filled and icons 2 and 3 are switched off; without the configs, all of them are.
    for (std::size_t index = 0; index < materialIcons.size(); ++index) {
        UIIcon* icon = materialIcons[index].Get();
        if (!icon) continue;
        if (index >= state.materials.size() || !App::Configs) {
            icon->Owner().SetActive(false);
            continue;
        }
        const ResearchSlotState::MaterialIcon& material = state.materials[index];
        const ItemConfig* item = App::Configs->Get<ItemConfig>(material.item);
        const std::optional<std::vector<ResearchConfig::MaterialCost>> costs = data->Materials();
        double amount = 0;
        // The state names the material, while the amount comes from the research's own costs,
        // matched by item id. It stays 0 if there are no costs or none matches, and the last match
        // counts if an item is listed twice.
        for (const auto& cost : costs.value_or(std::vector<ResearchConfig::MaterialCost>{})) {
            if (cost.item.id == material.item) amount = cost.amount;
        }
        icon->Set(item, amount);
    }
}

std::vector<Research*> UIResearchList::GetItems() {
    // Without a player the list is empty.
    if (!App::Player) return {};
    return ResearchListItems(App::Player->researches);
}

void UIResearchList::OnComplete() {
    StackRows(slots, kSlotStep);
    // The note depends on the number of researches in the data, not on the slot objects.
    if (objEmpty) objEmpty->SetActive(dataCount == 0);
}

void UIResearchList::OnEnable() {
    UITList::OnEnable();
    // A completed research can change which researches are on offer and their order, so the list
    // is built anew instead of redrawing one row.
    researchComplete_ = Events::OnResearchComplete.Add([this](uint64_t) { SetupList(); });
}

void UIResearchList::OnDisable() {
    researchComplete_ = {};
}

void UIResearchPanel::OnEnable() {
    UIWindow::OnEnable();
    if (btnClose) close_ = btnClose->onClick.Add([this] { OnClickClose(); });
}

void UIResearchPanel::OnDisable() {
    UIWindow::OnDisable();
    close_ = {};
}

UIResearchPanel& BuildResearchPanel(engine::SceneObject& windows) {
    PopupFrame frame = BuildPopupFrame(windows, "ResearchPanel", kPanelSize);
    auto& window = frame.root.AddComponent<UIResearchPanel>();
    window.id = WindowID::ResearchPanel;
    window.type = WindowType::Panel;
    window.closeOnMapTapped = true;
    window.Tween = &frame.root.AddComponent<WindowScaleTween>();
    frame.title->text = "Research";
    // The height holds kResearchListLength rows at the full step; nothing scrolls here, so a
    // longer list needs a taller panel as well.
    auto& content = ui::Node(frame.body, "Content",
                             ui::Pinned({0.5f, 1}, {0, -30}, {kSlotSize.x, kSlotStep * kResearchListLength}));
    auto& list = content.AddComponent<UIResearchList>();
    list.content = &content;
    list.slot.emplace("ResearchSlot", BuildSlot);
    auto& empty = ui::Label(frame.body, "Empty", ui::Centered({820, 200}),
                            "Buy buildings to discover new researches.", kBodySize, kInkSoft);
    empty.wrap = true;
    list.objEmpty = &empty.Owner();
    window.list = &list;
    // The strip hangs below the list: its top is 10 under the end of the content, which starts at
    // -30. Both places use the same row step and list length and move together.
    auto& strip = ui::Panel(
        frame.body, "Materials",
        ui::Pinned({0.5f, 1}, {0, -40 - kSlotStep * kResearchListLength}, {kSlotSize.x, 76}), kSlot, 38);
    auto& materials = strip.Owner().AddComponent<UIMaterialList>();
    // The width is shared equally: 940 / 6 is about 156.7 for each material, of which 16 is the
    // gap before its icon, so the last icon ends at the strip's right edge.
    constexpr float kMaterialWidth = kSlotSize.x / kMaterialsShown;
    for (int index = 0; index < kMaterialsShown; ++index)
        materials.icons.emplace_back(
            &AddItemIcon(strip.Owner(), "Material" + std::to_string(index),
                         ui::Pinned({0, 0.5f}, {16 + kMaterialWidth * index, 0}, {kMaterialWidth - 16, 56})));
    window.btnClose = &ui::Button(frame.body, "Close", ui::Pinned({0.5f, 0}, {0, 30}, {400, 128}),
                                  ButtonType::Blue, "Close");
    return window;
}
