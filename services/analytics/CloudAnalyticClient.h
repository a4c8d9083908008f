#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "services/analytics/AnalyticsUploader.h"
#include "services/analytics/IAnalyticProvider.h"

class AnalyticsJournal;

// The game's analytics back end: every event and user property becomes one JSON line in the journal file
// (the moment, the name and the parameters in order), and when a collector is set an uploader delivers the
// lines in the background. Nothing is recorded until collection is enabled. Lines carry only what the game
// passes in: no names, paths, addresses or device ids are added.
class CloudAnalyticClient final : public IAnalyticProvider {
public:
    // The journal in the data folder, the collector from the environment.
    CloudAnalyticClient();
    CloudAnalyticClient(const std::filesystem::path& journalFile, AnalyticsUploadSettings settings);
    ~CloudAnalyticClient() override;
    CloudAnalyticClient(const CloudAnalyticClient&) = delete;
    CloudAnalyticClient& operator=(const CloudAnalyticClient&) = delete;

    void SetCollectionEnabled(bool enabled) { collectionEnabled_ = enabled; }

    void Log(std::string_view eventName) override;
    void Log(std::string_view eventName, std::string_view parameterName, double value) override;
    void Log(std::string_view eventName, std::string_view parameterName, int value) override;
    void Log(std::string_view eventName, std::string_view parameterName, int64_t value) override;
    void Log(std::string_view eventName, std::string_view parameterName, std::string_view value) override;
    void Log(std::string_view eventName, const std::vector<AnalyticParameter>& parameters) override;
    void SetUserProperty(std::string_view name, std::string_view value) override;

private:
    void Record(const std::string& line);

    bool collectionEnabled_ = false;
    std::shared_ptr<AnalyticsJournal> journal_;
    // Declared last: stops before the journal goes.
    std::unique_ptr<AnalyticsUploader> uploader_;
};
