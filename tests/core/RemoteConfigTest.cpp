/*
 * Checks a remote configuration service that fetches a JSON document in the background and makes
 * its values visible only on activation. Most tests point it at a local HTTP server and run engine
 * frames until the completion callback has fired, then compare the task, the service's status and
 * the active keys. The rule behind the failure tests is that a failed fetch leaves the active
 * values untouched. Waiting for the server uses real time, while fetch times and throttling are
 * compared with the fixture's own clock.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <future>
#include <nlohmann/json.hpp>
#include <thread>

#include "engine/DataFolder.h"
#include "engine/remote/RemoteConfig.h"
#include "tests/support/HeadlessEngine.h"
#include "tests/support/LocalHttpServer.h"

namespace {

using engine::RemoteConfig;
using engine::RemoteFetchFailureReason;
using engine::RemoteFetchStatus;
using engine::RemoteFetchTask;

// The three values cover JSON held in a string, a plain object and an empty string. The keys are
// deliberately unsorted: sorting would give 1001, _7, zeta, so the order test can tell document
// order from sorted order.
const std::string kDocument =
    R"({"zeta": "{\"amount\": 3}", "1001": {"amount": 4, "tags": ["a"]}, "_7": ""})";

// A remote configuration service pointed at a local server.
class RemoteConfigTest : public HeadlessEngineTest {
protected:
    std::unique_ptr<RemoteConfig> ServiceFor(const std::string& source, double interval = 60) {
        return std::make_unique<RemoteConfig>(engine::RemoteConfigSettings{source, interval, 5});
    }

    // Starts a fetch and runs frames until its completion has run (or a generous bound is reached).
    std::shared_ptr<const RemoteFetchTask> Fetch(RemoteConfig& service) {
        // The counter is reset so that it speaks for this fetch alone, even when a test fetches
        // twice.
        completions = 0;
        auto task = service.FetchAsync([this](const RemoteFetchTask&) { ++completions; });
        for (int i = 0; i < 5000 && completions == 0; ++i) {
            Step();
            // The short real sleep gives the request time to proceed between frames. With 5000
            // rounds the wait is bounded at roughly five seconds plus the frames, after which the
            // caller's checks fail instead of hanging.
            if (completions == 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return task;
    }

    LocalHttpServer server;
    int completions = 0;
};

TEST_F(RemoteConfigTest, FetchedValuesTakeEffectWhenActivatedInTheDocumentsOrder) {
    server.RespondToGet("/remote", {200, kDocument});
    auto service = ServiceFor(server.Url("/remote"));

    auto task = Fetch(*service);

    ASSERT_EQ(completions, 1);
    EXPECT_TRUE(task->isCompleted);
    EXPECT_FALSE(task->isFaulted);
    EXPECT_EQ(service->Info().lastFetchStatus, RemoteFetchStatus::Success);
    EXPECT_DOUBLE_EQ(service->Info().fetchTime, clock.UnixSeconds());
    EXPECT_TRUE(service->Keys().empty()) << "nothing is active before activation";

    EXPECT_TRUE(service->Activate());
    EXPECT_EQ(service->Keys(), (std::vector<std::string>{"zeta", "1001", "_7"}));
    EXPECT_EQ(service->GetValue("zeta"), R"({"amount": 3})");
    // Both sides are parsed because only the content of an object value is promised here, not its
    // spacing.
    EXPECT_EQ(nlohmann::json::parse(service->GetValue("1001")),
              nlohmann::json::parse(R"({"amount":4,"tags":["a"]})"));
    EXPECT_EQ(service->GetValue("_7"), "");
    EXPECT_EQ(service->GetValue("missing"), "");
    // Activation reports whether it put something new into effect, so a second call without a
    // fetch in between gives false.
    EXPECT_FALSE(service->Activate()) << "nothing new since";

    ASSERT_EQ(server.RequestCount(), 1u);
    EXPECT_EQ(server.Requests()[0].method, "GET");
}

TEST_F(RemoteConfigTest, TheSameDocumentCanComeFromAFile) {
    const auto path = engine::DataFolder::Path() / "remote.json";
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // the fetch reads it.
    std::ofstream(path) << kDocument;
    auto service = ServiceFor(path.string());

    Fetch(*service);

    EXPECT_EQ(service->Info().lastFetchStatus, RemoteFetchStatus::Success);
    service->Activate();
    EXPECT_EQ(service->Keys().size(), 3u);
}

// An answer from the server and a piece of the failure message it has to produce.
struct BadAnswer {
    int status;
    const char* body;
    const char* reason;
};

void PrintTo(const BadAnswer& answer, std::ostream* out) {
    *out << answer.status << " " << answer.body;
}

class RemoteConfigBadAnswerTest : public RemoteConfigTest, public ::testing::WithParamInterface<BadAnswer> {};

// A good document is activated first, so that there are values a bad answer could damage.
TEST_P(RemoteConfigBadAnswerTest, IsAFailedFetchThatKeepsTheActiveValues) {
    server.RespondToGet("/remote", {200, R"({"1": "{}"})"});
    // An interval of 0 lets the second fetch start at once; otherwise it would be throttled and
    // never reach the bad answer.
    auto service = ServiceFor(server.Url("/remote"), 0);
    Fetch(*service);
    service->Activate();

    server.RespondToGet("/remote", {GetParam().status, GetParam().body});
    auto task = Fetch(*service);

    ASSERT_EQ(completions, 1);
    EXPECT_TRUE(task->isFaulted);
    EXPECT_EQ(service->Info().lastFetchStatus, RemoteFetchStatus::Failure);
    EXPECT_EQ(service->Info().lastFetchFailureReason, RemoteFetchFailureReason::Error);
    EXPECT_NE(service->Info().failureMessage.find(GetParam().reason), std::string::npos)
        << service->Info().failureMessage;
    // The failed fetch left nothing waiting, so there is nothing to activate.
    EXPECT_FALSE(service->Activate());
    EXPECT_EQ(service->Keys(), (std::vector<std::string>{"1"}));
}

// The cases are a server error with a valid body, a document cut short, JSON that is not an
// object, and a number as a value. In the last one key "1" is fine, yet the whole document is
// refused instead of being taken in part.
INSTANTIATE_TEST_SUITE_P(Answers, RemoteConfigBadAnswerTest,
                         ::testing::Values(BadAnswer{500, "{}", "HTTP status 500"},
                                           BadAnswer{200, "{\"1\": ", "not a JSON object"},
                                           BadAnswer{200, "[1, 2]", "not a JSON object"},
                                           BadAnswer{200, R"({"1": "{}", "2": 5})",
                                                     "'2' is neither JSON text nor an object"}));

TEST_F(RemoteConfigTest, AnAnswerLargerThanAnyDocumentIsEndedAsAFailureAndKeepsTheActiveValues) {
    server.RespondToGet("/remote", {200, R"({"1": "{}"})"});
    auto service = ServiceFor(server.Url("/remote"), 0);
    Fetch(*service);
    service->Activate();

    // The text is well-formed JSON of a little over 17 MiB, so its size is the only reason to
    // refuse it.
    const std::string huge = R"({"2": ")" + std::string(17 * 1024 * 1024, 'a') + R"("})";
    server.RespondToGet("/remote", {200, huge});
    auto task = Fetch(*service);

    ASSERT_EQ(completions, 1);
    EXPECT_TRUE(task->isFaulted);
    EXPECT_NE(service->Info().failureMessage.find("larger than"), std::string::npos)
        << service->Info().failureMessage;
    EXPECT_FALSE(service->Activate());
    EXPECT_EQ(service->Keys(), (std::vector<std::string>{"1"}));
}

TEST_F(RemoteConfigTest, AnUnreachableSourceIsAFailure) {
    // The address is taken while the server still runs, so the fetch goes to a real address where
    // nobody listens any more.
    const std::string address = server.Url("/remote");
    server.Stop();
    auto service = ServiceFor(address);

    auto task = Fetch(*service);

    EXPECT_TRUE(task->isFaulted);
    EXPECT_EQ(service->Info().lastFetchFailureReason, RemoteFetchFailureReason::Error);
    EXPECT_FALSE(service->Info().failureMessage.empty());
}

// The wait counts from the start of the first fetch, so it ends at firstStart + 60. The throttled
// attempt fails without contacting the server, which is why the request count stays at 1 until the
// clock has moved on.
TEST_F(RemoteConfigTest, FetchesTooCloseTogetherAreThrottled) {
    server.RespondToGet("/remote", {200, kDocument});
    auto service = ServiceFor(server.Url("/remote"), 60);
    const double firstStart = clock.UnixSeconds();
    Fetch(*service);

    auto task = Fetch(*service);

    EXPECT_TRUE(task->isFaulted);
    EXPECT_EQ(service->Info().lastFetchStatus, RemoteFetchStatus::Failure);
    EXPECT_EQ(service->Info().lastFetchFailureReason, RemoteFetchFailureReason::Throttled);
    EXPECT_DOUBLE_EQ(service->Info().throttledEndTime, firstStart + 60);
    EXPECT_EQ(server.RequestCount(), 1u);

    clock.Advance(60);
    Fetch(*service);
    EXPECT_EQ(service->Info().lastFetchStatus, RemoteFetchStatus::Success);
    EXPECT_EQ(server.RequestCount(), 2u);
}

// A server whose answer waits until the test lets it go.
class HeldAnswerTest : public RemoteConfigTest {
protected:
    HeldAnswerTest() {
        server.Get("/remote", [this](const LocalHttpServer::Request&) {
            // Blocks the request handler until Release, which keeps the fetch under way for as
            // long as a test needs.
            released.wait();
            return LocalHttpServer::Response{200, kDocument};
        });
    }
    // Runs before the base class destroys the server, so a handler is not left waiting when a test
    // ends early.
    ~HeldAnswerTest() override { Release(); }

    void Release() {
        // A promise can be fulfilled only once and throws on a second try, and the destructor
        // calls this again after a test has already done so.
        if (!releasedOnce) release.set_value();
        releasedOnce = true;
    }

    std::promise<void> release;
    // Shared, so that more than one request may wait on it. It must be declared after the promise
    // it is made from.
    std::shared_future<void> released = release.get_future().share();
    bool releasedOnce = false;
};

TEST_F(HeldAnswerTest, TheStatusIsPendingWhileAFetchIsUnderWay) {
    auto service = ServiceFor(server.Url("/remote"));
    // The fetch is started directly because the Fetch helper would keep stepping until the
    // completion, which cannot come while the answer is held.
    auto task = service->FetchAsync([this](const RemoteFetchTask&) { ++completions; });
    Step(3);
    EXPECT_EQ(service->Info().lastFetchStatus, RemoteFetchStatus::Pending);
    EXPECT_FALSE(task->isCompleted);

    Release();
    for (int i = 0; i < 5000 && completions == 0; ++i) {
        Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(service->Info().lastFetchStatus, RemoteFetchStatus::Success);
}

TEST_F(HeldAnswerTest, AServiceDestroyedDuringAFetchCancelsItAndNeverCallsBack) {
    auto service = ServiceFor(server.Url("/remote"));
    auto task = service->FetchAsync([this](const RemoteFetchTask&) { ++completions; });
    Step();

    // The answer is let go before the service is destroyed, so the request is not left blocked.
    // Whether it arrives before or after that, the completion must not run, since no frame is
    // stepped in between.
    Release();
    service.reset();
    // These frames give a late completion its chance to run and be noticed. The task can still be
    // read because the test shares ownership of it.
    Step(3);

    EXPECT_TRUE(task->isCanceled);
    EXPECT_EQ(completions, 0);
}

// The failure still goes through the completion callback, so a caller needs no separate path for a
// missing source, and no request is sent.
TEST_F(RemoteConfigTest, WithoutASourceEveryFetchFails) {
    auto service = ServiceFor("");
    auto task = Fetch(*service);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(task->isFaulted);
    EXPECT_NE(task->error.find("PELLORAN_REMOTE_CONFIG"), std::string::npos);
    EXPECT_EQ(server.RequestCount(), 0u);
}

}  // namespace

namespace {

TEST(RemoteDocumentTest, ADocumentInHandIsActivatedAtOnceAndARefusedOneChangesNothing) {
    engine::RemoteConfig service(engine::RemoteConfigSettings{});
    std::string error;

    // This path needs no fetch and no separate Activate call: the keys are in effect as soon as it
    // returns true.
    ASSERT_TRUE(service.ActivateDocument(R"({"1001": {"amount": 4}, "7": "{}"})", error)) << error;
    EXPECT_EQ(service.Keys(), (std::vector<std::string>{"1001", "7"}));

    // 20000 open brackets exceed the permitted nesting. The brackets are also never closed, but
    // the error names the depth, so the refusal comes before the end of the text is reached.
    EXPECT_FALSE(service.ActivateDocument(R"({"1001": )" + std::string(20000, '[') + "}", error));
    EXPECT_NE(error.find("nests deeper than"), std::string::npos) << error;
    EXPECT_EQ(service.Keys(), (std::vector<std::string>{"1001", "7"}));
    EXPECT_EQ(nlohmann::json::parse(service.GetValue("1001")), nlohmann::json::parse(R"({"amount": 4})"));
}

}  // namespace
