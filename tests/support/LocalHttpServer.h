#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

// A small HTTP server on 127.0.0.1 with a port of its own, for tests that talk real HTTP to the game.
// It starts listening when constructed and stops when destroyed (or on Stop). Routes match the exact path;
// an unknown path answers 404. Every request that arrives is recorded, matched or not.
class LocalHttpServer {
public:
    struct Request {
        std::string method;
        std::string path;
        std::string body;
        std::map<std::string, std::string> headers;
        std::map<std::string, std::string> query;
    };

    struct Response {
        int status = 200;
        std::string body;
        std::string contentType = "application/json";
    };

    using Handler = std::function<Response(const Request&)>;

    LocalHttpServer();
    ~LocalHttpServer();
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    void Get(const std::string& path, Handler handler);
    void Post(const std::string& path, Handler handler);
    // The same answer to every GET (or POST) of the path.
    void RespondToGet(const std::string& path, Response response);
    void RespondToPost(const std::string& path, Response response);

    int Port() const;
    // "http://127.0.0.1:PORT" followed by the path.
    std::string Url(const std::string& path = "/") const;

    std::vector<Request> Requests() const;
    std::size_t RequestCount() const;
    // Waits until at least count requests have been handled; false when the time runs out first.
    bool WaitForRequests(std::size_t count, std::chrono::milliseconds limit = std::chrono::seconds(10)) const;

    // Stops listening and waits for the server thread; safe to call twice.
    void Stop();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};
