/*
 * Settles on one status for the analytics service, going from the cheapest test to the slowest.
 * The folder is tested first, then whether a collector is set, and only then is a request made, so
 * the constructor may finish with the answer already known. Otherwise the status stays Checking
 * until the HTTP callback calls Answer, which stores the status and its reason together for the
 * polling getters.
 */
#include "services/analytics/AnalyticsStartupCheck.h"

#include <unistd.h>

#include <utility>

#include "engine/DataFolder.h"
#include "engine/Engine.h"

namespace {

// Creating a file in a folder takes both write and search permission, hence W_OK and X_OK
// together. A missing folder or a failed lookup counts as no.
bool TakesFiles(const std::filesystem::path& folder) {
    std::error_code error;
    return std::filesystem::is_directory(folder, error) && ::access(folder.c_str(), W_OK | X_OK) == 0;
}

}  // namespace

AnalyticsStartupCheck::AnalyticsStartupCheck()
    : AnalyticsStartupCheck(engine::DataFolder::Path(), AnalyticsUploadSettings::FromEnvironment()) {}

AnalyticsStartupCheck::AnalyticsStartupCheck(std::filesystem::path journalFolder,
                                             AnalyticsUploadSettings settings) {
    if (!TakesFiles(journalFolder)) {
        Answer(Status::JournalUnwritable, "the data folder takes no files");
        return;
    }
    // With no collector, events simply stay in the journal, so a writable folder is enough.
    if (settings.collector.empty()) {
        Answer(Status::Available, "");
        return;
    }
    engine::Engine* engine = engine::Engine::Current();
    if (!engine) {
        Answer(Status::CollectorUnreachable, "no engine is running to ask it");
        return;
    }
    // Any answer will do: a collector that only takes POSTed batches may well refuse a GET.
    request_ = engine->Http().Get(settings.collector, kRequestTimeoutSeconds,
                                  [this](const engine::net::HttpResponse& response) {
                                      // Status 0 stands for no HTTP answer at all; an error status
                                      // such as 405 still proves the collector is there.
                                      if (response.status == 0) {
                                          Answer(Status::CollectorUnreachable, response.error);
                                      } else {
                                          Answer(Status::Available, "");
                                      }
                                  });
}

void AnalyticsStartupCheck::Answer(Status found, std::string why) {
    status_ = found;
    reason_ = std::move(why);
}

bool AnalyticsStartupCheck::Answered() const {
    return status_ != Status::Checking;
}

AnalyticsStartupCheck::Status AnalyticsStartupCheck::Result() const {
    return status_;
}

std::string AnalyticsStartupCheck::Reason() const {
    return reason_;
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
