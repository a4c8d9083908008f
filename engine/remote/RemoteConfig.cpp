/*
 * Fetches a JSON document of configuration values from an address or a file and keeps it apart
 * from the values in use until Activate. FetchAsync either refuses or starts a fetch; the outcome
 * reaches State::Finish as a Download, which updates the fetch information and the task before the
 * caller's completion runs. Callbacks hold the state weakly, so those arriving after the object
 * has gone do nothing. ActivateDocument uses the same parsing but skips the fetched stage.
 */
#include "engine/remote/RemoteConfig.h"

#include <cstdlib>
#include <nlohmann/json.hpp>

#include "engine/Clock.h"
#include "engine/Engine.h"
#include "engine/FileReading.h"
#include "engine/JsonLimits.h"
#include "engine/Log.h"
#include "engine/net/HttpClient.h"

namespace engine {
namespace {

using Values = std::vector<std::pair<std::string, std::string>>;

// What a fetch brings back: the document's values, or why there are none.
struct Download {
    Values values;
    // Empty means success, even when the document held no values; Finish and ActivateDocument
    // decide by this alone.
    std::string error;
    // The document arrived but was refused (not a document of values, too large, nested too deep).
    bool refused = false;
};

Download Refuse(std::string why) {
    return {{}, std::move(why), true};
}

// Case counts, and whatever doesn't match is read as a file path.
bool IsAddress(std::string_view source) {
    return source.starts_with("http://") || source.starts_with("https://");
}

// All or nothing: one unusable value refuses the whole document, including the values already
// gathered.
Download ParseDocument(std::string_view text) {
    // Checked first, so text beyond the limits never reaches the parser.
    if (std::string refused = CheckJsonLimits(text); !refused.empty()) {
        return Refuse("the remote configuration is refused: " + refused);
    }
    Download download;
    // The ordered type keeps the document's key order for Keys. With exceptions off, malformed
    // text gives a discarded value instead of a throw.
    const auto document = nlohmann::ordered_json::parse(text, nullptr, false);
    if (document.is_discarded() || !document.is_object()) {
        return Refuse("the remote configuration is not a JSON object");
    }
    for (const auto& [key, value] : document.items()) {
        // A string is taken as it stands, without checking that it holds JSON; an object is
        // written out compactly. So "{\"x\":1}" and { "x": 1 } both end as {"x":1}, while a bare 5
        // refuses the document.
        if (value.is_string()) {
            download.values.emplace_back(key, value.get<std::string>());
        } else if (value.is_object()) {
            download.values.emplace_back(key, value.dump());
        } else {
            return Refuse("the remote value of '" + key + "' is neither JSON text nor an object");
        }
    }
    return download;
}

// A missing answer or a status such as 404 is an ordinary failure, not a refusal, so Finish
// records it without logging a warning.
Download FromAnswer(const net::HttpResponse& response) {
    if (!response.Ok()) {
        return {{}, response.status == 0 ? response.error : "HTTP status " + std::to_string(response.status)};
    }
    return ParseDocument(response.body);
}

Download ReadDocumentFile(const std::string& path) {
    const FileText file = ReadRegularFile(path, JsonLimits{}.maxBytes);
    if (file.status == FileReadStatus::Refused)
        return Refuse("the remote configuration is refused: " + file.error);
    if (!file.Ok()) return {{}, "can't read " + file.error};
    return ParseDocument(file.text);
}

}  // namespace

struct RemoteConfig::State {
    RemoteConfigSettings settings;
    RemoteFetchInfo info;
    // The last successful fetch, which a later failed fetch leaves in place and still ready to
    // activate.
    Values fetched;
    bool fetchedIsNew = false;
    Values active;
    std::vector<std::shared_ptr<RemoteFetchTask>> underWay;
    // Without it, a clock reading below the minimum interval would throttle the very first fetch,
    // as lastFetchStart begins at 0.
    bool anyFetchStarted = false;
    double lastFetchStart = 0;

    // Runs before the completion, which therefore sees the finished task and current information.
    void Finish(RemoteFetchTask& task, const Download& download) {
        // Taken out first, so that whatever remains in the list below is another fetch.
        std::erase_if(underWay, [&](const auto& pending) { return pending.get() == &task; });
        const double now = clock::Current().UnixSeconds();
        if (download.error.empty()) {
            fetched = download.values;
            fetchedIsNew = true;
            info.lastFetchStatus = RemoteFetchStatus::Success;
            info.lastFetchFailureReason = RemoteFetchFailureReason::None;
            info.failureMessage.clear();
            info.fetchTime = now;
        } else {
            info.lastFetchStatus = RemoteFetchStatus::Failure;
            info.lastFetchFailureReason = RemoteFetchFailureReason::Error;
            info.failureMessage = download.error;
            if (download.refused) log::Warning("[RemoteConfig] The authored values stay: " + download.error);
            task.isFaulted = true;
            task.error = download.error;
        }
        // Another fetch still under way is what the information describes.
        if (!underWay.empty()) info.lastFetchStatus = RemoteFetchStatus::Pending;
        task.isCompleted = true;
    }
};

RemoteConfigSettings RemoteConfigSettings::FromEnvironment() {
    RemoteConfigSettings settings;
    if (const char* source = std::getenv("PELLORAN_REMOTE_CONFIG")) settings.source = source;
    return settings;
}

RemoteConfig::RemoteConfig(RemoteConfigSettings settings) : state_(std::make_shared<State>()) {
    state_->settings = std::move(settings);
}

RemoteConfig::~RemoteConfig() {
    // Drops the HTTP completions. A file fetch already posted can't be withdrawn; it finds its
    // weak pointer empty and does nothing.
    requests_.clear();
    for (const auto& task : state_->underWay) {
        task->isCanceled = true;
        task->isCompleted = true;
    }
}

// The task returned is the one the completion gets, so a caller can watch it instead. A refused
// fetch has its task completed and faulted already on return, though with an engine the completion
// comes later.
std::shared_ptr<const RemoteFetchTask> RemoteConfig::FetchAsync(Completion completion) {
    auto task = std::make_shared<RemoteFetchTask>();
    State& state = *state_;
    Engine* engine = Engine::Current();
    const double now = clock::Current().UnixSeconds();

    auto refuse = [&](RemoteFetchFailureReason reason, std::string message) {
        state.info.lastFetchStatus = RemoteFetchStatus::Failure;
        state.info.lastFetchFailureReason = reason;
        state.info.failureMessage = message;
        task->isCompleted = true;
        task->isFaulted = true;
        task->error = std::move(message);
        // With no engine there is no queue to post to, so the completion runs before FetchAsync
        // returns.
        if (!engine) {
            completion(*task);
            return;
        }
        engine->PostToMainThread([weak = std::weak_ptr(state_), task, completion] {
            if (weak.lock()) completion(*task);
        });
    };

    if (!engine) {
        refuse(RemoteFetchFailureReason::Error, "no engine is running to finish the fetch on");
    } else if (state.settings.source.empty()) {
        refuse(RemoteFetchFailureReason::Error,
               "no remote configuration source is set (PELLORAN_REMOTE_CONFIG)");
    } else if (state.anyFetchStarted &&
               now < state.lastFetchStart + state.settings.minimumFetchIntervalSeconds) {
        // With a start at 1000 and an interval of 60, a fetch at 1059 is refused and this becomes
        // 1060; one at 1060 goes ahead. Refused calls don't move the start, so repeated asking
        // doesn't prolong the wait.
        state.info.throttledEndTime = state.lastFetchStart + state.settings.minimumFetchIntervalSeconds;
        refuse(RemoteFetchFailureReason::Throttled, "fetches are throttled");
    } else {
        state.anyFetchStarted = true;
        // Counted from the start whatever the outcome, so a failed fetch holds back the next one
        // too.
        state.lastFetchStart = now;
        state.underWay.push_back(task);
        state.info.lastFetchStatus = RemoteFetchStatus::Pending;
        // The locked pointer keeps the state alive until the completion returns, even if that
        // completion destroys this object.
        auto finish = [weak = std::weak_ptr(state_), task, completion](const Download& download) {
            const auto alive = weak.lock();
            if (!alive) return;
            alive->Finish(*task, download);
            completion(*task);
        };
        // Handles of answered requests serve no purpose any more; dropping them here keeps the
        // list from growing with every fetch.
        std::erase_if(requests_, [](const net::HttpRequest& request) { return !request.Pending(); });
        if (IsAddress(state.settings.source)) {
            // The handle must be kept, as destroying it would forget the request and leave the
            // task under way.
            requests_.push_back(engine->Http().Get(
                state.settings.source, state.settings.timeoutSeconds,
                [finish](const net::HttpResponse& response) { finish(FromAnswer(response)); }));
        } else {
            // The file is read here, while the capture is built, so the caller waits for the disk;
            // only the outcome is put off.
            engine->PostToMainThread(
                [finish, download = ReadDocumentFile(state.settings.source)] { finish(download); });
        }
    }
    return task;
}

const RemoteFetchInfo& RemoteConfig::Info() const {
    return state_->info;
}

// The flag makes a second call without a new fetch return false and leave the active values alone.
bool RemoteConfig::Activate() {
    if (!state_->fetchedIsNew) return false;
    state_->active = state_->fetched;
    state_->fetchedIsNew = false;
    return true;
}

// Fetched values are untouched, so a fetch not yet activated can still replace this document
// through Activate.
bool RemoteConfig::ActivateDocument(std::string_view document, std::string& error) {
    Download download = ParseDocument(document);
    if (!download.error.empty()) {
        error = std::move(download.error);
        return false;
    }
    state_->active = std::move(download.values);
    return true;
}

std::vector<std::string> RemoteConfig::Keys() const {
    std::vector<std::string> keys;
    for (const auto& [key, value] : state_->active) keys.push_back(key);
    return keys;
}

// Searches in document order and returns a copy, which stays valid after a later activation. An
// empty result may also be a key whose value is an empty string.
std::string RemoteConfig::GetValue(std::string_view key) const {
    for (const auto& [activeKey, value] : state_->active) {
        if (activeKey == key) return value;
    }
    return {};
}

}  // namespace engine
