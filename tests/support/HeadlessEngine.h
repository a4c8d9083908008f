#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Clock.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/headless/HeadlessBackend.h"

// Collects what the game logs while it lives.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();

    struct Line {
        engine::log::Level level;
        std::string text;
    };
    const std::vector<Line>& Lines() const { return lines_; }
    bool Contains(std::string_view text) const;
    bool Contains(engine::log::Level level, std::string_view text) const;
    void Clear() { lines_.clear(); }

private:
    std::vector<Line> lines_;
};

// A test with a running headless engine on a manual clock: time moves only through Step. Its frames do all
// the visual work of the window's (only the drawing is left out), unless the test asks for the frames of a
// headless run, which skip it.
class HeadlessEngineTest : public ::testing::Test {
protected:
    explicit HeadlessEngineTest(
        engine::HeadlessBackend::Visuals visuals = engine::HeadlessBackend::Visuals::AsInWindow);
    ~HeadlessEngineTest() override;

    // Runs frames of 1/60 s each, moving the wall clock with them.
    void Step(int frames = 1);
    void StepSeconds(double seconds);

    engine::ManualClock clock;
    LogCapture logs;
    std::unique_ptr<engine::Engine> engine;
};
