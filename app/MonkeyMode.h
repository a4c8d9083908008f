#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

// A monkey run as the environment asks for it: PELLORAN_MONKEY_SEED switches it on, PELLORAN_MONKEY_SECONDS
// (default 180, at 60 frames a second) and PELLORAN_MONKEY_INPUTS (default no limit) bound it.
struct MonkeyRequest {
    uint64_t seed = 0;
    int64_t seconds = 180;
    std::optional<int64_t> inputs;
};

struct MonkeyRequestResult {
    std::optional<MonkeyRequest> request;
    // Set when a value can't be understood: one line saying what is wrong.
    std::string error;
};

// Reads the three variables through `lookup` (the environment's getenv in the game).
MonkeyRequestResult ReadMonkeyRequest(const std::function<const char*(const char* name)>& lookup);

// When the environment asks for a monkey run, plays it in the window (app/MonkeyPlayer.h); its shots go
// where PELLORAN_SCREENSHOT says. A run that can't be played is reported and the game plays without it.
void InstallMonkeyMode();
