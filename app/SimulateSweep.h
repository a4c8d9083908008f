#pragma once

#include <filesystem>
#include <string>
#include <vector>

struct SimulateOptions;

// Runs every variant of the sweep file ({"variants": [{"name": …, "remote": {id: fields}}]}) as its own
// `simulate` process of the given program, at most options.jobs at once, with the other options of the
// command line, and prints (or writes to options.table) one table comparing them. Returns the exit code.
int RunSweep(const SimulateOptions& options, const std::vector<std::string>& arguments,
             const std::filesystem::path& program = "/proc/self/exe");
