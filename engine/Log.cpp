/*
 * Sends each line to the installed sink or to standard error, with one mutex guarding the sink and
 * the quiet flag.
 */
#include "engine/Log.h"

#include <cstdio>
#include <mutex>
#include <string>

namespace engine::log {
namespace {

std::mutex sinkMutex;
Sink sink;
bool quiet = false;

const char* Prefix(Level level) {
    switch (level) {
        case Level::Info:
            return "info";
        case Level::Warning:
            return "warning";
        case Level::Error:
            return "error";
    }
    return "";
}

}  // namespace

void Write(Level level, std::string_view text) {
    // Held while the sink runs, so a sink must not log or replace itself: the mutex isn't
    // recursive.
    std::lock_guard lock(sinkMutex);
    if (quiet && level == Level::Info) return;
    if (sink) {
        sink(level, text);
        return;
    }
    // The explicit length is needed because a string_view need not end in a null character.
    std::fprintf(stderr, "[%s] %.*s\n", Prefix(level), static_cast<int>(text.size()), text.data());
}

void SetSink(Sink newSink) {
    std::lock_guard lock(sinkMutex);
    sink = std::move(newSink);
}

void SetQuiet(bool value) {
    std::lock_guard lock(sinkMutex);
    quiet = value;
}

}  // namespace engine::log
