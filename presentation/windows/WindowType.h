#pragma once

#include <cstdint>

// How a window behaves: popups share the dimming background, widgets open and close without a sound.
enum class WindowType : int32_t {
    Widget = 0,
    Popup = 1,
    Panel = 2,
};
