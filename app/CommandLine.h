#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// What the player or a script asked for on the command line.
struct CommandLine {
    bool headless = false;
    // The developer tools on the main screen (development builds only).
    bool developerTools = false;
    std::optional<int64_t> frameLimit;
    bool showHelp = false;
    bool showVersion = false;
};

struct CommandLineResult {
    CommandLine options;
    // Set when the arguments can't be understood: one line saying what is wrong.
    std::string error;
};

CommandLineResult ParseCommandLine(const std::vector<std::string>& arguments);
std::string CommandLineHelp();
