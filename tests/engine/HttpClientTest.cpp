/*
 * Runs the HTTP client against a local server and checks what reaches a request's completion, on
 * which thread and how often. Answers are handed over inside Poll, so the tests poll in a loop
 * until the condition they wait for holds. The HttpRequest returned by a send keeps the completion
 * alive: cancelling it, dropping it or destroying the client silences the completion. The "/held"
 * route keeps its answer back until Release, which lets a test act while a request is surely under
 * way.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <future>
#include <optional>
#include <ostream>
#include <string>
#include <thread>

#include "engine/net/HttpClient.h"
#include "tests/support/LocalHttpServer.h"

namespace {

using engine::net::HttpClient;
using engine::net::HttpRequest;
using engine::net::HttpResponse;

// A client against a local server whose "/held" answer waits until the test lets it go.
class HttpClientTest : public ::testing::Test {
protected:
    HttpClientTest() {
        server.Get("/held", [this](const LocalHttpServer::Request&) {
            // Counted before the wait, so a test can tell that the request has arrived while its
            // answer is still held back. The counter is atomic because it is raised on a server
            // thread and read by the test.
            ++arrived;
            released.wait();
            return LocalHttpServer::Response{200, "late", "text/plain"};
        });
    }
    // Lets a waiting handler return before the members are destroyed. The server goes before the
    // promise does, so a handler still waiting at that point would have nobody left to release it.
    ~HttpClientTest() override { Release(); }

    void Release() {
        // A promise can be set only once and throws the second time. Tests may call Release
        // themselves, and the destructor calls it again.
        if (!releasedOnce) release.set_value();
        releasedOnce = true;
    }

    // Polls, as the engine's frames do, until the condition holds; false after a generous bound.
    static bool PollUntil(HttpClient& polled, const std::function<bool()>& condition) {
        // Up to 10000 rounds with a 1 ms sleep come to at least 10 seconds, longer than the 5
        // seconds that are the longest time limit given to a request here.
        for (int i = 0; i < 10000 && !condition(); ++i) {
            polled.Poll();
            if (!condition()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return condition();
    }

    std::promise<void> release;
    // Shared, so that several handlers can wait on it. Once it is set, later requests of "/held"
    // are answered without delay.
    std::shared_future<void> released = release.get_future().share();
    bool releasedOnce = false;
    // Requests of "/held" that reached the server.
    std::atomic<int> arrived = 0;
    // Declared after the promise, the future and the counter, so it is destroyed before them while
    // its handler may still use them.
    LocalHttpServer server;
    HttpClient client;
};

struct AnswerCase {
    const char* name;
    // Sends the request against the test's server (which it may set up or stop first).
    std::function<HttpRequest(HttpClient&, LocalHttpServer&, HttpClient::Completion)> send;
    // 0 when no HTTP answer came at all; the error then tells why.
    long status;
    const char* body;
    // Part of the error; empty: there is none.
    const char* error;
};

void PrintTo(const AnswerCase& answer, std::ostream* out) {
    *out << answer.name;
}

class HttpAnswerTest : public HttpClientTest, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(HttpAnswerTest, ReachesTheCompletionOnceAsItCame) {
    // Both variables are declared before the request, so an early return drops the request first
    // and no completion can write to variables that are gone.
    int completions = 0;
    HttpResponse answer;
    const HttpRequest request = GetParam().send(client, server, [&](const HttpResponse& response) {
        ++completions;
        answer = response;
    });

    ASSERT_TRUE(PollUntil(client, [&] { return completions > 0; })) << "no completion";
    // Further polls would bring out a completion that is delivered twice.
    for (int i = 0; i < 3; ++i) client.Poll();

    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(request.Pending());
    EXPECT_EQ(answer.status, GetParam().status) << answer.error;
    EXPECT_EQ(answer.body, GetParam().body);
    // An answer outside 200 to 299 is not Ok, yet its error stays empty: 404 and 500 are answers,
    // and the error is for requests that got none.
    EXPECT_EQ(answer.Ok(), GetParam().status >= 200 && GetParam().status < 300);
    if (*GetParam().error) {
        EXPECT_NE(answer.error.find(GetParam().error), std::string::npos) << answer.error;
    } else {
        EXPECT_EQ(answer.error, "");
    }
}

HttpRequest GetAnswered(HttpClient& client, LocalHttpServer& server, LocalHttpServer::Response response,
                        HttpClient::Completion completion) {
    // The route must be in place before the request is sent, or the server could answer 404.
    server.RespondToGet("/doc", response);
    return client.Get(server.Url("/doc"), 5, std::move(completion));
}

INSTANTIATE_TEST_SUITE_P(
    Answers, HttpAnswerTest,
    ::testing::Values(
        AnswerCase{"Success",
                   [](HttpClient& client, LocalHttpServer& server, HttpClient::Completion done) {
                       return GetAnswered(client, server, {200, "{\"a\": 1}"}, std::move(done));
                   },
                   200, "{\"a\": 1}", ""},
        AnswerCase{"ServerError",
                   [](HttpClient& client, LocalHttpServer& server, HttpClient::Completion done) {
                       return GetAnswered(client, server, {500, "broken", "text/plain"}, std::move(done));
                   },
                   500, "broken", ""},
        AnswerCase{"UnknownPath",
                   [](HttpClient& client, LocalHttpServer& server, HttpClient::Completion done) {
                       return client.Get(server.Url("/nothing-here"), 5, std::move(done));
                   },
                   404, "not found", ""},
        AnswerCase{"Post",
                   [](HttpClient& client, LocalHttpServer& server, HttpClient::Completion done) {
                       // The handler judges what arrived: 201 stands for the right body and
                       // content type and 400 for anything else, so the expected status covers
                       // both. The echoed body shows in a failure what was received.
                       server.Post("/events", [](const LocalHttpServer::Request& request) {
                           const bool asked = request.body == "a\nb\n" &&
                                              request.headers.at("Content-Type") == "application/x-ndjson";
                           return LocalHttpServer::Response{asked ? 201 : 400, request.body, "text/plain"};
                       });
                       return client.Post(server.Url("/events"), "a\nb\n", "application/x-ndjson", 5,
                                          std::move(done));
                   },
                   201, "a\nb\n", ""},
        AnswerCase{"TimeLimit",
                   [](HttpClient& client, LocalHttpServer& server, HttpClient::Completion done) {
                       // The handler waits until the fixture is torn down, so nothing but the
                       // client's own limit of 0.2 seconds can end this request.
                       return client.Get(server.Url("/held"), 0.2, std::move(done));
                   },
                   0, "", "timed out"},
        AnswerCase{"NobodyListens",
                   [](HttpClient& client, LocalHttpServer&, HttpClient::Completion done) {
                       // Starting a server and stopping it again yields an address with a valid
                       // port where nothing listens any more.
                       LocalHttpServer closed;
                       const std::string address = closed.Url("/doc");
                       closed.Stop();
                       return client.Get(address, 5, std::move(done));
                   },
                   0, "", "connect"},
        AnswerCase{"NotHttp",
                   [](HttpClient& client, LocalHttpServer&, HttpClient::Completion done) {
                       // A scheme other than HTTP must end in an error, not in the contents of a
                       // local file.
                       return client.Get("file:///etc/hostname", 5, std::move(done));
                   },
                   0, "", "file"}),
    [](const auto& answer) { return std::string(answer.param.name); });

TEST_F(HttpClientTest, CompletionsRunOnlyInPollOnThePollingThreadAndMaySendTheNextRequest) {
    server.RespondToGet("/first", {200, "1", "text/plain"});
    server.RespondToGet("/second", {200, "2", "text/plain"});
    const std::thread::id pollingThread = std::this_thread::get_id();
    std::vector<std::string> answers;
    std::optional<std::thread::id> completedOn;
    // Lives outside the completion that fills it, because a request held in a local variable there
    // would be dropped on return and its answer lost.
    HttpRequest second;
    const HttpRequest first = client.Get(server.Url("/first"), 5, [&](const HttpResponse& response) {
        answers.push_back(response.body);
        completedOn = std::this_thread::get_id();
        second = client.Get(server.Url("/second"), 5,
                            [&](const HttpResponse& next) { answers.push_back(next.body); });
    });
    EXPECT_TRUE(first.Pending());

    // The server has answered, yet nothing reaches the completion before a Poll.
    ASSERT_TRUE(PollUntil(client, [&] { return server.RequestCount() > 0 || !answers.empty(); }));
    EXPECT_EQ(server.RequestCount(), 1u);
    // The polling above may already have delivered the first answer, so the count is compared
    // across the pause and not with 0.
    const std::size_t answeredBeforeWait = answers.size();
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(answers.size(), answeredBeforeWait) << "a completion ran outside Poll";

    ASSERT_TRUE(PollUntil(client, [&] { return answers.size() == 2; }));
    EXPECT_EQ(answers, (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(completedOn, pollingThread);
}

struct ForgettingWay {
    const char* name;
    // Takes both the client and the request, since some ways act on the one and some on the other.
    std::function<void(std::optional<HttpClient>&, HttpRequest&)> forget;
};

void PrintTo(const ForgettingWay& way, std::ostream* out) {
    *out << way.name;
}

class ForgottenRequestTest : public HttpClientTest, public ::testing::WithParamInterface<ForgettingWay> {};

TEST_P(ForgottenRequestTest, NeverCompletesThoughItsAnswerComes) {
    // Optional, so that one of the ways can destroy the client in the middle of the test.
    std::optional<HttpClient> owner;
    owner.emplace();
    int completions = 0;
    HttpRequest request = owner->Get(server.Url("/held"), 5, [&](const HttpResponse&) { ++completions; });
    // Forgetting has to happen while the request is at the server; before that, it might not have
    // been sent at all.
    ASSERT_TRUE(PollUntil(*owner, [&] { return arrived > 0; }));

    GetParam().forget(owner, request);
    Release();

    // Holds for a destroyed client too: the request object outlives it and must still answer.
    EXPECT_FALSE(request.Pending());
    if (owner) {
        // A later request on the same client has its answer: the forgotten one had time for its own.
        bool probed = false;
        const HttpRequest probe =
            owner->Get(server.Url("/held"), 5, [&](const HttpResponse&) { probed = true; });
        // Polling until the probe is answered gives a wrongly kept completion its chance to run.
        // When the client itself was destroyed there is nothing left to poll.
        ASSERT_TRUE(PollUntil(*owner, [&] { return probed; }));
    }
    EXPECT_EQ(completions, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, ForgottenRequestTest,
    ::testing::Values(ForgettingWay{"Cancelled", [](std::optional<HttpClient>&,
                                                    HttpRequest& request) { request.Cancel(); }},
                      ForgettingWay{"LetGoOf", [](std::optional<HttpClient>&,
                                                  HttpRequest& request) { request = HttpRequest(); }},
                      ForgettingWay{"ClientDestroyed",
                                    [](std::optional<HttpClient>& owner, HttpRequest&) { owner.reset(); }}),
    [](const auto& way) { return std::string(way.param.name); });

TEST_F(HttpClientTest, ACompletionMayDestroyItsOwnClient) {
    server.RespondToGet("/doc", {200, "x", "text/plain"});
    auto owned = std::make_unique<HttpClient>();
    int completions = 0;
    HttpRequest first;
    HttpRequest second;
    auto destroyOwner = [&](const HttpResponse&) {
        ++completions;
        // This runs inside Poll of the very client it destroys, so Poll must not touch the client
        // again after a completion returns.
        owned.reset();
    };
    first = owned->Get(server.Url("/doc"), 5, destroyOwner);
    second = owned->Get(server.Url("/doc"), 5, destroyOwner);
    // The pointer is tested before each round because the completion empties it. Whichever answer
    // comes first ends the loop, and the other request must stay silent.
    for (int i = 0; i < 10000 && owned; ++i) {
        owned->Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(owned, nullptr);
    EXPECT_EQ(completions, 1) << "the second request went with its client";
    EXPECT_FALSE(second.Pending());
}

}  // namespace
