#pragma once

#include <string>

#include "engine/Signal.h"

class Shop;

// What the shop panel shows, refreshed while it is shown: the time skip's price, the free-gem button or the
// countdown to the ladder's renewal, and how many free steps were collected today.
class ShopPanelState {
public:
    explicit ShopPanelState(Shop& shop);

    std::string skipButtonText;
    std::string freeButtonCaption;
    std::string timerText;
    std::string counterText;
    bool timerVisible = false;
    bool freeButtonVisible = false;

    // Listens to the heartbeat, the hard currency and the free gems while shown.
    void Show();
    void Hide();
    // Every second: the countdown, the counter and which of timer and free button shows.
    void Tick();
    // The button texts.
    void Refresh();

    // The skip button: the shop's own price and hours.
    void Skip();
    // The free button.
    void CollectFree();

private:
    Shop& shop_;
    engine::Subscription everySecond_;
    engine::Subscription itemChanged_;
    engine::Subscription freeHCAdded_;
};
