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

// A list of listeners called in the order they subscribed. Listeners may subscribe or detach others (or
// themselves) while it is being raised: a listener detached during a call is not called afterwards, one added
// during a call waits for the next. A token that outlives its signal detaches nothing.
template <class... Args>
class Signal {
public:
    using Listener = std::function<void(Args...)>;

    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

    [[nodiscard]] Subscription Subscribe(Listener listener) {
        auto slot = std::make_shared<Slot>(Slot{std::move(listener), true});
        slots_->push_back(slot);
        return Subscription([weakSlots = std::weak_ptr<Slots>(slots_), weakSlot = std::weak_ptr<Slot>(slot)] {
            auto slotsAlive = weakSlots.lock();
            auto slotAlive = weakSlot.lock();
            if (!slotsAlive || !slotAlive) return;
            slotAlive->attached = false;
            std::erase(*slotsAlive, slotAlive);
        });
    }

    void Raise(Args... args) const {
        const Slots snapshot = *slots_;
        for (const auto& slot : snapshot) {
            if (slot->attached) slot->listener(args...);
        }
    }

    std::size_t ListenerCount() const { return slots_->size(); }

private:
    struct Slot {
        Listener listener;
        bool attached;
    };
    using Slots = std::vector<std::shared_ptr<Slot>>;

    std::shared_ptr<Slots> slots_ = std::make_shared<Slots>();
};

}  // namespace engine
