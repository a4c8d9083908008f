#pragma once

#include <climits>
#include <cstddef>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/SceneObject.h"
#include "engine/ui/RectTransform.h"

class UIIcon;
namespace ui {
struct Place;
}

// Pieces the research, quest, achievement and dock lists share.

// A row's frame: pinned at the top centre of its list, on the slot's rounded background.
void AddRowFrame(engine::SceneObject& row, engine::Vec2 size);

// An item's token with its amount beside it.
UIIcon& AddItemIcon(engine::SceneObject& parent, std::string name, const ui::Place& place);

// A progress bar whose fill ShowProgress sets.
engine::RectTransform& AddProgressBar(engine::SceneObject& parent, std::string name, const ui::Place& place);
void ShowProgress(engine::RectTransform& fill, float progress);

// Stacks a list's rows from the top, `step` apart; only the first `shown` stay visible.
template <class TSlot>
void StackRows(const std::vector<engine::Ref<TSlot>>& slots, float step, int shown = INT_MAX) {
    for (std::size_t index = 0; index < slots.size(); ++index) {
        engine::SceneObject& row = slots[index]->Owner();
        row.SetActive(static_cast<int>(index) < shown);
        if (auto* rect = row.GetComponent<engine::RectTransform>())
            rect->SetAnchoredPosition({0, -step * static_cast<float>(index)});
    }
}
