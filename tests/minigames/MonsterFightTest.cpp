/*
 * Plays whole monster fights frame by frame and checks what they pay, where the camera goes, what
 * the popup says and which timer, windows and music come and go. The fixture builds the touch
 * input, a camera rig and an inactive fight; a test then sets rates and income, starts the fight
 * with SetGame and lets FightWith tap and step until the fight's object is inactive again. Event
 * subscriptions gather the ended ids and the kills in the fixture, so a test can check both how
 * often and for which game an event came.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "activities/minigames/MiniGameMonsterFight.h"
#include "core/Events.h"
#include "core/InputManager.h"
#include "core/NumberUtils.h"
#include "engine/SoundFolder.h"
#include "engine/audio/Audio.h"
#include "engine/ui/Canvas.h"
#include "engine/world/Camera.h"
#include "presentation/audio/AudioManager.h"
#include "presentation/audio/AudioWrapper.h"
#include "presentation/camera/TapController.h"
#include "presentation/minigames/MonsterFightArena.h"
#include "presentation/minigames/UIMonsterFightPopup.h"
#include "presentation/windows/FloatingButton.h"
#include "presentation/windows/UIWindow.h"
#include "presentation/windows/WindowManager.h"
#include "tests/minigames/MiniGamesFixture.h"
#include "tests/support/RecordingAudio.h"

namespace {

// A fight on an empty island seen through the game's camera rig: taps on the screen go through the touch
// input to the map's tap controller, which passes on what hits the fight's ground as map taps.
class MonsterFightTest : public MiniGamesFixture {
protected:
    // Leaves the fight built but inactive, so nothing runs until a test calls SetGame. FightWith
    // reads the same active flag to learn that the fight is over.
    MonsterFightTest() {
        engine::SceneObject& input = engine::SceneManager::CreateObject("Input");
        input.AddComponent<TimerTicker>();
        input.AddComponent<InputManager>();
        input.AddComponent<TapController>();
        engine::SceneObject& rig = engine::SceneManager::CreateObject("Camera Rig");
        rig.GetTransform().localPosition = {0, 0, 10};
        // The camera is a child with no offset of its own, so its world position is the rig's.
        // Tests that want the player to have moved the view move the rig.
        camera = &rig.CreateChild("Main Camera").AddComponent<engine::Camera>();
        camera->orthographicSize = 8;
        // The handlers write to members through this. The token list is declared after those
        // members, so it is destroyed before them.
        tokens.push_back(Events::OnMiniGameEnded.Add([this](uint64_t id) { ended.push_back(id); }));
        tokens.push_back(Events::OnMonsterKilled.Add([this] { ++kills; }));

        // The same id is expected in the started and ended events and as the key of the fight's
        // timer.
        config.id = 638400000000018901;
        config.duration = 2;
        config.reward = GM::Instance()->SoftCurrencyConfig();
        engine::SceneObject& object = engine::SceneManager::CreateObject("MonsterFight");
        fight = &object.AddComponent<MiniGameMonsterFight>();
        // The fight gets a pointer to the fixture's config, so rates a test sets later, before
        // SetGame, still reach it.
        fight->config = &config;
        MonsterFightArena::Build(object);
        object.SetActive(false);
    }

    // Taps the map the given number of times, then waits for the fight to be over and the camera back.
    void FightWith(int taps) {
        // Taps sent straight after SetGame already count, so there is no need to wait for the
        // camera or the fight's timer first.
        for (int i = 0; i < taps; ++i) Tap({540, 900});
        // Six hundred frames are the limit, so a fight that never finishes makes the test's checks
        // fail instead of hanging the run.
        for (int frame = 0; frame < 60 * 10 && fight->Owner().ActiveSelf(); ++frame) Step();
    }

    MonsterFightConfig config;
    engine::Camera* camera = nullptr;
    MiniGameMonsterFight* fight = nullptr;
    // One entry per end event: the size tells how often a game ended, the value which one.
    std::vector<uint64_t> ended;
    int kills = 0;
    std::vector<engine::Subscription> tokens;
};

// One fight and its payout, which is taps * (income * percent / 100 + 1) + 10, the income taken
// without the profit boost.
struct PayoutCase {
    const char* name;
    double incomePerSecond;
    bool profitBoostRunning;
    bool boosted;
    int taps;
    double expectedPayout;

    // GoogleTest finds this friend by argument lookup and prints the case's name in place of the
    // raw bytes of the struct.
    friend void PrintTo(const PayoutCase& c, std::ostream* out) { *out << '"' << c.name << '"'; }
};

class MonsterPayoutTest : public MonsterFightTest, public ::testing::WithParamInterface<PayoutCase> {};

// SetGame's argument picks the rate: false takes the 5 percent, true the 15. At 200 per second a
// boosted tap earns 30 + 1 = 31, so four taps and the bonus make 4 * 31 + 10 = 134.
TEST_P(MonsterPayoutTest, EachTapEarnsItsShareOfTheIncomePlusOneAndTheEndAddsTen) {
    const PayoutCase& c = GetParam();
    config.ipsPctPerTap = 5;
    config.ipsPctPerTabAd = 15;
    income.perSecond = c.incomePerSecond;
    if (c.profitBoostRunning) economy.boostSecondsLeft = 3600;
    // Read before the fight starts, so that the difference holds the taps' earnings and the
    // closing bonus and no earlier balance.
    const double before = Coins();

    fight->SetGame(c.boosted);
    FightWith(c.taps);

    EXPECT_DOUBLE_EQ(Coins() - before, c.expectedPayout);
    // Comparing the whole list checks the id and also that the game ended exactly once.
    EXPECT_EQ(ended, std::vector<uint64_t>{config.id});
    EXPECT_EQ(kills, 1);
}

// In the profit boost case the 200 per second counts as 100 without the boost; five percent of
// that is 5, plus one is 6 a tap, so ten taps and the bonus give 70.
INSTANTIATE_TEST_SUITE_P(
    Fights, MonsterPayoutTest,
    ::testing::Values(PayoutCase{"twenty taps at 200 per second", 200, false, false, 20, 20 * 11 + 10},
                      PayoutCase{"boosted taps take the larger share", 200, false, true, 4, 4 * 31 + 10},
                      PayoutCase{"the profit boost is left out of the income", 200, true, false, 10,
                                 10 * 6 + 10},
                      PayoutCase{"no income still pays one a tap", 0, false, false, 3, 3 + 10},
                      PayoutCase{"a fight without taps pays the bonus", 200, false, false, 0, 10}));

TEST_F(MonsterFightTest, TheCameraLooksDownOnTheMonsterAndComesBackToWhereThePlayerLeftIt) {
    // The rig is moved away from the origin, so a camera that returned to a default place would
    // not pass.
    camera->Owner().Parent()->GetTransform().localPosition = {3, -2, 10};
    fight->Owner().GetTransform().localPosition = {1.6f, 0.8f, 0};

    fight->SetGame(false);
    // Long enough for the half second before the flight and for the flight itself, yet the fight
    // is still on, so the camera must be over the monster.
    StepSeconds(1.5);
    const engine::Vec3 atFight = camera->GetTransform().WorldPosition();
    EXPECT_NEAR(atFight.x, 1.6f, 1e-3f);
    EXPECT_NEAR(atFight.y, 0.8f, 1e-3f);
    // Returns when the fight's object goes inactive, and by then the flight back must be complete
    // as well.
    FightWith(0);

    const engine::Vec3 after = camera->GetTransform().WorldPosition();
    EXPECT_NEAR(after.x, 3, 1e-3f);
    EXPECT_NEAR(after.y, -2, 1e-3f);
    EXPECT_EQ(after.z, 10);
}

TEST_F(MonsterFightTest, ThePopupSaysWhatATapEarnsAndATapEarnsJustThat) {
    config.ipsPctPerTap = 5;
    config.ipsPctPerTabAd = 15;
    // At 30 per second, 5 percent is 1.5 and 15 percent is 4.5; the extra one makes 2.5 and 5.5.
    // With no income both rates fall to the plain one.
    for (const auto& [perSecond, normal, boosted] :
         {std::tuple{200.0, "11", "31"}, std::tuple{0.0, "1", "1"}, std::tuple{30.0, "2.5", "5.5"}}) {
        income.perSecond = perSecond;
        EXPECT_EQ(UIMonsterFightPopup::PerTapText(config.ipsPctPerTap),
                  std::string("<sprite=0>") + normal + " <size=70%>per tap");
        EXPECT_EQ(UIMonsterFightPopup::PerTapText(config.ipsPctPerTabAd),
                  std::string("<sprite=0>") + boosted + " <size=70%>per tap");
    }

    // The income is still 30 from the loop's last round, so the real tap has to earn the 2.5 that
    // the popup promised.
    fight->SetGame(false);
    Tap({540, 900});
    EXPECT_EQ(NumberUtils::Format(fight->AmountEarned()), "2.5");
}

TEST_F(MonsterFightTest, TapsStopCountingOnceTheMonsterHasDied) {
    config.ipsPctPerTap = 5;
    income.perSecond = 200;
    fight->SetGame(false);
    Tap({540, 900});
    while (ended.empty()) Step();
    // Half a second more puts the late tap well past the end event and not in the same frame.
    Step(30);

    Tap({540, 900});

    // One tap at 11 and the bonus of 10. Had the late tap counted, the sum would be 32.
    EXPECT_DOUBLE_EQ(fight->AmountEarned(), 11 + 10);
    EXPECT_FALSE(fight->GameActive());
}

TEST_F(MonsterFightTest, ANewGameStartsTwiceThenEndsOnceWithTheFightTimerKeyedByTheGame) {
    std::vector<uint64_t> started;
    tokens.push_back(Events::OnMiniGameStarted.Add([&started](uint64_t id) { started.push_back(id); }));

    fight->SetGame(false);
    EXPECT_EQ(started.size(), 1u);
    // The first start event comes with SetGame itself, but the fight's time does not run yet: the
    // timer appears with the second one, after the camera has arrived.
    EXPECT_FALSE(timers.HasTimer(config.id));
    // Half a second, the camera's flight to the monster, half a second.
    StepSeconds(1.1 + fight->cameraFlightSeconds);
    EXPECT_TRUE(timers.HasTimer(config.id));
    EXPECT_EQ(started, (std::vector<uint64_t>{config.id, config.id}));

    FightWith(0);
    EXPECT_FALSE(timers.HasTimer(config.id));
    EXPECT_EQ(ended.size(), 1u);
}

TEST_F(MonsterFightTest, TheWindowsPutAwayComeBackAfterTheFightButNeverItsOwnButton) {
    engine::SceneObject& canvas = engine::SceneManager::CreateObject("Canvas");
    canvas.AddComponent<engine::Canvas>();
    engine::SceneObject& windows = canvas.CreateChild("Windows");
    for (const WindowID id :
         {WindowID::MiniGameButtonMonsterFight, WindowID::Quests, WindowID::SoftCurrencyTopWidget}) {
        engine::SceneObject& object = windows.CreateChild("Window");
        // Only the fight's own button is a FloatingButton; the others are plain windows.
        UIWindow& window = id == WindowID::MiniGameButtonMonsterFight ? object.AddComponent<FloatingButton>()
                                                                      : object.AddComponent<UIWindow>();
        window.id = id;
        window.type = WindowType::Widget;
    }
    engine::SceneObject& managerObject = engine::SceneManager::CreateObject("WindowManager");
    // The manager is added to an inactive object so that its parent is set before it becomes
    // active.
    managerObject.SetActive(false);
    auto& manager = managerObject.AddComponent<WindowManager>();
    manager.parent = &windows;
    managerObject.SetActive(true);
    App::Windows = &manager;
    fight->windowsToStay = {WindowID::SoftCurrencyTopWidget};

    fight->SetGame(false);
    Step();
    // One step after the start, just the window listed in windowsToStay is open: Quests and the
    // fight's button have been put away.
    EXPECT_EQ(manager.GetOpenedWindows(), std::vector<WindowID>{WindowID::SoftCurrencyTopWidget});
    FightWith(0);

    // The order counts in this comparison: the window that stayed comes first and the reopened one
    // after it. The fight's button was open before too, but is not brought back.
    EXPECT_EQ(manager.GetOpenedWindows(),
              (std::vector<WindowID>{WindowID::SoftCurrencyTopWidget, WindowID::Quests}));
    // The manager belongs to this test's scene, so the global pointer must not outlive it.
    App::Windows = nullptr;
}

// The fight heard through a recording device that holds the built sounds.
class MonsterFightSoundTest : public MonsterFightTest {
protected:
    // The clips are loaded before the audio objects exist, so the device knows them when the first
    // sound is asked for.
    MonsterFightSoundTest() {
        device.LoadClips(engine::SoundFolder());
        engine::SceneObject& audio = engine::SceneManager::CreateObject("AudioManager");
        audio.AddComponent<AudioWrapper>();
        App::Audio = &audio.AddComponent<AudioManager>();
    }
    // Clears the global pointer to a manager that belongs to this test's scene.
    ~MonsterFightSoundTest() override { App::Audio = nullptr; }

    std::string Music() const { return device.LoopClip(engine::AudioGroup::Music); }

    RecordingAudio device;
};

TEST_F(MonsterFightSoundTest, TheFightHasItsOwnMusicAndTheIslandsComesBackWhenTheMonsterDies) {
    // With a fade of zero the island's track is at full level before the fight begins.
    App::Audio->PlayMusic("musicTrack_01", 0);
    fight->SetGame(false);
    StepSeconds(0.4);
    EXPECT_EQ(Music(), "music/island_theme") << "the fight's music waits half a second";

    // The island's music fades out for a fifth of a second before the fight's comes in.
    StepSeconds(0.4);
    // At 0.8 s both waits are over: half a second before the change and a fifth for the fade-out,
    // 0.7 s together.
    EXPECT_EQ(Music(), "music/monster_fight");

    FightWith(3);
    // Searches the recorded one-shots by their clip name, so the death sound may come anywhere
    // among the other effects.
    const auto died = std::ranges::find(device.OneShots(), std::string("effects/monster_die"),
                                        &RecordingAudio::OneShot::clip);
    EXPECT_NE(died, device.OneShots().end());
    EXPECT_EQ(Music(), "music/island_theme");
}

}  // namespace
