#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "economy/research/ResearchConfig.h"
#include "engine/Signal.h"

class Research;
class ResearchManager;

// A research the player may buy, with its price and materials as they stand until something is bought.
struct ResearchOffer {
    Research* research;
    Price price;
    std::optional<std::vector<ResearchConfig::MaterialCost>> materials;

    // Research::CanBeBought, while nothing has been bought since the offer was made.
    bool Affordable() const;
};

// The researches the player may buy next, cheapest first, as a player shopping for researches goes through
// them. Pricing every research and sorting them is kept from one call to the next and done again only when a
// price may have moved: a record's level, completion or configuration, the owned modifiers, or the content.
class ResearchPriceOrder {
public:
    ResearchPriceOrder();

    // ResearchManager::GetAvailable() sorted by BuyPrice, equal prices in record order.
    std::vector<const ResearchOffer*> Available(ResearchManager& researches);

private:
    // A record as it was when the order was made.
    struct Seen {
        Research* research;
        const ResearchConfig* config;
        int level;
        bool completed;
        bool operator==(const Seen&) const = default;
    };

    bool IsCurrent(ResearchManager& researches);
    void Sort(ResearchManager& researches);

    engine::Subscription contentChanged_;
    ResearchManager* researches_ = nullptr;
    std::vector<Seen> seen_;
    uint64_t modifiers_ = 0;
    bool stale_ = true;
    // The records not maxed, cheapest first.
    std::vector<ResearchOffer> byPrice_;
};
