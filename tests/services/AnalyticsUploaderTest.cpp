#include <gtest/gtest.h>
#include <stdlib.h>

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <ostream>
#include <string>
#include <vector>

#include "services/analytics/AnalyticsJournal.h"
#include "services/analytics/AnalyticsUploader.h"
#include "tests/support/LocalHttpServer.h"

namespace {

// A collector on a local server: answers each batch as it is told to and keeps the lines it accepted.
class TestCollector {
public:
    TestCollector() {
        server.Post("/events", [this](const LocalHttpServer::Request& request) {
            if (!up) return LocalHttpServer::Response{503, "busy"};
            if (request.body.find("malformed") != std::string::npos)
                return LocalHttpServer::Response{400, "no"};
            {
                std::lock_guard lock(mutex_);
                std::string::size_type start = 0;
                for (auto end = request.body.find('\n'); end != std::string::npos;
                     start = end + 1, end = request.body.find('\n', start)) {
                    accepted_.push_back(request.body.substr(start, end - start));
                }
            }
            changed_.notify_all();
            return LocalHttpServer::Response{200, "{}"};
        });
    }

    std::string Url() const { return server.Url("/events"); }

    std::vector<std::string> Accepted() const {
        std::lock_guard lock(mutex_);
        return accepted_;
    }

    // False when the lines don't arrive within a generous limit.
    bool WaitForAccepted(std::size_t count) const {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, std::chrono::seconds(10), [&] { return accepted_.size() >= count; });
    }

    std::atomic<bool> up = true;

private:
    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    std::vector<std::string> accepted_;

public:
    // Last, so that it stops before what its handler uses goes.
    LocalHttpServer server;
};

class AnalyticsUploaderTest : public ::testing::Test {
protected:
    AnalyticsUploadSettings Settings() const {
        AnalyticsUploadSettings settings;
        settings.collector = collector.Url();
        settings.firstRetryDelaySeconds = 0.01;
        settings.longestRetryDelaySeconds = 0.05;
        return settings;
    }

    std::unique_ptr<AnalyticsUploader> StartUploader(AnalyticsUploadSettings settings) {
        return std::make_unique<AnalyticsUploader>(journal, std::move(settings));
    }

    void Append(const std::vector<std::string>& lines, AnalyticsUploader* uploader = nullptr) {
        for (const std::string& line : lines) journal->Append(line);
        if (uploader) uploader->Wake();
    }

    TestCollector collector;
    std::shared_ptr<AnalyticsJournal> journal =
        std::make_shared<AnalyticsJournal>(AnalyticsJournal::DefaultFile());
};

TEST_F(AnalyticsUploaderTest, DeliversWaitingLinesInBatchesInOrder) {
    AnalyticsUploadSettings settings = Settings();
    settings.linesPerBatch = 2;
    auto uploader = StartUploader(settings);
    const std::vector<std::string> lines{"{\"n\":1}", "{\"n\":2}", "{\"n\":3}", "{\"n\":4}", "{\"n\":5}"};
    Append(lines, uploader.get());

    ASSERT_TRUE(collector.WaitForAccepted(lines.size()));
    uploader.reset();
    EXPECT_EQ(collector.Accepted(), lines);
    for (const LocalHttpServer::Request& request : collector.server.Requests()) {
        EXPECT_EQ(request.headers.at("Content-Type"), "application/x-ndjson");
    }
    EXPECT_GE(collector.server.RequestCount(), 3u);
    EXPECT_EQ(journal->Pending(10).lineCount, 0u);
}

TEST_F(AnalyticsUploaderTest, LinesWaitWhileTheCollectorIsDownAndArriveOnceItIsUp) {
    collector.up = false;
    auto uploader = StartUploader(Settings());
    const std::vector<std::string> lines{"first", "second"};
    Append(lines, uploader.get());

    // Refused twice: the uploader tried again after backing off, and kept every line.
    ASSERT_TRUE(collector.server.WaitForRequests(2));
    EXPECT_EQ(journal->Pending(10).lineCount, lines.size());
    EXPECT_TRUE(collector.Accepted().empty());

    collector.up = true;
    ASSERT_TRUE(collector.WaitForAccepted(lines.size()));
    uploader.reset();
    EXPECT_EQ(collector.Accepted(), lines);
}

TEST_F(AnalyticsUploaderTest, ARestartSendsOnlyWhatTheLastRunDidNotDeliver) {
    auto firstRun = StartUploader(Settings());
    Append({"a", "b"}, firstRun.get());
    ASSERT_TRUE(collector.WaitForAccepted(2));
    firstRun.reset();

    // Recorded while no uploader ran, then a new run over the same file.
    Append({"c"});
    journal = std::make_shared<AnalyticsJournal>(AnalyticsJournal::DefaultFile());
    auto secondRun = StartUploader(Settings());
    ASSERT_TRUE(collector.WaitForAccepted(3));
    secondRun.reset();

    EXPECT_EQ(collector.Accepted(), (std::vector<std::string>{"a", "b", "c"}));
}

TEST_F(AnalyticsUploaderTest, ABatchTheCollectorRefusesForGoodIsDroppedAndTheNextOnesArrive) {
    AnalyticsUploadSettings settings = Settings();
    settings.linesPerBatch = 1;
    auto uploader = StartUploader(settings);
    Append({"malformed", "after"}, uploader.get());

    ASSERT_TRUE(collector.WaitForAccepted(1));
    uploader.reset();
    EXPECT_EQ(collector.Accepted(), (std::vector<std::string>{"after"}));
    EXPECT_EQ(journal->Pending(10).lineCount, 0u);
}

TEST_F(AnalyticsUploaderTest, ShutdownDoesNotWaitOutTheRetryDelayOfAFailingCollector) {
    // Were shutdown to wait for the next try, an hour away, the test would run into its time limit.
    collector.up = false;
    AnalyticsUploadSettings settings = Settings();
    settings.firstRetryDelaySeconds = settings.longestRetryDelaySeconds = 3600;
    auto uploader = StartUploader(settings);
    Append({"kept"}, uploader.get());
    ASSERT_TRUE(collector.server.WaitForRequests(1));

    uploader.reset();
    EXPECT_EQ(journal->Pending(10).lines, "kept\n");
}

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
