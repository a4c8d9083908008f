/*
 * Tests the generic list that shows one slot per record. A test chooses the records with Show, and
 * the list reads them through GetItems when it is activated or when SetupList is called. Slots are
 * matched to records by id, so a rebuild moves, adds or destroys slots instead of starting over.
 * The row counts its fills and the list notes its first run, which lets the tests tell reuse from
 * rebuilding.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Prefab.h"
#include "engine/Scene.h"
#include "presentation/ui/UITList.h"
#include "tests/support/HeadlessEngine.h"

namespace {

struct Record {
    uint64_t id = 0;
};

// A row that counts how often it was filled.
class RecordSlot : public UITSlot<Record> {
public:
    int fills = 0;
    void Set() override { ++fills; }
};

// Shows the records it is given; notes whether each build was the first.
class RecordList : public UITList<Record, RecordSlot> {
public:
    std::vector<Record*> shown;
    std::vector<bool> firstRuns;

protected:
    std::vector<Record*> GetItems() override { return shown; }
    // Runs once per build, so the length of the log is also the number of builds.
    void OnComplete() override { firstRuns.push_back(FirstRun()); }
};

class UiListTest : public HeadlessEngineTest {
protected:
    UiListTest() {
        // Sized once and left alone afterwards: the list holds pointers into this vector, and
        // growing it could move the records. The ids run from 100 to 104, index plus 100.
        records.resize(5);
        for (std::size_t index = 0; index < records.size(); ++index) records[index].id = 100 + index;
        auto& object = engine::SceneManager::CreateObject("List");
        // Stays inactive until Open, so that the content parent and the slot prefab are there for
        // the first build.
        object.SetActive(false);
        list = &object.AddComponent<RecordList>();
        list->content = &object.CreateChild("Content");
        list->slot.emplace("Slot", [](engine::SceneObject& slot) { slot.AddComponent<RecordSlot>(); });
    }

    // Changes only what the list will be given; nothing is rebuilt until Open or SetupList.
    void Show(std::vector<std::size_t> order) {
        list->shown.clear();
        for (std::size_t index : order) list->shown.push_back(&records[index]);
    }
    void Open() { list->Owner().SetActive(true); }

    std::vector<uint64_t> ShownIds() const {
        std::vector<uint64_t> ids;
        for (const auto& slot : list->slots) ids.push_back(slot->itemID);
        return ids;
    }

    std::vector<Record> records;
    RecordList* list = nullptr;
};

TEST_F(UiListTest, OpeningBuildsOneSlotPerRecordInOrder) {
    Show({0, 1, 2});

    Open();

    EXPECT_EQ(ShownIds(), (std::vector<uint64_t>{100, 101, 102}));
    EXPECT_EQ(list->dataCount, 3);
    // The slot points at the fixture's own record, not at a copy of it.
    EXPECT_EQ(list->slots[2]->data, &records[2]);
    EXPECT_EQ(list->firstRuns, std::vector<bool>{true});
}

TEST_F(UiListTest, RecordsThatSwapPlacesKeepTheirSlots) {
    Show({0, 1, 2});
    Open();
    RecordSlot* first = list->slots[0].Get();
    RecordSlot* second = list->slots[1].Get();

    Show({1, 0, 2});
    list->SetupList();

    // The slot of record 101 moves to the front as the same object, both in the slot vector and
    // among the children, so what is drawn agrees with the data.
    EXPECT_EQ(list->slots[0].Get(), second);
    EXPECT_EQ(list->slots[1].Get(), first);
    EXPECT_EQ(second->itemID, 101u);
    EXPECT_EQ(second->Owner().SiblingIndex(), 0);
    EXPECT_EQ(first->Owner().SiblingIndex(), 1);
    EXPECT_EQ(list->firstRuns, (std::vector<bool>{true, false}));
}

TEST_F(UiListTest, AShrinkingListDestroysItsLastSlots) {
    Show({0, 1, 2, 3, 4});
    Open();
    // These references turn empty when their object is destroyed, which a raw pointer could not
    // show.
    engine::Ref<RecordSlot> fourth = list->slots[3];
    engine::Ref<RecordSlot> fifth = list->slots[4];

    Show({0, 1, 2});
    list->SetupList();
    Step();

    EXPECT_EQ(ShownIds(), (std::vector<uint64_t>{100, 101, 102}));
    EXPECT_FALSE(fourth);
    EXPECT_FALSE(fifth);
    EXPECT_EQ(list->content->Children().size(), 3u);
}

TEST_F(UiListTest, AListWithNoRecordsRemovesEverySlot) {
    Show({0, 1});
    Open();

    Show({});
    list->SetupList();
    Step();

    EXPECT_TRUE(list->slots.empty());
    EXPECT_TRUE(list->content->Children().empty());
}

TEST_F(UiListTest, EveryOpeningRefillsEverySlot) {
    Show({0, 1});
    Open();
    // Hiding keeps the slots. The second opening fills the same ones again, so each count goes
    // from 1 to 2 although the records did not change.
    list->Owner().SetActive(false);

    Open();

    EXPECT_EQ(list->slots[0]->fills, 2);
    EXPECT_EQ(list->slots[1]->fills, 2);
}

}  // namespace
