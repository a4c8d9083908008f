#pragma once

#include <cstddef>
#include <cstdint>
#include <list>
#include <unordered_map>
#include <utility>

// A map from configuration ids to values that keeps the order in which ids were first added, as the
// player's records are listed and saved. Values stay at the same address while they are in the map.
template <class T>
class IdMap {
public:
    using Entry = std::pair<const uint64_t, T>;

    IdMap() = default;
    IdMap(const IdMap&) = delete;
    IdMap& operator=(const IdMap&) = delete;
    IdMap(IdMap&&) = default;
    IdMap& operator=(IdMap&&) = default;

    std::size_t Size() const { return entries_.size(); }
    bool Empty() const { return entries_.empty(); }
    bool Contains(uint64_t id) const { return index_.contains(id); }

    T* Find(uint64_t id) {
        auto found = index_.find(id);
        return found == index_.end() ? nullptr : &found->second->second;
    }
    const T* Find(uint64_t id) const {
        auto found = index_.find(id);
        return found == index_.end() ? nullptr : &found->second->second;
    }

    // The value under id, added at the end when there is none.
    T& operator[](uint64_t id) {
        if (T* existing = Find(id)) return *existing;
        return EmplaceBefore(entries_.end(), id);
    }

    // A fresh value under id: it takes the place of the old one, or goes at the end when there is none.
    T& Replace(uint64_t id) {
        auto found = index_.find(id);
        if (found == index_.end()) return EmplaceBefore(entries_.end(), id);
        auto old = found->second;
        T& fresh = EmplaceBefore(old, id);
        entries_.erase(old);
        return fresh;
    }

    bool Erase(uint64_t id) {
        auto found = index_.find(id);
        if (found == index_.end()) return false;
        entries_.erase(found->second);
        index_.erase(found);
        return true;
    }

    void Clear() {
        entries_.clear();
        index_.clear();
    }

    auto begin() { return entries_.begin(); }
    auto end() { return entries_.end(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

private:
    using Iterator = typename std::list<Entry>::iterator;

    T& EmplaceBefore(Iterator position, uint64_t id) {
        auto added = entries_.emplace(position, std::piecewise_construct, std::forward_as_tuple(id),
                                      std::forward_as_tuple());
        index_[id] = added;
        return added->second;
    }

    std::list<Entry> entries_;
    std::unordered_map<uint64_t, Iterator> index_;
};
