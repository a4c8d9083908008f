#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What `pelloran simulate` was asked to do.
struct SimulateOptions {
    float speed = 1;
    bool miniRewards = false;
    bool prestige = false;
    bool superPrestige = false;
    bool ads = false;
    int sessionMinutes = 0;
    // Simulated seconds from the start of the run.
    int durationSeconds = 8 * 3600;
    // "prestige-level=N" or "bought=TITLE"; empty: none.
    std::string until;
    std::optional<uint64_t> seed;
    std::string save;
    // Where the simulated player's record is written when the run ends, as a save file the game can start
    // from; empty: the record goes with the temporary data folder.
    std::string writeSave;
    std::string policy = "order";
    std::string csv;
    std::string plot;
    // A remote-configuration document applied before the run, as the remote service would.
    std::string remote;
    std::string sweep;
    int jobs = 1;
    std::string table;
    // Where a sweep's variant writes its results (JSON) for the comparison table.
    std::string report;
    bool quiet = false;
    bool showHelp = false;
};

struct SimulateParseResult {
    SimulateOptions options;
    // One line saying what is wrong; empty when the arguments were understood.
    std::string error;
};

// The arguments after "simulate".
SimulateParseResult ParseSimulateArguments(const std::vector<std::string>& arguments);
// Seconds from "45", "45s", "90m", "36h" or "7d"; nothing for anything else or a zero length.
std::optional<int> ParseSimulatedDuration(std::string_view text);
std::string SimulateHelp();
