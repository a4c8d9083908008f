#include <emscripten/emscripten.h>
#include <emscripten/fetch.h>

#include <cstring>
#include <utility>

#include "engine/net/HttpTransport.h"

namespace engine::net {
namespace {

// What the finished fetches leave for the next TakeFinished; outlives the transport only as a weak pointer.
struct Inbox {
    std::vector<FinishedTransfer> finished;
};

// One fetch on its way. The browser calls back exactly once, on the main thread, also for a fetch nobody
// waits for any more: closing a fetch under way would leave the browser writing into freed memory, so a
// forgotten one ends within its time limit like any other and its answer is dropped.
struct Transfer {
    uint64_t id = 0;
    std::weak_ptr<Inbox> inbox;
    OutgoingRequest request;
    std::string contentTypeHeader = "Content-Type";
    const char* headers[3] = {};
    double startedMs = 0;
};

std::string NoAnswer(const Transfer& transfer) {
    const double limitMs = transfer.request.timeoutSeconds * 1000;
    if (emscripten_get_now() - transfer.startedMs >= limitMs * 0.99) {
        return "no answer from " + transfer.request.url + " within " +
               std::to_string(static_cast<int>(limitMs)) + " ms";
    }
    return "no answer from " + transfer.request.url +
           " (the network is down, nobody listens there, or the page may not ask it)";
}

HttpResponse Answer(const Transfer& transfer, const emscripten_fetch_t& fetch) {
    HttpResponse response;
    if (fetch.status == 0) {
        response.error = NoAnswer(transfer);
    } else if (fetch.numBytes > kMaxAnswerBytes) {
        response.error = TooLargeAnswer();
    } else {
        response.status = fetch.status;
        if (fetch.data) response.body.assign(fetch.data, static_cast<std::size_t>(fetch.numBytes));
    }
    return response;
}

void Finished(emscripten_fetch_t* fetch) {
    std::unique_ptr<Transfer> transfer(static_cast<Transfer*>(fetch->userData));
    HttpResponse response = Answer(*transfer, *fetch);
    emscripten_fetch_close(fetch);
    if (const auto inbox = transfer->inbox.lock())
        inbox->finished.push_back({transfer->id, std::move(response)});
}

}  // namespace

struct HttpTransport::Impl {
    std::shared_ptr<Inbox> inbox = std::make_shared<Inbox>();
};

HttpTransport::HttpTransport() : impl_(std::make_unique<Impl>()) {}

HttpTransport::~HttpTransport() = default;

void HttpTransport::Start(uint64_t id, OutgoingRequest request) {
    auto transfer = std::make_unique<Transfer>();
    transfer->id = id;
    transfer->inbox = impl_->inbox;
    transfer->request = std::move(request);
    transfer->startedMs = emscripten_get_now();
    const OutgoingRequest& outgoing = transfer->request;

    emscripten_fetch_attr_t attributes;
    emscripten_fetch_attr_init(&attributes);
    std::strcpy(attributes.requestMethod, outgoing.post ? "POST" : "GET");
    attributes.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
    attributes.timeoutMSecs = static_cast<unsigned long>(outgoing.timeoutSeconds * 1000);
    attributes.onsuccess = &Finished;
    attributes.onerror = &Finished;
    if (outgoing.post) {
        transfer->headers[0] = transfer->contentTypeHeader.c_str();
        transfer->headers[1] = outgoing.contentType.c_str();
        attributes.requestHeaders = transfer->headers;
        attributes.requestData = outgoing.body.data();
        attributes.requestDataSize = outgoing.body.size();
    }
    const std::string url = outgoing.url;
    // From here the browser owns the transfer and hands it back to Finished.
    attributes.userData = transfer.release();
    emscripten_fetch(&attributes, url.c_str());
}

void HttpTransport::Abandon(uint64_t) {
    // The fetch runs out by itself (see Transfer); the client no longer waits for its answer.
}

std::vector<FinishedTransfer> HttpTransport::TakeFinished() {
    return std::exchange(impl_->inbox->finished, {});
}

}  // namespace engine::net
