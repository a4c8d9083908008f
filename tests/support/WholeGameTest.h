#pragma once

#include "engine/Math.h"
#include "tests/support/HeadlessEngine.h"

// The whole game on the shipped content, as the program starts it, for a new player; the island's intro
// has played when the test begins. Scripted fingers go through the same input queue as the window's mouse
// and touch, at points of the 1080×1920 headless screen.
class WholeGameTest : public HeadlessEngineTest {
protected:
    WholeGameTest();
    ~WholeGameTest() override;

    // Starts the program as it starts: the shipped content, the gameplay scene, and frames until the
    // island's intro is over. Returns the seconds the intro took, rounded up.
    int StartGame();

    // The whole tutorial done at once, as the developer tools do it, for tests of what comes after it.
    void CompleteTutorial();

    void Tap(engine::Vec2 screen);
    // The finger goes down at `from`, moves to `to` in `moves` even steps a frame each, and is lifted.
    void Swipe(engine::Vec2 from, engine::Vec2 to, int moves = 8);
};
