#include <emscripten.h>

#include "services/community/ProgramLauncher.h"

// clang-format off
EM_JS(void, OpenInNewTab, (const char* address), {
    window.open(UTF8ToString(address), '_blank', 'noopener');
});
// clang-format on

namespace {

// The page starts no programs; the one it has is the browser opener, which opens the address in a new tab.
bool OpenInBrowser(const std::vector<std::string>& arguments) {
    if (arguments.size() != 2 || arguments[0] != "xdg-open") return false;
    OpenInNewTab(arguments[1].c_str());
    return true;
}

ProgramLauncher::Launcher& Current() {
    static ProgramLauncher::Launcher launcher;
    return launcher;
}

}  // namespace

bool ProgramLauncher::Start(const std::vector<std::string>& arguments) {
    return Current() ? Current()(arguments) : OpenInBrowser(arguments);
}

void ProgramLauncher::Replace(Launcher launcher) {
    Current() = std::move(launcher);
}
