/*
 * Builds and updates the buy button of an unbuilt building. Create wires the button before it has
 * a building; Init then names the building, writes the price and places the button. While enabled
 * it listens for changes of the coins and of the number notation: the first can change the look,
 * the second rewrites the price text. RefreshLook is the one place that sets sprite and price
 * colour, from CanAfford.
 */
#include "presentation/buildings/UIBuildingBuy.h"

#include "core/App.h"
#include "core/Events.h"
#include "core/NumberUtils.h"
#include "core/Player.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "presentation/buildings/BuildingComponent.h"
#include "presentation/buildings/BuildingPalette.h"
#include "presentation/buildings/OverlayParts.h"

namespace {
// 44 points tall on a phone (three reference units a point), what a thumb needs; narrow enough that the
// labels of two plots side by side keep a clear gap between them.
constexpr engine::Vec2 kButtonSize{206, 132};
// Just below the building's foot.
constexpr engine::Vec3 kBelowTheFoot{0, -0.25f, 0};
constexpr char kActiveArt[] = "overlays/buy_button";
constexpr char kInactiveArt[] = "overlays/buy_button_inactive";
}  // namespace

std::string UIBuildingBuy::PriceLabel(double amount) {
    return "<size=130%><sprite=0></size> " + NumberUtils::Format(amount);
}

UIBuildingBuy* UIBuildingBuy::Create(engine::SceneObject& parent) {
    engine::SceneObject& root = parent.CreateChild("Buy");
    auto& rect = root.AddComponent<engine::RectTransform>();
    rect.sizeDelta = kButtonSize;
    // The pivot sits in the middle of the top edge, so the button hangs down from its anchor
    // point.
    rect.pivot = {0.5f, 1};
    auto& background = root.AddComponent<engine::Image>();
    background.sprite = kActiveArt;
    auto& buy = root.AddComponent<UIBuildingBuy>();
    buy.background = &background;
    buy.worldOffset = kBelowTheFoot;
    // The building is looked up at the moment of the press, so wiring it before Init is fine and a
    // press without a building does nothing.
    buy.click_ = root.AddComponent<engine::Button>().onClick.Add([&buy] {
        if (BuildingComponent* target = buy.building.Get()) target->TryBuy();
    });
    buy.priceText = &overlay_parts::Label(root, "Price", {0, 6}, {190, 70}, 44, building_palette::kWhite);
    buy.priceText->richText = true;
    return &buy;
}

void UIBuildingBuy::Init(BuildingComponent& owner, GeneratorConfig& generatorConfig) {
    building = &owner;
    config = &generatorConfig;
    Owner().SetName("Buy " + owner.Owner().Name());
    if (priceText && owner.generator) priceText->text = PriceLabel(owner.generator->GetBuyPrice().amount);
    Place();
    RefreshLook();
}

// False while the building, its record or the player is absent, so a button without a building
// takes the pale look.
bool UIBuildingBuy::CanAfford() const {
    const BuildingComponent* owner = building.Get();
    return owner && owner->generator && App::Player &&
           App::Player->inventory.HasEnough(owner->generator->GetBuyPrice());
}

void UIBuildingBuy::OnEnable() {
    itemChanged_ = Events::OnItemChanged.Add([this](uint64_t id) {
        const BuildingComponent* owner = building.Get();
        // Other items cannot change the answer, so just the currency of the price triggers a
        // refresh.
        if (owner && owner->generator && id == owner->generator->GetBuyPrice().currency.id) RefreshLook();
    });
    notationChanged_ = Events::OnNotationChanged.Add([this] {
        const BuildingComponent* owner = building.Get();
        if (priceText && owner && owner->generator)
            priceText->text = PriceLabel(owner->generator->GetBuyPrice().amount);
    });
    // The coins may have changed while the button was disabled and not listening.
    RefreshLook();
}

void UIBuildingBuy::OnDisable() {
    itemChanged_.Reset();
    notationChanged_.Reset();
}

void UIBuildingBuy::RefreshLook() {
    looksAffordable_ = CanAfford();
    if (background) background->sprite = looksAffordable_ ? kActiveArt : kInactiveArt;
    if (priceText) priceText->color = looksAffordable_ ? building_palette::kWhite : building_palette::kShort;
}
