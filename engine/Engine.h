#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "engine/Backend.h"
#include "engine/net/HttpClient.h"

namespace engine {

class Component;
class Renderer;

// Runs frames: platform events, input, component updates, routines, tweens, late updates, end-of-frame
// destruction, then drawing when there is a display. One engine exists at a time; each one is a new run of
// the game, starting with fresh time, input, scenes, routines, tweens and settings read again from disk.
class Engine {
public:
    explicit Engine(std::unique_ptr<Backend> backend);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The running engine; nullptr when none exists.
    static Engine* Current();
    // Counts engines created in this process, so per-run statics can tell a new run from the last one.
    static uint64_t Generation();

    void Step();
    // Steps until a quit is requested (or the frame limit is reached), then quits as closing the window does.
    void Run(std::optional<int64_t> frameLimit = std::nullopt);
    void RequestQuit() { quitRequested_ = true; }
    bool QuitRequested() const { return quitRequested_; }
    // Application quit: OnApplicationQuit for every active component, settings saved, scenes unloaded. Once.
    void Shutdown();
    // The application went to the background (true) or came back (false).
    void SetPaused(bool paused);

    // Draws every loaded scene: the world layer back to front, then the interface in hierarchy order.
    void Draw(Renderer& renderer) const;

    Backend& GetBackend() const { return *backend_; }

    // Runs an action on the main thread at the start of the next frame; callable from any thread.
    void PostToMainThread(std::function<void()> action);
    // The run's HTTP client, polled at the start of every frame: completions run there, on the main thread.
    net::HttpClient& Http() { return http_; }

private:
    void RefreshUpdateList();
    void RunMainThreadActions();
    // Runs the hook on each component of the list that is still active and enabled.
    template <class Hook>
    void ForEachActiveComponent(const std::vector<Component*>& list, Hook hook);

    std::unique_ptr<Backend> backend_;
    bool quitRequested_ = false;
    bool shutDown_ = false;
    // Every active, enabled component in hierarchy order, and those of them that use Update or LateUpdate.
    std::vector<Component*> activeList_;
    std::vector<Component*> updateList_;
    std::vector<Component*> lateUpdateList_;
    uint64_t updateListVersion_ = ~uint64_t{0};
    uint64_t unusedHooksSeen_ = ~uint64_t{0};
    std::mutex mainThreadMutex_;
    std::vector<std::function<void()>> mainThreadActions_;
    net::HttpClient http_;
};

}  // namespace engine
