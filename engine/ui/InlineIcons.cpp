/*
 * Keeps one table of painters by number for the whole program, filled through Register and looked
 * up at each draw.
 */
#include "engine/ui/InlineIcons.h"

#include <map>
#include <utility>

namespace engine {
namespace {

std::map<int, InlineIcons::Painter>& Painters() {
    // Built at first use, so painters can be registered even during static initialisation.
    static std::map<int, InlineIcons::Painter> painters;
    return painters;
}

}  // namespace

void InlineIcons::Register(int index, Painter painter) {
    // Registering a number again replaces its painter.
    Painters()[index] = std::move(painter);
}

void InlineIcons::Draw(Renderer& renderer, int index, Rect square, Color tint) {
    const auto found = Painters().find(index);
    // Calling an empty std::function would throw, so it is tested first.
    if (found != Painters().end() && found->second) found->second(renderer, square, tint);
}

bool InlineIcons::Has(int index) {
    return Painters().contains(index);
}

}  // namespace engine
