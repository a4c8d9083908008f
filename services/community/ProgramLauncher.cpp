/*
 * Sends each start to the replacement launcher if one is set, otherwise to the platform's own.
 */
#include "services/community/ProgramLauncher.h"

#include "services/community/ProgramStart.h"

namespace {

// Built on first use, and empty until Replace sets it.
ProgramLauncher::Launcher& Current() {
    static ProgramLauncher::Launcher launcher;
    return launcher;
}

}  // namespace

bool ProgramLauncher::Start(const std::vector<std::string>& arguments) {
    return Current() ? Current()(arguments) : StartProgramOnThisPlatform(arguments);
}

void ProgramLauncher::Replace(Launcher launcher) {
    Current() = std::move(launcher);
}
