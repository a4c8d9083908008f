#pragma once

#include <string>

namespace engine {

// Facts and settings of the running application.
class Application {
public:
    static const std::string& Version();
    // Development builds write information lines and can offer the developer tools.
    static bool IsDevelopmentBuild();
    // Whether the developer tools are offered: in a development build, and only when asked for. A player's
    // run never shows them.
    static bool DeveloperToolsEnabled();
    static void EnableDeveloperTools(bool enable);

    static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);
    static bool ScreenNeverSleeps();
    static void SetScreenNeverSleeps(bool neverSleep);

    static void SetClipboardText(const std::string& text);
    static std::string ClipboardText();

    // Whether the frames are shown: false headless (the simulator, `--headless`), where every piece of work
    // that only shows something (tweens of effects, labels, the placement of interface pieces over the map)
    // is skipped while the rules run exactly as in the window.
    static bool HasDisplay();

    // Asks the engine to stop after the current frame; the quit hooks run as when the window is closed.
    static void Quit();

private:
    friend class Engine;
    static void Reset();
};

}  // namespace engine
