/*
 * Turns the words after "simulate" into a filled options structure or one line saying what is
 * wrong. Two tables drive the parser: options that take a value map to a reader that checks and
 * stores it, and switches map to the flag they set. The loop looks each word up, finds its value
 * and stops at the first error; rules that involve several options are applied after it. Later
 * words overwrite earlier ones, which the sweep relies on when it appends a variant's own options.
 */
#include "app/SimulateOptions.h"

#include <functional>
#include <limits>
#include <map>

#include "engine/NumberText.h"

namespace {

// Checks only the form. Whether a building with that title exists is found out later, when the
// content is loaded. The number is checked fully here, because the code that builds the condition
// converts it without checking again. The offsets 15 and 7 are the lengths of the two prefixes.
bool IsValidStopCondition(std::string_view condition) {
    if (condition.starts_with("prestige-level=")) {
        const auto level = engine::ParseNumber<int>(condition.substr(15));
        return level && *level > 0;
    }
    return condition.starts_with("bought=") && condition.size() > 7;
}

}  // namespace

// The last character picks the unit when it isn't a digit: "90m" becomes 90 × 60 = 5400, and "45"
// keeps the unit of one second. A letter outside the table is refused.
std::optional<int> ParseSimulatedDuration(std::string_view text) {
    static const std::map<char, int64_t> units = {{'s', 1}, {'m', 60}, {'h', 3600}, {'d', 86400}};
    int64_t unit = 1;
    if (!text.empty() && (text.back() < '0' || text.back() > '9')) {
        const auto found = units.find(text.back());
        if (found == units.end()) return std::nullopt;
        unit = found->second;
        text.remove_suffix(1);
    }
    const auto count = engine::ParseNumber<int64_t>(text);
    // The limit is divided by the unit instead of multiplying the count, so the test itself can't
    // overflow. For days it is 2147483647 / 86400 = 24855: "24855d" passes and "24856d" is
    // refused. After this the product fits an int.
    if (!count || *count <= 0 || *count > std::numeric_limits<int>::max() / unit) return std::nullopt;
    return static_cast<int>(*count * unit);
}

// On an error the options hold whatever was read up to then, so callers look at `error` before
// using them.
SimulateParseResult ParseSimulateArguments(const std::vector<std::string>& arguments) {
    SimulateParseResult result;
    SimulateOptions& options = result.options;
    using Reader = std::function<std::string(const std::string&)>;
    // Makes a reader that stores the value unchecked and reports no error. It refers to the option
    // field itself, so the readers are only good while `result` lives, which is the length of this
    // function.
    auto text = [](std::string& target) -> Reader {
        return [&target](const std::string& value) {
            target = value;
            return std::string{};
        };
    };
    // Each reader returns an empty string when it accepted the value and the error line otherwise.
    // The less<> comparison allows lookups without building a string for the key.
    const std::map<std::string, Reader, std::less<>> valued = {
        {"--speed",
         [&](const std::string& value) -> std::string {
             // Written as !(x > 0) so that NaN is refused too, since every comparison with it is
             // false.
             const auto speed = engine::ParseNumber<float>(value);
             if (!speed || !(*speed > 0) || *speed > 10000)
                 return "--speed needs a number above 0 (at most 10000)";
             options.speed = *speed;
             return {};
         }},
        {"--session-minutes",
         [&](const std::string& value) -> std::string {
             const auto minutes = engine::ParseNumber<int>(value);
             if (!minutes || *minutes <= 0)
                 return "--session-minutes needs a whole number of minutes above 0";
             options.sessionMinutes = *minutes;
             return {};
         }},
        {"--duration",
         [&](const std::string& value) -> std::string {
             const auto seconds = ParseSimulatedDuration(value);
             if (!seconds)
                 return "--duration needs a length such as 3600, 90m, 36h or 7d, not '" + value + "'";
             options.durationSeconds = *seconds;
             return {};
         }},
        {"--until",
         [&](const std::string& value) -> std::string {
             if (!IsValidStopCondition(value))
                 return "--until needs prestige-level=N or bought=TITLE, not '" + value + "'";
             options.until = value;
             return {};
         }},
        {"--seed",
         [&](const std::string& value) -> std::string {
             // A value that doesn't parse leaves the seed empty, and that same emptiness selects
             // the error message.
             options.seed = engine::ParseNumber<uint64_t>(value);
             return options.seed ? "" : "--seed needs a whole number";
         }},
        {"--jobs",
         [&](const std::string& value) -> std::string {
             const auto jobs = engine::ParseNumber<int>(value);
             if (!jobs || *jobs <= 0 || *jobs > 256) return "--jobs needs a whole number from 1 to 256";
             options.jobs = *jobs;
             return {};
         }},
        {"--policy",
         [&](const std::string& value) -> std::string {
             // These are the names handed to PurchasePolicy::Create, so a new policy has to be
             // allowed here as well as there.
             if (value != "order" && value != "payback")
                 return "--policy is 'order' or 'payback', not '" + value + "'";
             options.policy = value;
             return {};
         }},
        {"--save", text(options.save)},
        {"--write-save", text(options.writeSave)},
        {"--csv", text(options.csv)},
        {"--plot", text(options.plot)},
        {"--remote", text(options.remote)},
        {"--sweep", text(options.sweep)},
        {"--table", text(options.table)},
        {"--report", text(options.report)},
    };
    // Two names may point at the same flag, as --help and -h do. A switch can only turn its flag
    // on; no option turns one off again.
    const std::map<std::string, bool*, std::less<>> switches = {
        {"--mini-rewards", &options.miniRewards},
        {"--prestige", &options.prestige},
        {"--super-prestige", &options.superPrestige},
        {"--ads", &options.ads},
        {"--quiet", &options.quiet},
        {"--help", &options.showHelp},
        {"-h", &options.showHelp},
    };

    for (std::size_t i = 0; i < arguments.size(); ++i) {
        std::string name = arguments[i];
        std::optional<std::string> attached;
        // Splits at the first '=' only, so "--until=prestige-level=3" gives the name "--until" and
        // the value "prestige-level=3". Words without the leading dashes are left whole.
        if (const auto equals = name.find('='); name.starts_with("--") && equals != std::string::npos) {
            attached = name.substr(equals + 1);
            name.resize(equals);
        }
        if (const auto found = switches.find(name); found != switches.end()) {
            // Refused rather than ignored, so that "--ads=false" can't quietly switch the videos
            // on.
            if (attached) {
                result.error = "option '" + name + "' takes no value";
                return result;
            }
            *found->second = true;
            continue;
        }
        const auto found = valued.find(name);
        if (found == valued.end()) {
            result.error = "unknown option '" + name + "'";
            return result;
        }
        // The value may be attached or be the next word. Only a missing word is an error here: an
        // attached empty value, as in "--csv=", goes to the reader like any other.
        if (!attached && i + 1 >= arguments.size()) {
            result.error = "option '" + name + "' needs a value";
            return result;
        }
        // The increment uses up the following word as the value, even if it begins with dashes, so
        // the loop doesn't take it for an option.
        result.error = found->second(attached ? *attached : arguments[++i]);
        if (!result.error.empty()) return result;
    }
    // Done after the loop so that the order of the two switches doesn't matter.
    if (options.superPrestige) options.prestige = true;
    // Every variant of a sweep is a run of its own, and each would write its player over the same file.
    if (!options.sweep.empty() && !options.writeSave.empty())
        result.error = "--write-save writes one run's player; a sweep has one run per variant";
    return result;
}

// Defaults and limits are repeated here by hand, such as 8h and one job, so a change to the
// options structure or to a reader has to be made in this text too.
std::string SimulateHelp() {
    return "Usage: pelloran simulate [options]\n"
           "Plays the game by itself, headless, on a simulated clock, and prints what it bought and when.\n"
           "Every action goes through the player's own operations; nothing is granted for free. A run "
           "starts\n"
           "from a new player in a temporary data folder (or a copy of --save) and never writes a real "
           "save.\n"
           "\n"
           "What the simulated player does:\n"
           "  --prestige             prestige as soon as the points allow\n"
           "  --super-prestige       make each prestige a super prestige when the hard currency allows\n"
           "                         (implies --prestige)\n"
           "  --mini-rewards         pick up mini rewards when they appear\n"
           "  --ads                  watch rewarded videos: the offline income's boost, the shop's free "
           "gems\n"
           "  --session-minutes M    play M minutes, then stay away for a day (offline income), and again\n"
           "  --policy NAME          'order' (default): buy every building it can, upgrade all in turn and\n"
           "                         save up for a building that costs under ten seconds of income;\n"
           "                         'payback': buy whatever pays back soonest\n"
           "\n"
           "How long and how fast:\n"
           "  --duration T           stop after T of simulated time from the start, counting skipped days:\n"
           "                         seconds, or 90m, 36h, 7d (default 8h)\n"
           "  --until COND           stop earlier once prestige-level=N is reached or bought=TITLE is built\n"
           "  --speed X              game time scale (default 1). At 1 every frame is the game's own 1/60 "
           "s,\n"
           "                         so every production cycle is seen as a player sees it; at X each frame\n"
           "                         covers X/60 s, so a building's cycles finish up to a frame late and\n"
           "                         collects and purchases happen less often than a player could\n"
           "  --seed N               seed of the game's random source, for repeatable runs\n"
           "\n"
           "Start and results:\n"
           "  --save FILE            start from a copy of that save file\n"
           "  --write-save FILE      write the simulated player's record there when the run ends, a save\n"
           "                         file the game can start from (the run's own save is never kept)\n"
           "  --remote FILE          apply a remote-configuration document (id -> fields) before the run\n"
           "  --csv FILE             write the timeline, one line per simulated minute\n"
           "  --plot FILE            write an SVG plot of prestige points and income over simulated time\n"
           "  --report FILE          write the run's milestones and timeline as JSON (each sweep variant "
           "does)\n"
           "  --quiet                print only the summary\n"
           "\n"
           "Sweeps:\n"
           "  --sweep FILE           run each variant of FILE ({\"variants\": [{\"name\": ..., \"remote\": "
           "{...}}]})\n"
           "                         as its own process with the other options, and compare them\n"
           "  --jobs N               variants run at once (default 1)\n"
           "  --table FILE           write the comparison table there instead of printing it\n"
           "\n"
           "The last line is the summary: simulated S s in W s wall (R x real time).\n"
           "Exit codes: 0 done, 1 the run could not be made, 2 the arguments are wrong.\n";
}
