#pragma once

#include <functional>
#include <string_view>

namespace engine::log {

enum class Level { Info, Warning, Error };

// Writes one line to the platform log (standard error, or the sink a test installed).
void Write(Level level, std::string_view text);

inline void Info(std::string_view text) {
    Write(Level::Info, text);
}
inline void Warning(std::string_view text) {
    Write(Level::Warning, text);
}
inline void Error(std::string_view text) {
    Write(Level::Error, text);
}

// Replaces where lines go; an empty sink restores standard error. Tests use it to read what was logged.
using Sink = std::function<void(Level, std::string_view)>;
void SetSink(Sink sink);

// Information lines are dropped while quiet (the balance simulator and benchmarks run quiet).
void SetQuiet(bool quiet);

}  // namespace engine::log
