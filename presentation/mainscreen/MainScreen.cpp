/*
 * Assembles the main screen in code: the top bar, the bottom menu, the windows behind the buttons,
 * the info box and the effects layer. BuildMainScreen is the way in; it passes one MainScreen
 * along, whose pointers the early steps fill and the later ones read, so the order of its calls
 * matters. Counters and openers are put together while switched off and activated once their
 * fields are set. The table kMenu drives both the row of menu buttons and the rule that their
 * windows exclude each other, so an entry added there changes both.
 */
#include "presentation/mainscreen/MainScreen.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "core/config/GameConfig.h"
#include "core/items/ItemConfig.h"
#include "engine/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "presentation/buildings/UIIncomePerSec.h"
#include "presentation/effects/ParticleToTarget.h"
#include "presentation/mainscreen/InlineIconArt.h"
#include "presentation/mainscreen/MenuIndicators.h"
#include "presentation/screens/AchievementsPanel.h"
#include "presentation/screens/DockPanel.h"
#include "presentation/screens/DoubleProfitsBoat.h"
#include "presentation/screens/DoubleProfitsPopup.h"
#include "presentation/screens/FishCollectionWindow.h"
#include "presentation/screens/LeaderboardsWindow.h"
#include "presentation/screens/OfflineStoragePanel.h"
#include "presentation/screens/PrestigeTracker.h"
#include "presentation/screens/PrestigeWindow.h"
#include "presentation/screens/QuestsPanel.h"
#include "presentation/screens/ResearchPanel.h"
#include "presentation/screens/SettingsPopup.h"
#include "presentation/screens/ShopPanel.h"
#include "presentation/screens/SkillsPanel.h"
#include "presentation/screens/StatisticsWindow.h"
#include "presentation/screens/UINoCurrencyPopup.h"
#include "presentation/screens/UIOfflineIncomePopup.h"
#include "presentation/screens/UpgradeModeBar.h"
#include "presentation/ui/InfoBox.h"
#include "presentation/ui/UICurrencyWidget.h"
#include "presentation/ui/UIMainMenuButton.h"
#include "presentation/ui/UiBuilder.h"
#include "presentation/ui/UiPalette.h"

namespace {

using namespace ui_palette;
using engine::Vec2;

constexpr float kTopBarHeight = 170;
constexpr float kMenuHeight = 230;
constexpr engine::Color kPill = engine::Color::FromRgb(0x0b2238, 0.85f);
// The openers without a caption (the gear, the chest) are a fingertip square.
constexpr float kRoundOpener = kMinButtonHeight;
constexpr float kBarMargin = 24;

UICurrencyWidget& AddCounter(engine::SceneObject& bar, const char* name, const ui::Place& place,
                             ItemConfig* item, const char* format) {
    // A corner radius of half the height makes the ends round: 50 for the counters, which are 100
    // high.
    auto& pill = ui::Panel(bar, name, place, kPill, place.size.y / 2);
    // Off until the widget has its item, label and format, so that it is first enabled with all
    // three in place.
    pill.Owner().SetActive(false);
    auto& label = ui::Label(pill.Owner(), "Amount", ui::Centered({place.size.x - 40, place.size.y}), "",
                            kHeadingSize, kWhite, engine::TextAlign::Left);
    auto& widget = pill.Owner().AddComponent<UICurrencyWidget>();
    widget.itemConfig = item;
    widget.textField = &label;
    widget.textFormat = format;
    pill.Owner().SetActive(true);
    return widget;
}

// A button that toggles its window: a rounded tile with its picture, an optional caption under it, the
// highlight shown while its window is open and the red dot its indicator lights.
UIMainMenuButton& AddOpener(engine::SceneObject& parent, const char* name, const ui::Place& place, int icon,
                            const char* caption, WindowID window) {
    auto& object = ui::Node(parent, name, place);
    // Switched off while it is put together; UIMainMenuButton then first becomes active with its
    // window, background, icon and highlight already set.
    object.SetActive(false);
    auto& background = object.AddComponent<engine::Image>();
    background.color = kPanelHeader;
    background.cornerRadius = 36;
    // Reaches five units past the tile on each side, so a 166 by 190 button gets a 176 by 200
    // highlight. As the first sibling it lies under the icon, the caption and the dot.
    auto& hover = ui::Panel(object, "Hover", ui::Centered(place.size + Vec2{10, 10}),
                            engine::Color::FromRgb(0xffd60a, 0.9f), 40);
    hover.Owner().SetAsFirstSibling();
    hover.Owner().SetActive(false);
    // A caption takes the bottom of the tile, so the icon above it is moved up by 22 units.
    // Without one, a smaller icon sits in the middle.
    const bool captioned = caption != nullptr;
    const float iconSize = captioned ? 96 : 80;
    auto& picture =
        ui::Label(object, "Icon", ui::Centered({iconSize + 24, iconSize + 24}, {0, captioned ? 22.f : 0.f}),
                  "<sprite=" + std::to_string(icon) + ">", iconSize, kWhite);
    if (captioned)
        ui::Label(object, "Caption", ui::Pinned({0.5f, 0}, {0, 10}, {place.size.x, 48}), caption, 30, kWhite);
    auto& dot = ui::Panel(object, "RedDot", ui::Pinned({1, 1}, {8, 8}, {44, 44}), kBadge, 22);
    // The mark is hidden separately from the dot around it: activating the dot alone shows a plain
    // red circle, and the "!" has to be switched on as well.
    ui::Label(dot.Owner(), "Mark", ui::Centered({44, 44}), "<b>!</b>", 34, kWhite).Owner().SetActive(false);
    dot.Owner().SetActive(false);
    auto& button = object.AddComponent<UIMainMenuButton>();
    button.windowID = window;
    button.imgBG = &background;
    button.iconT = &picture.Owner();
    button.objHover = &hover.Owner();
    object.SetActive(true);
    return button;
}

void BuildTopBar(engine::SceneObject& hud, const GameConfig* game, MainScreen& screen) {
    auto& bar = ui::Panel(hud, "TopBar", ui::Pinned({0.5f, 1}, {0, 0}, {1080, kTopBarHeight}), kTopBar);
    // The bar's own background takes no touches; the openers on it have images of their own for
    // that.
    bar.raycastTarget = false;
    // Without a GameConfig the counters are still built, only with a null item, because
    // BuildMainScreen later uses both as targets for the effects.
    ItemConfig* soft = game ? game->softCurrency.Get() : nullptr;
    ItemConfig* hard = game ? game->hardCurrency.Get() : nullptr;
    screen.coins = &AddCounter(bar.Owner(), "Coins", ui::Pinned({0, 0.5f}, {28, 10}, {400, 100}), soft,
                               "<sprite=0> {0}");
    // Set in from the right by the gear's margin, the gear's width and a gap of 20, so the two do
    // not overlap.
    screen.gems = &AddCounter(bar.Owner(), "Gems",
                              ui::Pinned({1, 0.5f}, {-kBarMargin - kRoundOpener - 20, 10}, {300, 100}), hard,
                              "<sprite=2> {0}");
    // Between the counters: the islands reached on this machine.
    AddOpener(bar.Owner(), "Leaderboards", ui::Pinned({0, 0.5f}, {448, 10}, {kRoundOpener, kRoundOpener}),
              kAchievementsIcon, nullptr, WindowID::Leaderboards);
    screen.settings = &AddOpener(bar.Owner(), "Settings",
                                 ui::Pinned({1, 0.5f}, {-kBarMargin, 10}, {kRoundOpener, kRoundOpener}),
                                 kSettingsIcon, nullptr, WindowID::Settings);
    // Half of this width also places the storage opener below: its centre lies 150 + 20 plus half
    // its own width from the middle, which leaves a gap of 20 between the two.
    constexpr Vec2 kIncomeSize{300, 72};
    auto& income = ui::Panel(hud, "IncomePerSecond",
                             ui::Pinned({0.5f, 1}, {0, -kTopBarHeight - 10}, kIncomeSize), kPill, 36);
    auto& incomeText = ui::Label(income.Owner(), "Text", ui::Centered({280, 72}), "", kCaptionSize, kCoin,
                                 engine::TextAlign::Center);
    incomeText.Owner().AddComponent<UIIncomePerSec>();
    // Beside the income, top edges level: what the storage keeps while the game is closed.
    screen.offlineStorage =
        &AddOpener(hud, "OfflineStorage",
                   ui::Pinned({0.5f, 1}, {kIncomeSize.x / 2 + 20 + kRoundOpener / 2, -kTopBarHeight - 10},
                              {kRoundOpener, kRoundOpener}),
                   kStorageIcon, nullptr, WindowID::OfflineIncomeStorage);
}

struct MenuEntry {
    const char* name;
    const char* caption;
    int icon;
    WindowID window;
};

constexpr MenuEntry kMenu[] = {
    {"Upgrades", "Upgrades", kUpgradeIcon, WindowID::Upgrades},
    {"Research", "Research", kResearchIcon, WindowID::ResearchPanel},
    {"Skills", "Skills", kSkillsIcon, WindowID::SkillsPanel},
    {"Quests", "Quests", kQuestsIcon, WindowID::Quests},
    {"Ships", "Ships", kDockIcon, WindowID::Expeditions},
    {"Shop", "Shop", kShopIcon, WindowID::ShopPanel},
};
constexpr float kMenuButtonWidth = 166;
constexpr float kMenuButtonHeight = 190;
// Counted from the table, so the gap follows when entries change: six buttons take 996 of 1080
// units, and the remaining 84 are split into seven gaps of 12. A seventh button of this width
// would need 1162 units and no longer fit.
constexpr int kMenuButtons = static_cast<int>(std::size(kMenu));
// The same gap between the buttons and at both ends.
constexpr float kMenuGap = (1080 - kMenuButtons * kMenuButtonWidth) / (kMenuButtons + 1);

void BuildMenu(engine::SceneObject& hud, MainScreen& screen) {
    auto& menu = ui::Panel(hud, "Menu", ui::Pinned({0.5f, 0}, {0, 0}, {1080, kMenuHeight}), kTopBar);
    // The left edge of the next button: 12, then 190, 368 and so on to 902. The last button ends
    // at 1068, again 12 short of the edge.
    float x = kMenuGap;
    for (const MenuEntry& entry : kMenu) {
        screen.menu.push_back(&AddOpener(menu.Owner(), entry.name,
                                         ui::Pinned({0, 0.5f}, {x, 8}, {kMenuButtonWidth, kMenuButtonHeight}),
                                         entry.icon, entry.caption, entry.window));
        x += kMenuButtonWidth + kMenuGap;
    }
}

// The bottom menu's windows take turns: opening one closes the one that is open, so the lit button is always
// the window on screen.
void LetMenuWindowsTakeTurns(engine::SceneObject& windows) {
    std::vector<UIWindow*> found;
    windows.GetComponentsInChildren(found, true);
    for (UIWindow* window : found) {
        const auto inMenu = [window](const MenuEntry& entry) { return entry.window == window->id; };
        // Windows that are not in the menu table, such as the settings, get no rule here.
        if (std::none_of(std::begin(kMenu), std::end(kMenu), inMenu)) continue;
        // With six entries each menu window receives the ids of the other five, never its own.
        // They are appended to whatever the list already holds, so a second call would enter them
        // twice.
        for (const MenuEntry& entry : kMenu)
            if (!inMenu(entry)) window->requiresClosed.push_back(entry.window);
    }
}

void BuildInfoBox(engine::SceneObject& root) {
    auto& box = ui::Node(root, "InfoBox", ui::Centered({860, 150}, {0, 360}));
    auto& group = box.AddComponent<engine::CanvasGroup>();
    // The box is hidden by its alpha alone while its objects stay active; with blocksRaycasts off,
    // the unseen group does not catch touches meant for what lies beneath.
    group.alpha = 0;
    group.blocksRaycasts = false;
    auto& content = ui::Panel(box, "Content", ui::Centered({860, 150}), kPill, 40);
    auto& text = ui::Label(content.Owner(), "Text", ui::Centered({800, 150}), "", kBodySize, kWhite);
    auto& info = box.AddComponent<InfoBox>();
    info.txtInfo = &text;
    info.content = &content.Owner();
    info.canvas = &group;
}

}  // namespace

// The result only refers to objects created under the two roots. A null game is accepted and
// leaves the counters without an item.
MainScreen BuildMainScreen(engine::SceneObject& interfaceRoot, engine::SceneObject& windows,
                           const GameConfig* game) {
    RegisterInlineIconArt();
    MainScreen screen;
    screen.hud = &ui::Stretch(interfaceRoot, "MainScreen");
    // Puts the HUD beneath everything else under interfaceRoot, including children that were there
    // before.
    screen.hud->SetAsFirstSibling();
    BuildTopBar(*screen.hud, game, screen);
    BuildMenu(*screen.hud, screen);
    // Comes after the top bar and the menu, since those two calls fill in the buttons of the
    // screen it is given.
    AddMenuIndicators(screen);
    BuildOfflineIncomePopup(windows);
    BuildNoCurrencyPopup(windows);
    BuildPrestigeWindow(windows);
    BuildPrestigeTracker(*screen.hud);
    BuildDoubleProfitsPopup(windows);
    BuildDoubleProfitsBoat(*screen.hud);
    BuildOfflineStoragePanel(windows);
    BuildSettingsPopup(windows);
    BuildResearchPanel(windows);
    BuildQuestsPanel(windows);
    BuildAchievementsPanel(windows);
    BuildSkillsPanel(windows);
    BuildSkillPopup(windows);
    BuildShopPanel(windows);
    BuildDockPanel(windows);
    BuildLeaderboardsWindow(windows);
    BuildStatisticsWindow(windows);
    BuildFishCollectionWindow(windows);
    screen.upgradeModeBar = &BuildUpgradeModeBar(windows, kMenuHeight).Owner();
    // Has to follow the window builders: it goes through the windows found under the root at this
    // moment, so a menu window added later would get no rule.
    LetMenuWindowsTakeTurns(windows);
    BuildInfoBox(interfaceRoot);
    // Created after the HUD and the info box, which places the effects above both.
    auto& effects = ui::Stretch(interfaceRoot, "Effects");
    screen.effects = &effects.AddComponent<ParticleToTarget>();
    // The particles aim at the counter pills, so BuildTopBar must have set coins and gems by now.
    screen.effects->softCurrencyTarget = &screen.coins->Owner();
    screen.effects->hardCurrencyTarget = &screen.gems->Owner();
    return screen;
}
