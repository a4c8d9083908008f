#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/JsonLimits.h"
#include "engine/net/HttpClient.h"

namespace engine::net {

struct OutgoingRequest {
    std::string url;
    bool post = false;
    std::string body;
    std::string contentType;
    double timeoutSeconds = 0;
};

struct FinishedTransfer {
    uint64_t id = 0;
    HttpResponse response;
};

// No answer the game asks for comes near this; a larger one is ended as an error instead of filling memory.
inline constexpr std::size_t kMaxAnswerBytes = JsonLimits{}.maxBytes;

inline std::string TooLargeAnswer() {
    return "the answer is larger than " + std::to_string(kMaxAnswerBytes) + " bytes";
}

// The platform's side of HttpClient: starts transfers and hands back those that have finished. Only the main
// thread calls it. HttpTransport.cpp drives curl's multi interface; HttpTransportBrowser.cpp, the browser's
// fetch.
class HttpTransport {
public:
    HttpTransport();
    ~HttpTransport();
    HttpTransport(const HttpTransport&) = delete;
    HttpTransport& operator=(const HttpTransport&) = delete;

    void Start(uint64_t id, OutgoingRequest request);
    // Nobody waits for the transfer's answer any more.
    void Abandon(uint64_t id);
    // Moves the transfers on without waiting; those that finished since the last call.
    std::vector<FinishedTransfer> TakeFinished();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine::net
