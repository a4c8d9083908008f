#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/Signal.h"
#include "services/analytics/AnalyticParameter.h"
#include "services/analytics/IAnalyticProvider.h"

struct ReceivedLink;

// The game's analytics sender, held by the application as App::Analytics for the whole run: forwards events
// to the back end, once the player has accepted the privacy terms, and reports the dynamic links that opened
// the game.
class Analytics {
public:
    // Creates the back end, enables collection and starts listening for received links.
    Analytics();
    ~Analytics();
    Analytics(const Analytics&) = delete;
    Analytics& operator=(const Analytics&) = delete;

    void Log(std::string_view eventName, const std::vector<AnalyticParameter>& parameters);
    void SetUserProperty(std::string_view name, std::string_view value);

private:
    void OnLinkReceived(const ReceivedLink& link);

    std::unique_ptr<IAnalyticProvider> provider_;
    engine::Subscription linkSubscription_;
};
