/*
 * Keeps one scale punch in jump_, built when needed and restarted by each Play.
 */
#include "presentation/buildings/BuildingClaimAnimation.h"

#include "engine/tween/Tweens.h"

void BuildingClaimAnimation::Play(int /*index*/) {
    if (!cache && jump_) {
        jump_->Kill();
        jump_.reset();
    }
    if (!jump_) {
        jump_ = engine::tween::PunchScale(GetTransform(), {force, force, force}, jumpUpDuration, 10, 1);
        // Without auto-kill the finished tween survives and can be restarted.
        jump_->SetEase(jumpUpEase).SetAutoKill(false).Pause();
    }
    jump_->Restart();
}
