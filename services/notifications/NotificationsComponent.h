#pragma once

#include <memory>

#include "core/MonoBase.h"
#include "engine/Signal.h"

class NotificationManager;

// The local-notification component of the application: owns the game's NotificationManager
// (App::Notifications), schedules the offline-income reminder each time the game goes to the background, and
// delivers what is due once a second.
class NotificationsComponent : public MonoBase {
public:
    static constexpr int REMINDER_DELAY_SECONDS = 82800;
    static constexpr const char* REMINDER_TITLE = "Offline income!";
    static constexpr const char* REMINDER_BODY =
        "Your villagers were working hard! Collect your offline income.";

    NotificationsComponent();
    ~NotificationsComponent() override;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnAppPaused(bool isPaused);

    std::unique_ptr<NotificationManager> manager_;
    engine::Subscription paused_;
    double secondsToNextCheck_ = 0;
};
