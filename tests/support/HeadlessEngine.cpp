/*
 * Runs the engine without a window and captures its log. The fixture installs its manual clock
 * before creating the engine and removes it only once the engine is gone, and Step moves both
 * together. LogCapture holds the log sink for as long as it lives and keeps the lines for Contains
 * to search.
 */
#include "tests/support/HeadlessEngine.h"

#include <cmath>

#include "engine/headless/HeadlessBackend.h"

LogCapture::LogCapture() {
    engine::log::SetSink([this](engine::log::Level level, std::string_view text) {
        lines_.push_back({level, std::string(text)});
    });
}

LogCapture::~LogCapture() {
    // The installed sink refers to this object, so it has to be replaced before lines_ goes away.
    engine::log::SetSink({});
}

bool LogCapture::Contains(std::string_view text) const {
    for (const Line& line : lines_) {
        if (line.text.find(text) != std::string::npos) return true;
    }
    return false;
}

bool LogCapture::Contains(engine::log::Level level, std::string_view text) const {
    for (const Line& line : lines_) {
        if (line.level == level && line.text.find(text) != std::string::npos) return true;
    }
    return false;
}

HeadlessEngineTest::HeadlessEngineTest(engine::HeadlessBackend::Visuals visuals) {
    engine::clock::Install(&clock);
    engine = std::make_unique<engine::Engine>(std::make_unique<engine::HeadlessBackend>(1.0 / 60.0, visuals));
}

HeadlessEngineTest::~HeadlessEngineTest() {
    engine.reset();
    engine::clock::Install(nullptr);
}

void HeadlessEngineTest::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        clock.Advance(1.0 / 60.0);
        engine->Step();
    }
}

void HeadlessEngineTest::StepSeconds(double seconds) {
    // Rounding keeps a product just under a whole number from losing a frame; 1.5 s gives 90
    // frames.
    Step(static_cast<int>(std::lround(seconds * 60.0)));
}
