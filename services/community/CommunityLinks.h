#pragma once

#include <string_view>

// Opens the game's web pages in the desktop's browser. Only http and https addresses without spaces or
// control characters are opened; the address reaches the opener as one argument.
class CommunityLinks {
public:
    static bool IsWebAddress(std::string_view url);
    // False, with a warning, when the address is refused or the browser could not be started.
    static bool Open(std::string_view url);
};
