/*
 * Ties the NotificationManager to the life of the component: Awake creates it and publishes it in
 * App::Notifications, Update polls it, and OnDestroy withdraws it. Update uses the manager without
 * a check, so Awake must have run first.
 */
#include "services/notifications/NotificationsComponent.h"

#include "core/App.h"
#include "core/Epoch.h"
#include "core/Events.h"
#include "engine/Time.h"
#include "services/notifications/NotificationManager.h"

// Defined here because the header only forward-declares NotificationManager, and unique_ptr needs
// the full type to delete it.
NotificationsComponent::NotificationsComponent() = default;
NotificationsComponent::~NotificationsComponent() = default;

void NotificationsComponent::Awake() {
    manager_ = std::make_unique<NotificationManager>();
    App::Notifications = manager_.get();
    paused_ = Events::OnAppPaused.Add([this](bool isPaused) { OnAppPaused(isPaused); });
}

void NotificationsComponent::Update() {
    // Unscaled time keeps the checks at their pace whatever the game speed.
    secondsToNextCheck_ -= engine::Time::UnscaledDeltaTime();
    if (secondsToNextCheck_ > 0) return;
    secondsToNextCheck_ = 1;
    manager_->DeliverDue();
}

void NotificationsComponent::OnDestroy() {
    paused_.Reset();
    // Cleared only if it still points at this manager, so another one's pointer is left alone.
    if (App::Notifications == manager_.get()) App::Notifications = nullptr;
}

// The delay of 82800 seconds is 23 hours. Resuming does not cancel the reminder; the next pause
// moves it.
void NotificationsComponent::OnAppPaused(bool isPaused) {
    if (isPaused)
        manager_->Schedule(REMINDER_TITLE, REMINDER_BODY,
                           Epoch::TimestampFromDuration(REMINDER_DELAY_SECONDS));
}
