/*
 * Turns the collection and the fishing content into ready-made texts for a page. It lists each
 * distinct fish name of the content once, hides the names of those not yet caught, and takes the
 * totals from the collection itself so that the page and the economy agree.
 */
#include "activities/minigames/FishCollectionPage.h"

#include <algorithm>
#include <cmath>

#include "activities/minigames/FishCollection.h"
#include "activities/minigames/FishingConfig.h"
#include "core/App.h"
#include "core/NumberUtils.h"
#include "core/config/ConfigManager.h"
#include "economy/offline/OfflineText.h"

namespace {

// A percentage with at most two decimals, as the content writes them ("1", "0.5").
std::string Percent(double pct) {
    // Scaling by 100 around the rounding keeps two decimals: 0.125 becomes 12.5, then 13, then
    // "0.13%".
    return offline_text::PlainNumber(std::round(pct * 100) / 100) + "%";
}

}  // namespace

FishCollectionPage DescribeFishCollection(const FishCollection& collection) {
    FishCollectionPage page;
    const FishingConfig* fishing = App::Configs ? App::Configs->Get<FishingConfig>() : nullptr;
    std::vector<std::string> listed;
    // The loop runs over a temporary vector in either case, and without the content that vector is
    // empty.
    for (const FishingConfig::Fish& fish : fishing ? fishing->fishes : std::vector<FishingConfig::Fish>{}) {
        if (std::find(listed.begin(), listed.end(), fish.name) != listed.end()) continue;
        listed.push_back(fish.name);
        const int count = collection.Count(fish.name);
        // Starts out with the text for an uncaught fish; the count replaces it below.
        FishCollectionEntry entry{fish.name, count > 0 ? fish.name : "?", count > 0, "Not caught yet"};
        if (count > 0)
            entry.countText = "Caught " + NumberUtils::Format(count) + (count == 1 ? " time" : " times");
        page.fish.push_back(std::move(entry));
    }
    // Both numbers skip repeated names, so the first cannot exceed the second.
    page.kindsText = std::to_string(collection.KindsCaught()) + " of " + std::to_string(page.fish.size()) +
                     " kinds caught";
    page.bonusText = "+" + Percent(collection.BonusPct()) + " production";
    page.ruleText = "Each kind caught adds " + Percent(FishCollection::BonusPctPerKind()) +
                    " to every building's production, for good.";
    return page;
}
