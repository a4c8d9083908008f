#pragma once

#include <string>
#include <vector>

class FishCollection;

// One fish of the fishing game on the collection page: its kind, whether it was caught and how often.
struct FishCollectionEntry {
    // The content's name of the fish, which names its picture too.
    std::string fishName;
    // What the page writes: the name once caught, "?" before.
    std::string title;
    bool caught = false;
    std::string countText;
};

// The collection page: every fish of the game in the content's order, the kinds caught and the bonus they
// give, which is the bonus the buildings get.
struct FishCollectionPage {
    std::vector<FishCollectionEntry> fish;
    std::string kindsText;
    std::string bonusText;
    std::string ruleText;
};

FishCollectionPage DescribeFishCollection(const FishCollection& collection);
