#pragma once

#include <string_view>

// The game's log: Msg lines appear in development builds only, warnings and errors in every build.
class Log {
public:
    static void Msg(std::string_view text);
    static void Wrn(std::string_view text);
    static void Err(std::string_view text);
};
