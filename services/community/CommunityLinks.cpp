/*
 * Checks a web address and passes it to xdg-open through ProgramLauncher. Open runs the
 * IsWebAddress test itself, so callers need not do it first, and its true means that the launcher
 * reported a start, not that a page appeared.
 */
#include "services/community/CommunityLinks.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "core/Log.h"
#include "services/community/ProgramLauncher.h"

namespace {

// Only text is lowered, so prefix must be given in lower case.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(),
                      [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
}

}  // namespace

bool CommunityLinks::IsWebAddress(std::string_view url) {
    std::string_view rest;
    if (StartsWithNoCase(url, "https://")) {
        rest = url.substr(8);
    } else if (StartsWithNoCase(url, "http://")) {
        rest = url.substr(7);
    } else {
        return false;
    }
    const bool printable = std::all_of(url.begin(), url.end(), [](char c) {
        // Without the cast, bytes above 0x7f could be negative and fail the test.
        const auto code = static_cast<unsigned char>(c);
        return code > 0x20 && code != 0x7f;
    });
    // The host comes right after the scheme.
    return printable && !rest.empty() && rest.front() != '/';
}

bool CommunityLinks::Open(std::string_view url) {
    if (!IsWebAddress(url)) {
        Log::Wrn("[Community] Not opened: '" + std::string(url) + "' is not an http or https address");
        return false;
    }
    if (!ProgramLauncher::Start({"xdg-open", std::string(url)})) {
        Log::Wrn("[Community] The browser could not be started for " + std::string(url));
        return false;
    }
    return true;
}
