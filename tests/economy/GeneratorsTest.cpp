/*
 * Exercises a building's life from purchase to prestige: prices, levels, production cycles,
 * collecting, skipped time and saving. The fixture publishes its own configs, balance and player
 * through the App globals, then drives the manager for purchases and upgrades and steps frames so
 * that the components produce. State is shared: a component works on the record that the manager
 * keeps for the same id, so a test can change the record and watch the component, or the other way
 * round. Raised events are logged as text in the order they arrive, which lets a test compare
 * whole sequences.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/App.h"
#include "core/Events.h"
#include "core/GM.h"
#include "core/Player.h"
#include "core/TimersManager.h"
#include "core/config/ConfigManager.h"
#include "core/config/ContentTypes.h"
#include "core/config/MasterConfig.h"
#include "core/items/ItemConfig.h"
#include "core/items/ItemDatabase.h"
#include "core/save/SaveText.h"
#include "economy/balance/BalanceConfig.h"
#include "economy/generators/GeneratorComponent.h"
#include "economy/generators/GeneratorsManager.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "tests/support/HeadlessEngine.h"

namespace {

// An island with coins, a hut and a farm with their balance records, a loaded player and a production
// component per building. Frames last one second of game time, so cycles count in whole frames.
class GeneratorsTest : public HeadlessEngineTest {
protected:
    static constexpr uint64_t kCoins = 11;
    static constexpr uint64_t kHut = 21;
    static constexpr uint64_t kFarm = 22;

    // The order matters: the configs are published before the item database is built from them,
    // and the balance is in place before the player, because a record looks its balance up once.
    // The components come after the player whose records they work on. Events are subscribed to
    // last, so the log starts with what the test itself causes.
    GeneratorsTest() {
        RegisterContentTypes();
        auto master = std::make_unique<MasterConfig>();
        auto coins = std::make_unique<ItemConfig>();
        coins->id = kCoins;
        coins->name = "Coins";
        master->Add(std::move(coins));
        // Both buildings go in while the master config is still owned here; the config manager
        // takes it over below.
        AddBuilding(*master, kHut, "Hut");
        AddBuilding(*master, kFarm, "Farm");
        App::Configs =
            &engine::SceneManager::CreateObject("Configs").AddComponent<ConfigManager>(std::move(master));
        App::Timers = &timers;
        database.emplace(App::Configs);
        App::Items = &*database;

        balance.generators = {Record(kHut, 30, 10, 1.25, 5, 2), Record(kFarm, 200, 50, 1.5, 40, 4)};
        // Level 3 gives the hut 50 % more production and level 4 a 50 % shorter cycle. The event
        // counts and incomes in the tests below depend on these two levels.
        balance.generatorThresholds = {{LevelThreshold::Type::Production, 3, 50},
                                       {LevelThreshold::Type::Time, 4, 50}};
        App::balance = &balance;

        player.emplace();
        App::Player = &*player;
        generators = &player->generators;
        hut = &AddComponent(kHut);
        farm = &AddComponent(kFarm);

        for (auto* event :
             {&Events::OnGeneratorChanged, &Events::OnGeneratorBought, &Events::OnGeneratorUpgraded,
              &Events::OnGeneratorSubLevelIncreased, &Events::OnGeneratorClaimed}) {
            const std::string name = EventName(event);
            subscriptions.push_back(
                event->Add([this, name](uint64_t id) { events.push_back(name + " " + std::to_string(id)); }));
        }
        engine::Time::SetTimeScale(60);
    }

    // The time scale, the swipe multiplier and the App pointers outlive a test, so they are put
    // back for the next one. The player pointer is cleared before the player is destroyed, so it
    // does not dangle in between.
    ~GeneratorsTest() override {
        engine::Time::SetTimeScale(1);
        GM::SwipeMultiplier = 1;
        App::Player = nullptr;
        player.reset();
        App::balance = nullptr;
        App::Items = nullptr;
        App::Timers = nullptr;
        App::Configs = nullptr;
    }

    static BalanceConfig::GeneratorWrapper Record(uint64_t id, double buy, double price, double growth,
                                                  double perCycle, float cycleTime) {
        BalanceConfig::GeneratorWrapper record;
        record.id = id;
        record.buyPriceAmount = buy;
        record.upgradePriceAmount = price;
        record.upgradePriceMultiplier = growth;
        record.productionPerCycle = perCycle;
        record.productionTime = cycleTime;
        return record;
    }

    // Tells events apart by address. The last one is the fallback, so an event added to the
    // subscription list without a line here would be logged as "claimed".
    static std::string EventName(const void* event) {
        if (event == &Events::OnGeneratorChanged) return "changed";
        if (event == &Events::OnGeneratorBought) return "bought";
        if (event == &Events::OnGeneratorUpgraded) return "upgraded";
        if (event == &Events::OnGeneratorSubLevelIncreased) return "sublevel";
        return "claimed";
    }

    // Creates a new scene object on each call, so calling it twice for one id gives two components
    // with separate stored amounts over the same record.
    GeneratorComponent& AddComponent(uint64_t id) {
        auto& component = engine::SceneManager::CreateObject("Building " + std::to_string(id))
                              .AddComponent<GeneratorComponent>();
        component.Initialize(*App::Configs->Get<GeneratorConfig>(id));
        return component;
    }

    // The live record of the player that `generators` points to; writing to it skips prices,
    // checks and events. The overload with more parameters builds a balance record instead.
    Generator& Record(uint64_t id) { return *generators->GetData(id); }
    double Coins() const { return player->inventory.GetAmount(kCoins); }
    void GiveCoins(double amount) { player->inventory.AddItem(kCoins, amount); }

    TimersManager timers;
    // Optional because it can only be built once the configs exist.
    std::optional<ItemDatabase> database;
    // App::balance points here, so a test can change the thresholds midway. A changed building
    // record, by contrast, needs a new player.
    BalanceConfig balance;
    std::optional<Player> player;
    GeneratorsManager* generators = nullptr;
    GeneratorComponent* hut = nullptr;
    GeneratorComponent* farm = nullptr;
    std::vector<std::string> events;

private:
    static void AddBuilding(MasterConfig& master, uint64_t id, std::string name) {
        auto config = std::make_unique<GeneratorConfig>();
        config->id = id;
        config->name = name;
        config->title = std::move(name);
        config->buyPriceConfig = ConfigRef<ItemConfig>(kCoins);
        config->currency = ConfigRef<ItemConfig>(kCoins);
        config->producedItem = ConfigRef<ItemConfig>(kCoins);
        master.Add(std::move(config));
    }

    // Declared after the event log, so these are destroyed before the vector that their handlers
    // write to.
    std::vector<engine::Subscription> subscriptions;
};

// Only 12.5 is an exact tie, so level 1 is the case that tells rounding to even (12) from rounding
// up (13).
TEST_F(GeneratorsTest, TheUpgradePriceGrowsPerLevelAndRoundsHalfToEven) {
    struct Case {
        int level;
        double expected;
    };
    // 10 × 1.25 ^ level: 12.5 → 12, 15.625 → 16, 19.53125 → 20.
    for (const Case& c : {Case{0, 10}, Case{1, 12}, Case{2, 16}, Case{3, 20}}) {
        Record(kHut).level = c.level;
        EXPECT_EQ(Record(kHut).GetUpgradePrice().amount, c.expected) << "level " << c.level;
        EXPECT_EQ(Record(kHut).GetUpgradePrice().currency.id, kCoins);
    }
}

TEST_F(GeneratorsTest, BuyingAndUpgradingPayTheirPricesAndAnnounceInOrder) {
    GiveCoins(100);

    ASSERT_TRUE(generators->Buy(kHut));
    generators->Upgrade(kHut);  // level 2 for 12
    generators->Upgrade(kHut);  // level 3 for 16, a production bonus level

    // Each upgrade is priced at the level held before it: 12 at level 1, 16 at level 2, which
    // leaves 42 coins.
    EXPECT_EQ(Coins(), 100 - 30 - 12 - 16);
    EXPECT_TRUE(generators->IsBuild(kHut));
    EXPECT_EQ(Record(kHut).level, 3);
    EXPECT_EQ(Record(kHut).GetSubLevel(), 1);
    const std::string hutId = std::to_string(kHut);
    // On a threshold level the bonus is announced first, before the change and the upgrade.
    // Listeners see this order, so it is compared as a whole.
    EXPECT_EQ(events, (std::vector<std::string>{"changed " + hutId, "bought " + hutId, "changed " + hutId,
                                                "upgraded " + hutId, "sublevel " + hutId, "changed " + hutId,
                                                "upgraded " + hutId}));
}

TEST_F(GeneratorsTest, RefusedPurchasesAndUpgradesChangeNothing) {
    GiveCoins(29);
    EXPECT_FALSE(generators->Buy(kHut));  // one coin short
    generators->Upgrade(kHut);            // not built
    // The second argument waives the price: the farm costs 200 and is bought with 29 coins in
    // hand, which are all still there below.
    EXPECT_TRUE(generators->Buy(kFarm, true));
    EXPECT_FALSE(generators->Buy(kFarm, true));  // already built
    Record(kFarm).level = Generator::MAX_LEVEL;
    generators->Upgrade(kFarm, true);

    EXPECT_EQ(Coins(), 29);
    EXPECT_FALSE(Record(kHut).isBought);
    EXPECT_EQ(Record(kHut).level, 1);
    EXPECT_EQ(Record(kFarm).level, Generator::MAX_LEVEL);
    const std::string farmId = std::to_string(kFarm);
    EXPECT_EQ(events, (std::vector<std::string>{"changed " + farmId, "bought " + farmId}));
}

TEST_F(GeneratorsTest, BuyingLevelsAtOncePaysTheirShownPriceAndCountsEveryLevelAndThreshold) {
    generators->Buy(kHut, true);
    const double price = Record(kHut).GetUpgradePrice(10).amount;
    GiveCoins(price);
    events.clear();

    // Ten levels lead from 1 to 11. Upgrades and bonuses are announced per level, but the change
    // only once for the whole batch.
    generators->UpgradeLevels(kHut, 10);  // from level 1 over the thresholds at 3 and 4

    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(Record(kHut).level, 11);
    const std::string hutId = std::to_string(kHut);
    EXPECT_EQ(std::ranges::count(events, "sublevel " + hutId), 2);
    EXPECT_EQ(std::ranges::count(events, "upgraded " + hutId), 10);
    EXPECT_EQ(std::ranges::count(events, "changed " + hutId), 1);

    // The purse was emptied above, so this leaves it exactly one coin short. The batch is all or
    // nothing: the levels that the coins would cover are not bought either.
    GiveCoins(Record(kHut).GetUpgradePrice(100).amount - 1);
    generators->UpgradeLevels(kHut, 100);
    EXPECT_EQ(Record(kHut).level, 11) << "one coin short buys nothing";

    Record(kHut).level = Generator::MAX_LEVEL - 5;
    const double lastFive = Record(kHut).GetUpgradePrice(5).amount;
    GiveCoins(lastFive);
    // The coins of the refused attempt are still in the purse, so the cost is measured as a
    // difference rather than against zero.
    const double before = Coins();
    generators->UpgradeLevels(kHut, 100);
    EXPECT_EQ(Record(kHut).level, Generator::MAX_LEVEL);
    EXPECT_EQ(before - Coins(), lastFive) << "only the levels up to the last are paid";
}

TEST_F(GeneratorsTest, TheChosenAmountBuysItsLevelsOrAsManyAsTheCoinsPayFor) {
    generators->Buy(kHut, true);
    // A reference to the live record, so the level changes made further down show through it.
    const Generator& hutRecord = Record(kHut);
    const double threeLevels = hutRecord.GetUpgradePrice(3).amount;

    // Fixed amounts ignore the coins, here 0, and are cut only by the levels left. Max is the one
    // choice that looks at the purse.
    EXPECT_EQ(hutRecord.LevelsToBuy(UpgradeAmount::One, 0), 1);
    EXPECT_EQ(hutRecord.LevelsToBuy(UpgradeAmount::Ten, 0), 10);
    EXPECT_EQ(hutRecord.LevelsToBuy(UpgradeAmount::Hundred, 0), 100);
    EXPECT_EQ(hutRecord.LevelsToBuy(UpgradeAmount::Max, threeLevels), 3);
    EXPECT_EQ(hutRecord.LevelsToBuy(UpgradeAmount::Max, threeLevels - 1), 2);
    EXPECT_EQ(hutRecord.LevelsToBuy(UpgradeAmount::Max, 0), 1) << "a price is always shown";
    Record(kHut).level = Generator::MAX_LEVEL - 7;
    EXPECT_EQ(hutRecord.LevelsToBuy(UpgradeAmount::Hundred, 0), 7);
    EXPECT_EQ(hutRecord.LevelsToBuy(UpgradeAmount::Max, 1e300), 7);
    // At the last level nothing is left to buy, so even the minimum of one level no longer
    // applies.
    Record(kHut).level = Generator::MAX_LEVEL;
    EXPECT_EQ(hutRecord.LevelsToBuy(UpgradeAmount::Ten, 1e300), 0);
}

TEST_F(GeneratorsTest, ForcingTheLastLevelAnnouncesABonusOnlyOnAThresholdLevel) {
    generators->Buy(kHut, true);
    // The third argument jumps straight to the last level. Thresholds 3 and 4 are passed on the
    // way without an announcement; only a threshold on the level landed on counts.
    generators->Upgrade(kHut, true, true);
    EXPECT_EQ(Record(kHut).level, Generator::MAX_LEVEL);
    EXPECT_EQ(std::ranges::count(events, "sublevel " + std::to_string(kHut)), 0);

    balance.generatorThresholds.push_back({LevelThreshold::Type::Production, Generator::MAX_LEVEL, 10});
    generators->Buy(kFarm, true);
    generators->Upgrade(kFarm, true, true);
    EXPECT_EQ(std::ranges::count(events, "sublevel " + std::to_string(kFarm)), 1);
}

TEST_F(GeneratorsTest, WithoutAutoStorageABuildingHoldsOneCycleHoweverLongItWaits) {
    generators->Buy(kHut, true);
    ASSERT_EQ(engine::Time::TimeScale(), 60);

    Step(40);  // twenty two-second cycles

    // Twenty cycles would make 100, but the building stops after the first 5. The timer then rests
    // at the end of the cycle until someone collects.
    EXPECT_EQ(hut->ProducedAmount(), 5);
    EXPECT_EQ(hut->Timer(), hut->ProductionTime());
    EXPECT_EQ(Record(kHut).timer, hut->ProductionTime());
}

TEST_F(GeneratorsTest, WithAutoStorageCyclesAccumulateAndCollectingKeepsTheCycleGoing) {
    generators->Buy(kHut, true);
    generators->GrantAutoStorage(kHut);

    Step(21);  // a cycle is stored on every second frame after the first two
    // The timer is full after frame 2 and the cycle is stored on frame 3, then on 5, 7 and so on
    // up to 21: ten cycles of 5.
    EXPECT_EQ(hut->ProducedAmount(), 10 * 5);
    const float timerBefore = hut->Timer();
    std::vector<double> collected;
    hut->onCollected.push_back([&](double amount) { collected.push_back(amount); });
    hut->TryCollect();

    EXPECT_EQ(collected, std::vector<double>{50});
    EXPECT_EQ(hut->ProducedAmount(), 0);
    // With auto storage a collect empties the store and leaves the running cycle alone; without it
    // the timer goes back to 0.
    EXPECT_EQ(hut->Timer(), timerBefore);
}

TEST_F(GeneratorsTest, CollectingMultipliesByTheSwipeComboAndRestartsTheCycle) {
    generators->Buy(kHut, true);
    // Two frames fill the two-second cycle and the third stores it, so three is the fewest that
    // leave something to collect.
    Step(3);
    std::vector<double> collected;
    hut->onCollected.push_back([&](double amount) { collected.push_back(amount); });

    GM::SwipeMultiplier = 3;
    hut->TryCollect();
    hut->TryCollect();           // empty now: nothing
    GM::SwipeMultiplier = 0.5f;  // below 1 counts as 1
    Step(3);
    hut->TryCollect();

    // 5 × 3 = 15 for the first collect and 5 × 1 for the last. The empty one in between neither
    // calls back nor raises a claim.
    EXPECT_EQ(collected, (std::vector<double>{15, 5}));
    EXPECT_EQ(std::ranges::count(events, "claimed " + std::to_string(kHut)), 2);
    EXPECT_EQ(hut->Timer(), 0);
}

TEST_F(GeneratorsTest, ACollectReachesTheInventoryRoundedHalfToEven) {
    generators->Buy(kHut, true);
    struct Case {
        float combo;
        double credited;
    };
    // 5 a cycle: × 2.5 = 12.5 → 12, × 1.5 = 7.5 → 8, × 1.1 = 5.5 → 6.
    for (const Case& c : {Case{2.5f, 12}, Case{1.5f, 8}, Case{1.1f, 6}}) {
        // Coins add up over the cases, so each is measured from its own starting amount.
        const double before = Coins();
        GM::SwipeMultiplier = c.combo;
        Step(3);
        hut->TryCollect();
        EXPECT_EQ(Coins() - before, c.credited) << "combo " << c.combo;
    }
}

TEST_F(GeneratorsTest, BonusLevelsChangeProductionAndCycleFromTheNextFrame) {
    generators->Buy(kHut, true);
    Step(1);
    ASSERT_EQ(hut->IncomePerCycle(), 5);
    generators->Upgrade(kHut, true);
    generators->Upgrade(kHut, true);      // level 3: +50 % production
    // Income and cycle time are worked out once a frame, so an upgrade shows only after the next
    // step.
    EXPECT_EQ(hut->IncomePerCycle(), 5);  // still this frame's value

    Step(1);
    EXPECT_EQ(hut->IncomePerCycle(), 5 * 3 * 1.5);
    EXPECT_EQ(hut->ProductionTime(), 2);
    generators->Upgrade(kHut, true);  // level 4: the cycle 50 % shorter
    Step(1);
    EXPECT_EQ(hut->ProductionTime(), 1);
    // Level 4 makes 5 × 4 × 1.5 = 30 a cycle, and with the cycle now at one second that is also
    // the income per second.
    EXPECT_EQ(hut->GetIncomePerSecond(), 5 * 4 * 1.5);
}

TEST_F(GeneratorsTest, AShortCycleStillTakesAQuarterSecond) {
    balance.generators[0].productionTime = 0.1f;
    player.emplace();  // records look their balance up once; a new player sees the changed record
    App::Player = &*player;
    generators = &player->generators;
    hut = &AddComponent(kHut);

    EXPECT_EQ(hut->ProductionTime(), Generator::MIN_PRODUCTION_TIME);
    EXPECT_EQ(hut->GetIncomePerSecond(), 5 / 0.25);
}

// The timer counts towards the span: 3 + 10 = 13 seconds hold three 4-second cycles and leave 1.
// For a held cycle only the new time counts: 10 seconds pay two and leave 2, where 4 + 10 would
// have paid three.
TEST_F(GeneratorsTest, ASpanPaysItsWholeCyclesFromWhereTheCycleStands) {
    struct Case {
        const char* name;
        float timer;
        bool holdsCycle;
        double seconds;
        double cycles;
        float leftover;
    };
    // The farm's cycle is 4 s, 40 per cycle.
    for (const Case& c :
         {Case{"from the timer", 3, false, 10, 3, 1}, Case{"exactly whole", 0, false, 8, 2, 0},
          Case{"shorter than a cycle", 1, false, 2, 0, 3},
          Case{"a held cycle is not paid again", 4, true, 10, 2, 2}}) {
        // A new component per case, so no stored amount carries over from the case before.
        GeneratorComponent& component = AddComponent(kFarm);
        Record(kFarm).isBought = true;
        component.SetTimer(c.timer);
        if (c.holdsCycle) {
            component.SetTimer(component.ProductionTime());
            Step(1);  // stores the completed cycle; the timer stays at its end
            ASSERT_EQ(component.ProducedAmount(), 40) << c.name;
        }
        EXPECT_EQ(component.CalculateIncomeOverTimeInSeconds(c.seconds, true), 40 * c.cycles) << c.name;
        EXPECT_FLOAT_EQ(component.Timer(), c.leftover) << c.name;
        Record(kFarm).isBought = false;
    }
}

TEST_F(GeneratorsTest, SkippingTimeStoresTheCyclesOfBuiltBuildingsOnly) {
    generators->Buy(kHut, true);
    hut->SetTimer(1);
    farm->SetTimer(1);

    // 1 + 6 = 7 seconds make three 2-second cycles and leave the timer at 1.
    EXPECT_EQ(generators->CalculateProducedAmountInTime(6), 3 * 5);  // moves the cycle, stores nothing
    EXPECT_EQ(hut->ProducedAmount(), 0);
    EXPECT_FLOAT_EQ(hut->Timer(), 1);
    // From that 1, five more seconds make 6, again three cycles with nothing left. All three are
    // stored although the hut has no auto storage: skipped time is not held to one cycle as
    // waiting is.
    generators->SkipTime(5);

    EXPECT_EQ(hut->ProducedAmount(), 3 * 5);
    EXPECT_FLOAT_EQ(hut->Timer(), 0);
    EXPECT_EQ(farm->ProducedAmount(), 0);
    EXPECT_FLOAT_EQ(farm->Timer(), 1);
    EXPECT_EQ(generators->GetActiveGenerators(), std::vector<GeneratorComponent*>{hut});
}

TEST_F(GeneratorsTest, APrestigeTearsEveryBuildingDownButKeepsAutoStorage) {
    generators->Buy(kHut, true);
    generators->Upgrade(kHut, true);
    generators->GrantAutoStorage(kHut);
    // Moves the timer off zero, so the 0 expected below shows a reset and not an untouched value.
    Step(1);

    generators->Prestige();

    const Generator& record = Record(kHut);
    EXPECT_FALSE(record.isBought);
    EXPECT_EQ(record.level, 1);
    EXPECT_EQ(record.timer, 0);
    EXPECT_TRUE(record.hasAutoStorage);
}

// Progress runs from the threshold before the target to the target: at level 30 the target is 25,
// so (30 − 10) / (25 − 10) = 20 / 15. Since the last threshold never becomes the target, progress
// passes 1 and keeps growing, to 50 / 15 at level 60.
TEST_F(GeneratorsTest, SubLevelsCountReachedThresholdsAndTheLastIsNeverTheTarget) {
    balance.generatorThresholds = {{LevelThreshold::Type::Time, 10, 1},
                                   {LevelThreshold::Type::Production, 25, 1},
                                   {LevelThreshold::Type::Time, 50, 1}};
    struct Case {
        int level;
        int subLevel;
        int index;
        float progress;
    };
    for (const Case& c :
         {Case{5, 0, 0, 0.5f}, Case{10, 1, 1, 0}, Case{30, 2, 1, 20.0f / 15}, Case{60, 3, 1, 50.0f / 15}}) {
        Record(kHut).level = c.level;
        EXPECT_EQ(Record(kHut).GetSubLevel(), c.subLevel) << "level " << c.level;
        const Generator::SubLevelInfo info = Record(kHut).GetSubLevelInfo();
        EXPECT_EQ(info.index, c.index) << "level " << c.level;
        EXPECT_FLOAT_EQ(info.progress, c.progress) << "level " << c.level;
    }
}

TEST_F(GeneratorsTest, ARecordReadsBackFromTheSaveWithItsMultipliersAsEmptyObjects) {
    // The fields set here differ from those of a new record, so one lost on the way through the
    // text would show.
    Generator& saved = Record(kHut);
    saved.level = 7;
    saved.timer = 1.5f;
    saved.isBought = true;
    saved.hasAutoStorage = true;
    const std::string text = save::ToText(field::SlotOf(saved));
    EXPECT_NE(text.find(R"("TimeMultiplier":{},"ProductionMultiplier":{})"), std::string::npos) << text;

    // Belongs to no player, so its id too can only come from the text.
    Generator loaded;
    ASSERT_EQ(save::FromText(text, field::SlotOf(loaded)).error, "");
    EXPECT_EQ(loaded.id, kHut);
    EXPECT_EQ(loaded.level, 7);
    EXPECT_EQ(loaded.timer, 1.5f);
    EXPECT_TRUE(loaded.isBought);
    EXPECT_TRUE(loaded.hasAutoStorage);
}

TEST_F(GeneratorsTest, ALevelSavedOutOfRangeComesBackIntoRangeWithAWarning) {
    struct Case {
        int saved;
        int loaded;
        bool warned;
    };
    for (const Case& c : {Case{0, 1, true}, Case{-5, 1, true}, Case{1001, Generator::MAX_LEVEL, true},
                          Case{1, 1, false}, Case{Generator::MAX_LEVEL, Generator::MAX_LEVEL, false}}) {
        // The search is for part of a message, and "level 1" is also part of "level 1001". Without
        // clearing, the warning of an earlier case would count for the in-range level 1.
        logs.Clear();
        Record(kHut).level = c.saved;
        generators->BringLevelsIntoRange();
        EXPECT_EQ(Record(kHut).level, c.loaded) << "saved at " << c.saved;
        EXPECT_EQ(logs.Contains(engine::log::Level::Warning, "was saved at level " + std::to_string(c.saved)),
                  c.warned)
            << "saved at " << c.saved;
    }
}

}  // namespace
