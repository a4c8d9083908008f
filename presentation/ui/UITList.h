#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "core/MonoBase.h"
#include "engine/Object.h"
#include "engine/Prefab.h"
#include "engine/SceneObject.h"

// One row of a list, showing one player record (anything with an id).
template <class TItem>
class UITSlot : public MonoBase {
public:
    uint64_t itemID = 0;
    TItem* data = nullptr;
    // For slots that compare with the record shown before.
    uint64_t prevItemID = 0;

    // Fills the slot from data.
    virtual void Set() = 0;
};

// A list that fills its container with one slot per record and keeps each slot on its record across
// rebuilds, so a record that moves keeps its row (and whatever animation the row plays).
template <class TItem, class TSlot>
class UITList : public MonoBase {
public:
    engine::Ref<engine::SceneObject> content;
    std::optional<engine::Prefab> slot;
    // The slots in display order.
    std::vector<engine::Ref<TSlot>> slots;
    // Number of records of the last build.
    int dataCount = 0;

    // True only during the build that runs when the list becomes active.
    bool FirstRun() const { return firstRun_; }
    // Rebuilds from GetItems(); concrete lists call it again when their records change.
    void SetupList();

protected:
    // The records to show, in display order.
    virtual std::vector<TItem*> GetItems() = 0;
    // After every build.
    virtual void OnComplete() {}

    void OnEnable() override {
        firstRun_ = true;
        SetupList();
        firstRun_ = false;
    }

private:
    void MoveSlot(std::size_t from, std::size_t to);

    bool firstRun_ = false;
};

template <class TItem, class TSlot>
void UITList<TItem, TSlot>::SetupList() {
    std::erase_if(slots, [](const engine::Ref<TSlot>& entry) { return !entry; });
    const std::vector<TItem*> items = GetItems();
    dataCount = static_cast<int>(items.size());
    while (slots.size() < items.size() && content && slot) {
        TSlot* created = slot->Instantiate(*content).template GetComponent<TSlot>();
        if (!created) return;
        slots.emplace_back(created);
    }
    while (slots.size() > items.size()) {
        slots.back()->Owner().Destroy();
        slots.pop_back();
    }
    if (!firstRun_) {
        for (std::size_t i = 0; i < items.size(); ++i) {
            for (std::size_t j = 0; j < slots.size(); ++j) {
                if (j != i && slots[j]->itemID == items[i]->id) MoveSlot(j, i);
            }
        }
    }
    for (std::size_t i = 0; i < items.size() && i < slots.size(); ++i) {
        slots[i]->itemID = items[i]->id;
        slots[i]->data = items[i];
        slots[i]->Set();
    }
    OnComplete();
}

template <class TItem, class TSlot>
void UITList<TItem, TSlot>::MoveSlot(std::size_t from, std::size_t to) {
    engine::Ref<TSlot> moved = slots[from];
    slots.erase(slots.begin() + static_cast<std::ptrdiff_t>(from));
    slots.insert(slots.begin() + static_cast<std::ptrdiff_t>(to), moved);
    moved->Owner().SetSiblingIndex(static_cast<int>(to));
}
