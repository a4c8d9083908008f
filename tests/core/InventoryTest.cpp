/*
 * Tests the player's inventory: how amounts are added, rounded, spent and refused, what upgrades
 * and purchases cost, which events each change raises, and how timed entries expire. The fixture
 * publishes a three-item master list, an item database and a timer registry through App and notes
 * the inventory's events as text. A typical test sets starting amounts with Hold, carries out an
 * operation, then compares amounts and events. Hold clears the notes, so it belongs before the
 * operation under test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/App.h"
#include "core/Epoch.h"
#include "core/Events.h"
#include "core/TimersManager.h"
#include "core/config/ConfigManager.h"
#include "core/config/MasterConfig.h"
#include "core/items/Inventory.h"
#include "core/items/ItemConfig.h"
#include "core/items/ItemDatabase.h"
#include "core/items/Price.h"
#include "core/items/Rounding.h"
#include "engine/Scene.h"
#include "tests/support/HeadlessEngine.h"

namespace {

constexpr uint64_t kCoins = 11;
constexpr uint64_t kGems = 12;
constexpr uint64_t kPlanks = 13;
// No configuration has this id, so lookups and additions with it must fail.
constexpr uint64_t kUnknown = 99;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr double kLargest = std::numeric_limits<double>::max();

// Materials for research, a class of items of their own.
class TestMaterialConfig : public ItemConfig {};

// A self-contained island economy: coins, gems and planks (which upgrade for 50 coins), the item database and
// the timer registry installed as the game's, and a record of every inventory event in the order raised.
class InventoryTest : public HeadlessEngineTest {
protected:
    InventoryTest() {
        auto master = std::make_unique<MasterConfig>();
        AddItemConfig<ItemConfig>(*master, kCoins, "Coins");
        AddItemConfig<ItemConfig>(*master, kGems, "Gems");
        auto& planks = AddItemConfig<TestMaterialConfig>(*master, kPlanks, "Planks");
        // Buying planks costs this too, as the purchase test below shows.
        planks.upgradePrice = 50;
        planks.upgradeCurrency = ConfigRef<ItemConfig>(kCoins);
        App::Configs =
            &engine::SceneManager::CreateObject("Configs").AddComponent<ConfigManager>(std::move(master));
        App::Timers = &timers;
        database.emplace(App::Configs);
        App::Items = &*database;
        // Built last, because the inventory puts its expiry check into the timer registry, which
        // App::Timers must already point to.
        inventory.emplace();

        // The fixture keeps the tokens, so recording goes on for the whole test.
        listening.push_back(Events::OnNewItemAdded.Add([this](uint64_t id) { Record("new", id); }));
        listening.push_back(Events::OnItemChanged.Add([this](uint64_t id) { Record("changed", id); }));
        listening.push_back(Events::OnItemUpgraded.Add([this](uint64_t id) { Record("upgraded", id); }));
    }

    ~InventoryTest() override {
        // The inventory goes while the globals are still set. They are cleared next, since the
        // timers and the database they point to are members about to be destroyed.
        inventory.reset();
        App::Items = nullptr;
        App::Timers = nullptr;
        App::Configs = nullptr;
    }

    template <class T>
    static T& AddItemConfig(MasterConfig& master, uint64_t id, std::string name) {
        auto config = std::make_unique<T>();
        config->id = id;
        config->name = std::move(name);
        // Taken before ownership moves to the master list. Moving a unique_ptr leaves the object
        // where it is, so the caller can go on setting its fields.
        T& added = *config;
        master.Add(std::move(config));
        return added;
    }

    void Record(const std::string& what, uint64_t id) { events.push_back(what + " " + std::to_string(id)); }

    // Gives the player exactly this amount (a new entry would be rounded) without leaving its events in the
    // record.
    void Hold(uint64_t id, double amount) {
        // Creates the entry first, so the second call changes an existing one and skips the
        // rounding: 4.99 stays 4.99 instead of becoming 5.
        inventory->SetAmount(id, 0);
        inventory->SetAmount(id, amount);
        events.clear();
    }

    // Runs frames with the timer registry ticked after each, as App does.
    void PlaySeconds(double seconds) {
        for (int frame = 0; frame < std::lround(seconds * 60); ++frame) {
            Step();
            timers.Update();
        }
    }

    TimersManager timers;
    // Optional, so that it can be built in the constructor's body once App::Configs is set.
    std::optional<ItemDatabase> database;
    std::optional<Inventory> inventory;
    std::vector<engine::Subscription> listening;
    std::vector<std::string> events;
};

using Raised = std::vector<std::string>;

TEST(RoundHalfToEvenTest, HalvesGoToTheEvenNeighbourAndEverythingElseToTheNearest) {
    struct Case {
        double amount;
        double rounded;
    };
    // From 2 to the power of 52 (4503599627370496) upwards doubles have no fraction and must come
    // back unchanged. Rounding by adding 0.5 would turn 4503599627370497 into 4503599627370498.
    const Case cases[] = {
        {0.5, 0},
        {1.5, 2},
        {2.5, 2},
        {3.5, 4},
        {-0.5, 0},
        {-1.5, -2},
        {-2.5, -2},
        {0.49, 0},
        {2.51, 3},
        {-2.6, -3},
        {0, 0},
        {7, 7},
        {1e20 + 0.5, 1e20},
        {1e300, 1e300},
        {kLargest, kLargest},
        {4503599627370497, 4503599627370497},  // an odd whole number beyond which every double is whole
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amount);
        // -0.0 compares equal to 0, so the sign of the zero that comes from -0.5 is left open.
        EXPECT_EQ(RoundHalfToEven(c.amount), c.rounded);
    }
}

TEST_F(InventoryTest, ANewEntryStartsRoundedAtLevelOneAndLaterAdditionsAreKeptExactly) {
    // The new entry starts at 2, the even neighbour of 2.5. After that nothing is rounded: 2 + 2.5
    // = 4.5, and 4.5 - 4 = 0.5.
    Item* created = inventory->AddItem(kCoins, 2.5);

    ASSERT_NE(created, nullptr);
    EXPECT_EQ(created->amount, 2);
    EXPECT_EQ(created->level, 1);
    EXPECT_EQ(created->configID, kCoins);
    EXPECT_EQ(created->endTimestamp, 0);
    EXPECT_TRUE(created->slots.empty());
    EXPECT_EQ(created->Config(), database->Get(kCoins));

    EXPECT_EQ(inventory->AddItem(kCoins, 2.5), created);
    EXPECT_EQ(inventory->GetAmount(kCoins), 4.5);
    EXPECT_EQ(inventory->AddItem(kCoins, -4)->amount, 0.5);
}

TEST_F(InventoryTest, ANewEntryRaisesNewBeforeChangedAndAnExistingOneOnlyChanged) {
    inventory->AddItem(kGems, 3);
    inventory->AddItem(kGems, 1);
    // Creates the entry, so 7.5 is rounded to 8; the 0.25 that follows meets an existing entry and
    // stays as it is.
    inventory->SetAmount(kPlanks, 7.5);
    inventory->SetAmount(kPlanks, 0.25);

    EXPECT_EQ(events, (Raised{"new 12", "changed 12", "changed 12", "new 13", "changed 13", "changed 13"}));
    EXPECT_EQ(inventory->GetAmount(kPlanks), 0.25);
}

TEST_F(InventoryTest, NegativeAmountsAreNotRefused) {
    Hold(kCoins, 10);

    inventory->AddItem(kCoins, -12.25);
    // Rounding applies below zero as well: this new entry starts at -2, while the held coins go to
    // exactly 10 - 12.25 = -2.25.
    inventory->AddItem(kGems, -2.5);

    EXPECT_EQ(inventory->GetAmount(kCoins), -2.25);
    EXPECT_EQ(inventory->GetAmount(kGems), -2);
    // An entry below zero exists but does not count as having the item.
    EXPECT_FALSE(inventory->HasItem(kCoins));
    EXPECT_FALSE(inventory->HasEnough(kCoins, 0));
}

TEST_F(InventoryTest, AnUnknownItemIsNotAdded) {
    EXPECT_EQ(inventory->AddItem(kUnknown, 5), nullptr);
    EXPECT_EQ(inventory->SetAmount(kUnknown, 5), nullptr);

    // A refused addition must not leave an empty entry behind.
    EXPECT_FALSE(inventory->items.Contains(kUnknown));
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(logs.Contains(engine::log::Level::Error, "[Items] No item has the id 99"));
}

TEST_F(InventoryTest, AVisibleCreditIsRoundedEvenOnAnExistingEntryAndAlwaysAnnounced) {
    Hold(kCoins, 10.25);

    // AddItem would add 2.5 in full to a held entry, but a visible credit is rounded first. The
    // three credits count as 2, 0 and 4, and even the one worth 0 raises its event.
    inventory->AddVisibleCredit(kCoins, 2.5);
    inventory->AddVisibleCredit(kCoins, 0.4);
    inventory->AddVisibleCredit(kCoins, 3.5);

    EXPECT_EQ(inventory->GetAmount(kCoins), 10.25 + 2 + 0 + 4);
    EXPECT_EQ(events, (Raised{"changed 11", "changed 11", "changed 11"}));
}

TEST_F(InventoryTest, SpendingIsAllOrNothing) {
    struct Case {
        const char* scenario;
        // Empty means no entry, which is not the same as an entry holding 0: spending 0 succeeds
        // on the latter and fails on the former.
        std::optional<double> held;
        double spent;
        bool paid;
        std::optional<double> left;  // nothing: the entry is gone
    };
    const Case cases[] = {
        {"more than held", 4.99, 5, false, 4.99},
        {"exactly all", 4.99, 4.99, true, std::nullopt},
        {"part of it", 10, 2.5, true, 7.5},
        {"nothing of a held item", 10, 0, true, 10},
        {"an item never held", std::nullopt, 1, false, std::nullopt},
        {"nothing of an item never held", std::nullopt, 0, false, std::nullopt},
        {"a held amount that is already 0", 0, 0, true, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scenario);
        inventory->items.Clear();
        if (c.held) Hold(kGems, *c.held);
        // Hold clears the notes only when it runs, so a case with nothing held would still carry
        // the events of the case before.
        events.clear();

        const bool paid = inventory->RemoveItem(kGems, c.spent);

        EXPECT_EQ(paid, c.paid);
        EXPECT_EQ(inventory->items.Contains(kGems), c.left.has_value());
        EXPECT_EQ(inventory->GetAmount(kGems), c.left.value_or(0));
        // A successful payment raises the event even when the amount is 0; a refused one raises
        // nothing.
        EXPECT_EQ(events, paid ? Raised{"changed 12"} : Raised{});
    }
}

TEST_F(InventoryTest, ListenersSeeASpentEntryAtZeroBeforeItGoes) {
    Hold(kGems, 8);
    // Stays empty if the entry is already gone when the listener runs, so the check below proves
    // both that it was there and that it held 0.
    std::optional<double> seen;
    auto watching = Events::OnItemChanged.Add([&](uint64_t) {
        if (const Item* entry = inventory->GetItem(kGems)) seen = entry->amount;
    });

    EXPECT_TRUE(inventory->Spend(kGems, 8));

    EXPECT_EQ(seen, 0);
    EXPECT_EQ(inventory->GetItem(kGems), nullptr);
    EXPECT_FALSE(inventory->HasItem(kGems));
    // A missing entry reports level 0, whereas a new one starts at 1.
    EXPECT_EQ(inventory->GetLevel(kGems), 0);
}

TEST_F(InventoryTest, HasEnoughNeedsAnEntryHoldingAtLeastTheAmount) {
    Hold(kCoins, 10);
    const Price coins{ConfigRef<ItemConfig>(kCoins), 10};
    const Price gems{ConfigRef<ItemConfig>(kGems), 0};

    EXPECT_TRUE(inventory->HasEnough(coins));
    EXPECT_TRUE(inventory->HasEnough(kCoins, 0));
    EXPECT_TRUE(inventory->HasEnough(kCoins, -3));
    EXPECT_FALSE(inventory->HasEnough(kCoins, 10.000001));
    // There is no gems entry, so not even a price of 0 is covered.
    EXPECT_FALSE(inventory->HasEnough(gems));
    EXPECT_FALSE(inventory->HasEnough(kCoins, kNaN));
    // A bare comparison would accept this, since 10 is greater than minus infinity, so amounts
    // that are not finite need a check of their own.
    EXPECT_FALSE(inventory->HasEnough(kCoins, -kInfinity));
}

TEST_F(InventoryTest, ASpentPriceLowersItsCurrency) {
    Hold(kCoins, 120);

    EXPECT_TRUE(inventory->Spend(Price{ConfigRef<ItemConfig>(kCoins), 20.5}));
    // 120 - 20.5 leaves 99.5, half a coin short.
    EXPECT_FALSE(inventory->Spend(Price{ConfigRef<ItemConfig>(kCoins), 100}));
    EXPECT_FALSE(inventory->Spend(Price{}));

    EXPECT_EQ(inventory->GetAmount(kCoins), 99.5);
}

// Every operation that takes an amount, with a held or a new entry.
struct AmountOperation {
    const char* name;
    bool entryHeld;
    // Lambdas without captures convert to this plain function pointer. True means the amount was
    // accepted; operations that return an entry count null as a refusal.
    bool (*apply)(Inventory& inventory, double amount);
};

const AmountOperation kAmountOperations[] = {
    {"AddItem to a new entry", false, [](Inventory& i, double a) { return i.AddItem(kGems, a) != nullptr; }},
    {"AddItem to a held entry", true, [](Inventory& i, double a) { return i.AddItem(kGems, a) != nullptr; }},
    {"SetAmount of a new entry", false,
     [](Inventory& i, double a) { return i.SetAmount(kGems, a) != nullptr; }},
    {"SetAmount of a held entry", true,
     [](Inventory& i, double a) { return i.SetAmount(kGems, a) != nullptr; }},
    {"a visible credit", true,
     [](Inventory& i, double a) { return i.AddVisibleCredit(kGems, a) != nullptr; }},
    {"RemoveItem", true, [](Inventory& i, double a) { return i.RemoveItem(kGems, a); }},
    {"Spend", true,
     [](Inventory& i, double a) {
         return i.Spend(Price{ConfigRef<ItemConfig>(kGems), a});
     }},
    {"BuyItem", true, [](Inventory& i, double a) { return i.BuyItem(kGems, a); }},
};

TEST_F(InventoryTest, AnAmountThatIsNotAFiniteNumberChangesNothing) {
    for (const AmountOperation& operation : kAmountOperations) {
        for (const double amount : {kNaN, kInfinity, -kInfinity}) {
            SCOPED_TRACE(std::string(operation.name) + " of " + std::to_string(amount));
            inventory->items.Clear();
            if (operation.entryHeld) Hold(kGems, 40);
            events.clear();
            logs.Clear();

            EXPECT_FALSE(operation.apply(*inventory, amount));

            // A refused amount must not create the entry either, so the operations that start
            // without one must end without one.
            EXPECT_EQ(inventory->items.Contains(kGems), operation.entryHeld);
            EXPECT_EQ(inventory->GetAmount(kGems), operation.entryHeld ? 40 : 0);
            EXPECT_TRUE(events.empty());
            // Spending infinity with 40 held would fail for lack of gems anyway. The warning shows
            // that the amount itself was refused.
            EXPECT_TRUE(logs.Contains(engine::log::Level::Warning, "[Inventory] Refused the amount"));
        }
    }
}

TEST_F(InventoryTest, AChangeThatWouldOverflowToInfinityIsRefused) {
    Hold(kCoins, kLargest);

    EXPECT_EQ(inventory->AddItem(kCoins, kLargest), nullptr);
    // Removing a negative amount adds it, so this reaches the same overflow by another route.
    EXPECT_FALSE(inventory->RemoveItem(kCoins, -kLargest));

    EXPECT_EQ(inventory->GetAmount(kCoins), kLargest);
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(logs.Contains(engine::log::Level::Warning, "must be finite numbers"));
}

TEST_F(InventoryTest, UpgradePaysTheItemsPriceThenRaisesItsLevel) {
    Hold(kCoins, 70);
    Hold(kPlanks, 3);

    EXPECT_TRUE(inventory->Upgrade(kPlanks));

    EXPECT_EQ(inventory->GetLevel(kPlanks), 2);
    EXPECT_EQ(inventory->GetAmount(kPlanks), 3);
    EXPECT_EQ(inventory->GetAmount(kCoins), 20);
    // The payment is announced before the planks' change and upgrade. The price of 50 leaves 20 of
    // the 70 coins, and no planks are used up.
    EXPECT_EQ(events, (Raised{"changed 11", "changed 13", "upgraded 13"}));
}

TEST_F(InventoryTest, AnUpgradeThatCannotBePaidChangesNothing) {
    struct Case {
        const char* scenario;
        std::optional<double> coins;
        std::optional<double> planks;
    };
    // 49.5 is half a coin short of the price. In the last case the coins would do, so the missing
    // planks alone must stop the upgrade before any are taken.
    const Case cases[] = {
        {"too few coins", 49.5, 3},
        {"no coins at all", std::nullopt, 3},
        {"no planks to upgrade", 500, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scenario);
        inventory->items.Clear();
        if (c.coins) Hold(kCoins, *c.coins);
        if (c.planks) Hold(kPlanks, *c.planks);

        EXPECT_FALSE(inventory->Upgrade(kPlanks));

        EXPECT_EQ(inventory->GetLevel(kPlanks), c.planks ? 1 : 0);
        EXPECT_EQ(inventory->GetAmount(kCoins), c.coins.value_or(0));
        EXPECT_TRUE(events.empty());
    }
}

TEST_F(InventoryTest, AnItemWithoutAnUpgradeCurrencyNeverUpgrades) {
    // The fixture gives gems no upgrade currency, so there is nothing to pay with.
    Hold(kGems, 5);

    EXPECT_FALSE(inventory->Upgrade(kGems));
    EXPECT_EQ(inventory->GetLevel(kGems), 1);
}

TEST_F(InventoryTest, BuyingPaysThePriceAndAddsTheAmountOnlyWhenAffordable) {
    Hold(kCoins, 60);

    // The price is charged per purchase, not per plank: 50 of the 60 coins go, and the 10 left
    // can't pay for a second one. The 2.5 planks arrive as 2 because they start a new entry.
    EXPECT_TRUE(inventory->BuyItem(kPlanks, 2.5));
    EXPECT_FALSE(inventory->BuyItem(kPlanks, 2.5));

    EXPECT_EQ(inventory->GetAmount(kCoins), 10);
    EXPECT_EQ(inventory->GetAmount(kPlanks), 2);
    EXPECT_EQ(events, (Raised{"changed 11", "new 13", "changed 13"}));
}

TEST_F(InventoryTest, TheExpiryCheckRunsOnceASecondAndRemovesOnlyEndedEntries) {
    const Timer* check = timers.Get(Inventory::INVENTORY_ID);
    ASSERT_NE(check, nullptr);
    EXPECT_TRUE(check->repeat);
    EXPECT_EQ(check->totalDurationInSeconds, 1);
    Hold(kCoins, 500);
    Hold(kGems, 5);
    // The coins keep an end timestamp of 0, which stands for no expiry. Taken as a moment it would
    // be long past, and the first check would remove them.
    inventory->GetItem(kGems)->endTimestamp = Epoch::Timestamp() + 3;

    // Stops a second before the end. The next two seconds go a second beyond it, which leaves room
    // for a check that runs only once a second.
    PlaySeconds(2);
    EXPECT_TRUE(inventory->HasItem(kGems));
    EXPECT_FALSE(logs.Contains("queued items"));

    PlaySeconds(2);
    EXPECT_FALSE(inventory->items.Contains(kGems));
    EXPECT_EQ(inventory->GetAmount(kCoins), 500);
    EXPECT_EQ(events, Raised{"changed 12"});
    EXPECT_TRUE(logs.Contains(engine::log::Level::Info, "Removing 1 queued items"));
    // The queue must be emptied after use, or the next check would begin with ids already dealt
    // with.
    EXPECT_TRUE(inventory->itemsToRemove.empty());
}

TEST_F(InventoryTest, EntriesHeldBelowZeroAlsoExpire) {
    // HasItem is false for a negative amount, so expiry has to go by the entry and not by whether
    // the player has the item.
    Hold(kGems, -3);
    Hold(kPlanks, 0);
    // An end equal to the current second already counts as passed.
    inventory->GetItem(kGems)->endTimestamp = Epoch::Timestamp();
    inventory->GetItem(kPlanks)->endTimestamp = Epoch::Timestamp();

    inventory->CheckTimers();

    EXPECT_TRUE(inventory->items.Empty());
    EXPECT_TRUE(logs.Contains(engine::log::Level::Info, "Removing 2 queued items"));
}

TEST_F(InventoryTest, AGoneInventoryLeavesTheExpiryCheckHarmlessUntilALaterOneTakesItOver) {
    inventory.reset();
    // The timer is still registered and comes due here with no inventory behind it.
    PlaySeconds(2);
    // Built while the old timer still holds the id; that timer must now check this inventory.
    Inventory later;
    later.SetAmount(kGems, 5);
    later.GetItem(kGems)->endTimestamp = Epoch::Timestamp() + 1;

    // Covers the one second until the entry ends and at least one full period of the check after
    // it.
    PlaySeconds(3);

    EXPECT_FALSE(later.items.Contains(kGems));
    EXPECT_EQ(timers.data.count(Inventory::INVENTORY_ID), 1u);
}

TEST_F(InventoryTest, EntriesAreFoundByTheClassOfTheirConfiguration) {
    Hold(kPlanks, 1);
    Hold(kCoins, 1);
    Hold(kGems, 2);

    // The class asked for is that of the configuration; the entry itself is a plain Item, so both
    // lookups give the same pointer.
    EXPECT_EQ(inventory->GetItem<TestMaterialConfig>(kPlanks), inventory->GetItem(kPlanks));
    EXPECT_EQ(inventory->GetItem<TestMaterialConfig>(kGems), nullptr);
    EXPECT_EQ(inventory->GetItem<TestMaterialConfig>(kUnknown), nullptr);
    EXPECT_EQ(inventory->GetAll<TestMaterialConfig>(), std::vector<Item*>{inventory->GetItem(kPlanks)});
    // The planks are included because their configuration class derives from ItemConfig.
    EXPECT_EQ(inventory->GetAll<ItemConfig>().size(), 3u);
}

}  // namespace
