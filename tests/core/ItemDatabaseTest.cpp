/*
 * Checks how items are collected from a master list, found again by id, priced, upgraded, saved
 * and shown in amount labels. The main fixture builds a small master list by hand and publishes
 * registry, timers and item database through the static App pointers, which lets a bare Item or a
 * currency reference resolve an id without being handed a database. Those pointers are shared
 * state, so they are set in dependency order and cleared again after each test. The last tests
 * load the real content folder and the gameplay scene instead, and check what the game finds
 * there.
 */
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "core/App.h"
#include "core/GM.h"
#include "core/TimersManager.h"
#include "core/config/ConfigManager.h"
#include "core/config/ContentLoader.h"
#include "core/config/GameConfig.h"
#include "core/config/JsonFields.h"
#include "core/config/MasterConfig.h"
#include "core/config/NameListConfig.h"
#include "core/items/Inventory.h"
#include "core/items/ItemConfig.h"
#include "core/items/ItemDatabase.h"
#include "core/items/ItemIcon.h"
#include "engine/Scene.h"
#include "presentation/scenes/GameplayScene.h"
#include "tests/support/HeadlessEngine.h"

namespace {

constexpr uint64_t kCoins = 21;
constexpr uint64_t kRope = 22;
// This id belongs to a configuration that is no item, so an item lookup by it has to fail although
// the registry holds it.
constexpr uint64_t kNames = 23;
constexpr uint64_t kPearls = 24;

// A kind of item with a price of its own: the designers' way to make a class of items cost more.
class TestTreasureConfig : public ItemConfig {
public:
    // The factor is applied here and not in the stored field: an upgradePrice of 2.5 costs 25, in
    // the unchanged currency.
    Price GetUpgradePrice() const override { return Price{upgradeCurrency, upgradePrice * 10.0}; }
};

// Coins, rope and pearls (a treasure) with a name list between them, the registry installed as the game's,
// an item database taken from it and an inventory on the game's timers.
class ItemDatabaseTest : public HeadlessEngineTest {
protected:
    // The raw pointers are collected while the list is filled, because the list is then moved into
    // the registry and no longer reachable from here.
    ItemDatabaseTest() {
        auto master = std::make_unique<MasterConfig>();
        coins = &Add<ItemConfig>(*master, kCoins, "Coins");
        rope = &Add<ItemConfig>(*master, kRope, "Rope");
        Add<NameListConfig>(*master, kNames, "Names");
        pearls = &Add<TestTreasureConfig>(*master, kPearls, "Pearls");
        pearls->upgradeCurrency = coins;
        // 2.5 and 12.5 are exact in binary, so the tests can compare prices and balances without a
        // tolerance.
        pearls->upgradePrice = 2.5f;
        App::Configs =
            &engine::SceneManager::CreateObject("Configs").AddComponent<ConfigManager>(std::move(master));
        App::Timers = &timers;
        // The database reads its items from the registry, so App::Configs has to be set by now.
        database.emplace(App::Configs);
        App::Items = &*database;
        inventory.emplace();
    }

    // The inventory goes first, while the database and timers it was built on are still published.
    // The pointers are cleared here because the members they point to are destroyed only after
    // this body ends.
    ~ItemDatabaseTest() override {
        inventory.reset();
        App::Items = nullptr;
        App::Timers = nullptr;
        App::Configs = nullptr;
    }

    template <class T>
    static T& Add(MasterConfig& master, uint64_t id, std::string name) {
        auto config = std::make_unique<T>();
        config->id = id;
        config->name = std::move(name);
        // The reference is taken before the move, since the unique_ptr is empty afterwards. The
        // object itself stays at the same address, which keeps the fixture's pointers usable.
        T& added = *config;
        master.Add(std::move(config));
        return added;
    }

    TimersManager timers;
    // Optional, because the database can be built only once the constructor body has installed the
    // registry.
    std::optional<ItemDatabase> database;
    // Optional for the same reason, and so that a test can destroy the inventory early.
    std::optional<Inventory> inventory;
    ItemConfig* coins = nullptr;
    ItemConfig* rope = nullptr;
    TestTreasureConfig* pearls = nullptr;
};

// The vectors compare pointers, so this demands the very objects of the master list and not equal
// copies.
TEST_F(ItemDatabaseTest, TheDatabaseHoldsEveryItemConfigurationInMasterListOrder) {
    EXPECT_EQ(database->configs, (std::vector<ItemConfig*>{coins, rope, pearls}));
    EXPECT_EQ(database->Get(kRope), rope);
    EXPECT_EQ(database->Get<TestTreasureConfig>(kPearls), pearls);
    // Rope exists but is of another class, and the typed lookup answers null for it just as for an
    // unknown id.
    EXPECT_EQ(database->Get<TestTreasureConfig>(kRope), nullptr);
    EXPECT_EQ(database->GetAll<TestTreasureConfig>(), std::vector<TestTreasureConfig*>{pearls});
}

// The log is read after both calls, so it shows that the error was written but not by which of
// them.
TEST_F(ItemDatabaseTest, AnIdThatNamesNoItemIsAnError) {
    EXPECT_EQ(database->Get(kNames), nullptr);
    EXPECT_FALSE(database->CreateItem(kNames).has_value());
    EXPECT_TRUE(logs.Contains(engine::log::Level::Error, "[Items] No item has the id 23"));
}

TEST_F(ItemDatabaseTest, ANewEntryIsAtLevelOneForItsItem) {
    const std::optional<Item> item = database->CreateItem(kRope);

    ASSERT_TRUE(item.has_value());
    EXPECT_EQ(item->level, 1);
    EXPECT_EQ(item->configID, kRope);
    // A new entry holds nothing yet; creating it grants no amount.
    EXPECT_EQ(item->amount, 0);
    EXPECT_EQ(item->Config(), rope);
}

TEST_F(ItemDatabaseTest, AnEntryFindsItsConfigurationAgainWhenItsIdChanges) {
    Item item;
    item.configID = kCoins;
    // This first lookup matters: an entry that remembers its configuration has to notice the new
    // id below, and without a first result there would be nothing stale to catch.
    ASSERT_EQ(item.Config(), coins);

    item.configID = kPearls;

    EXPECT_EQ(item.Config(), pearls);
}

TEST(ItemDatabaseWithoutRegistryTest, KnowsNoItemsAndSaysSo) {
    // The capture has to exist before the database, whose constructor writes the warning.
    LogCapture logs;

    const ItemDatabase database(nullptr);

    EXPECT_TRUE(database.configs.empty());
    EXPECT_TRUE(logs.Contains(engine::log::Level::Warning, "[Items] There is no configuration registry"));
}

TEST_F(ItemDatabaseTest, AnItemStartsWithItsDefaultsAndTakesAuthoredFields) {
    ItemConfig authored;
    EXPECT_EQ(authored.title, "item");
    EXPECT_EQ(authored.description, "item description");
    EXPECT_EQ(authored.type, ItemConfig::Type::Common);
    EXPECT_EQ(authored.quality, ItemConfig::Quality::Common);
    EXPECT_FALSE(authored.upgradeCurrency);

    // Type 2 reads as Material and quality 3 as Legendary. The currency is authored as the bare id
    // 21, which resolves to the coins object through the installed registry.
    ASSERT_TRUE(authored.Overwrite(
        R"({"title": "Rope", "icon": "items/rope", "type": 2, "quality": 3, "upgradePrice": 12.5,
            "upgradeCurrency": 21, "duration": 60})"));

    EXPECT_EQ(authored.title, "Rope");
    EXPECT_EQ(authored.icon, "items/rope");
    EXPECT_EQ(authored.type, ItemConfig::Type::Material);
    EXPECT_EQ(authored.quality, ItemConfig::Quality::Legendary);
    EXPECT_EQ(authored.duration, 60);
    const Price price = authored.GetUpgradePrice();
    EXPECT_EQ(price.currency.Get(), coins);
    EXPECT_EQ(price.amount, 12.5);
}

TEST_F(ItemDatabaseTest, APriceReadsAsItsAmountOnScreen) {
    struct Case {
        double amount;
        const char* text;
    };
    // 999.999 gives 999.99, so digits past the second decimal are cut and not rounded up to 1000.
    // 1500 gives 1.5K, without a trailing zero.
    for (const Case& c :
         {Case{0, "0"}, Case{999.999, "999.99"}, Case{1500, "1.5K"}, Case{1234567, "1.23M"}}) {
        EXPECT_EQ((Price{coins, c.amount}.ToString()), c.text);
    }
}

// Pearls cost 2.5 * 10 = 25 coins. The first upgrade takes 30 down to 5, the second finds 5 too
// few, and the final balance and level show that a refused upgrade changes neither.
TEST_F(ItemDatabaseTest, AnItemClassMayPriceItsOwnUpgrade) {
    inventory->SetAmount(kCoins, 30);
    inventory->SetAmount(kPearls, 1);

    EXPECT_TRUE(inventory->Upgrade(kPearls));
    EXPECT_FALSE(inventory->Upgrade(kPearls));

    EXPECT_EQ(inventory->GetAmount(kCoins), 5);
    EXPECT_EQ(inventory->GetLevel(kPearls), 2);
}

// The values are picked to break a careless number format: 0.1 + 0.2 differs from 0.3 only in its
// last digits, 18446744073709551615 is the largest uint64_t, and 1e50 fits no integer type.
TEST_F(ItemDatabaseTest, TheInventoryIsWrittenEntryByEntryAndReadsBackTheSame) {
    // Everything is written through this reference before the next AddItem, so the test does not
    // rely on the entry staying in place when another is added.
    Item& entry = *inventory->AddItem(kRope, 4);
    entry.amount = 0.1 + 0.2;
    entry.level = 3;
    entry.endTimestamp = 1700000000;
    entry.slots = {7, 18446744073709551615u};
    inventory->AddItem(kCoins, 1e50);

    // The ordered JSON type keeps members in the order they were written, which the comparison of
    // names below depends on.
    const nlohmann::ordered_json written = field::WriteJson(field::SlotOf(*inventory));

    // Entries are keyed by item id, and JSON keys are text, so rope is found under "22".
    ASSERT_TRUE(written["items"].contains("22"));
    std::vector<std::string> members;
    for (const auto& [name, value] : written["items"]["22"].items()) members.push_back(name);
    EXPECT_EQ(members, (std::vector<std::string>{"level", "amount", "configID", "obtainTimestamp",
                                                 "endTimestamp", "slots"}));
    // The first inventory is gone before the second is made, so the two never use the game's
    // timers at the same time.
    inventory.reset();
    Inventory read;
    // An empty string means that reading met no error.
    ASSERT_EQ(field::ReadJson(written, field::SlotOf(read)), "");
    ASSERT_EQ(read.items.Size(), 2u);
    const Item* readRope = read.GetItem(kRope);
    ASSERT_NE(readRope, nullptr);
    EXPECT_EQ(readRope->amount, 0.1 + 0.2);
    EXPECT_EQ(readRope->level, 3);
    EXPECT_EQ(readRope->configID, kRope);
    EXPECT_EQ(readRope->endTimestamp, 1700000000);
    EXPECT_EQ(readRope->slots, (std::vector<uint64_t>{7, 18446744073709551615u}));
    EXPECT_EQ(read.GetAmount(kCoins), 1e50);
}

TEST_F(ItemDatabaseTest, TheAmountLabelShowsEachModeInItsColour) {
    // Each row names the method that puts the label in its mode, as a member pointer, so one loop
    // body can drive all of them.
    struct Case {
        const char* scenario;
        void (ItemIcon::*show)(const ItemConfig&, double);
        double held;
        double shown;
        ItemIcon::State state;
        engine::Color color;
    };
    // Held and shown amounts differ in most rows to prove that the text comes from the amount
    // passed in. 1500 and 1499 held against 1500 required mark the exact edge between enough and
    // missing.
    const Case cases[] = {
        {"normal", &ItemIcon::SetAmount, 10, 1500, ItemIcon::State::Normal, ItemIcon::kNormalColor},
        {"required and held", &ItemIcon::SetRequiredAmount, 1500, 1500, ItemIcon::State::RequiredAmount,
         ItemIcon::kEnoughColor},
        {"required and short", &ItemIcon::SetRequiredAmount, 1499, 1500, ItemIcon::State::RequiredAmount,
         ItemIcon::kMissingColor},
        {"constant", &ItemIcon::SetConstantAmount, 0, 1500, ItemIcon::State::ConstantAmount,
         ItemIcon::kNormalColor},
    };
    rope->icon = "items/rope";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scenario);
        inventory->SetAmount(kRope, c.held);
        // A fresh label for each row keeps the mode of the previous one from leaking into the
        // checks.
        ItemIcon icon(*inventory);

        (icon.*c.show)(*rope, c.shown);

        EXPECT_EQ(icon.GetState(), c.state);
        EXPECT_EQ(icon.Text(), "1.5K");
        EXPECT_EQ(icon.Color(), c.color);
        EXPECT_EQ(icon.Icon(), "items/rope");
        EXPECT_EQ(icon.IsListening(), c.state != ItemIcon::State::ConstantAmount);
    }
}

// The label starts at the 5 it was given, not the 3 held. Coins leave it alone; 2500 more rope
// switches it to the new total of 3 + 2500 = 2503, not 5 + 2500.
TEST_F(ItemDatabaseTest, ANormalLabelFollowsTheHeldAmountOfItsItemOnly) {
    inventory->SetAmount(kRope, 3);
    ItemIcon icon(*inventory);
    icon.SetAmount(*rope, 5);

    inventory->AddItem(kCoins, 7000);
    EXPECT_EQ(icon.Text(), "5");

    inventory->AddItem(kRope, 2500);
    EXPECT_EQ(icon.Text(), "2.5K");
    EXPECT_EQ(icon.Amount(), 2503);
}

// Holding exactly 80 counts as enough and 79 does not. Only the colour follows the inventory here,
// as the text keeps stating the requirement.
TEST_F(ItemDatabaseTest, ARequiredLabelTurnsGreenOnceEnoughIsHeldAndAConstantOneNeverChanges) {
    ItemIcon required(*inventory);
    ItemIcon constant(*inventory);
    required.SetRequiredAmount(*rope, 80);
    constant.SetConstantAmount(*rope, 80);
    EXPECT_EQ(required.Color(), ItemIcon::kMissingColor);

    inventory->AddItem(kRope, 80);
    EXPECT_EQ(required.Color(), ItemIcon::kEnoughColor);
    EXPECT_EQ(required.Text(), "80");

    inventory->Spend(kRope, 1);
    EXPECT_EQ(required.Color(), ItemIcon::kMissingColor);
    EXPECT_EQ(constant.Text(), "80");
    EXPECT_EQ(constant.Color(), ItemIcon::kNormalColor);
}

TEST_F(ItemDatabaseTest, AHiddenLabelStopsFollowingTheInventory) {
    ItemIcon icon(*inventory);
    icon.SetAmount(*rope, 1);

    icon.Hide();
    inventory->AddItem(kRope, 9);

    EXPECT_FALSE(icon.IsListening());
    EXPECT_EQ(icon.Text(), "1");
}

// The shipped content, as the game starts with it.
class ShippedItemsTest : public HeadlessEngineTest {
protected:
    ShippedItemsTest() {
        ContentLoadResult content = ContentLoader::LoadFolder(ContentLoader::DefaultFolder());
        // A constructor cannot use the ASSERT macros, which return from the function, so a load
        // error is recorded and the setup goes on.
        EXPECT_EQ(content.error, "");
        // The shared pointer keeps the lambda copyable and still lets it move the master list out.
        // The list is handed over on the first build, so this registration serves a single load.
        engine::SceneManager::Register(
            std::string(GameplayScene::kName),
            [master = std::make_shared<ContentLoadResult>(std::move(content))](engine::Scene& scene) {
                GameplayScene::Build(scene, std::move(master->master));
            });
        engine::SceneManager::Load(GameplayScene::kName);
        // One frame runs before a test looks at App or GM.
        Step();
    }
};

TEST_F(ShippedItemsTest, TheGameKnowsEveryItemAndTheSceneHubBothCurrencies) {
    ASSERT_NE(App::Items, nullptr);
    ASSERT_NE(App::Configs, nullptr);
    const GameConfig* game = App::Configs->Get<GameConfig>();
    ASSERT_NE(game, nullptr);
    ASSERT_NE(GM::Instance(), nullptr);

    // The whole vectors are compared, so a missing, extra or reordered item fails as well.
    EXPECT_EQ(App::Items->configs, App::Configs->GetAll<ItemConfig>());
    const ItemConfig* soft = GM::Instance()->SoftCurrencyConfig();
    const ItemConfig* hard = GM::Instance()->HardCurrencyConfig();
    ASSERT_NE(soft, nullptr);
    ASSERT_NE(hard, nullptr);
    EXPECT_NE(soft, hard);
    EXPECT_EQ(soft, game->softCurrency.Get());
    EXPECT_EQ(hard, game->hardCurrency.Get());
    EXPECT_EQ(soft->type, ItemConfig::Type::Currency);
    EXPECT_EQ(hard->type, ItemConfig::Type::Currency);
    EXPECT_FALSE(App::Items->GetAll<ItemConfig>().empty());
}

TEST_F(ShippedItemsTest, EveryShippedItemIsNamedDescribedAndPictured) {
    int materials = 0;
    for (const ItemConfig* item : App::Items->configs) {
        SCOPED_TRACE(item->name);
        // A newly made ItemConfig supplies the default texts, so an item whose title or
        // description was never authored is caught even if those defaults change.
        EXPECT_NE(item->title, ItemConfig().title);
        EXPECT_NE(item->description, ItemConfig().description);
        EXPECT_FALSE(item->icon.empty());
        if (item->type == ItemConfig::Type::Material) ++materials;
    }
    EXPECT_GE(materials, 3);
}

}  // namespace
