/*
 * Tests how MiniGamesManager rolls, offers, starts and rests its games, using two games that
 * merely count their popup requests. Time moves only through Second(), which advances the clock
 * and raises the heartbeat on which the manager rolls. The events of a played game are raised by
 * hand in the order cancelled, started, ended, as the popup and the game would raise them. What
 * the manager answers is collected in `offered` and `unavailable`.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <vector>

#include "activities/minigames/MiniGame.h"
#include "activities/minigames/MiniGamesConfig.h"
#include "activities/minigames/MiniGamesManager.h"
#include "core/Epoch.h"
#include "core/Events.h"
#include "core/MRnd.h"
#include "economy/modifiers/ModType.h"
#include "tests/minigames/MiniGamesFixture.h"

namespace {

class TestGameConfig : public MiniGamesConfig {};

// A game that only counts how often its popup was asked for.
class CountingGame : public MiniGame {
public:
    // Held by value and handed out by address, so a test can change chance, delay or the enabled
    // flag between two seconds and the manager sees it at the next roll.
    TestGameConfig config;
    int popups = 0;

    const MiniGamesConfig* Config() const override { return &config; }
    // No started event is raised here; a test does that itself and so decides how far a play gets.
    void Play() override { ++popups; }
};

class MiniGamesManagerTest : public MiniGamesFixture {
protected:
    MiniGamesManagerTest() {
        // The games exist before the manager, which collects them when it is created.
        engine::SceneObject& root = engine::SceneManager::CreateObject("MiniGames");
        // A chance of 100 makes every roll succeed, so the offers depend on the manager's rules
        // and not on luck.
        for (uint64_t id : {101u, 102u}) {
            CountingGame& game = root.CreateChild("Game").AddComponent<CountingGame>();
            game.config.id = id;
            game.config.spawnChance = 100;
            games.push_back(&game);
        }
        manager = &root.AddComponent<MiniGamesManager>();
        tokens.push_back(Events::OnMiniGameAvailable.Add([this](uint64_t id) { offered.push_back(id); }));
        tokens.push_back(Events::OnMiniGamesUnavailable.Add([this] { ++unavailable; }));
        // Offers need a finished tutorial, so it is completed for all tests; the one about the
        // tutorial undoes this.
        player->tutorial.CompleteAll();
        // Half past a whole second, so that whole seconds later the timestamp reads exactly that many more.
        clock.Advance(0.5);
        Step();
    }

    // One second later, the heartbeat.
    void Second() {
        // Step accounts for the last 1/60 s, so both together move the clock by one second and the
        // half-second offset from the constructor is kept.
        clock.Advance(1 - 1.0 / 60);
        Step();
        Events::OnEverySecond.Raise();
    }

    MiniGamesManager* manager = nullptr;
    std::vector<CountingGame*> games;
    std::vector<uint64_t> offered;
    int unavailable = 0;
    std::vector<engine::Subscription> tokens;
};

TEST_F(MiniGamesManagerTest, BeforeTheTutorialIsOverNoGameIsOfferedAndEverySecondSaysSo) {
    player->tutorial.completedTutorials.clear();

    for (int i = 0; i < 3; ++i) Second();

    EXPECT_TRUE(offered.empty());
    // Three heartbeats give three announcements, not one for the whole waiting time.
    EXPECT_EQ(unavailable, 3);
}

TEST_F(MiniGamesManagerTest, EveryEnabledGameIsRolledEverySecondInTheManagersOrder) {
    games[1]->config.isEnabled = false;
    Second();
    games[1]->config.isEnabled = true;
    Second();

    // The first second offers 101 alone, the next one 101 and then 102.
    EXPECT_EQ(offered, (std::vector<uint64_t>{101, 101, 102}));
    EXPECT_EQ(unavailable, 0);
}

struct ChanceCase {
    const char* name;
    // The skill's percentage scales the chance instead of being added to it: 1 with 9900 percent
    // more is 1 × 100 = 100, a certain offer, while 0 × 100 stays 0.
    float spawnChance;
    // Added to the spawn chance by a skill, in percent.
    float skillPct;
    int expectedOffers;

    friend void PrintTo(const ChanceCase& c, std::ostream* out) { *out << '"' << c.name << '"'; }
};

class SpawnChanceTest : public MiniGamesManagerTest, public ::testing::WithParamInterface<ChanceCase> {};

TEST_P(SpawnChanceTest, TheChanceAfterModifiersDecidesTheOffers) {
    const ChanceCase& c = GetParam();
    // The second game is silenced so that `offered` counts the rolls of the first one alone.
    games[1]->config.isEnabled = false;
    games[0]->config.spawnChance = c.spawnChance;
    if (c.skillPct != 0) economy.AddSkill(ModType::MiniGameSpawnRatio, c.skillPct);
    MRnd::Seed(7);

    for (int i = 0; i < 20; ++i) Second();

    // Twenty seconds are twenty rolls. The cases expect either 0 or 20 offers, so the result does
    // not hang on particular random numbers.
    EXPECT_EQ(static_cast<int>(offered.size()), c.expectedOffers);
}

INSTANTIATE_TEST_SUITE_P(Chances, SpawnChanceTest,
                         ::testing::Values(ChanceCase{"never", 0, 0, 0}, ChanceCase{"always", 100, 0, 20},
                                           ChanceCase{"above a hundred", 250, 0, 20},
                                           ChanceCase{"a skill makes one percent certain", 1, 9900, 20},
                                           ChanceCase{"a skill cannot lift nothing", 0, 9900, 0}));

// Today, and again on a clock of 2040, past the last second a 32-bit count holds.
TEST_F(MiniGamesManagerTest, AnEndedGameRestsForItsDelayWhileTheOthersAreStillOffered) {
    games[0]->config.minDelayBetweenGames = 60;
    for (const bool in2040 : {false, true}) {
        SCOPED_TRACE(in2040 ? "2040" : "today");
        if (in2040) {
            clock.SetUnixSeconds(2'214'172'800.5);  // 2040-03-01, half past a second as the fixture's clock
            Step();
        }
        manager->Play(101);
        // Closing the popup comes before the start in real play as well, so the manager has to
        // take the cancellation first and still treat the game as started.
        Events::OnMiniGameCancelled.Raise();
        Events::OnMiniGameStarted.Raise(101);
        Events::OnMiniGameEnded.Raise(101);
        const Timestamp ended = Epoch::Timestamp();
        // Drops what the earlier pass collected, which would otherwise end the loop at once.
        offered.clear();

        int seconds = 0;
        // The limit of 70 lies above the delay of 60, so a game that never returns fails the check
        // below instead of looping forever.
        while (std::ranges::count(offered, 101) == 0 && seconds < 70) {
            Second();
            ++seconds;
        }

        // Starting half past a second, 60 calls of Second() read as exactly 60 in whole
        // timestamps.
        EXPECT_EQ(Epoch::Timestamp() - ended, 60);
        // The game without a delay is offered in every second of the wait, the last one included.
        EXPECT_EQ(std::ranges::count(offered, 102), seconds);
    }
}

TEST_F(MiniGamesManagerTest, WhileAGameRunsNothingIsOfferedAndASecondPlayIsIgnored) {
    manager->Play(101);
    Events::OnMiniGameCancelled.Raise();
    Events::OnMiniGameStarted.Raise(101);

    // The second request comes while 101 is running, so it must not even open a popup.
    manager->Play(102);
    Second();

    EXPECT_TRUE(manager->IsPlaying());
    EXPECT_EQ(games[1]->popups, 0);
    EXPECT_TRUE(offered.empty());
    // One heartbeat passed, and it announced that nothing is available instead of rolling.
    EXPECT_EQ(unavailable, 1);
}

TEST_F(MiniGamesManagerTest, AClosedPopupLetsTheSameGameBeOfferedInTheNextSecond) {
    manager->Play(101);
    // Asserted first, because without an open popup the cancellation below would prove nothing.
    ASSERT_EQ(games[0]->popups, 1);

    Events::OnMiniGameCancelled.Raise();
    Second();

    EXPECT_FALSE(manager->IsPlaying());
    // No rest applies here: a cancelled popup was never a played game, so the next heartbeat
    // offers it again.
    EXPECT_EQ(std::ranges::count(offered, 101), 1);
}

TEST_F(MiniGamesManagerTest, PlayingAnUnknownGameIsRefusedWithAnError) {
    manager->Play(999);

    // The refused id has to appear in the message.
    EXPECT_TRUE(logs.Contains(engine::log::Level::Error, "999"));
    EXPECT_EQ(games[0]->popups + games[1]->popups, 0);
    EXPECT_FALSE(manager->currentGame);
}

}  // namespace
