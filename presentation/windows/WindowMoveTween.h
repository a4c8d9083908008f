#pragma once

#include "engine/Math.h"
#include "presentation/windows/WindowTween.h"

// Slides a window in and out between authored local positions.
class WindowMoveTween : public WindowTween {
public:
    engine::Vec3 startPositionIn{};
    engine::Vec3 endPositionIn{};
    engine::Vec3 startPositionOut{};
    engine::Vec3 endPositionOut{};

protected:
    engine::Sequence GetInSequence() override;
    engine::Sequence GetOutSequence() override;
};
