#pragma once

#include <string>
#include <vector>

// `pelloran simulate`: runs the balance simulator headless with the arguments after "simulate" and returns
// the process exit code (0 done, 1 the run could not be made, 2 bad arguments).
int RunSimulateCommand(const std::vector<std::string>& arguments);
