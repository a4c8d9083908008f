#include "engine/net/Http.h"

namespace engine::net {
namespace {

// A page can't wait for an answer on its one thread: the browser build asks nothing of the network, so
// remote configuration and analytics keep to their authored values and their file.
HttpResponse NoBlockingHttp() {
    return {0, {}, "the browser build makes no blocking HTTP requests"};
}

}  // namespace

HttpResponse HttpGet(const std::string&, double) {
    return NoBlockingHttp();
}

HttpResponse HttpPost(const std::string&, const std::string&, const std::string&, double) {
    return NoBlockingHttp();
}

}  // namespace engine::net
