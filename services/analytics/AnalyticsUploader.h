#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "engine/net/HttpClient.h"
#include "engine/routine/Routine.h"
#include "services/analytics/AnalyticsJournal.h"

// Where and how analytics lines are delivered.
struct AnalyticsUploadSettings {
    // An http:// or https:// address that accepts POSTed batches of JSON lines; empty: lines stay in the
    // file.
    std::string collector;
    std::size_t linesPerBatch = 100;
    double requestTimeoutSeconds = 3;
    // After a failed delivery the uploader waits this long, doubling with each further failure up to the
    // longest wait; a delivery that succeeds starts the count again.
    double firstRetryDelaySeconds = 2;
    double longestRetryDelaySeconds = 300;

    // The collector from the environment variable PELLORAN_ANALYTICS_COLLECTOR. An address that is not
    // http(s) is refused with a warning.
    static AnalyticsUploadSettings FromEnvironment();
};

// Delivers the journal's waiting lines to the collector in batches through the engine's HTTP client, one
// batch at a time, and marks them delivered only once the collector accepted them. A collector that is slow
// or down costs the game nothing: the lines wait in the file and the uploader tries again later. Runs on the
// main thread, within a running engine.
class AnalyticsUploader {
public:
    // Starts with what an earlier run left in the journal.
    AnalyticsUploader(std::shared_ptr<AnalyticsJournal> journal, AnalyticsUploadSettings settings);
    // Stops at once: a batch still under way stays in the journal and the next run sends it again.
    ~AnalyticsUploader();
    AnalyticsUploader(const AnalyticsUploader&) = delete;
    AnalyticsUploader& operator=(const AnalyticsUploader&) = delete;

    // New lines wait in the journal. Cheap; never waits for the network.
    void Wake();

private:
    void SendNextBatch();
    void Answered(const engine::net::HttpResponse& response);
    void Failed(const std::string& why);
    engine::Routine RetryAfter(double seconds);

    std::shared_ptr<AnalyticsJournal> journal_;
    AnalyticsUploadSettings settings_;
    AnalyticsJournal::Batch batch_;
    engine::net::HttpRequest request_;
    engine::RoutineHandle retry_;
    double retryDelay_ = 0;
    bool failing_ = false;
};
