#pragma once

#include <string>

namespace engine::net {

struct HttpResponse {
    // 0 when no answer came (the transport failed); error then says why.
    long status = 0;
    std::string body;
    std::string error;

    bool Ok() const { return status >= 200 && status < 300; }
};

// Blocking HTTP(S) requests with a time limit, for worker threads. TLS certificates are verified.
HttpResponse HttpGet(const std::string& url, double timeoutSeconds);
HttpResponse HttpPost(const std::string& url, const std::string& body, const std::string& contentType,
                      double timeoutSeconds);

}  // namespace engine::net
