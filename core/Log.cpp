/*
 * Forwards to the engine's log; only Msg checks the kind of build, on each call.
 */
#include "core/Log.h"

#include "engine/Application.h"
#include "engine/Log.h"

void Log::Msg(std::string_view text) {
    if (engine::Application::IsDevelopmentBuild()) engine::log::Info(text);
}

void Log::Wrn(std::string_view text) {
    engine::log::Warning(text);
}

void Log::Err(std::string_view text) {
    engine::log::Error(text);
}
