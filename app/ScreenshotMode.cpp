#include "app/ScreenshotMode.h"

#include <cstdlib>
#include <string>

#include "core/App.h"
#include "core/Log.h"
#include "core/MonoBase.h"
#include "engine/Scene.h"
#include "presentation/windows/WindowManager.h"

namespace {

// Waits for the island to settle, then opens the window once.
class ScreenshotWindowOpener : public MonoBase {
public:
    static constexpr int kFramesBeforeOpening = 300;
    WindowID window = WindowID::Prestige;

protected:
    void Update() override {
        if (++frames_ != kFramesBeforeOpening) return;
        if (!App::Windows) {
            Log::Wrn("[Screenshots] No window manager is running; nothing to open");
            return;
        }
        App::Windows->Open(window);
    }

private:
    int frames_ = 0;
};

}  // namespace

void InstallScreenshotMode() {
    const char* value = std::getenv("PELLORAN_SCREENSHOT_WINDOW");
    if (!value || !*value) return;
    char* end = nullptr;
    const long id = std::strtol(value, &end, 10);
    if (*end != '\0') {
        Log::Wrn(std::string("[Screenshots] PELLORAN_SCREENSHOT_WINDOW must be a window number, not '") +
                 value + "'");
        return;
    }
    auto& object = engine::SceneManager::CreateObject("ScreenshotMode");
    engine::SceneManager::DontDestroyOnLoad(object);
    object.AddComponent<ScreenshotWindowOpener>().window = static_cast<WindowID>(id);
}
