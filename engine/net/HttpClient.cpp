/*
 * Matches answers to the completions waiting for them, by request id. Get and Post go through
 * Send, which stores the completion and starts the transfer; Poll collects finished transfers and
 * runs the completions still stored. The client owns this shared record while the request handles
 * point to it weakly, so a handle can outlive its client. Erasing an id from the waiting map is
 * what forgets a request.
 */
#include "engine/net/HttpClient.h"

#include <unordered_map>
#include <utility>

#include "engine/net/HttpTransport.h"

namespace engine::net {

// The requests of one client that still wait for their answers.
struct HttpRequest::Requests {
    HttpTransport transport;
    std::unordered_map<uint64_t, HttpClient::Completion> waiting;
    // Starts at 1, so the 0 in an empty or moved-from handle matches no request.
    uint64_t nextId = 1;

    // The transport is told only when something was still waiting, so cancelling twice or after
    // completion does nothing.
    void Forget(uint64_t id) {
        if (waiting.erase(id) > 0) transport.Abandon(id);
    }
};

HttpRequest::HttpRequest(std::weak_ptr<Requests> requests, uint64_t id)
    : requests_(std::move(requests)), id_(id) {}

HttpRequest::~HttpRequest() {
    Cancel();
}

HttpRequest::HttpRequest(HttpRequest&& other) noexcept
    : requests_(std::move(other.requests_)), id_(std::exchange(other.id_, 0)) {}

HttpRequest& HttpRequest::operator=(HttpRequest&& other) noexcept {
    if (this != &other) {
        // The request held so far is forgotten first; otherwise its completion could still run
        // with no handle left to cancel it.
        Cancel();
        requests_ = std::move(other.requests_);
        id_ = std::exchange(other.id_, 0);
    }
    return *this;
}

void HttpRequest::Cancel() {
    if (const auto requests = requests_.lock()) requests->Forget(id_);
    requests_.reset();
}

bool HttpRequest::Pending() const {
    const auto requests = requests_.lock();
    return requests && requests->waiting.contains(id_);
}

HttpClient::HttpClient() : requests_(std::make_shared<HttpRequest::Requests>()) {}

HttpClient::~HttpClient() {
    // A completion running in Poll may destroy its client: Poll then finds nobody waiting.
    requests_->waiting.clear();
}

HttpRequest HttpClient::Get(const std::string& url, double timeoutSeconds, Completion completion) {
    return Send({url, false, {}, {}, timeoutSeconds}, std::move(completion));
}

HttpRequest HttpClient::Post(const std::string& url, std::string body, const std::string& contentType,
                             double timeoutSeconds, Completion completion) {
    return Send({url, true, std::move(body), contentType, timeoutSeconds}, std::move(completion));
}

HttpRequest HttpClient::Send(OutgoingRequest request, Completion completion) {
    const uint64_t id = requests_->nextId++;
    requests_->waiting.emplace(id, std::move(completion));
    requests_->transport.Start(id, std::move(request));
    return HttpRequest(requests_, id);
}

void HttpClient::Poll() {
    // Keeps the record alive through the loop even if a completion destroys the client.
    const auto requests = requests_;
    for (FinishedTransfer& finished : requests->transport.TakeFinished()) {
        const auto waiting = requests->waiting.find(finished.id);
        if (waiting == requests->waiting.end()) continue;
        // Taken out and erased before it runs: the completion sees its request as no longer
        // pending, and may send new ones, which can rehash the map, without disturbing this loop.
        const Completion completion = std::move(waiting->second);
        requests->waiting.erase(waiting);
        completion(finished.response);
    }
}

}  // namespace engine::net
