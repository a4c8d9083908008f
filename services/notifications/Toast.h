#pragma once

#include <string>
#include <string_view>

#include "engine/Signal.h"

// Short messages that pop up over the game for a moment ("Skipped 4H!"). Every toast is logged; the
// interface draws the ones it hears on OnShown.
class Toast {
public:
    static void Show(std::string_view text);

    static inline engine::Signal<const std::string&> OnShown;
};
