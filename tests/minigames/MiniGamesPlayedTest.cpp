/*
 * Plays the monster fight, the coconut slice and fishing inside the whole game and checks what the
 * player sees and is paid. Start opens a popup through the manager and presses play; the test then
 * acts on the screen, WaitForCard steps until the result card is up, and Continue presses it and
 * waits for the island. Further tests guard what is shared between island and game: taps on buy
 * markers, the camera and the cover. The parameterised test at the end compares the coins credited
 * and the amount on the card with the sum worked out from each game's rules.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "activities/minigames/CocoSliceComponent.h"
#include "activities/minigames/CocoSliceGame.h"
#include "activities/minigames/FishingController.h"
#include "activities/minigames/FishingGame.h"
#include "activities/minigames/MiniGameMonsterFight.h"
#include "activities/minigames/MiniGamesManager.h"
#include "core/App.h"
#include "core/Events.h"
#include "core/GM.h"
#include "core/Player.h"
#include "core/ScreenCover.h"
#include "core/TimersManager.h"
#include "core/config/ConfigManager.h"
#include "core/items/ItemConfig.h"
#include "core/items/Rounding.h"
#include "economy/Economy.h"
#include "engine/Scene.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/world/Camera.h"
#include "presentation/buildings/BuildingComponent.h"
#include "presentation/buildings/UIBuildingBuy.h"
#include "presentation/camera/CameraController.h"
#include "presentation/minigames/UICoverPanel.h"
#include "presentation/minigames/UIMiniGameResult.h"
#include "tests/minigames/ReelByHand.h"
#include "tests/support/WholeGameTest.h"

namespace {

// The three mini-games played in the whole game by a new player, with scripted fingers only: the start
// popup's play button, taps on the island, swipes over the coconuts, the reel, and the result card.
class MiniGamesPlayedTest : public WholeGameTest {
protected:
    // Screen points of the 1080×1920 headless screen.
    static constexpr engine::Vec2 kPopupPlay{540, 1110};
    // The play button of the fishing popup sits lower than that of the other two.
    static constexpr engine::Vec2 kFishingPopupPlay{540, 1300};
    static constexpr engine::Vec2 kCocoSliceQuit{950, 110};
    static constexpr engine::Vec2 kReel{540, 1620};
    // Open ground and buildings between the fight's overlay and the menu.
    static constexpr engine::Vec2 kMapPoints[] = {
        {150, 600}, {540, 960}, {930, 800}, {300, 1300}, {800, 1500}};

    MiniGamesPlayedTest() {
        App::Player->tutorial.CompleteAll();
        // No offers: the games start as the floating buttons start them, from the manager.
        for (MiniGamesConfig* config : App::Configs->GetAll<MiniGamesConfig>()) config->spawnChance = 0;
        // A short fight lets its card come up well within the ten seconds the tests wait for it.
        App::Configs->Get<MonsterFightConfig>()->duration = 3;
        manager = engine::SceneManager::FindObjectOfType<MiniGamesManager>();
        // The fight lives on the island and its object is inactive outside a fight, so the search
        // is asked to include inactive objects.
        fight = engine::SceneManager::FindObjectOfType<MiniGameMonsterFight>(true);
        tokens.push_back(Events::OnMiniGameEnded.Add([this](uint64_t id) { ended.push_back(id); }));
    }

    static double Coins() {
        return App::Player->inventory.GetAmount(GM::Instance()->SoftCurrencyConfig()->id);
    }
    // The object must have a RectTransform, as the pointer is used without a check.
    static engine::Vec2 CenterOf(const engine::SceneObject& object) {
        return object.GetComponent<engine::RectTransform>()->ScreenRect().Center();
    }
    // Null while no card is up, which WaitForCard and Continue use as their test.
    static UIMiniGameResultCard* Card() {
        return engine::SceneManager::FindObjectOfType<UIMiniGameResultCard>();
    }
    static CameraController& Rig() { return *engine::SceneManager::FindObjectOfType<CameraController>(); }

    // Opens the game's popup as its floating button does and presses Play.
    void Start(uint64_t id, engine::Vec2 play = kPopupPlay) {
        manager->Play(id);
        // Gives the popup a frame to open before the tap lands on it.
        Step();
        Tap(play);
    }
    // Steps until the result card is up, at most the given seconds.
    UIMiniGameResultCard* WaitForCard(double seconds) {
        // Counts frames at 60 per second, so 10 seconds allow up to 600 steps, and stops as soon
        // as a card exists. On a timeout the result is null, which callers have to assert on.
        for (int frame = 0; frame < seconds * 60 && !Card(); ++frame) Step();
        return Card();
    }
    // Presses the card's button and waits for the island to be back.
    void Continue() {
        // A failed assertion leaves this helper but not the calling test, which carries on with
        // its next line.
        ASSERT_NE(Card(), nullptr);
        Tap(CenterOf(*Card()->Owner().FindChild("Continue")));
        EXPECT_EQ(Card(), nullptr);
        // The way back shuts the cover, unloads the game and opens the cover again, about 2.3 s in
        // the cover test; the wait spans all of it.
        StepSeconds(2.5);
    }
    // Waits for the fight's timer: the camera is at the monster and every tap counts.
    void StartFight() {
        Start(App::Configs->Get<MonsterFightConfig>()->id);
        // The fight's timer is registered under its config id once the fight really begins.
        // Waiting for it, for at most 180 frames, keeps taps made during the approach from being
        // lost.
        for (int frame = 0; frame < 60 * 3 && !App::Timers->HasTimer(fight->Config()->id); ++frame) Step();
        ASSERT_TRUE(fight->GameActive());
    }
    // The game's own scene is loaded, or the monster fight is on the island.
    bool GameOnScreen() const {
        // The monster fight has no scene of its own, so its active object stands in for a loaded
        // scene.
        return engine::SceneManager::IsLoaded(CocoSliceGame::kSceneName) ||
               engine::SceneManager::IsLoaded(FishingGame::kSceneName) || fight->Owner().ActiveSelf();
    }
    // The buy marker of an unbuilt building that the fight's view shows.
    static UIBuildingBuy* MarkerOnScreen() {
        for (UIBuildingBuy* marker : engine::SceneManager::FindObjectsOfType<UIBuildingBuy>()) {
            const engine::Vec2 at = CenterOf(marker->Owner());
            // The limits keep the point off the screen's edges, the fight's overlay and the menu,
            // where a tap would go elsewhere. A marker at (540, 960) qualifies, one at (540, 300)
            // does not. The first match is returned, or null if there is none.
            if (at.x > 100 && at.x < 980 && at.y > 450 && at.y < 1600) return marker;
        }
        return nullptr;
    }

    MiniGamesManager* manager = nullptr;
    MiniGameMonsterFight* fight = nullptr;
    std::vector<uint64_t> ended;
    std::vector<engine::Subscription> tokens;
};

TEST_F(MiniGamesPlayedTest, EveryTapOnTheMapHitsTheMonsterWhereverItLands) {
    StartFight();

    for (const engine::Vec2 point : kMapPoints) Tap(point);

    // Each of the five taps counts, whether it falls on open ground or on a building.
    EXPECT_EQ(fight->Hits(), static_cast<int>(std::size(kMapPoints)));
    EXPECT_GT(fight->AmountEarned(), 0);
}

TEST_F(MiniGamesPlayedTest, BuyMarkersLetTheFightHaveTheirTapsAndTakeThemAgainAfterwards) {
    // A million coins make the purchase possible; without them an unchanged balance would not show
    // that the marker stood back.
    App::Player->inventory.AddItem(GM::Instance()->SoftCurrencyConfig()->id, 1e6);
    StartFight();
    UIBuildingBuy* marker = MarkerOnScreen();
    ASSERT_NE(marker, nullptr) << "no buy marker in the fight's view";
    // Kept as a Ref, which is tested before use, because the building is needed again long after
    // the fight has changed the view.
    const engine::Ref<BuildingComponent> building(marker->building.Get());
    const double coins = Coins();

    Tap(CenterOf(marker->Owner()));

    // The same tap is checked from both sides: it reached the monster and it spent nothing.
    EXPECT_EQ(fight->Hits(), 1);
    EXPECT_EQ(Coins(), coins) << "the marker bought its building during the fight";
    ASSERT_NE(WaitForCard(10), nullptr);
    Continue();
    ASSERT_FALSE(fight->Owner().ActiveSelf());
    ASSERT_TRUE(building && building->uiBuy && building->uiBuy->Owner().ActiveInHierarchy());
    // The balance is read again because the fight has paid out in between; compared with the
    // earlier value, a purchase could be hidden by the payout.
    const double afterFight = Coins();
    // The marker is fetched through the building once more instead of reusing the pointer from
    // before the fight.
    Tap(CenterOf(building->uiBuy->Owner()));
    EXPECT_LT(Coins(), afterFight) << "the marker does not buy after the fight";
}

TEST_F(MiniGamesPlayedTest, SwipesInTheCoconutSliceLeaveTheIslandCameraWhereItWas) {
    CameraController& rig = Rig();
    // Moves the camera away from where it started, so a reset to the starting position would be
    // noticed as well as a stray pan.
    rig.Pan({-150, 90});
    const engine::Vec3 position = rig.GetTransform().localPosition;
    const float size = rig.MainCamera()->orthographicSize;

    Start(App::Configs->Get<CocoSliveConfig>()->id);
    // The cover shuts and opens again on the game.
    StepSeconds(2.2);
    ASSERT_NE(engine::SceneManager::FindObjectOfType<CocoSliceComponent>(), nullptr);
    // Three swipes in different directions, since a camera listening to the same finger would move
    // on at least one of them.
    Swipe({100, 1500}, {1000, 400});
    Swipe({1000, 1500}, {100, 900});
    Swipe({540, 1700}, {540, 300}, 4);
    EXPECT_EQ(rig.GetTransform().localPosition, position) << "a swipe panned the island during the game";
    Tap(kCocoSliceQuit);
    ASSERT_NE(WaitForCard(3), nullptr);
    Continue();

    EXPECT_FALSE(engine::SceneManager::IsLoaded(CocoSliceGame::kSceneName));
    // Checked again after the return, because entering and leaving the game could also disturb
    // position or zoom.
    EXPECT_EQ(rig.GetTransform().localPosition, position);
    EXPECT_EQ(rig.MainCamera()->orthographicSize, size);
    // The camera must have been released too, not just left in place.
    rig.Pan({100, 0});
    EXPECT_NE(rig.GetTransform().localPosition, position) << "the player's pan is not back after the game";
}

TEST(MiniGameResultAmountTest, ACreditReadsDigitByDigitUpToABillionThenInTheShortForm) {
    // The cases sit on both sides of the first comma, 999 and 4,692, and around the change of
    // form, with 999,999,999 still in full and 2.5e9 shortened.
    const std::vector<std::pair<double, std::string>> cases = {{0, "0"},
                                                               {70, "70"},
                                                               {999, "999"},
                                                               {4692, "4,692"},
                                                               {1234567, "1,234,567"},
                                                               {999999999, "999,999,999"},
                                                               {2.5e9, "2.5B"}};
    for (const auto& [amount, text] : cases) EXPECT_EQ(UIMiniGameResult::AmountText(amount), text) << amount;
}

TEST_F(MiniGamesPlayedTest, TheOneCoverShutsOverTheIslandAndTheGameBothWays) {
    // The cast gives null both when there is no main cover and when it is of another type, so the
    // assertion catches either.
    const auto* cover = dynamic_cast<const UICoverPanel*>(ScreenCover::Main());
    ASSERT_NE(cover, nullptr) << "the cover's scene is not loaded";
    const auto gameLoaded = [] { return engine::SceneManager::IsLoaded(CocoSliceGame::kSceneName); };
    Start(App::Configs->Get<CocoSliveConfig>()->id);
    // The way in, counted from the play tap: at 0.5 s the cover is shut and the game not yet
    // loaded, at 1.1 s the game is loaded behind the shut cover, at 2.2 s the cover is open.
    StepSeconds(0.5);
    EXPECT_TRUE(cover->IsShut());
    EXPECT_FALSE(gameLoaded()) << "the game loads only once the cover is shut";
    StepSeconds(0.6);
    ASSERT_TRUE(gameLoaded());
    EXPECT_TRUE(cover->IsShut());
    // Roots that come earlier in this list are drawn underneath later ones.
    const std::vector<const engine::SceneObject*> drawn = engine::Canvas::RootsInDrawingOrder();
    const engine::Scene* game = engine::SceneManager::Find(CocoSliceGame::kSceneName);
    for (const auto& root : game->Roots()) {
        // Every root of the game's scene must come before the cover. A root missing from the list
        // makes the search return its end, which is not before the cover, so that fails as well.
        EXPECT_LT(std::find(drawn.begin(), drawn.end(), root.get()),
                  std::find(drawn.begin(), drawn.end(), &cover->Owner()))
            << root->Name() << " of the game is drawn over the cover";
    }
    StepSeconds(1.1);
    EXPECT_FALSE(cover->IsShut());

    Tap(kCocoSliceQuit);
    ASSERT_NE(WaitForCard(1), nullptr);
    // Pressed here directly because Continue() waits 2.5 s and would run past the states checked
    // next.
    Tap(CenterOf(*Card()->Owner().FindChild("Continue")));
    StepSeconds(0.5);
    EXPECT_TRUE(cover->IsShut()) << "the game is not covered on the way out";
    EXPECT_TRUE(gameLoaded()) << "the game went before the cover was shut";
    // The way out in numbers: 0.5 s after the press the game is still loaded under the shut cover,
    // at 1.2 s it is gone with the cover still shut, and at 2.3 s the cover is open.
    StepSeconds(0.7);
    EXPECT_FALSE(gameLoaded());
    EXPECT_TRUE(cover->IsShut()) << "the island shows before the cover opens";
    StepSeconds(1.1);
    EXPECT_FALSE(cover->IsShut());
    EXPECT_EQ(ended.size(), 1u);
}

// Declared ahead to break a circle: ResultCase's functions take the fixture, and the fixture takes
// ResultCase as its parameter type.
class MiniGameResultTest;

// One game played to its result card through the screen: `play` does what the player does until the card is
// up; `owed` is what the game's rules owe for it once the card is up.
struct ResultCase {
    const char* name;
    // Filled with member functions, which std::function calls on the fixture passed as the
    // argument.
    std::function<void(MiniGameResultTest&)> play;
    // Must be called after `play`, once the card is up, since it reads the final hits or points.
    std::function<double(MiniGameResultTest&)> owed;

    friend void PrintTo(const ResultCase& c, std::ostream* out) { *out << '"' << c.name << '"'; }
};

class MiniGameResultTest : public MiniGamesPlayedTest, public ::testing::WithParamInterface<ResultCase> {
public:
    // Not a whole number, so that the slice's payout usually needs rounding.
    static constexpr float kPointShare = 7.3f;

    // Each hit earns its share of the income plus one; the monster's death adds ten.
    double FightOwed() const {
        // With an income of 200 a second and 5 percent per tap, a hit is worth 200 × 5 / 100 + 1 =
        // 11, and five hits with the final ten come to 65.
        const double perHit =
            Economy::EarningPerSecond(true) * App::Configs->Get<MonsterFightConfig>()->ipsPctPerTap / 100 + 1;
        // Rounded once, on the total; rounding each hit could give a different sum.
        return RoundHalfToEven(fight->Hits() * perHit + MiniGameMonsterFight::kEndBonus);
    }
    double SliceOwed() const {
        // With an income of 101 and 20 points this is 101 × 7.3 / 100 × 20 = 147.46, credited as
        // 147.
        return RoundHalfToEven(Economy::EarningPerSecond(false) * kPointShare / 100 * slicedPoints);
    }

    // The score the coconut slice ended with.
    int slicedPoints = 0;

    void FightWithTaps() {
        StartFight();
        // Returns with the fight still running; the caller's WaitForCard sees it through to the
        // card.
        for (const engine::Vec2 point : kMapPoints) Tap(point);
    }
    void SliceTwoCoconutsAndQuit() {
        // A payout share that leaves a fraction, so the card must show the rounded credit.
        App::Configs->Get<CocoSliveConfig>()->normalIpsPerPointPct = kPointShare;
        // The payout share is changed before the start, so the game runs with it from the
        // beginning.
        Start(App::Configs->Get<CocoSliveConfig>()->id);
        StepSeconds(2.2);
        auto* game = engine::SceneManager::FindObjectOfType<CocoSliceComponent>();
        ASSERT_NE(game, nullptr);
        // With the spawner stopped no new coconuts join the two thrown below, so the swipe has
        // known targets.
        game->StopSpawner();
        for (const float x : {300.f, 800.f}) {
            Coconut coconut;
            coconut.launchPosition = {x, 1000};
            game->Throw(coconut);
        }
        // Runs from x 60 to x 1020 and so spans both launch positions, 300 and 800.
        Swipe({60, 920}, {1020, 920}, 2);
        // Noted before quitting, because SliceOwed needs the score after the game has been left.
        slicedPoints = game->Points();
        // A lower bound is enough, as the owed amount is worked out from the actual score; it
        // makes sure that the payout is not trivially zero.
        ASSERT_GE(slicedPoints, 20);
        Tap(kCocoSliceQuit);
    }
    void CatchAFish() {
        Start(App::Configs->Get<FishingConfig>()->id, kFishingPopupPlay);
        StepSeconds(2.2);
        auto* controller = engine::SceneManager::FindObjectOfType<FishingController>();
        ASSERT_NE(controller, nullptr);
        // The first tap casts; the same point then works the reel after the throw.
        Tap(kReel);
        StepSeconds(FishingController::kThrowSeconds + 0.1);
        ReelByHand(*controller, kReel, [this] { Step(); });
        Step();
        ASSERT_EQ(controller->CurrentMode(), FishingController::Mode::Catch);
    }
};

TEST_P(MiniGameResultTest, TheCardShowsExactlyWhatWasCreditedAndTheIslandComesBackAfterIt) {
    const ResultCase& c = GetParam();
    // Some income, so that a share of it is worth something.
    App::Player->inventory.AddItem(GM::Instance()->SoftCurrencyConfig()->id, 1e6);
    // Buildings are bought as far as the coins reach, and the balance is read afterwards so that
    // the spending does not count against the credit.
    for (BuildingComponent* building : GM::Buildings().list) building->TryBuy();
    const double before = Coins();

    c.play(*this);
    UIMiniGameResultCard* card = WaitForCard(10);
    ASSERT_NE(card, nullptr);
    // Measured while the card is still up, so the payout has to be made before its button is
    // pressed.
    const double credited = Coins() - before;
    const double owed = c.owed(*this);

    // Exact equality works because the owed amounts are whole numbers. It also fails if any other
    // income reaches the balance during the game.
    EXPECT_EQ(credited, owed);
    if (owed > 0) {
        ASSERT_TRUE(card->amountText->Owner().ActiveSelf());
        // The text is built from the credited coins, not from the expected sum, which ties the
        // card to what the player really received.
        EXPECT_EQ(card->amountText->text, "<sprite=0> " + UIMiniGameResult::AmountText(credited));
    } else {
        EXPECT_EQ(credited, 0);
        EXPECT_FALSE(card->amountText->Owner().ActiveSelf());
    }
    EXPECT_TRUE(GameOnScreen()) << "the island came back before the card went";

    Continue();
    EXPECT_EQ(ended.size(), 1u);
    // Guards against a second payout on the way back to the island.
    EXPECT_EQ(Coins() - before, credited) << "something more was paid after the card";
    EXPECT_FALSE(manager->IsPlaying());
    EXPECT_FALSE(GameOnScreen());
}

// The functions are named from outside the fixture, which is why it declares them public. Fishing
// owes a plain 0.0 and so takes the branch where the amount stays hidden.
INSTANTIATE_TEST_SUITE_P(Games, MiniGameResultTest,
                         ::testing::Values(ResultCase{"monster fight", &MiniGameResultTest::FightWithTaps,
                                                      &MiniGameResultTest::FightOwed},
                                           ResultCase{"coconut slice",
                                                      &MiniGameResultTest::SliceTwoCoconutsAndQuit,
                                                      &MiniGameResultTest::SliceOwed},
                                           ResultCase{"fishing pays nothing", &MiniGameResultTest::CatchAFish,
                                                      [](MiniGameResultTest&) { return 0.0; }}));

}  // namespace
