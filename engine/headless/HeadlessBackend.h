#pragma once

#include "engine/Backend.h"

namespace engine {

// No display, no audio device: every frame covers the same fixed time and frames run as fast as the CPU
// allows.
class HeadlessBackend final : public Backend {
public:
    // Skipped: the game does none of the work that only shows something. AsInWindow: it does all the work
    // the window's frames do, and only the drawing is left out (tests of what the player sees).
    enum class Visuals { Skipped, AsInWindow };

    explicit HeadlessBackend(double frameSeconds = 1.0 / 60.0, Visuals visuals = Visuals::Skipped)
        : frameSeconds_(frameSeconds), visuals_(visuals) {}

    bool HasDisplay() const override { return visuals_ == Visuals::AsInWindow; }
    double BeginFrame(Engine&) override { return frameSeconds_; }
    void Present(Engine&) override {}
    void SetClipboardText(const std::string& text) override { clipboard_ = text; }
    std::string ClipboardText() const override { return clipboard_; }

    double FrameSeconds() const { return frameSeconds_; }

private:
    double frameSeconds_;
    Visuals visuals_;
    std::string clipboard_;
};

}  // namespace engine
