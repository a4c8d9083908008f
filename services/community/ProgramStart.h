#pragma once

#include <string>
#include <vector>

// The platform's own way of starting a program, behind ProgramLauncher (the desktop spawns it, the page
// opens links in a new tab). False when it could not be started.
bool StartProgramOnThisPlatform(const std::vector<std::string>& arguments);
