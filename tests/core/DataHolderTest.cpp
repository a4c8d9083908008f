/*
 * Tests how a DataHolder matches its records to the configurations in a master list, first with a
 * small recording holder and then with the avatar manager. The fixtures build a MasterConfig and
 * install it, since it must be in place before a holder's Initialize creates, keeps or drops
 * records. Records put in before that call play the part of loaded ones. The tests then compare
 * ids, hook calls, log lines and JSON with what should be left.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <set>

#include "core/MRnd.h"
#include "core/Player.h"
#include "core/config/JsonFields.h"
#include "core/data/Avatars.h"
#include "core/data/DataHolder.h"
#include "core/items/Inventory.h"
#include "core/items/ItemConfig.h"
#include "core/items/ItemDatabase.h"
#include "tests/core/ConfigTestSupport.h"

namespace {

// Its one field of its own separates a kept or loaded record (level 5 or 7 below) from a default
// one (level 0).
class ItemRecord : public BaseData<TestItemConfig> {
public:
    int level = 0;

    void DescribeFields(FieldVisitor& fields) override {
        BaseData::DescribeFields(fields);
        fields("level", level);
    }
};

// A holder that writes down every hook call.
class ItemHolder : public DataHolder<ItemRecord, TestItemConfig> {
public:
    std::vector<std::string> calls;

    void PrepareDefaultData(ItemRecord& record) override {
        calls.push_back("default " + std::to_string(record.id));
    }
    void OnDataPrepared(ItemRecord& record) override {
        calls.push_back("prepared " + std::to_string(record.id));
    }
    void OnAllDataPrepared() override { calls.push_back("all prepared"); }
};

// Keeps the container's own order instead of sorting, because the order of the records is part of
// what is tested.
std::vector<uint64_t> IdsOf(ItemHolder& holder) {
    std::vector<uint64_t> ids;
    for (const auto& [id, record] : holder.data) ids.push_back(id);
    return ids;
}

// Three items with a quest between them, installed as App::Configs.
class DataHolderTest : public ConfigManagerTest {
protected:
    // List order 3, 1, 2 differs from numeric order, so a holder that sorted its records would be
    // noticed. The quest with id 10 must get no record.
    DataHolderTest() {
        auto master = std::make_unique<MasterConfig>();
        AddConfig<TestItemConfig>(*master, 3, "Wood");
        AddConfig<TestQuestConfig>(*master, 10, "Quest");
        AddConfig<TestItemConfig>(*master, 1, "Gold");
        AddConfig<TestItemConfig>(*master, 2, "Gems");
        Install(std::move(master));
    }
};

TEST_F(DataHolderTest, ANewHolderHasADefaultRecordForEveryConfigurationInMasterListOrder) {
    ItemHolder holder;
    holder.Initialize();

    EXPECT_EQ(IdsOf(holder), (std::vector<uint64_t>{3, 1, 2}));
    // Both hooks run for one record before the next is begun, and the closing hook runs once at
    // the end.
    EXPECT_EQ(holder.calls, (std::vector<std::string>{"default 3", "prepared 3", "default 1", "prepared 1",
                                                      "default 2", "prepared 2", "all prepared"}));
    EXPECT_TRUE(holder.isInitialized);
    EXPECT_EQ(holder.GetData(1)->Config(), manager->Get<TestItemConfig>(1));
    EXPECT_EQ(holder.GetAllConfigs(), manager->GetAll<TestItemConfig>());
}

TEST_F(DataHolderTest, ExistingRecordsAreKeptOrphansDroppedAndOnlyNewOnesPrepared) {
    ItemHolder holder;
    // 99 has no configuration and must go; 2 has one and must stay. Key and id are separate, so
    // both are set.
    holder.data[99].id = 99;
    holder.data[2].id = 2;
    holder.data[2].level = 5;

    holder.Initialize();

    // The kept record stays in front, and the missing ones follow in master list order.
    EXPECT_EQ(IdsOf(holder), (std::vector<uint64_t>{2, 3, 1}));
    EXPECT_EQ(holder.data.Find(2)->level, 5);
    EXPECT_EQ(std::count(holder.calls.begin(), holder.calls.end(), "default 2"), 0);
    EXPECT_EQ(std::count(holder.calls.begin(), holder.calls.end(), "prepared 2"), 1);
}

TEST_F(DataHolderTest, ASavedFileReplacesDefaultsKeepsNewConfigurationsAndLosesRemovedOnes) {
    ItemHolder holder;
    holder.Initialize();
    holder.data.Find(3)->level = 4;

    // One save covers three situations: 2 is replaced, 99 has no configuration, and 1 and 3 are
    // not mentioned.
    const std::string save = R"({"data": {"2": {"id": 2, "level": 7}, "99": {"id": 99, "level": 1}}})";
    ASSERT_EQ(field::ReadJsonText(save, field::SlotOf(holder)), "");
    // Comes after the read, because the read is what can bring in a record such as 99.
    holder.RemoveDataWithoutConfig();

    // Record 2 keeps its old place although it is the first one named in the save.
    EXPECT_EQ(IdsOf(holder), (std::vector<uint64_t>{3, 1, 2}));
    EXPECT_EQ(holder.data.Find(2)->level, 7);
    EXPECT_EQ(holder.data.Find(3)->level, 4) << "a configuration the save lacks keeps its record";
    EXPECT_EQ(holder.data.Find(1)->level, 0);
}

TEST_F(DataHolderTest, ASecondInitializeOnlyWarns) {
    ItemHolder holder;
    holder.Initialize();
    holder.calls.clear();

    holder.Initialize();

    EXPECT_TRUE(holder.calls.empty());
    EXPECT_TRUE(logs.Contains(engine::log::Level::Warning, "ItemHolder is already initialized!"));
}

TEST_F(DataHolderTest, TheWorkListIsSharedBetweenCalls) {
    ItemHolder holder;
    holder.data[40].id = 40;
    holder.data[41].id = 41;
    holder.Initialize();
    ASSERT_EQ(holder.data.Size(), 3u) << "the two records without a configuration are gone";
    // Added after Initialize, these two stay although they lack a configuration, which makes the
    // order 3, 1, 2, 50, 51.
    for (uint64_t id : {50, 51}) holder.data[id].id = id;
    ASSERT_EQ(holder.data.Size(), 5u);

    // The argument caps how many records are returned, counted from the front.
    std::vector<ItemRecord*>& firstTwo = holder.GetAllData(2);
    ASSERT_EQ(firstTwo.size(), 2u);
    EXPECT_EQ(firstTwo[0]->id, 3u);
    EXPECT_EQ(firstTwo[1]->id, 1u);

    std::vector<ItemRecord*>& all = holder.GetAllData(ItemHolder::kAllRecords);
    // Both names refer to one vector, so firstTwo now has five entries as well. A caller that
    // needs an earlier list after another call has to copy it.
    EXPECT_EQ(&all, &firstTwo);
    ASSERT_EQ(all.size(), 5u);
    EXPECT_EQ(all[4]->id, 51u);
}

TEST_F(DataHolderTest, MissingRecordsAndConfigurationsAreWarnedAbout) {
    ItemHolder holder;
    holder.Initialize();

    EXPECT_EQ(holder.GetData(42), nullptr);
    EXPECT_TRUE(logs.Contains(engine::log::Level::Warning,
                              "Missing data with id 42 of type " + engine::TypeName<ItemRecord>()));
    EXPECT_EQ(holder.GetConfig(10), nullptr) << "a quest is not an item";
    EXPECT_TRUE(
        logs.Contains(engine::log::Level::Warning, "Missing data config with id 10 of type TestItemConfig"));

    holder.Remove(1);
    EXPECT_EQ(IdsOf(holder), (std::vector<uint64_t>{3, 2}));
}

TEST_F(DataHolderTest, ARecordLooksItsConfigurationUpAgainOnceTheOldOneIsGone) {
    ItemRecord record;
    record.id = 1;
    // The record has found its configuration once before the swap, so the later call must notice
    // that this result is out of date.
    const TestItemConfig* first = record.Config();
    ASSERT_NE(first, nullptr);

    auto master = std::make_unique<MasterConfig>();
    TestItemConfig& replacement = AddConfig<TestItemConfig>(*master, 1, "Gold again");
    // From here on `first` must not be read, since the list that held it has been replaced.
    manager->masterConfig = std::move(master);

    EXPECT_EQ(record.Config(), &replacement);

    ItemRecord orphan;
    orphan.id = 77;
    EXPECT_EQ(orphan.Config(), nullptr);
    // A record's own lookup returns null without a warning, unlike GetConfig on the holder.
    EXPECT_FALSE(logs.Contains(engine::log::Level::Warning, "77"));
}

// Avatars: the first is for sale, the second and third are defaults, the fourth has no price.
class AvatarManagerTest : public ConfigManagerTest {
protected:
    static constexpr uint64_t kGems = 7;
    static constexpr double kCaptainPrice = 50;

    AvatarManagerTest() {
        auto master = std::make_unique<MasterConfig>();
        AddConfig<ItemConfig>(*master, kGems, "Gems");
        AddConfig<AvatarConfig>(*master, 101, "Captain").price =
            Price{ConfigRef<ItemConfig>(kGems), kCaptainPrice};
        AddConfig<AvatarConfig>(*master, 102, "Castaway").isDefault = true;
        AddConfig<AvatarConfig>(*master, 103, "Chief").isDefault = true;
        AddConfig<AvatarConfig>(*master, 104, "Sailor");
        Install(std::move(master));
    }
};

TEST_F(AvatarManagerTest, WithNoSavedChoiceTheFirstDefaultAvatarIsSelectedAndDefaultsAreOwned) {
    AvatarManager avatars;
    avatars.Initialize();

    // 102 and 103 are both marked as default; the earlier one in the list wins.
    EXPECT_EQ(avatars.selectedAvatarID, 102u);
    EXPECT_FALSE(avatars.GetData(101)->isBought);
    EXPECT_TRUE(avatars.GetData(102)->isBought);
    EXPECT_TRUE(avatars.GetData(103)->isBought);
    EXPECT_TRUE(avatars.GetData(104)->isBought) << "an avatar without a price is owned from the start";

    // Shows that the choice and the ownership flags are among the saved fields. Record ids become
    // string keys in the JSON object.
    const auto saved = nlohmann::json::parse(field::WriteJsonText(field::SlotOf(avatars)));
    EXPECT_EQ(saved["selectedAvatarID"], 102);
    EXPECT_EQ(saved["data"]["103"]["isBought"], true);
}

TEST_F(AvatarManagerTest, ASavedChoiceIsKept) {
    AvatarManager avatars;
    // 103 is not the first default, so keeping it can't be mistaken for a fresh pick of 102.
    avatars.selectedAvatarID = 103;
    avatars.Initialize();
    EXPECT_EQ(avatars.selectedAvatarID, 103u);
}

// Buying pays the price once; choosing takes an owned avatar, whatever the player holds now.
TEST_F(AvatarManagerTest, AnAvatarIsBoughtOnceForItsPriceAndOnlyOwnedOnesAreChosen) {
    ItemDatabase items(App::Configs);
    App::Items = &items;
    Player player;
    App::Player = &player;
    // There is no Initialize call here: GetData below relies on the player having prepared its
    // avatars.
    AvatarManager& avatars = player.avatars;

    EXPECT_FALSE(avatars.Select(101)) << "not owned yet";
    EXPECT_FALSE(avatars.Buy(101)) << "the player holds no gems";
    EXPECT_FALSE(avatars.GetData(101)->isBought);

    // Of these 55 gems the purchase takes 50, and the refused second one must leave the other 5
    // alone.
    player.inventory.AddItem(kGems, kCaptainPrice + 5);
    EXPECT_TRUE(avatars.Buy(101));
    EXPECT_TRUE(avatars.GetData(101)->isBought);
    EXPECT_DOUBLE_EQ(player.inventory.GetAmount(kGems), 5);
    EXPECT_FALSE(avatars.Buy(101)) << "bought already";
    EXPECT_DOUBLE_EQ(player.inventory.GetAmount(kGems), 5);

    EXPECT_TRUE(avatars.Select(101)) << "owned, though the player can't pay its price again";
    EXPECT_EQ(avatars.selectedAvatarID, 101u);
    EXPECT_FALSE(avatars.Select(999));
    EXPECT_EQ(avatars.selectedAvatarID, 101u);
    // App points at locals of this test, so the pointers are cleared before those go out of scope.
    App::Player = nullptr;
    App::Items = nullptr;
}

TEST_F(AvatarManagerTest, ARandomAvatarIsAnyOfThem) {
    AvatarManager avatars;
    avatars.Initialize();
    MRnd::Seed(17);
    std::set<uint64_t> drawn;
    // With four equally likely avatars, the chance that 200 draws miss a given one is 0.75 to the
    // power of 200, about 1e-25. The fixed seed makes the outcome repeatable.
    for (int draw = 0; draw < 200; ++draw) {
        const Avatar* avatar = avatars.GetRandom();
        ASSERT_NE(avatar, nullptr);
        drawn.insert(avatar->id);
    }
    EXPECT_EQ(drawn, (std::set<uint64_t>{101, 102, 103, 104}));
}

TEST_F(ConfigManagerTest, AvatarsWithoutADefaultAreWarnedAbout) {
    auto master = std::make_unique<MasterConfig>();
    AddConfig<AvatarConfig>(*master, 101, "Captain");
    Install(std::move(master));

    AvatarManager avatars;
    avatars.Initialize();

    // Avatar 101 has no price, but being owned from the start is not enough to be selected: that
    // takes the default mark.
    EXPECT_EQ(avatars.selectedAvatarID, 0u);
    EXPECT_TRUE(
        logs.Contains(engine::log::Level::Warning, "[Avatars] No avatar is marked as the default one"));
}

}  // namespace
