#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/net/HttpClient.h"

namespace engine {

enum class RemoteFetchStatus { Success, Failure, Pending };
enum class RemoteFetchFailureReason { None, Throttled, Error };

// What the fetches so far have left behind. Times are seconds since 1970-01-01 UTC.
struct RemoteFetchInfo {
    // Pending before the first fetch has finished and while one is under way.
    RemoteFetchStatus lastFetchStatus = RemoteFetchStatus::Pending;
    RemoteFetchFailureReason lastFetchFailureReason = RemoteFetchFailureReason::None;
    std::string failureMessage;
    // Until when new fetches are refused.
    double throttledEndTime = 0;
    // When the last successful fetch finished.
    double fetchTime = 0;
};

// One fetch request as its completion sees it.
struct RemoteFetchTask {
    bool isCompleted = false;
    bool isCanceled = false;
    bool isFaulted = false;
    std::string error;
};

struct RemoteConfigSettings {
    // An http:// or https:// address, or the path of a file holding the same document; empty: none.
    std::string source;
    // Fetches closer together than this are refused as throttled.
    double minimumFetchIntervalSeconds = 60;
    double timeoutSeconds = 10;

    // The source from the environment variable PELLORAN_REMOTE_CONFIG.
    static RemoteConfigSettings FromEnvironment();
};

// Remote configuration values: a JSON object of key → value, where each value is JSON text (given as a
// string or as an object). A fetch asks the engine's HTTP client for the document (or reads its file) and
// finishes on the main thread; fetched values take effect only when activated. Values come from outside: a
// bad document is a failed fetch, never a crash. Everything runs on the main thread.
class RemoteConfig {
public:
    using Completion = std::function<void(const RemoteFetchTask&)>;

    explicit RemoteConfig(RemoteConfigSettings settings);
    // A fetch under way is forgotten: its task ends cancelled and its completion never runs.
    ~RemoteConfig();
    RemoteConfig(const RemoteConfig&) = delete;
    RemoteConfig& operator=(const RemoteConfig&) = delete;

    // Starts a fetch. The completion runs on the main thread at the start of a later frame, also when the
    // fetch is refused; without a running engine it runs at once, as a failure.
    std::shared_ptr<const RemoteFetchTask> FetchAsync(Completion completion);

    const RemoteFetchInfo& Info() const;
    // Makes the last fetched values the active ones; false when there was nothing new to activate.
    bool Activate();
    // Makes the values of a document in hand the active ones at once, as fetching it and Activate would;
    // false (with the reason in error) when the document is refused, and the active values stay.
    bool ActivateDocument(std::string_view document, std::string& error);
    // The active keys, in the document's order.
    std::vector<std::string> Keys() const;
    // The active value of a key as JSON text; empty when the key is not there.
    std::string GetValue(std::string_view key) const;

private:
    struct State;
    std::shared_ptr<State> state_;
    std::vector<net::HttpRequest> requests_;
};

}  // namespace engine
