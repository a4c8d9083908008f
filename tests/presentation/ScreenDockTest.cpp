/*
 * Plays the expeditions window by tapping it as a player would. An expedition's Send opens the
 * ship list, a ship's Send starts the run, and the run then stands among the ships that are out,
 * where a video or gems end it early and a claim completes it. The tests compare what the panels
 * show with the expedition records and gems behind them. Countdowns, window animations and the
 * check for finished runs move on only as frames are stepped, which is why most taps are followed
 * by a second of time.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/Epoch.h"
#include "core/Events.h"
#include "core/GM.h"
#include "core/IntExtensions.h"
#include "core/ThreadDispatcher.h"
#include "core/config/ConfigManager.h"
#include "core/config/GameConfig.h"
#include "engine/KeyValueStore.h"
#include "engine/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "presentation/effects/UIIcon.h"
#include "presentation/screens/DockPanel.h"
#include "presentation/screens/ExpeditionList.h"
#include "presentation/screens/ShipListPopup.h"
#include "presentation/screens/ShipsOutList.h"
#include "presentation/screens/UINoCurrencyPopup.h"
#include "presentation/ui/InfoBox.h"
#include "presentation/ui/MButton.h"
#include "services/ads/AdWrapper.h"
#include "services/ads/RewardedVideo.h"
#include "services/ads/StandInAdNetwork.h"
#include "services/ads/StandInAdVideo.h"
#include "services/consent/GDRPConsent.h"
#include "tests/presentation/ScreenPanelTest.h"

namespace {

constexpr uint64_t kGems = 638400000000002002;
constexpr uint64_t kReefFishing = 638400000000014101;
constexpr uint64_t kDriftwoodRun = 638400000000014102;
constexpr uint64_t kRaft = 638400000000014001;
constexpr uint64_t kSloop = 638400000000014002;
constexpr uint64_t kSchooner = 638400000000014003;

// The expeditions window of the shipped game and the ship list it opens, with the info box and the stand-in
// ad network the game runs on; a new player whose raft waits in port. Reef fishing (15 minutes) is the
// shortest expedition, and a watched video takes 30 minutes off a run.
class ScreenDockTest : public ScreenPanelTest {
protected:
    ScreenDockTest() : dock(BuildDockPanel(windows)) {
        const GameConfig* game = App::Configs->Get<GameConfig>();
        GM& hub = engine::SceneManager::CreateObject("GM").AddComponent<GM>();
        hub.softCurrencyConfig = game->softCurrency.Get();
        hub.hardCurrencyConfig = game->hardCurrency.Get();
        BuildNoCurrencyPopup(windows);
        auto& box = ui::Node(canvas, "InfoBox", ui::Centered({860, 150}));
        box.AddComponent<InfoBox>().txtInfo = &ui::Label(box, "Text", ui::Centered({860, 150}), "", 40, {});
        engine::SceneManager::CreateObject("ThreadDispatcher").AddComponent<ThreadDispatcher>();
        engine::SceneManager::CreateObject("AdWrapper")
            .AddComponent<AdWrapper>(std::make_unique<StandInAdNetwork>());
        // Started once the windows that the tests open have been built.
        StartWindowManager();
        // Until the tutorial is over the dock offers only the tutorial's expedition, and no video loads
        // before the player has consented.
        player->tutorial.CompleteAll();
        GDRPConsent::Set(true);
        player->GlobalResetTimestamp();
        // As the game does once the player is loaded: the end check runs twice a second from now on.
        player->expeditions.Resume();
        // The raft is the player's only ship unless a test adds more, so sending it leaves the
        // port empty.
        player->ships.AddNewShip(kRaft);
        shipList = engine::SceneManager::FindObjectOfType<UIShipListPopup>(true);
    }
    // The rewarded video and the consent key are kept outside the fixture and would otherwise
    // carry over into the next test.
    ~ScreenDockTest() override {
        RewardedVideo::Install(nullptr);
        engine::KeyValueStore::DeleteKey(GDRPConsent::KEY);
    }

    ExpeditionsManager& Expeditions() { return player->expeditions; }
    // Find's result is used without a check, so the id must be one that the player has a record
    // for.
    const Expedition& Record(uint64_t id) { return *Expeditions().data.Find(id); }
    // The row is looked up on each call, because sending, claiming and resetting change the lists
    // and an index may then mean another expedition. A missing row makes at() throw, which fails
    // the test instead of reading past the end.
    UIExpeditionSlot& Startable(std::size_t index) { return *dock.list->slots.at(index); }
    UIShipSlot& ShipRow(std::size_t index) { return *shipList->list->slots.at(index); }
    UIShipOnExpeditionSlot& Out(std::size_t index) { return *dock.shipsOut->slots.at(index); }
    // An object counts as shown only while its parents are active too, so everything in a list row
    // that is out of view counts as not shown.
    static bool Shown(const engine::SceneObject& object) { return object.ActiveInHierarchy(); }
    // A countdown is rewritten once a second: it reads the seconds left or, just before its next rewrite,
    // one more.
    static ::testing::AssertionResult ReadsSecondsLeft(const engine::Text& text, int secondsLeft) {
        // With 899 seconds left, the texts for 899 and 900 both pass and the one for 901 fails.
        const std::string shown = text.DisplayedText();
        if (shown == IntExtensions::Time(secondsLeft) || shown == IntExtensions::Time(secondsLeft + 1))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "reads " << shown << " with " << secondsLeft << " s left";
    }

    // The expedition's Send, then the ship's Send in the list that opens.
    void SendOn(std::size_t expedition, uint64_t ship) {
        Tap(Startable(expedition).btnSelect->Owner());
        StepSeconds(1);
        for (const auto& row : shipList->list->slots) {
            if (row->itemID != ship) continue;
            Tap(row->btnSelect->Owner());
            StepSeconds(1);
            // Leaves the loop after the first match: the send closes this list and may change the
            // rows that are being walked through.
            return;
        }
        // Marks the test as failed but lets it go on, so the checks after a send that didn't
        // happen may fail as well.
        ADD_FAILURE() << "ship " << ship << " is not in the list";
    }

    UIDockComponent& dock;
    UIShipListPopup* shipList = nullptr;
};

TEST_F(ScreenDockTest, EachStartableExpeditionShowsItsPictureBaseTimeAndRewards) {
    Open(WindowID::Expeditions);

    ASSERT_EQ(dock.list->slots.size(), 6u);
    UIExpeditionSlot& reef = Startable(0);
    EXPECT_EQ(reef.itemID, kReefFishing);
    EXPECT_EQ(reef.txtTitle->DisplayedText(), "Reef Fishing");
    EXPECT_EQ(reef.txtTime->DisplayedText(), IntExtensions::Time(900));
    EXPECT_EQ(reef.imgIcon->sprite, "icons/expeditions/reef");
    EXPECT_TRUE(reef.rewardIcons[0]->Owner().ActiveSelf());
    EXPECT_EQ(reef.rewardIcons[0]->txtAmount->DisplayedText(), "x20");
    EXPECT_TRUE(reef.rewardIcons[1]->Owner().ActiveSelf());
    EXPECT_FALSE(reef.rewardIcons[2]->Owner().ActiveSelf()) << "reef fishing brings two rewards";
    // ActiveSelf asks the icon alone. Its row is out of view, so Shown would be false here whether
    // or not the icon is in use.
    EXPECT_TRUE(Startable(5).rewardIcons[2]->Owner().ActiveSelf()) << "the far atolls bring three";
    EXPECT_FALSE(Shown(Startable(5).Owner())) << "the list's window shows three rows; the rest slide in";
    EXPECT_TRUE(Shown(*dock.shipsOut->objNoExpedition));
    EXPECT_FALSE(Shown(*dock.list->objResetGroup));
    EXPECT_EQ(dock.txtCrew->DisplayedText(), "Free crew 2/2");
}

TEST_F(ScreenDockTest, TheShipListShowsThePortShipsQuickestFirstWithTheTimeEachSaves) {
    // With the raft from the setup, the ships are added from slowest to quickest. A list that kept
    // this order would fail the checks below.
    player->ships.AddNewShip(kSloop);
    player->ships.AddNewShip(kSchooner);
    Open(WindowID::Expeditions);

    Tap(Startable(0).btnSelect->Owner());
    StepSeconds(1);

    ASSERT_TRUE(manager->IsOpened(WindowID::ShipListPopup));
    // The chosen expedition is remembered between the two windows, so that the ship's Send knows
    // where to sail. After the send it is back at 0, which means none is chosen.
    EXPECT_EQ(Expeditions().selectedExpeditionID, kReefFishing);
    EXPECT_EQ(shipList->txtExpedition->DisplayedText(), "Who sails to Reef Fishing?");
    ASSERT_EQ(shipList->list->slots.size(), 3u);
    EXPECT_EQ(ShipRow(0).itemID, kSchooner) << "900 s at speed 1.5: 600 s";
    EXPECT_EQ(ShipRow(1).itemID, kSloop) << "900 s at speed 1.25: 720 s";
    EXPECT_EQ(ShipRow(2).itemID, kRaft);
    // The time in brackets is what the ship saves against the base time: 900 - 600 = 300 s.
    EXPECT_EQ(ShipRow(0).txtDescription->text,
              "Speed:    <color=#ffffff><b><size=110%>1.5</size></b></color>\n"
              "Req. Crew:    <color=#ffffff><b><size=110%>2</size></b></color>\n"
              "Time:    <color=#ffffff><b><size=110%>" +
                  IntExtensions::Time(600) + " </size></b></color><color=#07FFC7>(-" +
                  IntExtensions::Time(300) + ")</color>\n");
    // The raft needs the full 900 s, so the pair of colour tags that would hold the saving is
    // empty.
    EXPECT_EQ(ShipRow(2).txtDescription->text.rfind("Time:    <color=#ffffff><b><size=110%>" +
                                                    IntExtensions::Time(900) +
                                                    " </size></b></color><color=#07FFC7></color>\n"),
              ShipRow(2).txtDescription->text.find("Time:"))
        << "the raft saves nothing";
    EXPECT_TRUE(ShipRow(0).btnSelect->Interactable());

    Tap(ShipRow(0).btnSelect->Owner());
    StepSeconds(1);

    EXPECT_FALSE(manager->IsOpened(WindowID::ShipListPopup));
    EXPECT_EQ(Record(kReefFishing).state, ExpeditionState::InProgress);
    EXPECT_EQ(Record(kReefFishing).shipID, kSchooner);
    EXPECT_EQ(Expeditions().selectedExpeditionID, 0u);
    ASSERT_EQ(dock.list->slots.size(), 5u) << "reef fishing left the list";
    // The list closes the gap, so index 0 now belongs to another expedition.
    EXPECT_NE(Startable(0).itemID, kReefFishing);
    ASSERT_EQ(dock.shipsOut->slots.size(), 1u);
    EXPECT_EQ(Out(0).txtTitle->DisplayedText(), "Turtle Schooner · Reef Fishing");
    EXPECT_FALSE(Shown(*dock.shipsOut->objNoExpedition));
    // The schooner needs two crew, which takes both of the two that were free.
    EXPECT_EQ(dock.txtCrew->DisplayedText(), "Free crew 0/2");
}

TEST_F(ScreenDockTest, EachShipRowGrowsToItsSizeEveryTimeTheListOpens) {
    player->ships.AddNewShip(kSloop);
    Open(WindowID::Expeditions);
    // The second round catches rows that keep their full size from the first opening and would
    // then appear without growing.
    for (int opening = 1; opening <= 2; ++opening) {
        SCOPED_TRACE(opening == 1 ? "first opening" : "opened again");
        Tap(Startable(0).btnSelect->Owner());
        // Checked before any frame passes: the window counts as open from the tap on, so the 0.05
        // s below fall within the growing of the rows.
        ASSERT_TRUE(manager->IsOpened(WindowID::ShipListPopup));
        StepSeconds(0.05);
        for (const auto& row : shipList->list->slots) EXPECT_LT(row->GetTransform().localScale.x, 0.97f);
        StepSeconds(1);
        for (const auto& row : shipList->list->slots) EXPECT_FLOAT_EQ(row->GetTransform().localScale.x, 1);
        manager->Close(WindowID::ShipListPopup, true);
        StepSeconds(1);
    }
}

TEST_F(ScreenDockTest, EveryShipTheFreeCrewCanSailIsSelectableAndTheOthersSayWhyNot) {
    // Three crew: after a two-crew ship sails, the one-crew raft still can, the other two-crew ship can't.
    Expeditions().level = 2;
    player->ships.AddNewShip(kSloop);
    player->ships.AddNewShip(kSchooner);
    Open(WindowID::Expeditions);
    SendOn(0, kSchooner);

    // Reef fishing is under way and has left the list, so the first row is now the driftwood run.
    Tap(Startable(0).btnSelect->Owner());
    StepSeconds(1);
    ASSERT_EQ(shipList->list->slots.size(), 2u);
    // Both rows are used again after the tap on the greyed sloop. That works because a refused
    // ship leaves the list open and unchanged.
    UIShipSlot& sloop = ShipRow(0);
    UIShipSlot& raft = ShipRow(1);
    ASSERT_EQ(sloop.itemID, kSloop);
    EXPECT_FALSE(sloop.btnSelect->Interactable());
    EXPECT_EQ(sloop.txtReason->DisplayedText(), "Needs 2 crew, 1 free");
    EXPECT_TRUE(raft.btnSelect->Interactable());
    EXPECT_EQ(raft.txtReason->DisplayedText(), "");

    Tap(sloop.btnSelect->Owner());
    StepSeconds(1);
    EXPECT_EQ(Record(kDriftwoodRun).state, ExpeditionState::NotStarted) << "a greyed ship does not sail";
    ASSERT_TRUE(manager->IsOpened(WindowID::ShipListPopup));

    // One crew member of three is still free, which is just what the raft needs.
    Tap(raft.btnSelect->Owner());
    StepSeconds(1);
    EXPECT_EQ(Record(kDriftwoodRun).state, ExpeditionState::InProgress);
    EXPECT_EQ(Record(kDriftwoodRun).shipID, kRaft);
    EXPECT_EQ(dock.shipsOut->slots.size(), 2u);
}

TEST_F(ScreenDockTest, WithNoShipInPortChoosingAnExpeditionOnlySaysSo) {
    Open(WindowID::Expeditions);
    // Sends the only ship away, so the next choice finds the port empty and must not open a list
    // without rows.
    SendOn(0, kRaft);

    Tap(Startable(0).btnSelect->Owner());
    StepSeconds(1);

    EXPECT_FALSE(manager->IsOpened(WindowID::ShipListPopup));
    EXPECT_EQ(InfoBox::Instance()->txtInfo->DisplayedText(), "All ships are on expeditions!");
}

TEST_F(ScreenDockTest, AWatchedVideoTakesHalfAnHourOffAndTheRunComesHomeToBeClaimed) {
    Open(WindowID::Expeditions);
    SendOn(0, kRaft);
    // This row is used only while the run lasts. Once the video has ended the run, the tests ask
    // for the row again through Out(0).
    UIShipOnExpeditionSlot& out = Out(0);
    EXPECT_EQ(out.btnVideoSkip->Value(), "Skip\n<size=50%>(30 min)</size>");
    EXPECT_EQ(out.btnGemSkip->Value(), "Skip <sprite=2>15") << "a gem a minute for the 15 minutes left";
    EXPECT_TRUE(ReadsSecondsLeft(*out.txtTime, Record(kReefFishing).SecondsLeft()));
    EXPECT_FALSE(Shown(*out.objComplete));
    EXPECT_FALSE(Shown(out.btnClaim->Owner()));
    // The stand-in network loads its first video in a couple of seconds.
    StepSeconds(3);
    ASSERT_TRUE(out.btnVideoSkip->Interactable());

    Tap(out.btnVideoSkip->Owner());
    auto* video = engine::SceneManager::FindObjectOfType<StandInAdVideo>();
    ASSERT_NE(video, nullptr);
    // Waits for as long as the video itself says it still runs, and a second more, before Close is
    // tapped.
    StepSeconds(video->SecondsLeft() + 1);
    Tap(*video->Owner().FindChild("Screen")->FindChild("Close"));
    // The video takes 30 minutes off a run with less than 15 left, so the run is over at once. The
    // check for finished runs comes twice a second, and this second is enough for it to see that.
    StepSeconds(1);

    EXPECT_EQ(Record(kReefFishing).state, ExpeditionState::ReadyForClaim);
    ASSERT_EQ(dock.shipsOut->slots.size(), 1u);
    EXPECT_EQ(Out(0).txtTime->DisplayedText(), "Expedition Complete");
    EXPECT_TRUE(Shown(*Out(0).objComplete));
    EXPECT_FALSE(Shown(Out(0).btnVideoSkip->Owner()));
    ASSERT_TRUE(Shown(Out(0).btnClaim->Owner()));

    Tap(Out(0).btnClaim->Owner());
    StepSeconds(1);
    EXPECT_EQ(Record(kReefFishing).state, ExpeditionState::Completed);
    EXPECT_TRUE(dock.shipsOut->slots.empty());
    EXPECT_TRUE(Shown(*dock.shipsOut->objNoExpedition));
}

TEST_F(ScreenDockTest, WithoutGemsTheSkipOpensTheNotEnoughPopup) {
    // The skip costs 15 gems here. Without them the tap must open the popup and leave the run
    // going.
    player->inventory.SetAmount(kGems, 0);
    Open(WindowID::Expeditions);
    SendOn(0, kRaft);

    Tap(Out(0).btnGemSkip->Owner());
    StepSeconds(1);

    EXPECT_TRUE(manager->IsOpened(WindowID::NoCurrency));
    EXPECT_EQ(Record(kReefFishing).state, ExpeditionState::InProgress);
}

TEST_F(ScreenDockTest, AGemSkipEndsTheRunAndTheClaimFillsTheDockBarSmoothly) {
    player->inventory.SetAmount(kGems, 1000);
    Open(WindowID::Expeditions);
    SendOn(0, kRaft);

    Tap(Out(0).btnGemSkip->Owner());
    StepSeconds(1);
    EXPECT_EQ(Held(kGems), 1000 - 15);
    ASSERT_EQ(Out(0).txtTime->DisplayedText(), "Expedition Complete");

    Tap(Out(0).btnClaim->Owner());
    // Only three frames after the claim, so that the bar is caught between its old and its new
    // length.
    Step(3);
    const float midway = dock.barFill->anchorMax.x;
    StepSeconds(1);

    EXPECT_EQ(Record(kReefFishing).state, ExpeditionState::Completed);
    EXPECT_EQ(dock.txtExperience->DisplayedText(), "20/100") << "the docks take twice the 10 of reef fishing";
    EXPECT_GT(midway, 0);
    EXPECT_LT(midway, 0.2f) << "the bar moves over half a second";
    // The right anchor of the fill is the filled share of the bar: 20 of 100 experience gives 0.2.
    EXPECT_FLOAT_EQ(dock.barFill->anchorMax.x, 0.2f);
}

TEST_F(ScreenDockTest, OnceEveryExpeditionIsDoneTheResetOpensThemAgainForGems) {
    // The records are completed before the window opens, so the list is empty and the reset is
    // offered from the first look.
    for (auto& [id, record] : Expeditions().data) record.state = ExpeditionState::Completed;
    // Enough for one reset and no more: 25 - 20 leaves 5, and the second reset at the end of the
    // test can't be paid.
    player->inventory.SetAmount(kGems, 25);
    Open(WindowID::Expeditions);

    EXPECT_TRUE(dock.list->slots.empty());
    ASSERT_TRUE(Shown(*dock.list->objResetGroup));
    EXPECT_EQ(dock.list->btnReset->Value(), "Reset <sprite=2>20");
    EXPECT_TRUE(ReadsSecondsLeft(*dock.list->txtResetTimer, Epoch::Duration(player->GlobalResetTimestamp())));

    Tap(dock.list->btnReset->Owner());
    StepSeconds(1);

    EXPECT_EQ(Held(kGems), 5);
    EXPECT_EQ(dock.list->slots.size(), 6u);
    EXPECT_FALSE(Shown(*dock.list->objResetGroup));

    for (auto& [id, record] : Expeditions().data) record.state = ExpeditionState::Completed;
    // The records were changed behind the back of the open window. The event, raised for just one
    // of the expeditions, makes the panel read them again and offer the reset.
    Events::OnExpeditionCompleted.Raise(kReefFishing);
    Step();
    Tap(dock.list->btnReset->Owner());
    StepSeconds(1);
    EXPECT_TRUE(manager->IsOpened(WindowID::NoCurrency)) << "5 gems do not pay the reset";
    // A reset that isn't paid must leave the expeditions completed and the list empty.
    EXPECT_TRUE(dock.list->slots.empty());
}

}  // namespace
