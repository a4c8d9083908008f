#pragma once

#include "presentation/windows/WindowTween.h"

// Grows a window from nothing when it opens and shrinks it away when it closes.
class WindowScaleTween : public WindowTween {
protected:
    engine::Sequence GetInSequence() override;
    engine::Sequence GetOutSequence() override;
};
