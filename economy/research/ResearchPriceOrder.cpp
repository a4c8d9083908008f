/*
 * Keeps a price-sorted list of the researches not yet maxed and sorts again only when something
 * that feeds a price has changed. Available compares the records with the snapshot in seen_, calls
 * Sort on a difference, then filters the kept list. The returned pointers lead into byPrice_, so
 * they last only until the next sort.
 */
#include "economy/research/ResearchPriceOrder.h"

#include <algorithm>

#include "core/Events.h"
#include "economy/modifiers/ModFactors.h"
#include "economy/research/ResearchManager.h"
#include "engine/Ordering.h"

ResearchPriceOrder::ResearchPriceOrder()
    : contentChanged_(Events::OnConfigsUpdated.Add([this] { stale_ = true; })) {}

bool ResearchOffer::Affordable() const {
    return Research::CanPay(price, materials);
}

std::vector<const ResearchOffer*> ResearchPriceOrder::Available(ResearchManager& researches) {
    if (!IsCurrent(researches)) Sort(researches);
    std::vector<const ResearchOffer*> available;
    for (const ResearchOffer& offer : byPrice_) {
        const auto& requirement = offer.research->Config()->displayRequirement;
        // Display requirements are tested on each call because they can change without touching
        // anything the snapshot compares.
        if (!requirement || requirement->AreMet()) available.push_back(&offer);
    }
    return available;
}

// The price reads the level, the configuration and the research price modifiers, which the modifier table's
// revision follows; the materials read the levels and the configuration.
bool ResearchPriceOrder::IsCurrent(ResearchManager& researches) {
    if (stale_ || researches_ != &researches || modifiers_ != ModFactors::Revision()) return false;
    // Equal sizes must be established first: the loop below advances through seen_ without
    // checking for its end.
    if (seen_.size() != researches.data.Size()) return false;
    auto seen = seen_.begin();
    for (auto& [id, research] : researches.data) {
        if (*seen++ != Seen{&research, research.Config(), research.level, research.isCompleted}) return false;
    }
    return true;
}

void ResearchPriceOrder::Sort(ResearchManager& researches) {
    seen_.clear();
    byPrice_.clear();
    for (auto& [id, research] : researches.data) {
        seen_.push_back({&research, research.Config(), research.level, research.isCompleted});
        if (research.Config() && !research.IsMaxed())
            byPrice_.push_back({&research, research.BuyPrice(), research.Materials()});
    }
    // The stable sort leaves offers of equal price in record order.
    std::stable_sort(byPrice_.begin(), byPrice_.end(),
                     engine::ByKey([](const ResearchOffer& offer) { return offer.price.amount; }));
    researches_ = &researches;
    modifiers_ = ModFactors::Revision();
    stale_ = false;
}
