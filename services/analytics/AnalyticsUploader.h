#pragma once

#include <cstddef>
#include <memory>
#include <string>

class AnalyticsJournal;

// Where and how analytics lines are delivered.
struct AnalyticsUploadSettings {
    // An http:// or https:// address that accepts POSTed batches of JSON lines; empty: lines stay in the
    // file.
    std::string collector;
    std::size_t linesPerBatch = 100;
    // Also the longest a shutdown waits for a request under way.
    double requestTimeoutSeconds = 3;
    // After a failed delivery the uploader waits this long, doubling with each further failure up to the
    // longest wait; a delivery that succeeds starts the count again.
    double firstRetryDelaySeconds = 2;
    double longestRetryDelaySeconds = 300;

    // The collector from the environment variable PELLORAN_ANALYTICS_COLLECTOR. An address that is not
    // http(s) is refused with a warning.
    static AnalyticsUploadSettings FromEnvironment();
};

// Delivers the journal's waiting lines to the collector in batches, on a thread of its own, and marks them
// delivered only once the collector accepted them. A collector that is slow or down costs the game nothing:
// the lines wait in the file and the uploader tries again later.
class AnalyticsUploader {
public:
    AnalyticsUploader(std::shared_ptr<AnalyticsJournal> journal, AnalyticsUploadSettings settings);
    // Stops the uploader; waits at most for the request under way (bounded by its time limit).
    ~AnalyticsUploader();
    AnalyticsUploader(const AnalyticsUploader&) = delete;
    AnalyticsUploader& operator=(const AnalyticsUploader&) = delete;

    // New lines wait in the journal. Cheap; never waits for the network.
    void Wake();

private:
    struct Worker;
    std::unique_ptr<Worker> worker_;
};
