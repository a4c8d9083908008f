#pragma once

#include <functional>

namespace engine {

// A comparator that orders by a key of each element, a member or a function of it:
// std::stable_sort(items.begin(), items.end(), engine::ByKey(&Item::price)).
template <class Key>
auto ByKey(Key key) {
    return [key](const auto& a, const auto& b) { return std::invoke(key, a) < std::invoke(key, b); };
}

}  // namespace engine
