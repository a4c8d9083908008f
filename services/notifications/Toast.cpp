/*
 * Logs each toast, then raises it to whoever listens on OnShown.
 */
#include "services/notifications/Toast.h"

#include "core/Log.h"

void Toast::Show(std::string_view text) {
    const std::string message(text);
    Log::Msg("[Toast] " + message);
    OnShown.Raise(message);
}
