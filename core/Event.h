#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/input/Signal.h"

// A named multicast callback of the game's event bus. Listeners run synchronously, in the order they were
// added. A raise sees the listeners as they were when it began: listeners added or removed by a listener take
// effect from the next raise. An exception thrown by a listener reaches the raiser and the remaining
// listeners are not called. The token returned by Add removes the listener when it is destroyed or reset.
template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    [[nodiscard]] engine::Subscription Add(Listener listener) {
        const uint64_t id = state_->nextId++;
        auto next = std::make_shared<List>(*state_->listeners);
        next->push_back({id, std::make_shared<const Listener>(std::move(listener))});
        state_->listeners = std::move(next);
        return engine::Subscription([weakState = std::weak_ptr<State>(state_), id] {
            if (auto state = weakState.lock()) state->Remove(id);
        });
    }

    // Raising with no listener does nothing; with listeners it costs one reference count and the calls.
    void Raise(Args... args) const {
        const std::shared_ptr<const List> snapshot = state_->listeners;
        for (const Entry& entry : *snapshot) (*entry.listener)(args...);
    }

    bool HasListeners() const { return !state_->listeners->empty(); }
    std::size_t ListenerCount() const { return state_->listeners->size(); }

private:
    struct Entry {
        uint64_t id;
        std::shared_ptr<const Listener> listener;
    };
    using List = std::vector<Entry>;

    // The list is replaced, never changed in place, so a raise in progress keeps walking the list it started
    // with.
    struct State {
        std::shared_ptr<const List> listeners = std::make_shared<const List>();
        uint64_t nextId = 0;

        void Remove(uint64_t id) {
            auto next = std::make_shared<List>(*listeners);
            std::erase_if(*next, [id](const Entry& entry) { return entry.id == id; });
            listeners = std::move(next);
        }
    };

    std::shared_ptr<State> state_ = std::make_shared<State>();
};
