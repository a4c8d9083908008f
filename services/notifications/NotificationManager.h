#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/Epoch.h"

// The game's local notifications on the one channel "pelloran". Scheduled notifications wait in
// "notifications.json" in the data folder, so they outlive the run; when their moment comes while the game
// runs they go to the desktop's notification service, or to the log when none answers. A notification
// scheduled with the title of one still waiting replaces it, so repeated pauses keep one reminder.
class NotificationManager {
public:
    static constexpr std::string_view CHANNEL_ID = "pelloran";
    static constexpr std::string_view CHANNEL_NAME = "Pelloran";
    static constexpr std::string_view CHANNEL_DESCRIPTION = "Notifications";
    static constexpr std::string_view FILE_NAME = "notifications.json";

    struct Scheduled {
        std::string title;
        std::string body;
        // When it is due (timestamp).
        Timestamp timestamp = 0;
    };

    // Reads the waiting notifications; those whose moment passed while the game was closed are dropped.
    NotificationManager();

    // Schedules a notification for the moment (timestamp) and writes the list.
    void Schedule(std::string_view title, std::string_view desc, Timestamp timestamp);
    // Delivers every notification whose moment has come, then writes the list.
    void DeliverDue();

    const std::vector<Scheduled>& Waiting() const { return waiting_; }

private:
    void Load();
    void Write() const;
    static void Deliver(const Scheduled& notification);

    std::vector<Scheduled> waiting_;
};
