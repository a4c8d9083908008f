#pragma once

#include "engine/Backend.h"

namespace engine {

// No display, no audio device: every frame covers the same fixed time and frames run as fast as the CPU
// allows.
class HeadlessBackend final : public Backend {
public:
    explicit HeadlessBackend(double frameSeconds = 1.0 / 60.0) : frameSeconds_(frameSeconds) {}

    bool HasDisplay() const override { return false; }
    double BeginFrame(Engine&) override { return frameSeconds_; }
    void Present(Engine&) override {}
    void SetClipboardText(const std::string& text) override { clipboard_ = text; }
    std::string ClipboardText() const override { return clipboard_; }

    double FrameSeconds() const { return frameSeconds_; }

private:
    double frameSeconds_;
    std::string clipboard_;
};

}  // namespace engine
