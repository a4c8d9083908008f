#include "engine/Screen.h"

namespace engine {
namespace {
Vec2 size = Screen::kVirtualSize;
}

Vec2 Screen::Size() {
    return size;
}
void Screen::SetSize(Vec2 newSize) {
    size = newSize;
}

}  // namespace engine
