/*
 * Answers HTTP requests in the background from routes that the test thread fills in. The
 * constructor binds a port and starts the listening thread; both catch-all handlers lead to Serve,
 * which looks up the path, runs its handler and records the request. One mutex guards the routes
 * and the record, and each new record wakes WaitForRequests. Stop has to join the thread before
 * Impl is destroyed, because the server's handlers refer to it.
 */
#include "tests/support/LocalHttpServer.h"

#include <httplib.h>

#include <condition_variable>
#include <mutex>
#include <thread>

struct LocalHttpServer::Impl {
    httplib::Server server;
    std::thread thread;
    int port = -1;

    mutable std::mutex mutex;
    mutable std::condition_variable answered;
    std::map<std::string, Handler> getRoutes;
    std::map<std::string, Handler> postRoutes;
    std::vector<Request> requests;

    void Serve(const std::map<std::string, Handler>& routes, const httplib::Request& in,
               httplib::Response& out) {
        Request request{in.method, in.path, in.body, {}, {}};
        // Where a header or a query parameter is repeated, emplace keeps the first value.
        for (const auto& [name, value] : in.headers) request.headers.emplace(name, value);
        for (const auto& [name, value] : in.params) request.query.emplace(name, value);

        // The handler is copied under the lock but called outside it, so it may itself add routes
        // or read the requests without a deadlock.
        Handler handler;
        {
            std::lock_guard lock(mutex);
            if (auto route = routes.find(in.path); route != routes.end()) handler = route->second;
        }
        Response response = handler ? handler(request) : Response{404, "not found", "text/plain"};
        out.status = response.status;
        out.set_content(response.body, response.contentType.c_str());

        {
            // Recorded after the handler has run, so a count of 2 means two answers were prepared,
            // though the client may not have received the second yet.
            std::lock_guard lock(mutex);
            requests.push_back(std::move(request));
        }
        answered.notify_all();
    }
};

LocalHttpServer::LocalHttpServer() : impl_(std::make_unique<Impl>()) {
    Impl& impl = *impl_;
    impl.server.Get(".*", [&impl](const httplib::Request& in, httplib::Response& out) {
        impl.Serve(impl.getRoutes, in, out);
    });
    impl.server.Post(".*", [&impl](const httplib::Request& in, httplib::Response& out) {
        impl.Serve(impl.postRoutes, in, out);
    });
    impl.port = impl.server.bind_to_any_port("127.0.0.1");
    // When the bind fails no thread is started, and Stop then finds nothing to join.
    if (impl.port < 0) return;
    impl.thread = std::thread([&impl] { impl.server.listen_after_bind(); });
    // The socket already accepts connections; waiting for the loop makes a later Stop reach it.
    while (!impl.server.is_running()) std::this_thread::yield();
}

LocalHttpServer::~LocalHttpServer() {
    Stop();
}

void LocalHttpServer::Get(const std::string& path, Handler handler) {
    std::lock_guard lock(impl_->mutex);
    // A second handler for the same path replaces the first, even while the server is running.
    impl_->getRoutes[path] = std::move(handler);
}

void LocalHttpServer::Post(const std::string& path, Handler handler) {
    std::lock_guard lock(impl_->mutex);
    impl_->postRoutes[path] = std::move(handler);
}

void LocalHttpServer::RespondToGet(const std::string& path, Response response) {
    Get(path, [response](const Request&) { return response; });
}

void LocalHttpServer::RespondToPost(const std::string& path, Response response) {
    Post(path, [response](const Request&) { return response; });
}

int LocalHttpServer::Port() const {
    return impl_->port;
}

std::string LocalHttpServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(impl_->port) + path;
}

std::vector<LocalHttpServer::Request> LocalHttpServer::Requests() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->requests;
}

std::size_t LocalHttpServer::RequestCount() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->requests.size();
}

bool LocalHttpServer::WaitForRequests(std::size_t count, std::chrono::milliseconds limit) const {
    // The count covers all requests since construction, so those that came before this call count
    // too and may end the wait at once.
    std::unique_lock lock(impl_->mutex);
    return impl_->answered.wait_for(lock, limit, [&] { return impl_->requests.size() >= count; });
}

void LocalHttpServer::Stop() {
    // Not joinable after a failed bind or an earlier Stop, which makes a repeated call harmless.
    if (!impl_->thread.joinable()) return;
    impl_->server.stop();
    impl_->thread.join();
}
