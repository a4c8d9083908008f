#pragma once

#include <string>

namespace engine {

class Engine;
class Renderer;

// The platform under the engine: the SDL window, or nothing at all (headless).
class Backend {
public:
    virtual ~Backend() = default;

    virtual bool HasDisplay() const = 0;
    // Hands the platform's events of this frame to the engine (fingers, pause, quit) and returns the real
    // seconds the frame covers.
    virtual double BeginFrame(Engine& engine) = 0;
    // Draws the scenes and shows the frame; a headless back end does nothing.
    virtual void Present(Engine& engine) = 0;

    virtual void SetClipboardText(const std::string& text) = 0;
    virtual std::string ClipboardText() const = 0;
};

}  // namespace engine
