/*
 * Blocking HTTP over libcurl's easy interface. Both public functions go through Perform, which
 * sets up a new handle, runs the transfer to its end on the calling thread and returns the answer
 * or the reason there is none. While the transfer runs, curl hands the incoming bytes to
 * AppendBody, which collects them in the response. Calls have only curl's one-time global setup in
 * common.
 */
#include "engine/net/Http.h"

#include <curl/curl.h>

#include <memory>
#include <mutex>
#include <string>

#include "engine/JsonLimits.h"

namespace engine::net {
namespace {

// The first caller runs the setup; others arriving meanwhile wait in call_once until it has
// finished, so no handle is created before curl is ready.
void InitializeCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// No answer the game asks for comes near this; a larger one is ended as an error instead of filling memory.
constexpr std::size_t kMaxBodyBytes = JsonLimits{}.maxBytes;

// Curl calls this for each piece of the body. Returning fewer bytes than were offered makes it end
// the transfer with CURLE_WRITE_ERROR.
size_t AppendBody(char* data, size_t size, size_t count, void* target) {
    auto& body = *static_cast<std::string*>(target);
    // Tested before appending, so the body never outgrows the limit: 10 bytes short of it, a piece
    // of 10 still fits and one of 11 ends the transfer.
    if (body.size() + size * count > kMaxBodyBytes) return 0;
    body.append(data, size * count);
    return size * count;
}

HttpResponse Perform(const std::string& url, const std::string* postBody, const std::string& contentType,
                     double timeoutSeconds) {
    InitializeCurlOnce();
    HttpResponse response;
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), &curl_easy_cleanup);
    if (!curl) {
        response.error = "can't start an HTTP request";
        return response;
    }
    char errorText[CURL_ERROR_SIZE] = {};
    // Whole milliseconds: 2.5 becomes 2500. Pass at least 0.001, since curl takes 0 as no overall
    // limit.
    const long timeoutMs = static_cast<long>(timeoutSeconds * 1000);
    curl_easy_setopt(curl.get(), CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl.get(), CURLOPT_PROTOCOLS_STR, "http,https");
    // Keeps curl from using signals for its timeouts, which would disturb a process with several
    // threads.
    curl_easy_setopt(curl.get(), CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl.get(), CURLOPT_TIMEOUT_MS, timeoutMs);
    curl_easy_setopt(curl.get(), CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
    curl_easy_setopt(curl.get(), CURLOPT_ERRORBUFFER, errorText);
    curl_easy_setopt(curl.get(), CURLOPT_WRITEFUNCTION, &AppendBody);
    curl_easy_setopt(curl.get(), CURLOPT_WRITEDATA, &response.body);
    curl_easy_setopt(curl.get(), CURLOPT_USERAGENT, "pelloran/" PELLORAN_VERSION);
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers(nullptr, &curl_slist_free_all);
    // A null pointer means GET; an empty body is still sent as a POST.
    if (postBody) {
        headers.reset(curl_slist_append(nullptr, ("Content-Type: " + contentType).c_str()));
        curl_easy_setopt(curl.get(), CURLOPT_HTTPHEADER, headers.get());
        // Curl reads the body in place instead of copying it, so it must stay unchanged until the
        // transfer ends. The explicit size lets it hold zero bytes.
        curl_easy_setopt(curl.get(), CURLOPT_POSTFIELDS, postBody->c_str());
        curl_easy_setopt(curl.get(), CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(postBody->size()));
    }
    const CURLcode result = curl_easy_perform(curl.get());
    // This covers transport failures only: a 404 is CURLE_OK here and comes back with its status
    // and body.
    if (result != CURLE_OK) {
        response.error = result == CURLE_WRITE_ERROR
                             ? "the answer is larger than " + std::to_string(kMaxBodyBytes) + " bytes"
                             : std::string(errorText[0] ? errorText : curl_easy_strerror(result));
        response.body.clear();
        return response;
    }
    curl_easy_getinfo(curl.get(), CURLINFO_RESPONSE_CODE, &response.status);
    return response;
}

}  // namespace

HttpResponse HttpGet(const std::string& url, double timeoutSeconds) {
    return Perform(url, nullptr, {}, timeoutSeconds);
}

HttpResponse HttpPost(const std::string& url, const std::string& body, const std::string& contentType,
                      double timeoutSeconds) {
    return Perform(url, &body, contentType, timeoutSeconds);
}

}  // namespace engine::net
