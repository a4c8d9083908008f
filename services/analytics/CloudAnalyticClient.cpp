/*
 * Writes events and user properties as single JSON lines into a journal file, and wakes an
 * uploader when a collector is configured. The Log overloads differ only in how they build the
 * parameter list; they and SetUserProperty end in Record, which appends the line. Journal and
 * uploader share ownership of the same file object, so delivery reads what was recorded here.
 */
#include "services/analytics/CloudAnalyticClient.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/Clock.h"
#include "services/analytics/AnalyticsJournal.h"

namespace {

using Json = nlohmann::ordered_json;

// Whole seconds since 1970 on the engine's clock.
int64_t Now() {
    return static_cast<int64_t>(std::floor(engine::clock::Current().UnixSeconds()));
}

// Texts come from the game's content; a broken byte is replaced rather than refused.
std::string ToLine(const Json& record) {
    // Indent -1 keeps the record on one line, and line breaks inside texts are escaped; the
    // journal refuses a line that holds a raw one.
    return record.dump(-1, ' ', false, Json::error_handler_t::replace);
}

template <class Value>
Json Parameter(std::string_view name, const Value& value) {
    return Json{{"name", name}, {"value", value}};
}

// The ordered JSON type keeps keys as inserted, so a line reads time, event, parameters.
std::string EventLine(std::string_view eventName, Json parameters) {
    return ToLine(Json{{"time", Now()}, {"event", eventName}, {"parameters", std::move(parameters)}});
}

}  // namespace

CloudAnalyticClient::CloudAnalyticClient()
    : CloudAnalyticClient(AnalyticsJournal::DefaultFile(), AnalyticsUploadSettings::FromEnvironment()) {}

CloudAnalyticClient::CloudAnalyticClient(const std::filesystem::path& journalFile,
                                         AnalyticsUploadSettings settings)
    : journal_(std::make_shared<AnalyticsJournal>(journalFile)) {
    // Without a collector uploader_ stays null and lines are only kept in the file.
    if (!settings.collector.empty())
        uploader_ = std::make_unique<AnalyticsUploader>(journal_, std::move(settings));
}

CloudAnalyticClient::~CloudAnalyticClient() = default;

// An event without parameters still carries an empty list, so the line has the same shape as the
// others.
void CloudAnalyticClient::Log(std::string_view eventName) {
    Record(EventLine(eventName, Json::array()));
}

void CloudAnalyticClient::Log(std::string_view eventName, std::string_view parameterName, double value) {
    Record(EventLine(eventName, Json::array({Parameter(parameterName, value)})));
}

void CloudAnalyticClient::Log(std::string_view eventName, std::string_view parameterName, int value) {
    Record(EventLine(eventName, Json::array({Parameter(parameterName, value)})));
}

void CloudAnalyticClient::Log(std::string_view eventName, std::string_view parameterName, int64_t value) {
    Record(EventLine(eventName, Json::array({Parameter(parameterName, value)})));
}

void CloudAnalyticClient::Log(std::string_view eventName, std::string_view parameterName,
                              std::string_view value) {
    Record(EventLine(eventName, Json::array({Parameter(parameterName, value)})));
}

void CloudAnalyticClient::Log(std::string_view eventName, const std::vector<AnalyticParameter>& parameters) {
    Json list = Json::array();
    for (const AnalyticParameter& parameter : parameters) {
        // Visiting the variant keeps the value's own type: a level of 5 becomes
        // {"name":"level","value":5}, while a text is written in quotes.
        std::visit([&](const auto& value) { list.push_back(Parameter(parameter.name, value)); },
                   parameter.value);
    }
    Record(EventLine(eventName, std::move(list)));
}

// The key user_property in place of event is what tells these lines apart in the shared journal.
void CloudAnalyticClient::SetUserProperty(std::string_view name, std::string_view value) {
    Record(ToLine(Json{{"time", Now()}, {"user_property", name}, {"value", value}}));
}

// While collection is off the line is discarded, not held back for later. The append comes before
// Wake because the uploader takes its batches from the journal.
void CloudAnalyticClient::Record(const std::string& line) {
    if (!collectionEnabled_) return;
    journal_->Append(line);
    if (uploader_) uploader_->Wake();
}
