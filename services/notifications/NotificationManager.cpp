/*
 * Keeps the waiting notifications in a list that mirrors a JSON file, and hands the due ones to
 * the notify-send program. The constructor loads the file and drops what is overdue; later changes
 * come from Schedule and DeliverDue, which both rewrite the whole file. Nothing here runs on a
 * timer, so the owner must call DeliverDue regularly.
 */
#include "services/notifications/NotificationManager.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "core/Epoch.h"
#include "core/Log.h"
#include "engine/DataFolder.h"
#include "engine/JsonLimits.h"
#include "services/community/ProgramLauncher.h"

namespace {

std::filesystem::path FilePath() {
    return engine::DataFolder::Path() / NotificationManager::FILE_NAME;
}

}  // namespace

NotificationManager::NotificationManager() {
    Load();
    const auto missed =
        std::erase_if(waiting_, [](const Scheduled& n) { return Epoch::HasEnded(n.timestamp); });
    // The file is rewritten only if something was dropped.
    if (missed > 0) {
        Log::Msg("[Notifications] " + std::to_string(missed) +
                 " notification(s) came due while the game was closed");
        Write();
    }
}

// The title is the key: scheduling the same title again replaces both the text and the moment. A
// moment already past is accepted and goes out at the next DeliverDue.
void NotificationManager::Schedule(std::string_view title, std::string_view desc, Timestamp timestamp) {
    std::erase_if(waiting_, [&](const Scheduled& n) { return n.title == title; });
    waiting_.push_back({std::string(title), std::string(desc), timestamp});
    Write();
}

void NotificationManager::DeliverDue() {
    // Moves those still waiting to the front and the due ones to the back, where they can be
    // delivered and erased as one range. The partition is not stable, so neither group is sure to
    // keep its order.
    const auto due = std::partition(waiting_.begin(), waiting_.end(),
                                    [](const Scheduled& n) { return !Epoch::HasEnded(n.timestamp); });
    // Returning here avoids a file write on each check that finds nothing due.
    if (due == waiting_.end()) return;
    std::for_each(due, waiting_.end(), Deliver);
    waiting_.erase(due, waiting_.end());
    Write();
}

// Title and body travel as separate arguments, so spaces and quotes in them need no escaping. A
// true result says only that the program started; the log is used when it did not.
void NotificationManager::Deliver(const Scheduled& notification) {
    const bool shown = ProgramLauncher::Start({"notify-send", "--app-name=" + std::string(CHANNEL_NAME),
                                               "--category=" + std::string(CHANNEL_ID), notification.title,
                                               notification.body});
    if (!shown) Log::Msg("[Notifications] " + notification.title + " " + notification.body);
}

void NotificationManager::Load() {
    const engine::FileText file = engine::ReadJsonFile(FilePath());
    if (file.status == engine::FileReadStatus::Missing) return;
    const nlohmann::json document = nlohmann::json::parse(file.text, nullptr, false);
    // The order matters: indexing a const JSON object by a key it lacks is undefined, so contains
    // must come first.
    if (!document.is_object() || !document.contains("notifications") ||
        !document["notifications"].is_array()) {
        Log::Wrn("[Notifications] " + FilePath().string() + " is unreadable: no notification waits");
        return;
    }
    for (const nlohmann::json& entry : document["notifications"]) {
        // One bad entry is skipped and the rest still load. The timestamp must be an integer; 12.5
        // would be dropped.
        if (!entry.is_object() || !entry.value("title", nlohmann::json()).is_string() ||
            !entry.value("body", nlohmann::json()).is_string() ||
            !entry.value("timestamp", nlohmann::json()).is_number_integer()) {
            Log::Wrn("[Notifications] A waiting notification is malformed and was dropped");
            continue;
        }
        waiting_.push_back({entry["title"], entry["body"], entry["timestamp"].get<Timestamp>()});
    }
}

void NotificationManager::Write() const {
    nlohmann::json list = nlohmann::json::array();
    for (const Scheduled& n : waiting_)
        list.push_back({{"title", n.title}, {"body", n.body}, {"timestamp", n.timestamp}});
    const nlohmann::json document{{"channel", CHANNEL_ID}, {"notifications", list}};
    std::string error;
    if (!engine::WriteFileAtomically(FilePath(), document.dump(), error)) {
        Log::Wrn("[Notifications] The waiting notifications could not be written: " + error);
    }
}
