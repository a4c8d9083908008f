/*
 * Checks how notifications are scheduled, stored, and handed to the desktop once they are due.
 * Time comes from a manual clock that the tests move forward, and the program launcher is replaced
 * by one that records its arguments, so nothing appears on the screen. Some cases use a manager
 * directly. Others add the component and raise the pause event, which makes it schedule the
 * offline reminder. A second manager plays the part of the next run, because it has to read the
 * file.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "core/App.h"
#include "core/Epoch.h"
#include "core/Events.h"
#include "engine/DataFolder.h"
#include "engine/Scene.h"
#include "services/community/ProgramLauncher.h"
#include "services/notifications/NotificationManager.h"
#include "services/notifications/NotificationsComponent.h"
#include "tests/support/HeadlessEngine.h"

namespace {

constexpr int kDay = 86400;

// Notifications on a manual clock; the programs they would start are written down in `launched`.
class NotificationsTest : public HeadlessEngineTest {
protected:
    NotificationsTest() {
        ProgramLauncher::Replace([this](const std::vector<std::string>& arguments) {
            launched.push_back(arguments);
            return desktopAnswers;
        });
        Step();
    }
    // The replacement refers to members of this fixture, so it must not stay installed after them.
    ~NotificationsTest() override { ProgramLauncher::Replace(nullptr); }

    std::vector<std::vector<std::string>> launched;
    // What the replaced launcher returns; false plays a desktop without a notification service.
    bool desktopAnswers = true;
};

TEST_F(NotificationsTest, AScheduledNotificationIsKeptInTheDataFolderForTheNextRun) {
    const Timestamp due = Epoch::TimestampFromDuration(kDay);
    NotificationManager().Schedule("Title", "Body", due);

    // The manager that scheduled was a temporary and is already gone, so this one can know the
    // notification only from the file.
    const NotificationManager nextRun;

    ASSERT_EQ(nextRun.Waiting().size(), 1u);
    EXPECT_EQ(nextRun.Waiting()[0].title, "Title");
    EXPECT_EQ(nextRun.Waiting()[0].body, "Body");
    EXPECT_EQ(nextRun.Waiting()[0].timestamp, due);
}

TEST_F(NotificationsTest, EachPauseReplacesTheWaitingReminderWithOneTwentyThreeHoursLater) {
    engine::SceneManager::CreateObject("Notifications").AddComponent<NotificationsComponent>();
    // Adding the component is what fills this pointer, which the rest of the test reads.
    ASSERT_NE(App::Notifications, nullptr);

    Events::OnAppPaused.Raise(true);
    StepSeconds(60);
    Events::OnAppPaused.Raise(false);
    Events::OnAppPaused.Raise(true);

    // If the first pause is at t, it schedules t + 82800 (23 times 3600). The second, a minute
    // later, must leave just t + 60 + 82800, not both.
    ASSERT_EQ(App::Notifications->Waiting().size(), 1u);
    EXPECT_EQ(App::Notifications->Waiting()[0].title, "Offline income!");
    EXPECT_EQ(App::Notifications->Waiting()[0].body,
              "Your villagers were working hard! Collect your offline income.");
    EXPECT_EQ(App::Notifications->Waiting()[0].timestamp, Epoch::Timestamp() + 82800);
}

// Paused on 2038-01-18 at noon UTC: the reminder is due 23 hours later, past the last second a 32-bit count
// holds; a next run still knows when, and it comes once at its moment.
TEST_F(NotificationsTest, AReminderDueAfter2038WaitsForItsMoment) {
    // Midnight plus twelve hours is 2147428800. The reminder is due 82800 seconds later, at
    // 2147511600, above the 32-bit limit of 2147483647.
    constexpr double kNoonOfJanuary18of2038 = 2'147'385'600 + 12 * 3600;
    clock.SetUnixSeconds(kNoonOfJanuary18of2038);
    Step();
    engine::SceneManager::CreateObject("Notifications").AddComponent<NotificationsComponent>();
    Events::OnAppPaused.Raise(true);
    const Timestamp due = static_cast<Timestamp>(kNoonOfJanuary18of2038) + 82800;

    // Starts a minute before the due time. Two seconds later there are still 58 to go, and the
    // final 61 seconds pass the moment.
    clock.SetUnixSeconds(static_cast<double>(due) - 60);
    StepSeconds(2);
    const NotificationManager nextRun;
    // Noted now, because after the next step an early delivery would look the same as one on time.
    const bool deliveredEarly = !launched.empty();
    StepSeconds(61);

    // This manager read the file before the delivery, so it still lists the reminder, while the
    // game's own manager has let it go.
    ASSERT_EQ(nextRun.Waiting().size(), 1u);
    EXPECT_EQ(nextRun.Waiting()[0].timestamp, due);
    EXPECT_FALSE(deliveredEarly);
    EXPECT_EQ(launched.size(), 1u);
    EXPECT_TRUE(App::Notifications->Waiting().empty());
}

TEST_F(NotificationsTest, ADueNotificationGoesToTheDesktopWithItsTextsAsSeparateArguments) {
    NotificationManager notifications;
    // The body holds characters a shell would act on. They must come through as plain text in an
    // argument of their own.
    notifications.Schedule("Offline income!", "Collect; $(rm -rf ~)", Epoch::TimestampFromDuration(10));
    notifications.DeliverDue();
    EXPECT_TRUE(launched.empty()) << "not due yet";

    StepSeconds(11);
    notifications.DeliverDue();

    ASSERT_EQ(launched.size(), 1u);
    EXPECT_EQ(launched[0].front(), "notify-send");
    // The title and body are the last two arguments. What stands between them and the program name
    // is left open.
    EXPECT_EQ(launched[0][launched[0].size() - 2], "Offline income!");
    EXPECT_EQ(launched[0].back(), "Collect; $(rm -rf ~)");
    EXPECT_TRUE(notifications.Waiting().empty());
}

TEST_F(NotificationsTest, WithoutADesktopServiceTheNotificationIsLoggedAndGone) {
    desktopAnswers = false;
    NotificationManager notifications;
    notifications.Schedule("Offline income!", "Collect it", Epoch::TimestampFromDuration(1));

    StepSeconds(2);
    notifications.DeliverDue();

    // With no desktop to show it, the text goes to the log. The notification is then removed and
    // not kept for another try.
    EXPECT_TRUE(logs.Contains("[Notifications] Offline income! Collect it"));
    EXPECT_TRUE(notifications.Waiting().empty());
}

TEST_F(NotificationsTest, AnUnreadableFileLeavesNoNotificationWaiting) {
    // The list is never closed, so the file can't be parsed. The manager must warn and start empty
    // instead of failing.
    std::ofstream(engine::DataFolder::Path() / NotificationManager::FILE_NAME)
        << "{\"notifications\": [1, {\"title\": 2}";

    const NotificationManager notifications;

    EXPECT_TRUE(notifications.Waiting().empty());
    EXPECT_TRUE(logs.Contains(engine::log::Level::Warning, "[Notifications]"));
}

}  // namespace
