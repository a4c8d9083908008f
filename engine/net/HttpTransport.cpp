/*
 * Runs many HTTP transfers on the calling thread through curl's multi interface. Start prepares a
 * Transfer and adds its easy handle to the multi handle; TakeFinished moves the transfers on and
 * turns those that ended into responses. Curl keeps pointers into a Transfer, so it stays at one
 * heap address and is detached from the multi handle before it is destroyed. Requests that can't
 * start are reported through the same list as finished ones.
 */
#include "engine/net/HttpTransport.h"

#include <curl/curl.h>

#include <mutex>
#include <unordered_map>
#include <utility>

namespace engine::net {
namespace {

void InitializeCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// One request on its way: the easy handle and everything curl reads from or writes to while it runs.
struct Transfer {
    uint64_t id = 0;
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy{nullptr, &curl_easy_cleanup};
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers{nullptr, &curl_slist_free_all};
    // Curl reads the body from here while sending, so it must not change once Configure has handed
    // it over.
    std::string postBody;
    std::string answer;
    char errorText[CURL_ERROR_SIZE] = {};
};

// Returning 0 for a piece that would pass the limit makes curl end the transfer with
// CURLE_WRITE_ERROR, which Answer turns into the message about size.
size_t AppendAnswer(char* data, size_t size, size_t count, void* target) {
    auto& answer = *static_cast<std::string*>(target);
    if (answer.size() + size * count > kMaxAnswerBytes) return 0;
    answer.append(data, size * count);
    return size * count;
}

// Curl copies the address and the other string options, but not the post body or the header list.
// Those two go into the transfer, so the request itself may end once this returns.
void Configure(Transfer& transfer, OutgoingRequest& request) {
    CURL* easy = transfer.easy.get();
    const long timeoutMs = static_cast<long>(request.timeoutSeconds * 1000);
    curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // Requests are minutes apart: no idle connection is kept open between them.
    curl_easy_setopt(easy, CURLOPT_FORBID_REUSE, 1L);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, timeoutMs);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer.errorText);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &AppendAnswer);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer.answer);
    curl_easy_setopt(easy, CURLOPT_USERAGENT, "pelloran/" PELLORAN_VERSION);
    // Leads from the easy handle in a curl message back to its transfer in TakeFinished.
    curl_easy_setopt(easy, CURLOPT_PRIVATE, &transfer);
    if (request.post) {
        // Moved before its pointer is taken below, since a move can change where the text lies.
        transfer.postBody = std::move(request.body);
        transfer.headers.reset(curl_slist_append(nullptr, ("Content-Type: " + request.contentType).c_str()));
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer.headers.get());
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, transfer.postBody.c_str());
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE,
                         static_cast<curl_off_t>(transfer.postBody.size()));
    }
}

// Moves the collected body out, so call it once per transfer. On failure the status stays 0 and a
// partly received body is left behind.
HttpResponse Answer(Transfer& transfer, CURLcode result) {
    HttpResponse response;
    if (result != CURLE_OK) {
        response.error =
            result == CURLE_WRITE_ERROR
                ? TooLargeAnswer()
                : std::string(transfer.errorText[0] ? transfer.errorText : curl_easy_strerror(result));
        return response;
    }
    curl_easy_getinfo(transfer.easy.get(), CURLINFO_RESPONSE_CODE, &response.status);
    response.body = std::move(transfer.answer);
    return response;
}

}  // namespace

struct HttpTransport::Impl {
    CURLM* multi = nullptr;
    std::unordered_map<uint64_t, std::unique_ptr<Transfer>> transfers;
    // Those that could not even start, handed back with the next finished ones.
    std::vector<FinishedTransfer> finished;

    // Detaches the handle before erasing cleans it up. An id that has finished or never started
    // isn't found, which makes abandoning it harmless.
    void Remove(uint64_t id) {
        const auto transfer = transfers.find(id);
        if (transfer == transfers.end()) return;
        curl_multi_remove_handle(multi, transfer->second->easy.get());
        transfers.erase(transfer);
    }
};

HttpTransport::HttpTransport() : impl_(std::make_unique<Impl>()) {
    InitializeCurlOnce();
    impl_->multi = curl_multi_init();
}

HttpTransport::~HttpTransport() {
    // Order matters: detach the easy handles, destroy them with their transfers, then clean up the
    // multi handle they belonged to.
    for (const auto& [id, transfer] : impl_->transfers)
        curl_multi_remove_handle(impl_->multi, transfer->easy.get());
    impl_->transfers.clear();
    if (impl_->multi) curl_multi_cleanup(impl_->multi);
}

void HttpTransport::Start(uint64_t id, OutgoingRequest request) {
    auto transfer = std::make_unique<Transfer>();
    transfer->id = id;
    transfer->easy.reset(curl_easy_init());
    if (!impl_->multi || !transfer->easy) {
        // Kept under the request's id, so the failure reaches its completion in a later Poll, not
        // inside Get or Post.
        impl_->finished.push_back({id, {0, {}, "can't start an HTTP request"}});
        return;
    }
    Configure(*transfer, request);
    if (curl_multi_add_handle(impl_->multi, transfer->easy.get()) != CURLM_OK) {
        impl_->finished.push_back({id, {0, {}, "can't start an HTTP request"}});
        return;
    }
    // Stored only once curl has accepted the handle, so whatever is in the map is also attached to
    // the multi handle.
    impl_->transfers.emplace(id, std::move(transfer));
}

void HttpTransport::Abandon(uint64_t id) {
    impl_->Remove(id);
}

std::vector<FinishedTransfer> HttpTransport::TakeFinished() {
    if (!impl_->transfers.empty()) {
        int running = 0;
        // Does what can be done now and returns. Transfers move only during this call, so they
        // stand still while nobody polls.
        curl_multi_perform(impl_->multi, &running);
        int waiting = 0;
        while (const CURLMsg* message = curl_multi_info_read(impl_->multi, &waiting)) {
            if (message->msg != CURLMSG_DONE) continue;
            Transfer* transfer = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
            // Copied because Remove destroys the transfer. The result in the message is likewise
            // read before Remove, since detaching the handle invalidates the message.
            const uint64_t id = transfer->id;
            impl_->finished.push_back({id, Answer(*transfer, message->data.result)});
            impl_->Remove(id);
        }
    }
    // Leaves an empty list behind, so an answer is handed out once.
    return std::exchange(impl_->finished, {});
}

}  // namespace engine::net
