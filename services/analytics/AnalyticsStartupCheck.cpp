#include "services/analytics/AnalyticsStartupCheck.h"

#include <unistd.h>

#include <mutex>
#include <thread>
#include <utility>

#include "engine/DataFolder.h"
#include "engine/net/Http.h"

struct AnalyticsStartupCheck::State {
    mutable std::mutex mutex;
    Status status = Status::Checking;
    std::string reason;

    void Answer(Status found, std::string why) {
        std::lock_guard lock(mutex);
        status = found;
        reason = std::move(why);
    }
};

namespace {

bool TakesFiles(const std::filesystem::path& folder) {
    std::error_code error;
    return std::filesystem::is_directory(folder, error) && ::access(folder.c_str(), W_OK | X_OK) == 0;
}

}  // namespace

AnalyticsStartupCheck::AnalyticsStartupCheck()
    : AnalyticsStartupCheck(engine::DataFolder::Path(), AnalyticsUploadSettings::FromEnvironment()) {}

AnalyticsStartupCheck::AnalyticsStartupCheck(std::filesystem::path journalFolder,
                                             AnalyticsUploadSettings settings)
    : state_(std::make_shared<State>()) {
    if (!TakesFiles(journalFolder)) {
        state_->Answer(Status::JournalUnwritable, "the data folder takes no files");
        return;
    }
    // Only a collector to ask takes a thread (the page of the browser build has none, and no collector).
    if (settings.collector.empty()) {
        state_->Answer(Status::Available, "");
        return;
    }
    // The thread keeps the state alive by itself, so nothing waits for it: a request that outlives its
    // asker answers nobody and ends within its time limit.
    std::thread([state = state_, collector = std::move(settings.collector)] {
        // Any answer will do: a collector that only takes POSTed batches may well refuse a GET.
        const engine::net::HttpResponse response = engine::net::HttpGet(collector, kRequestTimeoutSeconds);
        if (response.status == 0) {
            state->Answer(Status::CollectorUnreachable, response.error);
        } else {
            state->Answer(Status::Available, "");
        }
    }).detach();
}

bool AnalyticsStartupCheck::Answered() const {
    return Result() != Status::Checking;
}

AnalyticsStartupCheck::Status AnalyticsStartupCheck::Result() const {
    std::lock_guard lock(state_->mutex);
    return state_->status;
}

std::string AnalyticsStartupCheck::Reason() const {
    std::lock_guard lock(state_->mutex);
    return state_->reason;
}

std::string AnalyticsStartupCheck::Describe(Status status) {
    switch (status) {
        case Status::Checking:
            return "checking";
        case Status::Available:
            return "available";
        case Status::JournalUnwritable:
            return "journal unwritable";
        case Status::CollectorUnreachable:
            return "collector unreachable";
    }
    return "unknown";
}
