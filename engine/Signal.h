#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

// Keeps a listener attached for as long as it lives; destroying or resetting it detaches the listener.
class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> detach) : detach_(std::move(detach)) {}
    Subscription(Subscription&& other) noexcept : detach_(std::exchange(other.detach_, {})) {}
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Reset();
            detach_ = std::exchange(other.detach_, {});
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Reset(); }

    void Reset() {
        if (auto detach = std::exchange(detach_, {})) detach();
    }
    explicit operator bool() const { return static_cast<bool>(detach_); }

private:
    std::function<void()> detach_;
};

// A multicast callback: listeners run synchronously in the order they were added. While it is being raised,
// a listener added waits for the next raise and a listener detached is not called any more. An exception
// thrown by a listener reaches the raiser and the remaining listeners are not called. A token that outlives
// its signal detaches nothing.
template <class... Args>
class Signal {
public:
    using Listener = std::function<void(Args...)>;

    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

    [[nodiscard]] Subscription Add(Listener listener) {
        auto slot = std::make_shared<Slot>(Slot{std::move(listener), true});
        auto next = std::make_shared<Slots>(*state_->slots);
        next->push_back(slot);
        state_->slots = std::move(next);
        return Subscription([weakState = std::weak_ptr<State>(state_), weakSlot = std::weak_ptr<Slot>(slot)] {
            if (auto state = weakState.lock()) state->Detach(weakSlot.lock());
        });
    }

    // Costs one reference count when nobody listens; the list is never copied by a raise.
    void Raise(Args... args) const {
        const std::shared_ptr<const Slots> snapshot = state_->slots;
        for (const auto& slot : *snapshot) {
            if (slot->attached) slot->listener(args...);
        }
    }

    bool HasListeners() const { return !state_->slots->empty(); }
    std::size_t ListenerCount() const { return state_->slots->size(); }

private:
    struct Slot {
        Listener listener;
        bool attached;
    };
    using Slots = std::vector<std::shared_ptr<Slot>>;

    // The list is replaced, never changed in place, so a raise in progress keeps walking the list it began
    // with.
    struct State {
        std::shared_ptr<const Slots> slots = std::make_shared<const Slots>();

        void Detach(const std::shared_ptr<Slot>& slot) {
            if (!slot) return;
            slot->attached = false;
            auto next = std::make_shared<Slots>(*slots);
            std::erase(*next, slot);
            slots = std::move(next);
        }
    };

    std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace engine
