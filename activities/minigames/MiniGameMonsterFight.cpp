/*
 * Runs one monster fight from its start popup until the island is back. SetGame resets the running
 * totals and starts Prepare, which puts windows away, flies the camera over and sets a timer; the
 * timer starts TimeEnd, which pays out, shows the result and restores camera and windows. Taps
 * arrive through the map-tapped event and add to amountEarned_ while gameActive_ is set. Prepare
 * has to run before TimeEnd, because it saves the camera place and the window list that TimeEnd
 * puts back.
 */
#include "activities/minigames/MiniGameMonsterFight.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "activities/minigames/MiniGamePayout.h"
#include "core/App.h"
#include "core/Epoch.h"
#include "core/Events.h"
#include "core/Log.h"
#include "core/MiniGameResultPresenter.h"
#include "core/MonsterFightDisplay.h"
#include "core/TimersManager.h"
#include "economy/Economy.h"
#include "economy/modifiers/ModManager.h"
#include "engine/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/world/Camera.h"
#include "engine/world/Physics.h"

namespace {

constexpr float kTapShakeSeconds = 0.15f;
constexpr float kTapShakePower = 1;
constexpr float kDeathShakeSeconds = 1;
constexpr float kDeathShakePower = 3;
// World units a camera shake of power 1 moves the view.
constexpr float kShakeUnitsPerPower = 0.08f;

constexpr float kFightMusicFadeSeconds = 0.5f;
constexpr float kIslandMusicFadeSeconds = 0.2f;

void PlaySound(const char* entry) {
    if (App::Audio) App::Audio->Play(entry);
}

void PlayMusic(const char* entry, float fadeSeconds) {
    if (App::Audio) App::Audio->PlayMusic(entry, fadeSeconds);
}

}  // namespace

void MiniGameMonsterFight::Play() {
    // The popup may outlive this object, so its callbacks hold a Ref and check it before use.
    const engine::Ref<MiniGameMonsterFight> self(this);
    const bool offered = App::Windows && App::Windows->OfferMiniGame(
                                             WindowID::MiniGameMonsterFightPopup,
                                             [self] {
                                                 if (self) self->SetGame(false);
                                             },
                                             [self] {
                                                 if (self) self->SetGame(true);
                                             },
                                             [] { Events::OnMiniGameCancelled.Raise(); });
    if (!offered) Log::Wrn("[MiniGames] The monster fight has no start popup");
}

double MiniGameMonsterFight::TapGain(double earningPerSecond, float pctPerTap) {
    // At 200 a second and 5 percent this is 200 * 5 / 100 + 1 = 11 before the modifiers; with no
    // income a tap still brings 1 into them.
    return ModManager::CalcAll(earningPerSecond * pctPerTap / 100 + 1, ModType::MiniGameProfits);
}

void MiniGameMonsterFight::SetGame(bool boosted) {
    const MonsterFightConfig* fight = config.Get();
    if (!fight) return;
    boosted_ = boosted;
    gameActive_ = true;
    returned_ = false;
    earningPerSecond_ = Economy::EarningPerSecond(true);
    amountEarned_ = 0;
    hits_ = 0;
    GameObject().SetActive(true);
    if (monster) monster->SetActive(true);
    engine::StartRoutine(*this, Prepare());
    // Raised at once so that the manager counts the game as running while windows close and the
    // camera flies; Prepare raises it again when the clock starts.
    Events::OnMiniGameStarted.Raise(fight->id);
}

void MiniGameMonsterFight::OnEnable() {
    mapTapped_ = Events::OnMapTapped.Add([this](const engine::RaycastHit& hit) { OnTap(hit); });
}

void MiniGameMonsterFight::OnDisable() {
    mapTapped_.Reset();
}

void MiniGameMonsterFight::Update() {
    // TimeEnd only sets returned_; the object is switched off here, outside the routine that runs
    // on it.
    if (returned_) {
        returned_ = false;
        GameObject().SetActive(false);
        return;
    }
    const MonsterFightConfig* fight = config.Get();
    if (!fight || !ui || !App::Timers) return;
    if (const Timer* timer = App::Timers->Get(fight->id)) ui->SetTimer(timer->ToSeconds());
}

void MiniGameMonsterFight::OnTap(const engine::RaycastHit& hit) {
    const MonsterFightConfig* fight = config.Get();
    // Taps count from SetGame, before the clock starts, until TimeEnd clears the flag; where the
    // tap landed matters only for the display.
    if (!gameActive_ || !fight) return;
    const float pct = boosted_ ? fight->ipsPctPerTabAd : fight->ipsPctPerTap;
    amountEarned_ += TapGain(earningPerSecond_, pct);
    ++hits_;

    Events::OnMiniGameAmountChanged.Raise(amountEarned_);
    if (ui) {
        ui->ShowTap(GameObject(), hit.point);
        ui->SetAmount(amountEarned_);
    }
    ShakeCamera(kTapShakeSeconds, kTapShakePower);
}

engine::Routine MiniGameMonsterFight::Prepare() {
    const MonsterFightConfig* fight = config.Get();
    if (App::Windows) {
        // The full list is kept for afterwards, but only windows outside windowsToStay are closed:
        // with A, B and C open and B staying, A and C close.
        windowsToShowAfterGame_ = App::Windows->GetOpenedWindows();
        std::vector<WindowID> toClose;
        std::copy_if(windowsToShowAfterGame_.begin(), windowsToShowAfterGame_.end(),
                     std::back_inserter(toClose), [this](WindowID id) {
                         return std::find(windowsToStay.begin(), windowsToStay.end(), id) ==
                                windowsToStay.end();
                     });
        App::Windows->CloseWindows(toClose);
    }
    co_await engine::WaitSeconds{0.5f};

    PlayMusic("fightLoop", kFightMusicFadeSeconds);
    if (const engine::Camera* camera = engine::Camera::Main()) {
        cameraStart_ = camera->GetTransform().localPosition;
    }
    if (ui) {
        ui->SetDefaultTexts(fight->duration);
        ui->Show();
    }
    co_await FlyCamera(CameraPlaceOver(GetTransform().WorldPosition()));
    co_await engine::WaitSeconds{0.5f};

    // The clock starts only now, about 0.5 + 0.6 + 0.5 = 1.6 seconds after SetGame with the
    // default flight time, so the intro doesn't shorten the fight.
    if (App::Timers) {
        const engine::Ref<MiniGameMonsterFight> self(this);
        App::Timers->AddOrUpdate(fight->id, Epoch::Timestamp() + fight->duration, false, nullptr, [self] {
            if (self && self->IsActiveAndEnabled()) engine::StartRoutine(*self, self->TimeEnd());
        });
    }
    Events::OnMiniGameStarted.Raise(fight->id);
}

engine::Routine MiniGameMonsterFight::TimeEnd() {
    const MonsterFightConfig* fight = config.Get();
    PlaySound("monsterDie");
    co_await engine::WaitSeconds{0.2f};

    // Taps in the 0.2 seconds since the timer ran out still counted; from here the total changes
    // only by the bonus.
    gameActive_ = false;
    if (ui) ui->SetTimer("");
    // The manager stamps the game's last play time on this event, so the rest between games runs
    // from here and not from the closing of the result card.
    Events::OnMiniGameEnded.Raise(fight->id);
    Events::OnMonsterKilled.Raise();
    PlayMusic("musicTrack_01", kIslandMusicFadeSeconds);
    ShakeCamera(kDeathShakeSeconds, kDeathShakePower);
    co_await engine::WaitSeconds{0.1f};

    if (monster) monster->SetActive(false);
    amountEarned_ += kEndBonus;
    const ItemConfig* reward = fight->reward.Get();
    // Paid before the card is shown, so the payout doesn't depend on the card being closed;
    // credited is the rounded amount that the card and the tokens get.
    const double credited = minigame_payout::Credit(reward, amountEarned_);
    co_await engine::WaitSeconds{0.5f};

    if (ui) ui->Hide();
    co_await engine::WaitSeconds{0.5f};

    // Set before Present, because a callback run at once would clear it; setting it afterwards
    // would leave the wait below without an end.
    resultOnShow_ = true;
    const MiniGameResult result{fight->id, "Monster defeated!",
                                std::to_string(hits_) + (hits_ == 1 ? " hit" : " hits"), reward, credited};
    // The coins fly to the counter as the card goes, from its button when it is pressed.
    MiniGameResultPresenter::Present(result,
                                     [self = engine::Ref<MiniGameMonsterFight>(this), reward, credited] {
                                         minigame_payout::FlyTokens(reward, credited, 10);
                                         if (self) self->resultOnShow_ = false;
                                     });
    co_await engine::WaitWhile{[this] { return resultOnShow_; }};

    co_await FlyCamera(cameraStart_);
    // The list holds all windows that were open before the fight; this game's button is dropped so
    // that it doesn't come back with the rest.
    std::erase(windowsToShowAfterGame_, WindowID::MiniGameButtonMonsterFight);
    if (App::Windows) App::Windows->OpenWindows(windowsToShowAfterGame_);
    returned_ = true;
}

engine::Routine MiniGameMonsterFight::FlyCamera(engine::Vec3 localTarget) {
    engine::Camera* camera = engine::Camera::Main();
    if (!camera) co_return;
    engine::Transform& transform = camera->GetTransform();
    engine::tween::KillTweensOf(transform, true);
    cameraFlying_ = true;
    engine::tween::LocalMove(transform, {localTarget.x, localTarget.y, transform.localPosition.z},
                             cameraFlightSeconds)
        .SetEase(engine::Ease::InOutQuad);
    co_await engine::WaitSeconds{cameraFlightSeconds};
    cameraFlying_ = false;
}

engine::Vec3 MiniGameMonsterFight::CameraPlaceOver(engine::Vec3 world) const {
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera) return cameraStart_;
    // The camera hangs below the rig the player pans: the place is in the rig's space.
    const engine::Transform* rig = camera->GetTransform().Parent();
    return rig ? rig->InverseTransformPoint(world) : world;
}

void MiniGameMonsterFight::ShakeCamera(float seconds, float power) {
    engine::Camera* camera = engine::Camera::Main();
    // A shake ends the transform's other tweens, so during a flight it would cut the flight off;
    // cameraFlying_ keeps it out.
    if (!camera || cameraFlying_) return;
    engine::Transform& transform = camera->GetTransform();
    engine::tween::KillTweensOf(transform, true);
    const float strength = power * kShakeUnitsPerPower;
    engine::tween::ShakePosition(transform, seconds, {strength, strength, 0});
}
