/*
 * Moves journal lines to the collector in a loop driven by HTTP answers. SendNextBatch posts what
 * the journal has pending, and Answered either marks that batch and sends the next, or hands over
 * to Failed, which schedules another try. The loop rests when nothing is pending, until Wake
 * starts it again.
 */
#include "services/analytics/AnalyticsUploader.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>
#include <utility>

#include "core/Log.h"
#include "engine/Engine.h"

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
    // An unset variable and an empty one mean the same: no collector, and no warning.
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

AnalyticsUploader::AnalyticsUploader(std::shared_ptr<AnalyticsJournal> journal,
                                     AnalyticsUploadSettings settings)
    : journal_(std::move(journal)), settings_(std::move(settings)) {
    Wake();
}

AnalyticsUploader::~AnalyticsUploader() {
    retry_.Stop();
}

void AnalyticsUploader::Wake() {
    // A request under way or a retry pause will itself lead to the next send. Going on here would
    // post the same unmarked lines twice or cut the pause short.
    if (request_.Pending() || retry_.IsRunning()) return;
    SendNextBatch();
}

void AnalyticsUploader::SendNextBatch() {
    engine::Engine* engine = engine::Engine::Current();
    if (!engine) return;
    // Kept as a member until the answer comes, so that exactly the lines posted are marked, not
    // those appended meanwhile.
    batch_ = journal_->Pending(settings_.linesPerBatch);
    if (batch_.lineCount == 0) return;
    request_ = engine->Http().Post(settings_.collector, batch_.lines, "application/x-ndjson",
                                   settings_.requestTimeoutSeconds,
                                   [this](const engine::net::HttpResponse& response) { Answered(response); });
}

void AnalyticsUploader::Answered(const engine::net::HttpResponse& response) {
    if (response.status == 0) return Failed(response.error);
    // This branch doesn't return: the refused batch is marked below like a delivered one, which is
    // what lets the queue move on.
    if (IsRefusedForGood(static_cast<int>(response.status))) {
        Log::Wrn("[Analytics] The collector refused " + std::to_string(batch_.lineCount) +
                 " events for good (HTTP status " + std::to_string(response.status) + "); they were dropped");
    } else if (!response.Ok()) {
        return Failed("HTTP status " + std::to_string(response.status));
    }
    // Must come before SendNextBatch, since Pending starts at the mark and would otherwise return
    // the same lines.
    journal_->MarkSent(batch_);
    if (std::exchange(failing_, false)) Log::Msg("[Analytics] The collector takes events again");
    retryDelay_ = 0;
    SendNextBatch();
}

void AnalyticsUploader::Failed(const std::string& why) {
    if (!std::exchange(failing_, true))
        Log::Wrn("[Analytics] The collector doesn't take events (" + why + "); they wait in the file");
    // With the default settings the waits run 2, 4, 8 and so on to 256 seconds, then stay at 300,
    // because 512 is over the limit. Zero means no failure since the last accepted or refused
    // batch.
    retryDelay_ = retryDelay_ == 0 ? settings_.firstRetryDelaySeconds
                                   : std::min(retryDelay_ * 2, settings_.longestRetryDelaySeconds);
    retry_ = engine::StartRoutine(RetryAfter(retryDelay_));
}

// A pause between attempts, not game time: real seconds, whatever the time scale.
engine::Routine AnalyticsUploader::RetryAfter(double seconds) {
    co_await engine::WaitRealSeconds{seconds};
    SendNextBatch();
}
