#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace engine::net {

struct OutgoingRequest;

struct HttpResponse {
    // 0 when no answer came (the transport failed); error then says why.
    long status = 0;
    std::string body;
    std::string error;

    bool Ok() const { return status >= 200 && status < 300; }
};

// A request an HttpClient has sent, as its sender holds it. Letting go of it (destroying it, assigning over
// it or Cancel) forgets the request: its completion never runs. Safe to keep after the client has gone.
class HttpRequest {
public:
    HttpRequest() = default;
    ~HttpRequest();
    HttpRequest(HttpRequest&& other) noexcept;
    HttpRequest& operator=(HttpRequest&& other) noexcept;
    HttpRequest(const HttpRequest&) = delete;
    HttpRequest& operator=(const HttpRequest&) = delete;

    void Cancel();
    // Under way: its completion is still to run.
    bool Pending() const;

private:
    friend class HttpClient;
    struct Requests;
    HttpRequest(std::weak_ptr<Requests> requests, uint64_t id);

    std::weak_ptr<Requests> requests_;
    uint64_t id_ = 0;
};

// Sends HTTP(S) requests without waiting for their answers. A completion runs on the main thread inside a
// later Poll, never in Get or Post, exactly once unless its request is forgotten first; the engine polls its
// client once a frame (Engine::Http). Every request has a time limit; TLS certificates are verified.
// Destroying the client forgets every request under way.
class HttpClient {
public:
    using Completion = std::function<void(const HttpResponse&)>;

    HttpClient();
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    [[nodiscard]] HttpRequest Get(const std::string& url, double timeoutSeconds, Completion completion);
    [[nodiscard]] HttpRequest Post(const std::string& url, std::string body, const std::string& contentType,
                                   double timeoutSeconds, Completion completion);

    // Moves the transfers on without waiting, then runs the completions of those that have finished.
    void Poll();

private:
    HttpRequest Send(OutgoingRequest request, Completion completion);

    std::shared_ptr<HttpRequest::Requests> requests_;
};

}  // namespace engine::net
