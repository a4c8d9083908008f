#pragma once

#include <cstdint>

#include "core/MonoBase.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Signal.h"

class ItemConfig;
class Reward;
namespace engine {
class Image;
class Text;
}  // namespace engine

// The picture of an item or reward with its amount ("x250") on a frame of the item's quality. A price
// shows green while the player holds enough and red while not; a held amount follows the inventory.
class UIIcon : public MonoBase {
public:
    engine::Ref<engine::Image> imgBg;
    engine::Ref<engine::Image> imgIcon;
    engine::Ref<engine::Text> txtAmount;
    engine::Color redColor;
    engine::Color greenColor;
    engine::Color whiteColor;

    // requiredAmount above 0 shows a price; else constantAmount above 0 shows that amount; else the amount
    // held. No item hides the icon.
    void Set(const ItemConfig* item, double requiredAmount = 0, double constantAmount = 0);
    // An item reward shows its item and amount, a ship reward the one ship; no reward hides the icon.
    void Set(const Reward* reward);

    uint64_t ItemID() const { return itemID_; }

protected:
    void OnDisable() override;

private:
    void Refresh();

    uint64_t itemID_ = 0;
    double itemRequiredAmount_ = 0;
    double itemConstantAmount_ = 0;
    engine::Subscription itemChanged_;
};
