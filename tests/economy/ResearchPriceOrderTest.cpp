#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "core/Events.h"
#include "economy/generators/GeneratorComponent.h"
#include "economy/research/ResearchManager.h"
#include "economy/research/ResearchPriceOrder.h"
#include "tests/economy/ResearchGame.h"

namespace {

constexpr uint64_t kDocks = 201;
constexpr uint64_t kNets = 202;
constexpr uint64_t kLedgers = 203;
constexpr uint64_t kChart = 204;
constexpr uint64_t kRopes = 205;

// The docks cost 100 coins growing by 15 % a level; the nets 40 coins doubling each level, so they move past
// the others as they are bought; the ledgers halve every research price; the chart is listed only while the
// hut is built; the ropes cost what the docks cost, so the record order decides between the two.
const std::string kResearches =
    ResearchJson(kDocks, 100, 1.15, "1, 1, 1, 1") + ResearchJson(kNets, 40, 2, "1, 1, 1, 1") +
    ResearchJson(kLedgers, 60, 1, "1, 1", "", R"(, "mod": {"type": 12, "valuePct": -50})") +
    ResearchJson(kChart, 10, 1, "1", "",
                 R"(, "oneTime": true, "displayRequirement": {"requirements": [
                     {"class": "GeneratorRequirement", "config": 5, "isBought": true, "level": 1}]})") +
    ResearchJson(kRopes, 100, 1.15, "1, 1, 1, 1");

class ResearchPriceOrderTest : public ResearchGame {
protected:
    void SetUp() override {
        ASSERT_EQ(Start(kResearches), "");
        Give(kCoins, 1e6);
        Give(kPlanks, 6);
    }

    ResearchManager& researches() { return player->researches; }

    // What an offer says: the research, its price, its materials and whether the player can buy it.
    struct Offer {
        uint64_t research;
        double price;
        std::vector<double> materials;
        bool affordable;
        bool operator==(const Offer&) const = default;
        friend void PrintTo(const Offer& offer, std::ostream* out) {
            *out << offer.research << " for " << offer.price << (offer.affordable ? ", affordable" : "");
        }
    };

    static std::vector<double> Amounts(
        const std::optional<std::vector<ResearchConfig::MaterialCost>>& costs) {
        std::vector<double> amounts;
        for (const auto& cost : costs.value_or(std::vector<ResearchConfig::MaterialCost>{}))
            amounts.push_back(cost.amount);
        return amounts;
    }

    // The offers worked out afresh: the available researches sorted by their price now.
    std::vector<Offer> Uncached() {
        std::vector<Research*> available = researches().GetAvailable();
        std::ranges::stable_sort(available, {},
                                 [](const Research* research) { return research->BuyPrice().amount; });
        std::vector<Offer> offers;
        for (const Research* research : available) {
            offers.push_back({research->id, research->BuyPrice().amount, Amounts(research->Materials()),
                              research->CanBeBought()});
        }
        return offers;
    }

    static std::vector<Offer> Offers(const std::vector<const ResearchOffer*>& list) {
        std::vector<Offer> offers;
        for (const ResearchOffer* offer : list) {
            offers.push_back(
                {offer->research->id, offer->price.amount, Amounts(offer->materials), offer->Affordable()});
        }
        return offers;
    }
};

// Every change that can move a price or the list, one after another on one kept order: after each, the kept
// order is the one worked out afresh.
TEST_F(ResearchPriceOrderTest, AKeptOrderIsTheFreshOneAfterEveryChange) {
    ResearchPriceOrder order;
    const std::vector<std::pair<std::string, std::function<void()>>> changes = {
        {"nothing yet", [] {}},
        {"a purchase raises a price", [&] { ASSERT_TRUE(researches().Buy(kNets)); }},
        {"a second one moves it past the others", [&] { ASSERT_TRUE(researches().Buy(kNets)); }},
        {"a research price modifier", [&] { ASSERT_TRUE(researches().Buy(kLedgers)); }},
        {"a display requirement met",
         [&] {
             auto& hut = engine::SceneManager::CreateObject("Hut").AddComponent<GeneratorComponent>();
             hut.Initialize(*App::Configs->Get<GeneratorConfig>(kHut));
             ASSERT_TRUE(player->generators.Buy(kHut, true));
         }},
        {"a level written into the record", [&] { researches().data.Find(kDocks)->level = 3; }},
        {"the content changed in place",
         [&] {
             App::Configs->Get<ResearchConfig>(kRopes)->buyPrice.amount = 5;
             Events::OnConfigsUpdated.Raise();
         }},
        {"a one-time research finished", [&] { ASSERT_TRUE(researches().Buy(kChart)); }},
        {"a research maxed",
         [&] {
             while (researches().Buy(kLedgers)) {
             }
         }},
        {"the planks run short", [&] { player->inventory.RemoveItem(kPlanks, Held(kPlanks)); }},
        {"every research cleared", [&] { researches().ClearAllData(); }},
        {"planks again", [&] { Give(kPlanks, 1); }},
    };
    for (const auto& [what, change] : changes) {
        change();
        EXPECT_EQ(Offers(order.Available(researches())), Uncached()) << what;
        Step();
        EXPECT_EQ(Offers(order.Available(researches())), Uncached()) << what << ", a frame later";
    }
}

}  // namespace
