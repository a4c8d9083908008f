/*
 * Parses the arguments from left to right into options and stops at the first error. The list must
 * not include the program name, since the loop starts at index 0 and would report it as unknown.
 * After an error the options found so far stay set, so callers need to check the error first.
 * Asking for help or the version doesn't end the parsing, and a later bad argument still fails.
 */
#include "app/CommandLine.h"

#include <charconv>

namespace {

std::optional<int64_t> ParsePositive(const std::string& text) {
    int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be consumed: "12x" stops at the x and is refused, as are empty text,
    // "+5", 0 and numbers too large for 64 bits.
    if (error != std::errc{} || end != text.data() + text.size() || value <= 0) return std::nullopt;
    return value;
}

}  // namespace

CommandLineResult ParseCommandLine(const std::vector<std::string>& arguments) {
    CommandLineResult result;
    CommandLine& options = result.options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        std::string argument = arguments[i];
        std::optional<std::string> attached;
        // Splits "--frames=60" into the name and "60". Short options aren't split, so "-h=1" ends
        // up as an unknown option.
        if (const auto equals = argument.find('=');
            argument.starts_with("--") && equals != std::string::npos) {
            attached = argument.substr(equals + 1);
            argument.resize(equals);
        }
        if (argument == "--frames") {
            std::string value;
            if (attached) {
                value = *attached;
            } else if (i + 1 < arguments.size()) {
                // Advancing i consumes the next argument whatever it looks like: in "--frames
                // --dev" the value is "--dev", which then fails as a number.
                value = arguments[++i];
            } else {
                result.error = "--frames needs a number of frames";
                return result;
            }
            // When the option is repeated, the last value wins.
            options.frameLimit = ParsePositive(value);
            if (!options.frameLimit) {
                result.error = "--frames needs a whole number above 0, not '" + value + "'";
                return result;
            }
            continue;
        }
        // Comes before the names are checked, so "--dev=1" and an unknown "--foo=1" get this same
        // message.
        if (attached) {
            result.error = "option '" + argument + "' takes no value";
            return result;
        }
        if (argument == "--headless") {
            options.headless = true;
        } else if (argument == "--dev") {
            options.developerTools = true;
        } else if (argument == "--help" || argument == "-h") {
            options.showHelp = true;
        } else if (argument == "--version") {
            options.showVersion = true;
        } else {
            result.error = "unknown option '" + argument + "'";
            return result;
        }
    }
    return result;
}

// The text is separate from the parser, so a new option has to be added in both places.
std::string CommandLineHelp() {
    return "Usage: pelloran [options]\n"
           "       pelloran simulate [options]   (the balance simulator; see pelloran simulate --help)\n"
           "Run an island: build, upgrade and collect, then prestige to the next island.\n"
           "\n"
           "Options:\n"
           "  --headless     run the game with no window and no sound, one fixed 1/60 s step per frame\n"
           "  --frames N     stop after N frames, quitting exactly as closing the window does\n"
           "  --dev          show the developer tools (debug and simulator panels; development builds)\n"
           "  --version      print the version and exit\n"
           "  -h, --help     print this help and exit\n"
           "\n"
           "Environment:\n"
           "  PELLORAN_DATA_DIR   folder for the save file and settings (default $XDG_DATA_HOME/pelloran)\n"
           "  PELLORAN_DEV=1      the same as --dev\n";
}
