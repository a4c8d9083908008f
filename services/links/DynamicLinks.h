#pragma once

#include <functional>
#include <string>

#include "engine/Signal.h"

// How sure the link service is that a received link was meant for this install, weakest first.
enum class LinkMatchStrength { None, Weak, Strong, Perfect };

// A link that opened the game, as the platform delivers it.
struct ReceivedLink {
    std::string url;
    LinkMatchStrength matchStrength = LinkMatchStrength::None;
};

// The dynamic-link service: the platform (or the command line) hands it the links that opened the game and it
// tells its listeners. A link that arrives while nobody listens is kept and handed to the first listener, the
// way the platform holds the link that launched the game until the game asks for it. Main thread only.
class DynamicLinks {
public:
    using Listener = std::function<void(const ReceivedLink&)>;

    // The listener stays attached for as long as the returned subscription lives.
    [[nodiscard]] static engine::Subscription Subscribe(Listener listener);
    static void Receive(ReceivedLink link);
};
