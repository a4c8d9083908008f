/*
 * Plays the whole game through taps and the back key and checks that a player can leave its
 * windows again. The table kWaysOut gives for each window a way to reach it and the control that
 * closes it; the parameterised tests run a row through Reach, close the window in one of three
 * ways and finish with ExpectClosed, which also taps the menu to show that nothing left behind
 * swallows input. A separate test holds the table against the registered windows, so a new window
 * that is not a widget fails until it has a row. The last tests cover the menu's lights and the
 * back key with nothing open.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "activities/minigames/CocoSliceGame.h"
#include "activities/minigames/FishingConfig.h"
#include "activities/minigames/MonsterFightConfig.h"
#include "core/App.h"
#include "core/Epoch.h"
#include "core/GM.h"
#include "core/Player.h"
#include "core/config/ConfigManager.h"
#include "core/items/ItemConfig.h"
#include "core/rewards/ItemReward.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Sprite.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/RectTransform.h"
#include "presentation/buildings/BuildingComponent.h"
#include "presentation/buildings/UIBuildingBuy.h"
#include "presentation/minigames/MiniGameFloatingButton.h"
#include "presentation/screens/DoubleProfitsBoat.h"
#include "presentation/screens/PrestigeTracker.h"
#include "presentation/ui/MButton.h"
#include "presentation/ui/UIMainMenuButton.h"
#include "presentation/villagers/NPCManager.h"
#include "presentation/windows/WindowManager.h"
#include "tests/support/WholeGameTest.h"

namespace {

constexpr uint64_t kFishingHut = 638400000000003001;
// Exclusive upper bound of the id loop in the table's completeness test, which therefore looks at
// ids 0 to 45. A window with a higher id is looked at once this number is raised.
constexpr int kWindowIds = 46;

// The whole game for a player past the tutorial, with no mini-game offered unless a test asks for one; every
// finger goes through the input queue onto what the screen shows.
class WindowsInGameTest : public WholeGameTest {
public:
    // The members are public because the lambdas in kWaysOut call them from outside the class. The
    // mini-games are switched off before the first second is played, so none can be offered in it.
    WindowsInGameTest() {
        App::Player->tutorial.CompleteAll();
        App::Configs->Get<MonsterFightConfig>()->isEnabled = false;
        App::Configs->Get<FishingConfig>()->isEnabled = false;
        App::Configs->Get<CocoSliveConfig>()->isEnabled = false;
        StepSeconds(1);
    }

    // The object must have a RectTransform; the result is a screen position, as Tap takes it.
    static engine::Vec2 CenterOf(const engine::SceneObject& object) {
        return object.GetComponent<engine::RectTransform>()->ScreenRect().Center();
    }
    void TapOn(const engine::SceneObject& object) { Tap(CenterOf(object)); }
    // The key goes into the input queue, and the Step gives the game a frame in which to act on
    // it.
    void PressBack() {
        engine::Input::Back();
        Step();
    }

    // The shown object of that name under `root`, or nullptr.
    static engine::SceneObject* Shown(const engine::SceneObject& root, std::string_view name) {
        // Searches depth first and leaves out a hidden child together with its whole subtree, so a
        // control that is active itself but lies under a hidden parent is not found. With several
        // matches the first in child order wins, and `root` itself is not tested.
        for (const auto& child : root.Children()) {
            if (!child->ActiveSelf()) continue;
            if (child->Name() == name) return child.get();
            if (engine::SceneObject* found = Shown(*child, name)) return found;
        }
        return nullptr;
    }
    static std::vector<UIMainMenuButton*> Openers() {
        return engine::SceneManager::FindObjectsOfType<UIMainMenuButton>();
    }
    // The first opener of that window, or nullptr if the main screen has none.
    static UIMainMenuButton* OpenerOf(WindowID window) {
        for (UIMainMenuButton* opener : Openers()) {
            if (opener->windowID == window) return opener;
        }
        return nullptr;
    }
    // The failed assertion leaves this helper and not its caller, which goes on running;
    // WindowWayOutTest therefore asks HasFatalFailure after Reach. The second at the end gives the
    // window time to finish opening.
    void TapOpener(WindowID window) {
        UIMainMenuButton* opener = OpenerOf(window);
        ASSERT_NE(opener, nullptr) << "the main screen has no opener of window " << static_cast<int>(window);
        TapOn(opener->Owner());
        StepSeconds(1);
    }
    // Taps the shown control of that name on an open window.
    void TapControl(WindowID window, std::string_view control) {
        UIWindow* open = App::Windows->Get(window);
        engine::SceneObject* found = open ? Shown(open->Owner(), control) : nullptr;
        ASSERT_NE(found, nullptr) << "window " << static_cast<int>(window) << " shows no '" << control << "'";
        TapOn(*found);
        StepSeconds(1);
    }
    // Offers one mini-game every second and taps its button on the map when it floats in.
    void TapOfferedGame(MiniGamesConfig& game, WindowID button) {
        // The map button is a window with an id of its own, which is why IsOpened can tell when it
        // has been offered. The loop runs at most 60 * 5 = 300 frames and stops at the first one
        // where the button is open.
        game.isEnabled = true;
        game.spawnChance = 100;
        for (int frame = 0; frame < 60 * 5 && !App::Windows->IsOpened(button); ++frame) Step();
        ASSERT_TRUE(App::Windows->IsOpened(button)) << "the game was not offered in five seconds";
        // The button is still floating in when it first counts as open, so the tap waits a second
        // for it to arrive.
        StepSeconds(1);
        TapOn(App::Windows->Get(button)->Owner());
        StepSeconds(1);
    }
    // The return type is a reference, so a missing hut is recorded as a failure and the first
    // building stands in for it; the list must not be empty.
    static BuildingComponent& Hut() {
        for (BuildingComponent* building : GM::Buildings().list) {
            if (building->Config() && building->Config()->id == kFishingHut) return *building;
        }
        ADD_FAILURE() << "the first island has no fishing hut";
        return *GM::Buildings().list.front();
    }
    void BuyTheHut() {
        TapOn(Hut().uiBuy->Owner());
        StepSeconds(2);
    }
    // The game goes to the background for two hours and comes back.
    void SpendTwoHoursAway() {
        // The clock jumps by 2 * 3600 = 7200 seconds between the pause and the return, so the game
        // finds the time gone when it resumes.
        engine->SetPaused(true);
        clock.SetUnixSeconds(clock.UnixSeconds() + 2 * 3600);
        Step(2);
        engine->SetPaused(false);
        StepSeconds(1);
    }
    void OpenerThenControl(WindowID opener, WindowID window, std::string_view control) {
        TapOpener(opener);
        TapControl(window, control);
    }
    // Sets the amount to zero outright, whatever the player started with.
    void NoGems() { App::Player->inventory.SetAmount(GM::Instance()->HardCurrencyConfig()->id, 0); }
    // The tracker is no menu button and has no WindowID to look it up by, so it is found by its
    // type.
    void TapThePrestigeTracker() {
        auto* tracker = engine::SceneManager::FindObjectOfType<UIPrestigeTracker>();
        ASSERT_NE(tracker, nullptr);
        TapOn(tracker->btnPrestige->Owner());
        StepSeconds(1);
    }
    void TapTheBoat() {
        auto* boat = engine::SceneManager::FindObjectOfType<DoubleProfitsAdComponent>();
        ASSERT_NE(boat, nullptr);
        TapOn(boat->Owner());
        StepSeconds(1);
    }
    void ComeBackAfterTwoHours() {
        BuyTheHut();
        SpendTwoHoursAway();
    }
    // A villager gets an idea as soon as the hut is built; its marker is tapped once it is clear of the
    // buildings' bubbles.
    void TapAVillagersIdea() {
        BuyTheHut();
        NPCManager* villagers = GM::Instance()->NPCManager();
        ASSERT_NE(villagers, nullptr);
        // Puts the start of the game and the last reward an hour back, each on its own clock: the
        // first is a timestamp from Epoch, the second a value of the unscaled game time. Mixing
        // the two would give a meaningless age.
        App::gameStartedTimestamp = Epoch::Timestamp() - 3600;
        villagers->lastRewardTime = engine::Time::UnscaledGameTime() - 3600;
        StepSeconds(1.5);
        ASSERT_TRUE(villagers->rewardActive);
        const auto* bubble = villagers->rewardParent->GetComponentInChildren<engine::Sprite>();
        // A tap goes to the interface first if any lies over the marker, so this waits, for at
        // most 60 * 30 = 1800 frames, until the marker's centre is free. The centre is read anew
        // for each frame and once more for the tap, so a marker that moves is still hit.
        for (int frame = 0;
             frame < 60 * 30 && engine::PointerRouter::IsOverInterface(bubble->ScreenRect().Center());
             ++frame)
            Step();
        Tap(bubble->ScreenRect().Center());
        StepSeconds(1);
    }
    // Claims the reward in code, without a tap, since the way out of the popup is what matters
    // here and not how the reward was earned.
    void ClaimARewardShownInThePopup() {
        ItemReward reward;
        reward.item = ConfigRef<ItemConfig>(GM::Instance()->HardCurrencyConfig()->id);
        reward.amount = 5;
        reward.useRewardPopup = true;
        reward.Claim();
        StepSeconds(1);
    }

    // The main screen answers a tap again: the menu's Research button opens its panel, and back closes it.
    void ExpectTheMenuTakesTaps(const char* after) {
        // Uses a real tap and not a call to the manager: an invisible remnant of the closed window
        // that still caught input would leave the panel closed. For the Research row this opens
        // again the very panel that was just closed.
        TapOpener(WindowID::ResearchPanel);
        EXPECT_TRUE(App::Windows->IsOpened(WindowID::ResearchPanel))
            << "after " << after << " the menu's Research button did nothing";
        PressBack();
        StepSeconds(1);
    }
};

// What a tap beside a window does: a popup's dimmed background closes it, or keeps it while it waits for a
// choice; beside a panel the island stays in play.
enum class Beside { Closes, Stays, Island };

// How a player reaches a window, the control on it that closes it, and what a tap beside it does.
struct WayOut {
    const char* name;
    // The window under test, which is not always the one the first tap opens: SkillPopup, for one,
    // is reached through SkillsPanel.
    WindowID window;
    std::function<void(WindowsInGameTest&)> reach;
    const char* closeControl;
    // Rows that leave this out are popups that close on a tap beside them.
    Beside beside = Beside::Closes;
};
void PrintTo(const WayOut& way, std::ostream* out) {
    *out << way.name;
}

// The names become parts of the test names, so they must be unique and made of letters, digits or
// underscores. `reach` has to leave the window open, and `closeControl` has to be the name of an
// object shown on it.
const WayOut kWaysOut[] = {
    {"Upgrades", WindowID::Upgrades, [](auto& game) { game.TapOpener(WindowID::Upgrades); }, "Done",
     Beside::Island},
    {"Research", WindowID::ResearchPanel, [](auto& game) { game.TapOpener(WindowID::ResearchPanel); },
     "Close", Beside::Island},
    {"Skills", WindowID::SkillsPanel, [](auto& game) { game.TapOpener(WindowID::SkillsPanel); }, "Close",
     Beside::Island},
    {"SkillPopup", WindowID::SkillPopup,
     [](auto& game) { game.OpenerThenControl(WindowID::SkillsPanel, WindowID::SkillsPanel, "Skill0"); },
     "Close"},
    {"Quests", WindowID::Quests, [](auto& game) { game.TapOpener(WindowID::Quests); }, "Close",
     Beside::Island},
    {"Achievements", WindowID::AchievementsPopup,
     [](auto& game) { game.OpenerThenControl(WindowID::Quests, WindowID::Quests, "Achievements"); }, "Close"},
    {"Ships", WindowID::Expeditions, [](auto& game) { game.TapOpener(WindowID::Expeditions); }, "Close",
     Beside::Island},
    {"ShipList", WindowID::ShipListPopup,
     [](auto& game) { game.OpenerThenControl(WindowID::Expeditions, WindowID::Expeditions, "Send"); },
     "Close"},
    {"Shop", WindowID::ShopPanel, [](auto& game) { game.TapOpener(WindowID::ShopPanel); }, "Close",
     Beside::Island},
    {"NoCurrency", WindowID::NoCurrency,
     [](auto& game) {
         // The gems must be gone before the tap on Skip: it is the price the player cannot pay
         // that brings up this window.
         game.NoGems();
         game.OpenerThenControl(WindowID::ShopPanel, WindowID::ShopPanel, "Skip");
     },
     "Ok"},
    {"Settings", WindowID::Settings, [](auto& game) { game.TapOpener(WindowID::Settings); }, "Close"},
    {"Leaderboards", WindowID::Leaderboards, [](auto& game) { game.TapOpener(WindowID::Leaderboards); },
     "Close"},
    {"Statistics", WindowID::Statistics,
     [](auto& game) { game.OpenerThenControl(WindowID::Leaderboards, WindowID::Leaderboards, "Statistics"); },
     "Close"},
    {"FishCollection", WindowID::FishCollection,
     [](auto& game) {
         // Three windows deep: the leaderboards lead to the statistics, and these must be open
         // before their FishCollection control can be looked up.
         game.OpenerThenControl(WindowID::Leaderboards, WindowID::Leaderboards, "Statistics");
         game.TapControl(WindowID::Statistics, "FishCollection");
     },
     "Close"},
    {"OfflineStorage", WindowID::OfflineIncomeStorage,
     [](auto& game) { game.TapOpener(WindowID::OfflineIncomeStorage); }, "Close"},
    {"Prestige", WindowID::Prestige, [](auto& game) { game.TapThePrestigeTracker(); }, "Close"},
    {"DoubleProfits", WindowID::DoubleProfits, [](auto& game) { game.TapTheBoat(); }, "Close"},
    {"OfflineIncome", WindowID::OfflineIncomePopup, [](auto& game) { game.ComeBackAfterTwoHours(); },
     "Collect", Beside::Stays},
    {"VillagersIdea", WindowID::NPCRewardPopup, [](auto& game) { game.TapAVillagersIdea(); }, "Later"},
    {"RewardPopup", WindowID::RewardPopup, [](auto& game) { game.ClaimARewardShownInThePopup(); }, "Ok"},
    {"MonsterFightOffer", WindowID::MiniGameMonsterFightPopup,
     [](auto& game) {
         // Two ids are at work here: TapOfferedGame waits for the button on the map, while Reach
         // checks the popup that a tap on that button opens.
         game.TapOfferedGame(*App::Configs->Get<MonsterFightConfig>(), WindowID::MiniGameButtonMonsterFight);
     },
     "Close", Beside::Stays},
    {"CocoSliceOffer", WindowID::MiniGameCocoSlicePopup,
     [](auto& game) {
         game.TapOfferedGame(*App::Configs->Get<CocoSliveConfig>(), WindowID::MiniGameButtonCocoSlice);
     },
     "Close", Beside::Stays},
    {"FishingOffer", WindowID::MiniGameFishingPopup,
     [](auto& game) {
         game.TapOfferedGame(*App::Configs->Get<FishingConfig>(), WindowID::MiniGameButtonFishing);
     },
     "Close", Beside::Stays},
};

class WindowWayOutTest : public WindowsInGameTest, public ::testing::WithParamInterface<WayOut> {
protected:
    void Reach() {
        const WayOut& way = GetParam();
        way.reach(*this);
        // Stops a row whose route is broken at this point, so that the closing checks do not pass
        // on a window that was never open.
        ASSERT_TRUE(App::Windows->IsOpened(way.window)) << way.name << " did not open as a player reaches it";
        StepSeconds(1);
    }
    void ExpectClosed(const char* how) {
        const WayOut& way = GetParam();
        StepSeconds(1);
        const std::string after = std::string(way.name) + " closed by " + how;
        EXPECT_FALSE(App::Windows->IsOpened(way.window)) << after << ": it is still open";
        // A window can stop counting as open while its out animation still shows it, so both
        // states are checked, after a second for the animation to end.
        EXPECT_FALSE(App::Windows->Get(way.window)->Owner().ActiveSelf()) << after << ": it is still shown";
        ExpectTheMenuTakesTaps(after.c_str());
    }
};

TEST_P(WindowWayOutTest, ItsVisibleControlClosesItAndTheMainScreenTakesTapsAgain) {
    Reach();
    // A fatal assertion inside Reach ends Reach alone; without this line the test would go on to
    // close a window that is not there.
    if (HasFatalFailure()) return;

    // The control is looked up among the shown objects and tapped at its centre, so one that is
    // hidden or covered by something else fails the test.
    TapControl(GetParam().window, GetParam().closeControl);

    ExpectClosed(GetParam().closeControl);
}

TEST_P(WindowWayOutTest, TheBackKeyClosesItAndTheMainScreenTakesTapsAgain) {
    Reach();
    if (HasFatalFailure()) return;

    // The back key has to close each row's window, also those that stay open on a tap beside them.
    PressBack();

    ExpectClosed("the back key");
}

using WindowBesideTest = WindowWayOutTest;

// The offline income popup waits for a choice between collecting and the video; a mini-game's offer covers
// the whole screen.
TEST_P(WindowBesideTest, ATapOnTheDimmedBackgroundClosesAPopupUnlessItAsksForAChoice) {
    Reach();
    if (HasFatalFailure()) return;

    // Left of every popup, over the sea.
    Tap({20, 1200});

    if (GetParam().beside == Beside::Closes) {
        ExpectClosed("a tap beside it");
    } else {
        // Gives a wrongly started closing a second to show itself before the window is declared to
        // have stayed.
        StepSeconds(1);
        EXPECT_TRUE(App::Windows->IsOpened(GetParam().window))
            << GetParam().name << " closed on a tap beside it";
    }
}

// Leaves out the panels, beside which the tap would reach the island: of the 23 rows 6 are panels,
// so 17 remain.
std::vector<WayOut> Popups() {
    std::vector<WayOut> popups;
    std::ranges::copy_if(kWaysOut, std::back_inserter(popups),
                         [](const WayOut& way) { return way.beside != Beside::Island; });
    return popups;
}

// The alias gives the background test a suite name of its own, so it runs for the popups alone,
// while the two closing tests are instantiated for the whole table.
INSTANTIATE_TEST_SUITE_P(EveryPopup, WindowBesideTest, ::testing::ValuesIn(Popups()),
                         [](const auto& param) { return std::string(param.param.name); });

INSTANTIATE_TEST_SUITE_P(EveryWindow, WindowWayOutTest, ::testing::ValuesIn(kWaysOut),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(WindowsInGameTest, EveryWindowThatIsNotAWidgetHasAWayOutInTheTable) {
    for (int value = 0; value < kWindowIds; ++value) {
        const auto id = static_cast<WindowID>(value);
        const UIWindow* window = App::Windows->Get(id);
        // Ids without a registered window give a null pointer and are passed over, as are widgets,
        // which need no way out.
        if (!window || window->type == WindowType::Widget) continue;
        const auto way = std::ranges::find(kWaysOut, id, &WayOut::window);
        // Without a row there is nothing to compare, so the loop records the failure and moves on;
        // one run names all windows that lack a row.
        if (way == std::end(kWaysOut)) {
            ADD_FAILURE() << "window " << value << " (" << window->Owner().Name()
                          << ") is registered but has no way out in the table";
            continue;
        }
        // Compares two yes-or-no answers, so it catches a popup marked Island as well as a panel
        // marked Closes or Stays.
        EXPECT_EQ(way->beside == Beside::Island, window->type != WindowType::Popup)
            << way->name << ": only a popup dims what lies beside it";
    }
}

TEST_F(WindowsInGameTest, TheMenuShowsOneWindowAtATimeAndLightsOnlyItsButton) {
    const std::vector<WindowID> menu = {WindowID::ResearchPanel, WindowID::SkillsPanel, WindowID::Quests,
                                        WindowID::Upgrades,      WindowID::Expeditions, WindowID::ShopPanel};
    // Each button is tapped while the panel of the one before is still open, so the loop tests the
    // switch from one to the next and not just the opening.
    for (WindowID tapped : menu) {
        TapOpener(tapped);
        for (WindowID other : menu) {
            const bool shown = App::Windows->Get(other)->Owner().ActiveSelf();
            EXPECT_EQ(shown, other == tapped) << "after tapping menu window " << static_cast<int>(tapped)
                                              << ", window " << static_cast<int>(other);
        }
        // Goes over all openers, including those whose windows are not in `menu`, such as
        // Settings; their lights must stay off throughout.
        for (UIMainMenuButton* opener : Openers()) {
            EXPECT_EQ(opener->Active(), opener->windowID == tapped)
                << "after tapping menu window " << static_cast<int>(tapped) << ", the light of "
                << opener->Owner().Name();
        }
    }
    // This window is not in `menu`, so the loop above does not look at it. Upgrades was tapped
    // fourth, and two other panels have followed since.
    EXPECT_FALSE(App::Windows->IsOpened(WindowID::BuildingUpgrade)) << "upgrade mode ended with its bar";

    // One press must do, because the panels replaced one another and the shop alone is left.
    PressBack();
    StepSeconds(1);

    EXPECT_FALSE(App::Windows->IsAnyOpened(menu));
    for (UIMainMenuButton* opener : Openers())
        EXPECT_FALSE(opener->Active()) << "the light of " << opener->Owner().Name() << " stayed on";
}

TEST_F(WindowsInGameTest, AMapButtonFloatingInLeavesTheLightWithThePanelOnScreen) {
    TapOpener(WindowID::ResearchPanel);
    auto& coconuts = *App::Configs->Get<CocoSliveConfig>();
    coconuts.isEnabled = true;
    coconuts.spawnChance = 100;
    // Waits like TapOfferedGame but leaves the button untapped: a tap would open the offer, and
    // the test is about the button's arrival alone.
    for (int frame = 0; frame < 60 * 5 && !App::Windows->IsOpened(WindowID::MiniGameButtonCocoSlice); ++frame)
        Step();
    ASSERT_TRUE(App::Windows->IsOpened(WindowID::MiniGameButtonCocoSlice));

    EXPECT_TRUE(App::Windows->IsOpened(WindowID::ResearchPanel));
    EXPECT_TRUE(OpenerOf(WindowID::ResearchPanel)->Active());
}

TEST_F(WindowsInGameTest, BackWithNothingOpenKeepsTheGameRunningAndTheIslandTakesTaps) {
    // Compared as a whole list and not with an empty one, since windows such as widgets may be
    // open without the player having done anything.
    const std::vector<WindowID> before = App::Windows->GetOpenedWindows();

    PressBack();
    StepSeconds(1);

    EXPECT_EQ(App::Windows->GetOpenedWindows(), before);
    EXPECT_FALSE(engine->QuitRequested());
    // Buying the hut takes a tap on the island itself, and the generator's data shows whether it
    // arrived.
    BuyTheHut();
    EXPECT_TRUE(App::Player->generators.GetData(kFishingHut)->isBought);
}

}  // namespace
