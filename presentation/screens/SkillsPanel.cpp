/*
 * Draws the skill trees and the popup for a single skill. The panel builds a fixed set of icons
 * once, and Redraw fits them to the state computed from the player's skills, hiding those that
 * have no skill. A tap on an icon stores its skill in the static UISkillPopup::subjectId and then
 * opens the popup, which reads that value as it is enabled. Unlocking goes through the player's
 * skills, and the panel redraws itself on OnSkillChanged.
 */
#include "presentation/screens/SkillsPanel.h"

#include <string>

#include "core/App.h"
#include "core/Events.h"
#include "core/Player.h"
#include "core/config/ConfigManager.h"
#include "economy/skills/SkillScreenStates.h"
#include "economy/skills/SkillsConfig.h"
#include "engine/SceneObject.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "presentation/effects/ItemArt.h"
#include "presentation/screens/PopupFrame.h"
#include "presentation/ui/MButton.h"
#include "presentation/ui/UiBuilder.h"
#include "presentation/ui/UiPalette.h"
#include "presentation/windows/WindowManager.h"
#include "presentation/windows/WindowScaleTween.h"

namespace {

using namespace ui_palette;

constexpr engine::Vec2 kPanelSize{1000, 1500};
// The number of icons built per tree. Redraw only fills icons that exist, so a sixth skill in a
// tree would not be shown unless this grows.
constexpr int kSkillsPerTree = 5;
constexpr float kColumnStep = 310;
constexpr float kFirstIconTop = 150;
// Tiles start at 150, 350, 550, 750 and 950 from the top of the column. The last one ends at 1100,
// just inside the tree's height of 1110, so a larger step or side needs a taller tree.
constexpr float kIconStep = 200;
constexpr float kIconSide = 150;
// A skill out of reach shows its picture faded into the grey tile.
constexpr engine::Color kBlockedIconTint{1, 1, 1, 0.45f};

// Null when there are no configs; the result goes on to the state builders as it is.
const SkillsConfig* PanelConfig() {
    return App::Configs ? App::Configs->Get<SkillsConfig>() : nullptr;
}

// Blocked leaves the switch and shares the grey below with any value the switch doesn't list.
engine::Color ColorOf(SkillIconLook look) {
    switch (look) {
        case SkillIconLook::Unlockable:
            return kGreen;
        case SkillIconLook::Unlocked:
            return kPanelHeader;
        case SkillIconLook::Blocked:
            break;
    }
    return kDisabled;
}

UISkillIcon BuildIcon(engine::SceneObject& column, int index) {
    const float top = kFirstIconTop + kIconStep * static_cast<float>(index);
    UISkillIcon icon;
    // The line fills the gap under its tile: for index 0 it starts at 150 + 150 = 300 and is 200 -
    // 150 = 50 high, which ends at 350, where the next tile begins.
    auto& line = ui::Panel(column, "Line" + std::to_string(index),
                           ui::Pinned({0.5f, 1}, {0, -top - kIconSide}, {18, kIconStep - kIconSide}), kCoin);
    icon.lineToNext = &line.Owner();
    // A corner radius of half the side turns the square tile into a circle.
    auto& tile =
        ui::Panel(column, "Skill" + std::to_string(index),
                  ui::Pinned({0.5f, 1}, {0, -top}, {kIconSide, kIconSide}), kDisabled, kIconSide / 2);
    icon.root = &tile.Owner();
    icon.imgBG = &tile;
    auto& picture = ui::Node(tile.Owner(), "Icon", ui::Centered({kIconSide - 30, kIconSide - 30}));
    icon.imgIcon = &picture.AddComponent<engine::Image>();
    // The picture lies over the tile that holds the button, so it must let taps through.
    icon.imgIcon->raycastTarget = false;
    icon.button = &tile.Owner().AddComponent<engine::Button>();
    return icon;
}

}  // namespace

void UISkillsPanel::OnEnable() {
    UIWindow::OnEnable();
    subscriptions_.push_back(Events::OnSkillChanged.Add([this] { Redraw(); }));
    if (btnClose) subscriptions_.push_back(btnClose->onClick.Add([this] { OnClickClose(); }));
    for (UISkillList& tree : trees) {
        for (UISkillIcon& icon : tree.icons) {
            if (!icon.button) continue;
            // The icon is captured by reference, so a tap uses the skillId of the latest Redraw.
            // The icons vectors must therefore not grow or shrink while these handles live, or the
            // reference would dangle.
            subscriptions_.push_back(icon.button->onClick.Add([&icon] {
                // Must be set before Open, because the popup reads it in its OnEnable.
                UISkillPopup::subjectId = icon.skillId;
                if (App::Windows) App::Windows->Open(WindowID::SkillPopup);
            }));
        }
    }
    Redraw();
}

void UISkillsPanel::OnDisable() {
    UIWindow::OnDisable();
    subscriptions_.clear();
}

// Runs on opening and on each skill change. It goes over the widgets rather than the state, so a
// column without a tree gets an empty title and hidden icons.
void UISkillsPanel::Redraw() {
    if (!App::Player) return;
    const SkillPanelState state = SkillPanelState::Of(App::Player->skills, PanelConfig());
    if (txtPoints) txtPoints->text = state.pointsText;
    for (std::size_t column = 0; column < trees.size(); ++column) {
        UISkillList& tree = trees[column];
        const SkillTreeState* shown = column < state.trees.size() ? &state.trees[column] : nullptr;
        if (tree.txtTitle) tree.txtTitle->text = shown ? shown->title : "";
        for (std::size_t index = 0; index < tree.icons.size(); ++index) {
            UISkillIcon& icon = tree.icons[index];
            const bool present = shown && index < shown->icons.size();
            if (icon.root) icon.root->SetActive(present);
            // The last skill has no line, as nothing follows it: with five skills, index 4 gives 5
            // < 5, which is false. The test also makes sure that shown isn't null before LineShown
            // is called.
            const bool hasNext = shown && index + 1 < shown->icons.size();
            if (icon.lineToNext) icon.lineToNext->SetActive(hasNext && shown->LineShown(index));
            if (!present) continue;
            const SkillIconState& skill = shown->icons[index];
            icon.skillId = skill.skillId;
            if (icon.imgBG) icon.imgBG->color = ColorOf(skill.look);
            if (icon.imgIcon) {
                icon.imgIcon->sprite = IconArt(skill.icon);
                icon.imgIcon->color = skill.look == SkillIconLook::Blocked ? kBlockedIconTint : kWhite;
            }
            if (icon.root) {
                // Ends the tweens of an earlier Redraw first, so that two of them don't drive the
                // same scale. The icon then waits at 0.9 for 0.3 seconds and grows to 1 in another
                // 0.3, going slightly past it because of OutBack.
                engine::tween::KillTweensOf(icon.root->GetTransform(), true);
                icon.root->GetTransform().localScale = {0.9f, 0.9f, 1};
                engine::tween::Scale(icon.root->GetTransform(), 1, 0.3f)
                    .SetDelay(0.3f)
                    .SetEase(engine::Ease::OutBack);
            }
        }
    }
}

// The state is worked out once per opening, so the texts and the button don't follow later changes
// while the popup is open.
void UISkillPopup::OnEnable() {
    UIWindow::OnEnable();
    if (!App::Player) return;
    const SkillPopupState state = SkillPopupState::Of(App::Player->skills, subjectId, PanelConfig());
    if (txtTitle) txtTitle->text = state.title;
    if (txtDescription) txtDescription->text = state.description;
    if (btnUnlock) {
        btnUnlock->Owner().SetActive(state.unlockShown);
        btnUnlock->Set(state.unlockText);
        btnUnlock->SetInteractable(state.unlockUsable);
        // Copied into the click handler, so the button unlocks the skill that was described here
        // even if subjectId changes meanwhile. The popup closes whatever Unlock does.
        const uint64_t skill = state.skillId;
        subscriptions_.push_back(btnUnlock->onClick.Add([this, skill] {
            if (App::Player) App::Player->skills.Unlock(skill);
            OnClickClose();
        }));
    }
    if (btnClose) subscriptions_.push_back(btnClose->onClick.Add([this] { OnClickClose(); }));
}

void UISkillPopup::OnDisable() {
    UIWindow::OnDisable();
    subscriptions_.clear();
}

UISkillsPanel& BuildSkillsPanel(engine::SceneObject& windows) {
    PopupFrame frame = BuildPopupFrame(windows, "SkillsPanel", kPanelSize);
    auto& panel = frame.root.AddComponent<UISkillsPanel>();
    panel.id = WindowID::SkillsPanel;
    panel.type = WindowType::Panel;
    panel.closeOnMapTapped = true;
    panel.Tween = &frame.root.AddComponent<WindowScaleTween>();
    frame.title->text = "Skills";
    panel.txtPoints =
        &ui::Label(frame.body, "Points", ui::Pinned({0.5f, 1}, {0, -20}, {900, 60}), "", kHeadingSize, kInk);
    for (std::size_t column = 0; column < panel.trees.size(); ++column) {
        // Subtracting 1 centres the three columns: x is -310, 0 and 310. At a width of 290 each,
        // they stand 20 apart.
        const float x = kColumnStep * (static_cast<float>(column) - 1);
        auto& tree = ui::Panel(frame.body, "Tree" + std::to_string(column),
                               ui::Pinned({0.5f, 1}, {x, -100}, {290, 1110}), kSlot, kCornerRadius);
        panel.trees[column].txtTitle = &ui::Label(
            tree.Owner(), "Title", ui::Pinned({0.5f, 1}, {0, -20}, {270, 60}), "", kBodySize, kInk);
        // The icons must all be added here, before the panel is enabled, because OnEnable links
        // only those it finds.
        for (int index = 0; index < kSkillsPerTree; ++index)
            panel.trees[column].icons.push_back(BuildIcon(tree.Owner(), index));
    }
    panel.btnClose = &ui::Button(frame.body, "Close", ui::Pinned({0.5f, 0}, {0, 20}, {400, 128}),
                                 ButtonType::Blue, "Close");
    return panel;
}

UISkillPopup& BuildSkillPopup(engine::SceneObject& windows) {
    PopupFrame frame = BuildPopupFrame(windows, "SkillPopup", {860, 760});
    auto& popup = frame.root.AddComponent<UISkillPopup>();
    popup.id = WindowID::SkillPopup;
    popup.type = WindowType::Popup;
    // A tap on the dimmed background beside it closes it.
    popup.closeOnPopupBGTapped = false;
    popup.Tween = &frame.root.AddComponent<WindowScaleTween>();
    // The frame's own title shows the skill's name, so it is kept for OnEnable to fill instead of
    // getting a fixed text.
    popup.txtTitle = frame.title;
    popup.txtDescription = &ui::Label(frame.body, "Description", ui::Pinned({0.5f, 1}, {0, -50}, {740, 220}),
                                      "", kBodySize, kInk);
    popup.txtDescription->wrap = true;
    popup.btnUnlock = &ui::Button(frame.body, "Unlock", ui::Pinned({0.5f, 0}, {0, 200}, {600, 140}),
                                  ButtonType::Green, "Unlock");
    popup.btnClose = &ui::Button(frame.body, "Close", ui::Pinned({0.5f, 0}, {0, 40}, {600, 140}),
                                 ButtonType::Blue, "Close");
    return popup;
}
