#pragma once

#include <memory>

class ItemConfig;
class Reward;

// How the player sees a claimed reward arrive: tokens flying to a counter, or the reward popup. The interface
// installs one while it is up; without one (headless tools, tests of the rules) every reward is simply
// granted, with no show.
class RewardPresenter {
public:
    virtual ~RewardPresenter() = default;

    // Flies tokens of the item from where the player claimed it to its counter. The amount is already in the
    // inventory: the tokens only show where it came from.
    virtual void ShowCredited(const ItemConfig& item, double amount, int tokens) = 0;
    // Hands the reward to the reward popup, which grants it exactly once. False when there is no popup to
    // take it: the caller then grants it directly.
    virtual bool QueueInPopup(std::shared_ptr<const Reward> reward) = 0;

    // The installed presenter; nullptr while there is none.
    static RewardPresenter* Current();
    static void Install(RewardPresenter& presenter);
    // Takes the presenter away if it is the installed one.
    static void Remove(const RewardPresenter& presenter);
};
