#pragma once

#include <cstdint>
#include <string>

#include "engine/Math.h"
#include "engine/Signal.h"

class Inventory;
class ItemConfig;

// The small amount label of an item: the text, colour and picture a screen draws, kept up to date with the
// inventory while it shows an item.
class ItemIcon {
public:
    enum class State : int32_t { Normal = 0, RequiredAmount = 1, ConstantAmount = 2 };

    static constexpr engine::Color kNormalColor{1, 1, 1, 1};
    static constexpr engine::Color kEnoughColor{0.3f, 0.85f, 0.3f, 1};
    static constexpr engine::Color kMissingColor{0.9f, 0.25f, 0.2f, 1};

    explicit ItemIcon(const Inventory& inventory);
    ItemIcon(const ItemIcon&) = delete;
    ItemIcon& operator=(const ItemIcon&) = delete;

    // Shows the amount, then the held amount after every change of the item.
    void SetAmount(const ItemConfig& item, double amount);
    // Shows the required amount, green while the player holds at least that much and red otherwise.
    void SetRequiredAmount(const ItemConfig& item, double required);
    // Shows the amount and never changes it.
    void SetConstantAmount(const ItemConfig& item, double amount);
    // Stops following the inventory.
    void Hide();

    State GetState() const { return state_; }
    uint64_t ItemId() const { return itemId_; }
    double Amount() const { return amount_; }
    const std::string& Text() const { return text_; }
    engine::Color Color() const { return color_; }
    const std::string& Icon() const { return icon_; }
    bool IsListening() const { return static_cast<bool>(listening_); }

private:
    void Show(const ItemConfig& item, double amount, State state);
    void Refresh();
    void OnItemChanged(uint64_t id);

    const Inventory& inventory_;
    State state_ = State::Normal;
    uint64_t itemId_ = 0;
    double amount_ = 0;
    std::string text_;
    engine::Color color_ = kNormalColor;
    std::string icon_;
    engine::Subscription listening_;
};
