/*
 * Runs one simulation per variant of a sweep file, each in its own process, and prints a Markdown
 * table that compares them. The parent writes each variant's remote document into a temporary
 * folder, starts the processes with at most the allowed number at once, and waits for them. The
 * processes share nothing in memory: results come back as a JSON report and an exit code, and
 * their output goes to a log that is shown only on failure. The table is built from the reports
 * that succeeded, one column per variant. The folder is removed at the end, after the logs and
 * reports have been read.
 */
#include "app/SimulateSweep.h"

#include <fcntl.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "app/SimulateOptions.h"
#include "core/IntExtensions.h"
#include "core/NumberUtils.h"
#include "engine/JsonLimits.h"
#include "engine/Time.h"
#include "tools/simulator/RunRecord.h"

// POSIX leaves it to the program to declare this. It is passed to posix_spawn so the variants
// inherit the parent's environment.
extern char** environ;

namespace {

// The moments at which the table compares income, when the runs last that long.
constexpr int kFirstHalfHour = 1800;
// In rising order, because the table stops at the first moment that lies beyond the longest run.
constexpr int kIncomeMoments[] = {60, 600, 3600, 4 * 3600, 24 * 3600, 7 * 24 * 3600};

// One column of the sweep: what to run, the files exchanged with its process, and how that ended.
struct Variant {
    std::string name;
    // Options of this variant only, after the sweep's own.
    std::vector<std::string> arguments;
    std::filesystem::path remote;
    std::filesystem::path report;
    std::filesystem::path log;
    pid_t process = 0;
    // Stays at -1 when the process never started or its end could not be learned, so such a
    // variant counts as failed.
    int exitCode = -1;
};

// The options a variant process gets: the sweep's own and the result files are the parent's business.
std::vector<std::string> VariantArguments(const std::vector<std::string>& arguments, const Variant& variant) {
    // If --sweep were passed on, each variant would start the whole sweep again. The file options
    // are dropped because all the variants would write to the same path.
    static const std::set<std::string, std::less<>> parentOnly = {"--sweep", "--jobs",   "--table", "--csv",
                                                                  "--plot",  "--report", "--remote"};
    std::vector<std::string> kept = {"pelloran", "simulate"};
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        const std::string name = argument.substr(0, argument.find('='));
        if (!parentOnly.contains(name)) {
            kept.push_back(argument);
        } else if (name.size() == argument.size()) {
            ++i;  // its value follows
        }
    }
    // The parser lets later options win, so the order matters: a variant's arguments override the
    // sweep's, and the parent's own files override both. With "--sweep s.json --speed 5" and a
    // variant's "--speed 2", the process runs at 2.
    kept.insert(kept.end(), variant.arguments.begin(), variant.arguments.end());
    kept.insert(kept.end(),
                {"--remote", variant.remote.string(), "--report", variant.report.string(), "--quiet"});
    return kept;
}

bool Spawn(const std::filesystem::path& program, const std::vector<std::string>& arguments,
           Variant& variant) {
    std::vector<char*> argv;
    // The pointers borrow the strings' memory, so `arguments` must stay unchanged until
    // posix_spawn returns. The list has to end with a null pointer.
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, variant.log.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    // Comes after the open, so errors go into the same log as the normal output.
    posix_spawn_file_actions_adddup2(&files, STDOUT_FILENO, STDERR_FILENO);
    // Returns the error number itself rather than setting errno. On success it stores the process
    // id by which WaitForOne recognises the variant.
    const int error = posix_spawn(&variant.process, program.c_str(), &files, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    if (error != 0) {
        std::fprintf(stderr, "pelloran simulate: can't start %s: %s\n", program.c_str(),
                     std::strerror(error));
        return false;
    }
    return true;
}

// Waits for one of the running variants and records how it ended.
void WaitForOne(std::vector<Variant*>& running) {
    int status = 0;
    pid_t ended = 0;
    // Waits for whichever child ends first and starts over when a signal interrupts the wait.
    do {
        ended = waitpid(-1, &status, 0);
    } while (ended < 0 && errno == EINTR);
    const auto found = std::find_if(running.begin(), running.end(),
                                    [ended](const Variant* variant) { return variant->process == ended; });
    if (found == running.end()) {
        // With nothing left to wait for, the list is emptied; otherwise the callers, which loop
        // until it shrinks, would never finish. A child that isn't in the list changes nothing.
        if (ended < 0) running.clear();
        return;
    }
    (*found)->exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    running.erase(found);
}

// A document that can't be read or is refused comes back discarded, like one that isn't JSON.
nlohmann::json ReadJson(const std::filesystem::path& path) {
    const engine::FileText file = engine::ReadJsonFile(path);
    if (!file.Ok()) return nlohmann::json(nlohmann::json::value_t::discarded);
    return nlohmann::json::parse(file.text, nullptr, false);
}

// The time of the nth milestone of that kind and name, counted from 1, or "-" if the run had
// fewer. The count goes up only when kind and name both match, because && stops before it
// otherwise.
std::string Cell(const nlohmann::json& report, const std::string& kind, const std::string& name,
                 int occurrence) {
    int seen = 0;
    for (const auto& milestone : report["milestones"]) {
        if (milestone["kind"] == kind && milestone["name"] == name && ++seen == occurrence)
            return IntExtensions::Time(milestone["seconds"].get<int>());
    }
    return "-";
}

// A column of the last sample at or before the moment.
double SampleAt(const nlohmann::json& report, int moment, int column) {
    // Relies on samples being in time order. With samples at 60 and 120, moment 100 gives the one
    // at 60. A moment before the first sample gives 0, and one after the run's end gives its last
    // sample.
    double value = 0;
    for (const auto& sample : report["samples"]) {
        if (sample[0].get<int>() > moment) break;
        value = sample[column].get<double>();
    }
    return value;
}

// When each island's prestige came, from the start of the run: entry 0 ends the first island.
std::vector<int> PrestigeMoments(const nlohmann::json& report) {
    std::vector<int> moments;
    for (const auto& milestone : report["milestones"])
        if (milestone["kind"] == "prestige") moments.push_back(milestone["seconds"].get<int>());
    return moments;
}

// Per island: how long it took to its prestige and how many times the island before it that is, and the
// longest wait that began in its first half hour.
template <typename Row>
void IslandRows(const std::vector<nlohmann::json>& reports, const Row& row) {
    // The islands some run left, and the one it ended on if it played that one's opening through.
    std::size_t islands = 0;
    for (const nlohmann::json& report : reports) {
        const std::vector<int> moments = PrestigeMoments(report);
        // A run without a prestige spent all its time on the first island, which it reached at 0.
        const int lastArrival = moments.empty() ? 0 : moments.back();
        const bool playedOn =
            report["simulatedSeconds"].get<int>() - lastArrival >= RunRecord::kOpeningSeconds;
        islands = std::max(islands, moments.size() + (playedOn ? 1 : 0));
    }
    for (std::size_t island = 0; island < islands; ++island) {
        const std::string label = "island " + std::to_string(island + 1);
        // With prestiges at 3600 and 9000, the first island took 3600 and the second 5400, shown
        // with (1.50×). The first has nothing to be compared with, so it gets no ratio.
        row(label + ": time to its prestige (× the one before)", [island](const nlohmann::json& report) {
            const std::vector<int> moments = PrestigeMoments(report);
            if (island >= moments.size()) return std::string("-");
            const int took = moments[island] - (island > 0 ? moments[island - 1] : 0);
            std::string cell = IntExtensions::Time(took);
            if (island == 0) return cell;
            const int before = moments[island - 1] - (island > 1 ? moments[island - 2] : 0);
            char ratio[32];
            std::snprintf(ratio, sizeof ratio, " (%.2f×)", before > 0 ? double(took) / before : 0.0);
            return cell + ratio;
        });
        row(label + ": longest wait, first 30 minutes", [island](const nlohmann::json& report) {
            // A report without this list counts as having no waits and shows "-".
            const auto waits = report.value("openingWaits", nlohmann::json::array());
            return island < waits.size() ? IntExtensions::Time(waits[island].get<int>()) : std::string("-");
        });
    }
}

// `names` and `reports` run in parallel: the same index is the same variant, in the heading and in
// each row.
std::string ComparisonTable(const std::vector<std::string>& names,
                            const std::vector<nlohmann::json>& reports) {
    std::string table = "| |";
    std::string rule = "|---|";
    for (const std::string& name : names) {
        table += " " + name + " |";
        rule += "---|";
    }
    table += "\n" + rule + "\n";
    // Calls `cell` for every report at once and keeps nothing, so the cells may capture the
    // caller's local variables by reference.
    const auto row = [&](const std::string& label, auto cell) {
        table += "| " + label + " |";
        for (const nlohmann::json& report : reports) table += " " + cell(report) + " |";
        table += "\n";
    };

    // Every milestone any variant reached, in the order the first variant to reach it did; a building
    // bought again on a later island is its own row.
    std::vector<std::tuple<std::string, std::string, int>> milestones;
    for (const nlohmann::json& report : reports) {
        // Counts afresh for each report, so the second purchase of a building has the key (kind,
        // name, 2) in each run and they share a row.
        std::map<std::pair<std::string, std::string>, int> seen;
        for (const auto& milestone : report["milestones"]) {
            const std::string kind = milestone["kind"], name = milestone["name"];
            const std::tuple key{kind, name, ++seen[{kind, name}]};
            if (std::find(milestones.begin(), milestones.end(), key) == milestones.end())
                milestones.push_back(key);
        }
    }
    for (const auto& [kind, name, occurrence] : milestones) {
        const std::string label = (kind == "prestige" ? "prestige to island " + name : "bought " + name) +
                                  (occurrence > 1 ? " (" + std::to_string(occurrence) + ")" : "");
        // Captured by name: clang 14 (the browser build's) can't capture structured bindings.
        row(label, [&kind = kind, &name = name, occurrence = occurrence](const nlohmann::json& report) {
            return Cell(report, kind, name, occurrence);
        });
    }
    int longest = 0;
    for (const nlohmann::json& report : reports)
        longest = std::max(longest, report["simulatedSeconds"].get<int>());
    // The longest run decides how many moments get a row. A variant that stopped sooner shows the
    // income of its last sample there.
    for (int moment : kIncomeMoments) {
        if (moment > longest) break;
        row("income at " + IntExtensions::Time(moment), [&](const nlohmann::json& report) {
            return NumberUtils::Format(SampleAt(report, moment, 1)) + "/s";
        });
    }
    if (longest >= kFirstHalfHour)
        row("longest wait, first 30 minutes", [](const nlohmann::json& report) {
            return IntExtensions::Time(static_cast<int>(SampleAt(report, kFirstHalfHour, 3)));
        });
    row("longest wait",
        [](const nlohmann::json& report) { return IntExtensions::Time(report["longestWait"].get<int>()); });
    IslandRows(reports, row);
    return table;
}

}  // namespace

// Returns 2 for a sweep file of the wrong shape, and 1 if the folder, any variant or the table
// file failed. A failed variant doesn't stop the others.
int RunSweep(const SimulateOptions& options, const std::vector<std::string>& arguments,
             const std::filesystem::path& program) {
    const nlohmann::json sweep = ReadJson(options.sweep);
    if (!sweep.is_object() || !sweep.contains("variants") || !sweep["variants"].is_array() ||
        sweep["variants"].empty()) {
        std::fprintf(stderr,
                     "pelloran simulate: %s needs {\"variants\": [{\"name\": ..., \"remote\": {...}}]}\n",
                     options.sweep.c_str());
        return 2;
    }
    std::string folderName = (std::filesystem::temp_directory_path() / "pelloran-sweep-XXXXXX").string();
    if (!mkdtemp(folderName.data())) {
        std::fprintf(stderr, "pelloran simulate: can't make a folder for the sweep\n");
        return 1;
    }
    const std::filesystem::path folder = folderName;

    std::vector<Variant> variants;
    for (const auto& entry : sweep["variants"]) {
        Variant variant;
        // Files are named by position and not by the variant's name, so equal names or names with
        // a slash can't clash.
        const std::string index = std::to_string(variants.size() + 1);
        variant.name = entry.value("name", "variant " + index);
        variant.arguments = entry.value("arguments", std::vector<std::string>{});
        variant.remote = folder / ("remote-" + index + ".json");
        variant.report = folder / ("report-" + index + ".json");
        variant.log = folder / ("variant-" + index + ".log");
        // The temporary stream is closed at the end of this statement, so the document is on disk
        // before any process reads it.
        std::ofstream(variant.remote) << entry.value("remote", nlohmann::json::object()).dump();
        variants.push_back(std::move(variant));
    }

    const double wallStart = engine::Time::RealtimeSinceStartup();
    // Points into `variants`, which is complete by now; adding to that vector later could move its
    // elements and leave these pointers dangling.
    std::vector<Variant*> running;
    // Before each start, waits until there is a free place. With 2 jobs and 5 variants, the third
    // starts when either of the first two ends.
    for (Variant& variant : variants) {
        while (static_cast<int>(running.size()) >= options.jobs) WaitForOne(running);
        if (Spawn(program, VariantArguments(arguments, variant), variant)) running.push_back(&variant);
    }
    while (!running.empty()) WaitForOne(running);
    const double wallSeconds = engine::Time::RealtimeSinceStartup() - wallStart;

    int exitCode = 0;
    std::vector<std::string> names;
    std::vector<nlohmann::json> reports;
    for (const Variant& variant : variants) {
        nlohmann::json report = ReadJson(variant.report);
        // Both are needed: a clean exit and a report that reads as an object. Otherwise the
        // variant's log is printed and its column left out.
        if (variant.exitCode != 0 || !report.is_object()) {
            std::ifstream log(variant.log);
            std::stringstream text;
            text << log.rdbuf();
            std::fprintf(stderr, "pelloran simulate: variant '%s' failed (exit %d):\n%s",
                         variant.name.c_str(), variant.exitCode, text.str().c_str());
            exitCode = 1;
            continue;
        }
        names.push_back(variant.name);
        reports.push_back(std::move(report));
    }
    const std::string table = ComparisonTable(names, reports);
    if (options.table.empty()) {
        std::fputs(table.c_str(), stdout);
    } else if (!(std::ofstream(options.table) << table)) {
        std::fprintf(stderr, "pelloran simulate: can't write %s\n", options.table.c_str());
        exitCode = 1;
    }
    // Comes last because the reports and logs read above are in this folder. A failed removal
    // doesn't change the exit code.
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    std::printf("sweep of %zu variants with %d jobs in %.3f s wall\n", variants.size(), options.jobs,
                wallSeconds);
    return exitCode;
}
