#include <emscripten.h>

#include "services/community/ProgramStart.h"

// clang-format off
EM_JS(void, OpenInNewTab, (const char* address), {
    window.open(UTF8ToString(address), '_blank', 'noopener');
});
// clang-format on

// The page starts no programs; the one it has is the browser opener, which opens the address in a new tab.
bool StartProgramOnThisPlatform(const std::vector<std::string>& arguments) {
    if (arguments.size() != 2 || arguments[0] != "xdg-open") return false;
    OpenInNewTab(arguments[1].c_str());
    return true;
}
