#pragma once

#include <filesystem>
#include <string>

#include "engine/net/HttpClient.h"
#include "services/analytics/AnalyticsUploader.h"

// The analytics service's start-up check, asked once by the loading screen: can events be kept (the journal's
// folder takes files) and, when a collector is set, does it answer at all. The check never holds the game up:
// its request goes through the engine's HTTP client with a time limit, and whoever waits for it only polls
// Answered(). A check destroyed before the answer forgets its request.
class AnalyticsStartupCheck {
public:
    enum class Status { Checking, Available, JournalUnwritable, CollectorUnreachable };

    // The journal's folder in the data folder, the collector from the environment.
    AnalyticsStartupCheck();
    AnalyticsStartupCheck(std::filesystem::path journalFolder, AnalyticsUploadSettings settings);
    AnalyticsStartupCheck(const AnalyticsStartupCheck&) = delete;
    AnalyticsStartupCheck& operator=(const AnalyticsStartupCheck&) = delete;

    // The longest the collector is given to answer.
    static constexpr double kRequestTimeoutSeconds = 2;

    bool Answered() const;
    // Checking until answered; then what the check found.
    Status Result() const;
    // Why the service is not available, for the log; empty when it is.
    std::string Reason() const;
    static std::string Describe(Status status);

private:
    void Answer(Status found, std::string why);

    Status status_ = Status::Checking;
    std::string reason_;
    engine::net::HttpRequest request_;
};
