#pragma once

#include <string>
#include <vector>

// Runs the game as the command line asks and returns the process exit code.
int RunProgram(const std::vector<std::string>& arguments);
