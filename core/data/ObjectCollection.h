#pragma once

#include <algorithm>
#include <vector>

// A plain run-time registry of things, such as the buildings active on the island.
template <class T>
class ObjectCollection {
public:
    std::vector<T*> list;

    void Add(T* item) { list.push_back(item); }
    // Removes the first occurrence, if any.
    void Remove(T* item) {
        if (auto it = std::find(list.begin(), list.end(), item); it != list.end()) list.erase(it);
    }
};
