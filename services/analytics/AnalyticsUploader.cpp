#include "services/analytics/AnalyticsUploader.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <string_view>
#include <thread>
#include <utility>

#include "core/Log.h"
#include "engine/net/Http.h"
#include "services/analytics/AnalyticsJournal.h"

namespace {

bool IsHttpAddress(std::string_view address) {
    return address.starts_with("http://") || address.starts_with("https://");
}

// The collector read the batch and will never take it (malformed, too large, unprocessable): sending it
// again would hold back every later line for ever.
bool IsRefusedForGood(int status) {
    return status == 400 || status == 413 || status == 422;
}

}  // namespace

AnalyticsUploadSettings AnalyticsUploadSettings::FromEnvironment() {
    AnalyticsUploadSettings settings;
    const char* collector = std::getenv("PELLORAN_ANALYTICS_COLLECTOR");
    if (!collector || !*collector) return settings;
    if (!IsHttpAddress(collector)) {
        Log::Wrn(
            "[Analytics] PELLORAN_ANALYTICS_COLLECTOR must be an http:// or https:// address; events stay "
            "in the file");
        return settings;
    }
    settings.collector = collector;
    return settings;
}

struct AnalyticsUploader::Worker {
    std::shared_ptr<AnalyticsJournal> journal;
    AnalyticsUploadSettings settings;
    std::mutex mutex;
    std::condition_variable changed;
    bool stopping = false;
    // Lines may be waiting: true at start for what an earlier run left behind.
    bool linesWaiting = true;
    std::thread thread;

    void Run() {
        double retryDelay = 0;
        bool failing = false;
        std::unique_lock lock(mutex);
        while (!stopping) {
            changed.wait(lock, [this] { return stopping || linesWaiting; });
            if (stopping) break;
            linesWaiting = false;
            lock.unlock();
            const std::optional<std::string> failure = DeliverWaitingLines();
            lock.lock();
            if (!failure) {
                if (std::exchange(failing, false)) Log::Msg("[Analytics] The collector takes events again");
                retryDelay = 0;
                continue;
            }
            if (!std::exchange(failing, true)) {
                Log::Wrn("[Analytics] The collector doesn't take events (" + *failure +
                         "); they wait in the file");
            }
            retryDelay = retryDelay == 0 ? settings.firstRetryDelaySeconds
                                         : std::min(retryDelay * 2, settings.longestRetryDelaySeconds);
            // A pause between attempts, not game time: the wait is on the machine's steady clock.
            changed.wait_for(lock, std::chrono::duration<double>(retryDelay), [this] { return stopping; });
            linesWaiting = true;
        }
    }

    // Sends batches until nothing waits; why not, when the collector refused one or could not be reached.
    std::optional<std::string> DeliverWaitingLines() {
        while (!IsStopping()) {
            const AnalyticsJournal::Batch batch = journal->Pending(settings.linesPerBatch);
            if (batch.lineCount == 0) break;
            const engine::net::HttpResponse response = engine::net::HttpPost(
                settings.collector, batch.lines, "application/x-ndjson", settings.requestTimeoutSeconds);
            if (response.status == 0) return response.error;
            if (IsRefusedForGood(response.status)) {
                Log::Wrn("[Analytics] The collector refused " + std::to_string(batch.lineCount) +
                         " events for good (HTTP status " + std::to_string(response.status) +
                         "); they were dropped");
            } else if (!response.Ok()) {
                return "HTTP status " + std::to_string(response.status);
            }
            journal->MarkSent(batch);
        }
        return std::nullopt;
    }

    bool IsStopping() {
        std::lock_guard lock(mutex);
        return stopping;
    }
};

AnalyticsUploader::AnalyticsUploader(std::shared_ptr<AnalyticsJournal> journal,
                                     AnalyticsUploadSettings settings)
    : worker_(std::make_unique<Worker>()) {
    worker_->journal = std::move(journal);
    worker_->settings = std::move(settings);
    worker_->thread = std::thread([worker = worker_.get()] { worker->Run(); });
}

AnalyticsUploader::~AnalyticsUploader() {
    {
        std::lock_guard lock(worker_->mutex);
        worker_->stopping = true;
    }
    worker_->changed.notify_one();
    worker_->thread.join();
}

void AnalyticsUploader::Wake() {
    {
        std::lock_guard lock(worker_->mutex);
        worker_->linesWaiting = true;
    }
    worker_->changed.notify_one();
}
