/*
 * Shows the player's prestige in two forms: a card with the level and bonus, and a path with one
 * stop per island. The card listens for prestige upgrades while it is enabled and rewrites its
 * texts. The stops hold no subscription; they read the level when they are enabled or when Refresh
 * is called. Both keep their display as it is while there is no player.
 */
#include "presentation/screens/PlayerInfo.h"

#include <cmath>
#include <string>

#include "core/App.h"
#include "core/Events.h"
#include "core/Player.h"
#include "economy/offline/OfflineText.h"
#include "engine/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "presentation/ui/UiBuilder.h"
#include "presentation/ui/UiPalette.h"
#include "presentation/world/WorldManager.h"

namespace {

using namespace ui_palette;

constexpr float kStopSize = 72;
constexpr float kStopStep = 104;
constexpr engine::Color kAhead = engine::Color::FromRgb(0xc9b79a);

}  // namespace

void UIPlayerInfo::OnEnable() {
    upgraded_ = Events::OnPrestigeUpgraded.Add([this] { Refresh(); });
    Refresh();
}

void UIPlayerInfo::OnDisable() {
    upgraded_ = {};
}

void UIPlayerInfo::Refresh() {
    if (!App::Player) return;
    // A multiplier of 1 means no bonus; 1.25 is shown as 25%.
    const Prestige& prestige = App::Player->prestige;
    if (txtPrestige) txtPrestige->text = "Prestige " + std::to_string(prestige.level);
    // nearbyint rounds in the default mode, to nearest with halves to even.
    if (txtBonus)
        txtBonus->text =
            "Prestige Bonus: " + offline_text::PlainNumber(std::nearbyint((prestige.multiplier - 1) * 100)) +
            "%";
}

void UIPrestogeSlot::OnEnable() {
    Refresh();
}

void UIPrestogeSlot::Refresh() {
    if (!App::Player) return;
    // SiblingIndex starts at 0, while levels are compared from 1. At level 3 the first two stops
    // show as passed, the third as current and the rest as ahead; a level beyond the last stop
    // shows them all as passed.
    const int position = Owner().SiblingIndex() + 1;
    const int level = App::Player->prestige.level;
    if (prevObj) prevObj->SetActive(position < level);
    if (currentObj) currentObj->SetActive(position == level);
    if (nextObj) nextObj->SetActive(position > level);
}

UIPlayerInfo& AddPlayerInfo(engine::SceneObject& parent, const char* name, float top, float width) {
    auto& card = ui::Panel(parent, name, ui::Pinned({0.5f, 1}, {0, -top}, {width, 80}), kSlot, 40);
    auto& info = card.Owner().AddComponent<UIPlayerInfo>();
    // The left label ends at width / 2 - 100 and the right one starts at width / 2 - 60, so the
    // gap is 40 at every width; at 820 they span 30 to 310 and 350 to 790.
    info.txtPrestige =
        &ui::Label(card.Owner(), "Prestige", ui::Pinned({0, 0.5f}, {30, 0}, {width / 2 - 130, 80}), "",
                   kBodySize, kInk, engine::TextAlign::Left);
    // The two labels keep a gap between them, so that at the larger text sizes their letters never meet.
    info.txtBonus = &ui::Label(card.Owner(), "Bonus", ui::Pinned({1, 0.5f}, {-30, 0}, {width / 2 + 30, 80}),
                               "", kBodySize, kGood, engine::TextAlign::Right);
    return info;
}

engine::SceneObject& AddPrestigePath(engine::SceneObject& parent, float top) {
    constexpr int islands = WorldManager::kIslandScenes;
    const float width = kStopStep * static_cast<float>(islands);
    // The path must hold nothing but the stops, in island order, as each slot takes its number
    // from its place among the siblings.
    auto& path = ui::Node(parent, "PrestigePath", ui::Pinned({0.5f, 1}, {0, -top}, {width, kStopSize}));
    for (int island = 1; island <= islands; ++island) {
        // Each stop sits in the middle of a cell of 104: the first starts at 16 and the second at
        // 120, with 32 between them.
        auto& stop =
            ui::Node(path, "Island" + std::to_string(island),
                     ui::Pinned({0, 0.5f}, {kStopStep * (island - 1) + (kStopStep - kStopSize) / 2, 0},
                                {kStopSize, kStopSize}));
        auto& slot = stop.AddComponent<UIPrestogeSlot>();
        const std::string number = std::to_string(island);
        auto& passed = ui::Panel(stop, "Passed", ui::Centered({56, 56}), kGood, 28);
        ui::Label(passed.Owner(), "Mark", ui::Centered({56, 56}), "✓", kCaptionSize, kWhite);
        auto& current =
            ui::Panel(stop, "Current", ui::Centered({kStopSize, kStopSize}), kCoin, kStopSize / 2);
        ui::Label(current.Owner(), "Number", ui::Centered({kStopSize, kStopSize}), number, kBodySize, kInk);
        auto& ahead = ui::Panel(stop, "Ahead", ui::Centered({56, 56}), kAhead, 28);
        ui::Label(ahead.Owner(), "Number", ui::Centered({56, 56}), number, kCaptionSize, kWhite);
        slot.prevObj = &passed.Owner();
        slot.currentObj = &current.Owner();
        slot.nextObj = &ahead.Owner();
    }
    return path;
}
