/*
 * Runs one fishing session as a state machine: Idle waits for the cast, Throw counts its time,
 * Attack steps a FishingRound each frame, and Catch plays the slow motion. The catch is recorded
 * first, then time slows and recovers through chained tweens, and the result card comes last.
 * Closing that card calls the end callback given to Initialize. The tweens run in unscaled time
 * because they change the global time scale themselves.
 */
#include "activities/minigames/FishingController.h"

#include <string>
#include <string_view>

#include "activities/minigames/FishCollection.h"
#include "core/App.h"
#include "core/MRnd.h"
#include "core/MiniGameResultPresenter.h"
#include "core/Player.h"
#include "economy/offline/OfflineText.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"

namespace {

// Scene references may be unset; such an object is skipped.
void Show(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

void FishingController::OnEnable() {
    TriggerIdle();
}

void FishingController::OnDisable() {
    // The time scale is global, so being disabled in the middle of the slow motion would otherwise
    // leave the rest of the game slow.
    engine::Time::SetTimeScale(1);
}

void FishingController::TriggerIdle() {
    Show(sliders, false);
    Show(btnCast, true);
    Show(btnExit, true);
    Show(btnSpin, false);
    // Drops the round, so Round() returns null until the next line is out.
    round_.reset();
    isHolding_ = false;
    mode_ = Mode::Idle;
}

void FishingController::TriggerThrow() {
    // A second press during a cast or a round must not restart it.
    if (mode_ != Mode::Idle) return;
    Show(btnCast, false);
    Show(btnExit, false);
    mode_ = Mode::Throw;
    throwElapsed_ = 0;
}

float FishingController::ThrowProgress() const {
    // A fraction of the cast: 0.4 s of 0.8 s gives 0.5. It is 0 in the other modes.
    return mode_ == Mode::Throw ? throwElapsed_ / kThrowSeconds : 0;
}

void FishingController::OnAttackTriggered() {
    const FishingConfig* fishing = config.Get();
    if (mode_ != Mode::Throw || !fishing) return;
    Show(btnSpin, true);
    mode_ = Mode::Attack;
    Show(sliders, true);
    // The pick is null when there is no fish to draw; the round then runs at difficulty 0 and
    // nothing is recorded at the catch.
    if (const FishingConfig::Fish* picked = MRnd::RandomElement(fishing->fishes)) {
        fish_ = *picked;
    } else {
        fish_.reset();
    }
    // The round keeps a pointer to this config, so the config must outlive it.
    round_.emplace(*fishing, fish_ ? fish_->difficulty : 0);
    // A hold from before the line was out does not carry over; the button has to be pressed anew.
    isHolding_ = false;
}

void FishingController::OnGameEnd() {
    // The callback is emptied before it runs, so a second call, or one from inside it, does
    // nothing.
    if (auto end = std::exchange(onEnd_, nullptr)) end();
}

void FishingController::Update() {
    const float dt = engine::Time::DeltaTime();
    if (mode_ == Mode::Throw) {
        throwElapsed_ += dt;
        // Without the config the mode stays Throw, and the next frame tries again.
        if (throwElapsed_ >= kThrowSeconds) OnAttackTriggered();
        return;
    }
    if (mode_ != Mode::Attack || !round_) return;
    const bool caught = round_->Step(dt, isHolding_);
    if (round_->MeterFull()) {
        // Called on each frame with a full meter; isShaking_ keeps it to one tween at a time.
        ShakeGently();
    } else if (isShaking_ && sliders) {
        // The fish has slipped out and the meter has dropped, so the shake ends early. Clearing
        // the flag lets it start again at the next full meter.
        engine::tween::KillTweensOf(sliders->GetTransform(), true);
        isShaking_ = false;
    }
    if (caught) TriggerCatch();
}

void FishingController::ShakeGently() {
    if (isShaking_ || !sliders) return;
    isShaking_ = true;
    engine::tween::ShakeScale(sliders->GetTransform(), 0.5f, {0.02f, 0.02f, 0}, 30, 90, false)
        .SetEase(engine::Ease::InQuad)
        .OnComplete([self = engine::Ref<FishingController>(this)] {
            if (self) self->isShaking_ = false;
        });
}

void FishingController::ShakeStrongly() {
    if (!sliders) return;
    // The gentle shake works on the same transform, so it has to go before the strong one starts.
    engine::tween::KillTweensOf(sliders->GetTransform(), true);
    isShaking_ = false;
    engine::tween::ShakeScale(sliders->GetTransform(), 0.3f, {0.5f, 0.5f, 0}, 10, 90, true)
        .SetEase(engine::Ease::OutBounce)
        .OnComplete([sliders = sliders] { Show(sliders, false); });
}

void FishingController::FadeHover(float opacity, float seconds, engine::Ease ease) {
    engine::Image* hover = uiHover.Get();
    if (!hover) return;
    hover->Owner().SetActive(true);
    // The getter reads the present opacity, so a fade can set out from wherever the last one left
    // it. The link to the image's owner matters because both lambdas hold a raw pointer to the
    // image.
    engine::tween::To([hover] { return hover->color.a; }, [hover](float a) { hover->color.a = a; }, opacity,
                      seconds)
        .SetEase(ease)
        .SetUnscaledTime()
        .SetLink(hover->Owner());
}

void FishingController::TriggerCatch() {
    const FishingConfig* fishing = config.Get();
    // Recorded before the animation, so ShowCatch sees a count that already includes this fish.
    if (App::Player && fish_) App::Player->fishCollection.Record(fish_->name);
    Show(btnSpin, false);
    isHolding_ = false;
    // Leaving Attack stops Update from stepping the round and triggering the catch again.
    mode_ = Mode::Catch;
    ShakeStrongly();
    FadeHover(kHoverOpacity, fishing->freezeDur, fishing->freezEaze);

    const engine::Ref<FishingController> self(this);
    auto timeScaleTo = [](float scale, float seconds) {
        return engine::tween::To([] { return engine::Time::TimeScale(); },
                                 [](float value) { engine::Time::SetTimeScale(value); }, scale, seconds);
    };
    timeScaleTo(fishing->freezeEndTimeValue, fishing->freezeDur)
        .SetDelay(fishing->freezeDely)
        .SetEase(fishing->freezEaze)
        .SetUnscaledTime()
        .SetLink(Owner())
        .OnComplete([self, timeScaleTo] {
            // Real time has passed since the catch, so both the controller and its config are
            // looked up again.
            if (!self || !self->config) return;
            const FishingConfig& settings = *self->config.Get();
            self->FadeHover(0, settings.unfreezeDur, settings.unfreezeEase);
            timeScaleTo(1, settings.unfreezeDur)
                .SetDelay(settings.unfreezeDelay)
                .SetEase(settings.unfreezeEase)
                .SetUnscaledTime()
                .SetLink(self->Owner())
                .OnComplete([self] {
                    if (self) self->ShowCatch();
                });
        });
}

// The claim: the fish on the card, which ends the game when it goes, and the way to the collection it joined.
// A catch pays no coins; a kind caught for the first time adds its lasting bonus, and the card says which.
void FishingController::ShowCatch() {
    const FishingConfig* fishing = config.Get();
    // The fallback also guarantees a first letter for the vowel test below.
    const std::string name = fish_ && !fish_->name.empty() ? fish_->name : "fish";
    // Goes by spelling: "Eel" gets "an", "Tuna" gets "a".
    const bool vowel = std::string_view("AEIOUaeiou").find(name.front()) != std::string_view::npos;
    const int count = App::Player && fish_ ? App::Player->fishCollection.Count(fish_->name) : 0;
    MiniGameResult result{fishing ? fishing->id : 0,
                          std::string("You caught ") + (vowel ? "an " : "a ") + name + "!", "", nullptr, 0};
    // A count of 1 means that this very catch was the first of its kind.
    if (count == 1) {
        result.detail = "New in your collection: every building makes " +
                        offline_text::PlainNumber(FishCollection::BonusPctPerKind()) + "% more, for good.";
    } else {
        result.detail = "Fishing pays no coins: back it swims into the lagoon.";
    }
    // Without a recorded catch there is nothing to show, so the card gets no link.
    if (count > 0) {
        result.linkWindow = WindowID::FishCollection;
        result.linkCaption = "Collection";
    }
    const engine::Ref<FishingController> self(this);
    // The session ends when the presenter calls back, not when the card appears.
    MiniGameResultPresenter::Present(result, [self] {
        if (self) self->OnGameEnd();
    });
}

void FishingBtnSpin::OnPointerDown(const engine::PointerEvent&) {
    if (controller) controller->Spin(true);
}

void FishingBtnSpin::OnPointerUp(const engine::PointerEvent&) {
    if (controller) controller->Spin(false);
}
