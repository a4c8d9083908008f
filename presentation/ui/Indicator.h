#pragma once

#include <functional>
#include <vector>

#include "core/MonoBase.h"
#include "engine/Object.h"
#include "engine/Signal.h"

// The red dot on a menu button that says something can be claimed or bought. Each kind says when it shows
// and which events make it look again. In the colour-safe palette the dot turns orange and shows its "Mark"
// child, an exclamation mark.
class Indicator : public MonoBase {
public:
    engine::Ref<engine::SceneObject> objContent;

    // Shows the dot exactly when ShouldShow() holds.
    void TryShow();

protected:
    virtual bool ShouldShow() const = 0;
    // The kind subscribes to its events here, each calling TryShow().
    virtual void Subscribe(std::vector<engine::Subscription>& subscriptions) = 0;

    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<engine::Subscription> subscriptions_;
};

// An indicator whose condition and events are given when the menu is built, for the kinds whose managers
// live in other folders of the game.
class FunctionIndicator : public Indicator {
public:
    std::function<bool()> shouldShow;
    // Each adds one event listener that calls the given refresh.
    std::vector<std::function<engine::Subscription(std::function<void()>)>> events;

protected:
    bool ShouldShow() const override { return shouldShow && shouldShow(); }
    void Subscribe(std::vector<engine::Subscription>& subscriptions) override;
};
