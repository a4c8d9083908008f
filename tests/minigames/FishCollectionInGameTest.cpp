/*
 * Plays the fishing game inside the whole game and follows the catch into the player's fish
 * collection. CatchAFish goes from the popup through the cast and the reeling to the result card,
 * and each test then taps a button on that card and checks the collection, the texts and which
 * windows are open. The stages have to run in this order, with waits between them for popups,
 * scene changes and animations. One test covers a first catch and the other a kind that was
 * already known.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "activities/minigames/CocoSliveConfig.h"
#include "activities/minigames/FishingConfig.h"
#include "activities/minigames/FishingController.h"
#include "activities/minigames/FishingGame.h"
#include "activities/minigames/MiniGamesManager.h"
#include "activities/minigames/MonsterFightConfig.h"
#include "core/App.h"
#include "core/MRnd.h"
#include "core/Player.h"
#include "core/config/ConfigManager.h"
#include "engine/Scene.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "presentation/minigames/UIMiniGameResult.h"
#include "presentation/screens/FishCollectionWindow.h"
#include "presentation/windows/WindowManager.h"
#include "tests/minigames/ReelByHand.h"
#include "tests/support/WholeGameTest.h"

namespace {

// Fishing in the whole game, played with scripted fingers from its popup to the catch, whose card leads to
// the fish collection.
class FishCollectionInGameTest : public WholeGameTest {
protected:
    // The reel's point of the 1080×1920 headless screen.
    static constexpr engine::Vec2 kCastAndReel{540, 1620};

    FishCollectionInGameTest() {
        // A fixed seed makes the random choices the same in every run. The tests still take the
        // fish's name from the catch, so they do not depend on which one bites.
        MRnd::Seed(5);
        App::Player->tutorial.CompleteAll();
        App::Configs->Get<MonsterFightConfig>()->isEnabled = false;
        App::Configs->Get<CocoSliveConfig>()->isEnabled = false;
        // CatchAFish starts fishing by its id although the config is switched off here, so the
        // flag does not stop a direct Play.
        App::Configs->Get<FishingConfig>()->isEnabled = false;
        StepSeconds(1);
    }

    // Plays one round to the catch and waits for the slow motion to end; the fish on the line.
    std::string CatchAFish() {
        // GoogleTest's fatal assertions work only in functions returning void, so a failed stage
        // returns a short description in place of the fish. The caller then finds no card and
        // prints that text in its message.
        auto* games = engine::SceneManager::FindObjectOfType<MiniGamesManager>();
        games->Play(App::Configs->Get<FishingConfig>()->id);
        StepSeconds(0.5);
        if (!App::Windows->IsOpened(WindowID::MiniGameFishingPopup)) return "no fishing popup";
        const engine::SceneObject* play =
            Shown(App::Windows->Get(WindowID::MiniGameFishingPopup)->Owner(), "Play");
        if (!play) return "no Play on the popup";
        Tap(play->GetComponent<engine::RectTransform>()->ScreenRect().Center());
        StepSeconds(2);
        auto* controller = engine::SceneManager::FindObjectOfType<FishingController>();
        if (!controller) return "no fishing scene";
        Tap(kCastAndReel);
        // The mode turns to Attack only when the throw is over; the extra 0.1 s keeps the check
        // off the exact boundary.
        StepSeconds(FishingController::kThrowSeconds + 0.1);
        if (controller->CurrentMode() != FishingController::Mode::Attack) return "no line out";
        // ReelByHand is a free function and cannot call the fixture's Step, so it gets it as a
        // callback to advance the frames.
        ReelByHand(*controller, kCastAndReel, [this] { Step(); });
        if (controller->CurrentMode() != FishingController::Mode::Catch) return "nothing caught";
        // The name is copied before the wait below, during which the scene moves on and the
        // controller may no longer hold the fish.
        const std::string fish = controller->Fish() ? controller->Fish()->name : "no fish";
        StepSeconds(2.5);
        return fish;
    }
    // The shown object of that name under `root`, or nullptr.
    static const engine::SceneObject* Shown(const engine::SceneObject& root, std::string_view name) {
        for (const auto& child : root.Children()) {
            // Skips the whole subtree, so a button inside a hidden panel is not found even if it
            // is active itself. The root's own state is not checked.
            if (!child->ActiveSelf()) continue;
            // Depth first, a parent before its children, so the first match in sibling order wins
            // when a name occurs twice.
            if (child->Name() == name) return child.get();
            if (const engine::SceneObject* found = Shown(*child, name)) return found;
        }
        return nullptr;
    }
    // Looks the card up afresh at each call, and gives nullptr while none is open.
    static UIMiniGameResultCard* Card() {
        return engine::SceneManager::FindObjectOfType<UIMiniGameResultCard>();
    }
    void TapOnCard(const char* button) {
        // Uses the card without a null check, so a test has to assert that Card() exists before it
        // taps.
        const engine::SceneObject* found = Card()->Owner().FindChild(button);
        ASSERT_NE(found, nullptr) << "the card has no " << button;
        Tap(found->GetComponent<engine::RectTransform>()->ScreenRect().Center());
        // Leaves time for the card to close and for the scene or window it leads to.
        StepSeconds(2.5);
    }
};

TEST_F(FishCollectionInGameTest, AFirstCatchJoinsTheCollectionWhoseWindowTheCardOpensOnTheIsland) {
    const std::string fish = CatchAFish();
    ASSERT_NE(Card(), nullptr) << "no card after catching " << fish;
    EXPECT_EQ(App::Player->fishCollection.Count(fish), 1);
    EXPECT_EQ(Card()->detailText->text, "New in your collection: every building makes 1% more, for good.");

    TapOnCard("Link");

    // Has to be fatal: the window is dereferenced on the next line, and its id is what makes the
    // cast to UIFishCollectionWindow right.
    ASSERT_TRUE(App::Windows->IsOpened(WindowID::FishCollection)) << "the card's Collection button";
    const auto& window = *static_cast<UIFishCollectionWindow*>(App::Windows->Get(WindowID::FishCollection));
    EXPECT_EQ(window.txtKinds->DisplayedText(), "1 of 5 kinds caught");
    EXPECT_EQ(window.txtBonus->DisplayedText(), "+1% production");
    int named = 0;
    // Counts the slots that show the caught fish's name. Exactly one may do so, which fails both
    // when the catch is missing and when a name appears twice.
    for (const auto& slot : window.slots) named += slot->txtName->DisplayedText() == fish ? 1 : 0;
    EXPECT_EQ(named, 1) << fish << " shows by its name, the others as '?'";
}

TEST_F(FishCollectionInGameTest, AKindCaughtAgainAddsNoBonusAndContinueOpensNothing) {
    // Records each kind once beforehand, so whichever fish bites is a repeat and its count goes
    // from 1 to 2.
    for (const FishingConfig::Fish& kind : App::Configs->Get<FishingConfig>()->fishes)
        App::Player->fishCollection.Record(kind.name);

    const std::string fish = CatchAFish();

    ASSERT_NE(Card(), nullptr) << "no card after catching " << fish;
    EXPECT_EQ(App::Player->fishCollection.Count(fish), 2);
    // The bonus is 1% for each different kind: the second catch of one of them leaves it at 5 and
    // does not make it 6.
    EXPECT_EQ(App::Player->fishCollection.BonusPct(), 5) << "five kinds, however often caught";
    EXPECT_EQ(Card()->detailText->text, "Fishing pays no coins: back it swims into the lagoon.");

    TapOnCard("Continue");

    // Continue has to leave the fishing scene as well; checking the window alone would also pass
    // if the tap had done nothing.
    EXPECT_FALSE(engine::SceneManager::IsLoaded(FishingGame::kSceneName));
    EXPECT_FALSE(App::Windows->IsOpened(WindowID::FishCollection));
}

}  // namespace
