/*
 * Passes received links on to the listeners, holding one back while there are none.
 */
#include "services/links/DynamicLinks.h"

#include <optional>
#include <utility>

namespace {

struct LinkService {
    engine::Signal<const ReceivedLink&> received;
    std::optional<ReceivedLink> undelivered;
};

LinkService& Service() {
    static LinkService service;
    return service;
}

}  // namespace

engine::Subscription DynamicLinks::Subscribe(Listener listener) {
    LinkService& service = Service();
    engine::Subscription subscription = service.received.Add(listener);
    // The slot is emptied before the listener runs, so the held link is handed out only once.
    if (auto waiting = std::exchange(service.undelivered, std::nullopt)) listener(*waiting);
    return subscription;
}

void DynamicLinks::Receive(ReceivedLink link) {
    LinkService& service = Service();
    if (service.received.ListenerCount() == 0) {
        // There is a single slot: a second link that arrives unheard replaces the first.
        service.undelivered = std::move(link);
        return;
    }
    service.received.Raise(link);
}
