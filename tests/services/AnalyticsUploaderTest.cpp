/*
 * Runs the uploader against a local HTTP server and checks which journal lines reach it, in which
 * order, and what stays in the journal when they don't. A test appends lines, wakes the uploader,
 * then steps engine frames until the server or the journal shows the expected state. The server's
 * handlers run apart from the test's thread, so what they share with it is atomic, behind a mutex
 * or a future. The uploader is destroyed before the final comparison, while the journal stays
 * readable through the test's own pointer.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "services/analytics/AnalyticsJournal.h"
#include "services/analytics/AnalyticsUploader.h"
#include "tests/support/HeadlessEngine.h"
#include "tests/support/LocalHttpServer.h"

namespace {

// A collector on a local server: answers each batch as it is told to and keeps the lines it accepted.
class TestCollector {
public:
    TestCollector() {
        // The status chooses what the uploader does with the batch: 503 makes it keep the lines
        // and try again, 400 makes it drop them, 200 lets it go on. Both refusals return before
        // the loop, so a refused batch leaves nothing in the accepted list.
        server.Post("/events", [this](const LocalHttpServer::Request& request) {
            if (!up) return LocalHttpServer::Response{503, "busy"};
            if (request.body.find("malformed") != std::string::npos)
                return LocalHttpServer::Response{400, "no"};
            std::lock_guard lock(mutex_);
            std::string::size_type start = 0;
            // Cuts the body at its newlines. For "a\nb\n" the first end is 1 and "a" is stored,
            // start becomes 2, the next end is 3 and "b" is stored. Text after the last newline
            // would not be counted, so a batch has to end with one.
            for (auto end = request.body.find('\n'); end != std::string::npos;
                 start = end + 1, end = request.body.find('\n', start)) {
                accepted_.push_back(request.body.substr(start, end - start));
            }
            return LocalHttpServer::Response{200, "{}"};
        });
    }

    std::string Url() const { return server.Url("/events"); }

    // Returns a copy made under the lock, so a test can compare it while the handler may still be
    // adding lines.
    std::vector<std::string> Accepted() const {
        std::lock_guard lock(mutex_);
        return accepted_;
    }

    // Atomic because a test flips it while the handler may be reading it.
    std::atomic<bool> up = true;

private:
    mutable std::mutex mutex_;
    std::vector<std::string> accepted_;

public:
    // Last, so that it stops before what its handler uses goes.
    LocalHttpServer server;
};

// The uploader runs on a headless engine's frames, as in the game.
class AnalyticsUploaderTest : public HeadlessEngineTest {
protected:
    AnalyticsUploadSettings Settings() const {
        AnalyticsUploadSettings settings;
        settings.collector = collector.Url();
        // Short delays, 10 and 50 milliseconds, let a test that waits for a second try finish
        // quickly.
        settings.firstRetryDelaySeconds = 0.01;
        settings.longestRetryDelaySeconds = 0.05;
        return settings;
    }

    std::unique_ptr<AnalyticsUploader> StartUploader(AnalyticsUploadSettings settings) {
        return std::make_unique<AnalyticsUploader>(journal, std::move(settings));
    }

    // The uploader is woken once, after the last line is in the journal. Without one, the lines
    // are just recorded, as when nothing is running.
    void Append(const std::vector<std::string>& lines, AnalyticsUploader* uploader = nullptr) {
        for (const std::string& line : lines) journal->Append(line);
        if (uploader) uploader->Wake();
    }

    // Runs frames until the condition holds; false after a generous bound.
    bool StepUntil(const std::function<bool()>& condition) {
        // With at least a millisecond of sleep per unsuccessful frame, giving up takes ten seconds
        // or more. The sleep leaves time for the server to answer, and the check before it spares
        // the wait when the frame itself fulfilled the condition. The condition is called up to
        // twice a frame and once more at the end, so it must not change anything.
        for (int frame = 0; frame < 10000 && !condition(); ++frame) {
            Step();
            if (!condition()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return condition();
    }
    bool StepUntilAccepted(std::size_t count) {
        return StepUntil([&] { return collector.Accepted().size() >= count; });
    }
    // The collector's answers have reached the uploader and nothing waits in the journal.
    bool StepUntilDelivered() {
        return StepUntil([&] { return journal->Pending(10).lineCount == 0; });
    }
    bool StepUntilAsked(std::size_t count) {
        return StepUntil([&] { return collector.server.RequestCount() >= count; });
    }

    TestCollector collector;
    // Shared with the uploader, so a test can read what is pending after the uploader is gone.
    std::shared_ptr<AnalyticsJournal> journal =
        std::make_shared<AnalyticsJournal>(AnalyticsJournal::DefaultFile());
};

TEST_F(AnalyticsUploaderTest, DeliversWaitingLinesInBatchesInOrder) {
    AnalyticsUploadSettings settings = Settings();
    settings.linesPerBatch = 2;
    auto uploader = StartUploader(settings);
    const std::vector<std::string> lines{"{\"n\":1}", "{\"n\":2}", "{\"n\":3}", "{\"n\":4}", "{\"n\":5}"};
    Append(lines, uploader.get());

    ASSERT_TRUE(StepUntilAccepted(lines.size()));
    // The server stores lines before its answer goes out, so acceptance alone doesn't mean the
    // uploader knows of it. Destroying the uploader earlier could leave delivered lines waiting in
    // the journal.
    ASSERT_TRUE(StepUntilDelivered());
    uploader.reset();
    EXPECT_EQ(collector.Accepted(), lines);
    for (const LocalHttpServer::Request& request : collector.server.Requests()) {
        EXPECT_EQ(request.headers.at("Content-Type"), "application/x-ndjson");
    }
    // Five lines at two per batch need at least three requests: 2 + 2 + 1. The lower bound also
    // holds if some batch goes out with fewer lines.
    EXPECT_GE(collector.server.RequestCount(), 3u);
}

TEST_F(AnalyticsUploaderTest, LinesWaitWhileTheCollectorIsDownAndArriveOnceItIsUp) {
    collector.up = false;
    auto uploader = StartUploader(Settings());
    const std::vector<std::string> lines{"first", "second"};
    Append(lines, uploader.get());

    // Refused twice: the uploader tried again after backing off, and kept every line.
    ASSERT_TRUE(StepUntilAsked(2));
    EXPECT_EQ(journal->Pending(10).lineCount, lines.size());
    EXPECT_TRUE(collector.Accepted().empty());

    // The uploader is not woken again here, so the lines arrive only if it retries by itself.
    collector.up = true;
    ASSERT_TRUE(StepUntilAccepted(lines.size()));
    uploader.reset();
    EXPECT_EQ(collector.Accepted(), lines);
}

TEST_F(AnalyticsUploaderTest, ARestartSendsOnlyWhatTheLastRunDidNotDeliver) {
    auto firstRun = StartUploader(Settings());
    Append({"a", "b"}, firstRun.get());
    ASSERT_TRUE(StepUntilAccepted(2));
    // The first run has to see the answer before it ends. Otherwise "a" and "b" would still be
    // pending and the second run would send them again.
    ASSERT_TRUE(StepUntilDelivered());
    firstRun.reset();

    // Recorded while no uploader ran, then a new run over the same file.
    Append({"c"});
    // A fresh journal object has to learn from disk what was delivered, since it shares no memory
    // with the earlier one.
    journal = std::make_shared<AnalyticsJournal>(AnalyticsJournal::DefaultFile());
    auto secondRun = StartUploader(Settings());
    ASSERT_TRUE(StepUntilAccepted(3));
    secondRun.reset();

    EXPECT_EQ(collector.Accepted(), (std::vector<std::string>{"a", "b", "c"}));
}

TEST_F(AnalyticsUploaderTest, ABatchTheCollectorRefusesForGoodIsDroppedAndTheNextOnesArrive) {
    AnalyticsUploadSettings settings = Settings();
    // One line per batch puts "malformed" and "after" in separate requests. Together, the 400
    // would reject both.
    settings.linesPerBatch = 1;
    auto uploader = StartUploader(settings);
    Append({"malformed", "after"}, uploader.get());

    ASSERT_TRUE(StepUntilAccepted(1));
    // An empty journal shows that the refused line was dropped and is not waiting for another try.
    ASSERT_TRUE(StepUntilDelivered());
    uploader.reset();
    EXPECT_EQ(collector.Accepted(), (std::vector<std::string>{"after"}));
}

TEST_F(AnalyticsUploaderTest, ShutdownDoesNotWaitOutTheRetryDelayOfAFailingCollector) {
    // The next try is an hour away; the uploader stops at once and the line stays for the next run.
    collector.up = false;
    AnalyticsUploadSettings settings = Settings();
    // Both values are raised, so that the first delay doesn't exceed the longest one.
    settings.firstRetryDelaySeconds = settings.longestRetryDelaySeconds = 3600;
    auto uploader = StartUploader(settings);
    Append({"kept"}, uploader.get());
    // Destroying the uploader before its first request would not test the retry delay at all.
    ASSERT_TRUE(StepUntilAsked(1));

    uploader.reset();
    // These frames would show a request from anything the uploader had left running on the engine.
    Step(3);
    EXPECT_EQ(collector.server.RequestCount(), 1u);
    EXPECT_EQ(journal->Pending(10).lines, "kept\n");
}

struct FailingCollector {
    const char* name;
    // The collector's address; the server's "/held" answer never comes within the time limit.
    std::function<std::string(LocalHttpServer& server)> address;
    // The part of the warning that gives the reason for this kind of failure.
    const char* logged;
};

void PrintTo(const FailingCollector& failing, std::ostream* out) {
    *out << failing.name;
}

class FailingCollectorTest : public AnalyticsUploaderTest,
                             public ::testing::WithParamInterface<FailingCollector> {
protected:
    FailingCollectorTest() {
        held.Post("/held", [this](const LocalHttpServer::Request&) {
            // Blocks until the fixture's destructor sets the promise, so the request gets no
            // answer while the test runs and the time limit has to end it.
            released.wait();
            return LocalHttpServer::Response{200, "{}"};
        });
        held.RespondToPost("/broken", {500, "<html>oops</html>", "text/html"});
        held.RespondToPost("/garbage", {302, "\x01\x02", "application/octet-stream"});
    }
    ~FailingCollectorTest() override {
        // The promise is set first, because a handler still blocked in wait() could keep the
        // server from stopping.
        release.set_value();
        held.Stop();
    }

    // The order of these members matters: the future is made from the promise, and the server
    // comes last so that it is destroyed before the two its handler relies on.
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    LocalHttpServer held;
};

TEST_P(FailingCollectorTest, SaysWhyOnceAndKeepsEveryLine) {
    AnalyticsUploadSettings settings = Settings();
    settings.collector = GetParam().address(held);
    settings.requestTimeoutSeconds = 0.2;
    auto uploader = StartUploader(settings);
    Append({"one", "two"}, uploader.get());

    // Waits for a warning with the prefix, then the checks below look at its parts: the opening,
    // the reason in brackets and the closing words.
    ASSERT_TRUE(StepUntil([&] { return logs.Contains(engine::log::Level::Warning, "[Analytics]"); }));
    EXPECT_TRUE(logs.Contains(engine::log::Level::Warning, "[Analytics] The collector doesn't take events ("))
        << "no reason given";
    EXPECT_TRUE(logs.Contains(engine::log::Level::Warning, GetParam().logged)) << "not the reason expected";
    EXPECT_TRUE(logs.Contains(engine::log::Level::Warning, "); they wait in the file"));
    uploader.reset();
    // Both lines are still there in their original order, so a failure of this kind doesn't count
    // as a refusal for good.
    EXPECT_EQ(journal->Pending(10).lines, "one\ntwo\n");
}

INSTANTIATE_TEST_SUITE_P(
    Answers, FailingCollectorTest,
    ::testing::Values(
        FailingCollector{"ServerError", [](LocalHttpServer& server) { return server.Url("/broken"); },
                         "HTTP status 500"},
        FailingCollector{"NotAnAnswerOfSuccess",
                         [](LocalHttpServer& server) { return server.Url("/garbage"); }, "HTTP status 302"},
        FailingCollector{"NoAnswerInTime", [](LocalHttpServer& server) { return server.Url("/held"); },
                         "timed out"},
        FailingCollector{"NobodyListens",
                         [](LocalHttpServer&) {
                             // Starting and stopping a server yields a well-formed address where
                             // nothing listens any more, so the connection itself fails rather
                             // than the request.
                             LocalHttpServer closed;
                             const std::string address = closed.Url("/events");
                             closed.Stop();
                             return address;
                         },
                         "connect"}),
    [](const auto& failing) { return std::string(failing.param.name); });

struct EnvironmentCase {
    std::string label;
    const char* value;
    std::string collector;
};

void PrintTo(const EnvironmentCase& environmentCase, std::ostream* out) {
    *out << environmentCase.label;
}

class AnalyticsCollectorFromEnvironmentTest : public ::testing::TestWithParam<EnvironmentCase> {};

TEST_P(AnalyticsCollectorFromEnvironmentTest, AcceptsOnlyHttpAddresses) {
    // The variable belongs to the whole process, so the final 1, which allows overwriting, is
    // needed for a case to see its own value when several run in one process.
    setenv("PELLORAN_ANALYTICS_COLLECTOR", GetParam().value, 1);
    EXPECT_EQ(AnalyticsUploadSettings::FromEnvironment().collector, GetParam().collector);
}

INSTANTIATE_TEST_SUITE_P(
    Addresses, AnalyticsCollectorFromEnvironmentTest,
    ::testing::Values(EnvironmentCase{"Empty", "", ""},
                      EnvironmentCase{"Http", "http://127.0.0.1:9/e", "http://127.0.0.1:9/e"},
                      EnvironmentCase{"Https", "https://collect.example/e", "https://collect.example/e"},
                      EnvironmentCase{"Ftp", "ftp://collect.example/e", ""},
                      EnvironmentCase{"FilePath", "/tmp/events", ""}),
    [](const auto& instance) { return instance.param.label; });

}  // namespace
