#include "services/analytics/Analytics.h"

#include "services/analytics/AnalConsts.h"
#include "services/analytics/CloudAnalyticClient.h"
#include "services/consent/GDRPConsent.h"
#include "services/links/DynamicLinks.h"

Analytics::Analytics() {
    auto client = std::make_unique<CloudAnalyticClient>();
    client->SetCollectionEnabled(true);
    provider_ = std::move(client);
    linkSubscription_ = DynamicLinks::Subscribe([this](const ReceivedLink& link) { OnLinkReceived(link); });
}

Analytics::~Analytics() = default;

// Nothing is recorded of a player who has not accepted the privacy terms.
void Analytics::Log(std::string_view eventName, const std::vector<AnalyticParameter>& parameters) {
    if (GDRPConsent::Value()) provider_->Log(eventName, parameters);
}

void Analytics::SetUserProperty(std::string_view name, std::string_view value) {
    if (GDRPConsent::Value()) provider_->SetUserProperty(name, value);
}

void Analytics::OnLinkReceived(const ReceivedLink& link) {
    // Weaker matches may belong to another install; only confident ones are reported.
    if (link.matchStrength == LinkMatchStrength::Strong || link.matchStrength == LinkMatchStrength::Perfect) {
        AnalConsts::DynamicLink(*this, link.url);
    }
}
