/*
 * Plays a window's sequences, pausing the current one first and building a new one unless a cached
 * one is still active. Both directions end in Play, which keeps the playing flag.
 */
#include "presentation/windows/WindowTween.h"

#include <utility>

void WindowTween::PlayIn(std::function<void()> onComplete) {
    currentSequence_.Pause();
    if (!autoCache || !inSquence_.IsActive()) {
        inSquence_.Kill();
        inSquence_ = GetInSequence();
    }
    Play(inSquence_, std::move(onComplete));
}

void WindowTween::PlayOut(std::function<void()> onComplete) {
    currentSequence_.Pause();
    if (!autoCache || !outSequence_.IsActive()) {
        outSequence_.Kill();
        outSequence_ = GetOutSequence();
        outSequence_.SetAutoKill(!autoCache);
    }
    Play(outSequence_, std::move(onComplete));
}

void WindowTween::Play(engine::Sequence& sequence, std::function<void()> onComplete) {
    // The state is cleared before onComplete runs, so a callback may start the next play without
    // its flag being wiped afterwards.
    sequence.SetLink(*this).OnComplete([this, onComplete = std::move(onComplete)] {
        isPlaying_ = false;
        currentSequence_ = {};
        if (onComplete) onComplete();
    });
    sequence.Restart();
    isPlaying_ = true;
    currentSequence_ = sequence;
}
