#pragma once

#include "core/Singleton.h"

// The tutorial's driver in the scene. For now it offers what the debug tools need: completing the whole
// tutorial at once; the step driver with its task bar and pointer joins it later.
class TutorialComponent : public Singleton<TutorialComponent> {
public:
    // Records every step in order, each reported to analytics as a completed step would be, then retires the
    // driver: with the whole tutorial recorded there is nothing left to show.
    void CompleteAll();
};
