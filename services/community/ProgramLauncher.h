#pragma once

#include <functional>
#include <string>
#include <vector>

// Starts another program of the desktop (the browser opener, the notification sender) with an argument
// vector, never through a shell, and does not wait for it. Tests replace Launch to see what would start.
class ProgramLauncher {
public:
    using Launcher = std::function<bool(const std::vector<std::string>& arguments)>;

    // arguments[0] is the program, looked up on PATH. False when it could not be started.
    static bool Start(const std::vector<std::string>& arguments);
    // Replaces the way programs start; an empty launcher brings the real one back.
    static void Replace(Launcher launcher);
};
