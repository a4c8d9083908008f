/*
 * Plays the game headless with a simulated player and reports how it progressed. The entry point
 * at the end sorts the arguments into an error, the help text, a sweep or a single run. A single
 * run sets up in a fixed order: a data folder of its own, the content with any remote fields laid
 * over it, the stop condition, then the engine and the gameplay scene. It steps frames until the
 * island opens, hands over to the simulator, steps until that stops, and copies the record out for
 * the result files and the summary.
 */
#include "app/SimulateCommand.h"

#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>

#include "app/SimulateOptions.h"
#include "app/SimulateSweep.h"
#include "core/App.h"
#include "core/Events.h"
#include "core/IntExtensions.h"
#include "core/MRnd.h"
#include "core/SaveManager.h"
#include "core/config/ConfigManager.h"
#include "core/config/ContentLoader.h"
#include "core/config/Fields.h"
#include "core/config/MasterConfig.h"
#include "core/rewards/StateRequirements.h"
#include "economy/PlayerEconomy.h"
#include "economy/generators/GeneratorConfig.h"
#include "engine/DataFolder.h"
#include "engine/Engine.h"
#include "engine/JsonLimits.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/headless/HeadlessBackend.h"
#include "presentation/PresentationContentTypes.h"
#include "presentation/scenes/GameplayScene.h"
#include "services/consent/GDRPConsent.h"
#include "tools/Simulator.h"
#include "tools/debug/DeveloperTools.h"
#include "tools/simulator/ProgressPlot.h"
#include "tools/simulator/PurchasePolicy.h"

namespace {

// Long enough for the island's intro; a game that never opens its island is reported, not waited on forever.
constexpr int kMostStartupFrames = 60 * 60;

// A data folder of the run's own, so the player's real save is never read or written; gone afterwards.
class TemporaryDataFolder {
public:
    // mkdtemp writes the real name over the six X's in place and creates the folder. The old
    // variable is copied first, because the pointer from getenv may not survive setenv. If no
    // folder can be made, path_ stays empty and the variable is left as it was; callers test for
    // that through Path().
    TemporaryDataFolder() {
        if (const char* previous = std::getenv("PELLORAN_DATA_DIR")) previous_ = previous;
        std::string folder = (std::filesystem::temp_directory_path() / "pelloran-simulate-XXXXXX").string();
        if (mkdtemp(folder.data())) {
            path_ = folder;
            setenv("PELLORAN_DATA_DIR", folder.c_str(), 1);
        }
    }
    // Undoes only what the constructor managed: an empty path_ means nothing was created or set.
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    ~TemporaryDataFolder() {
        if (path_.empty()) return;
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
        if (previous_) {
            setenv("PELLORAN_DATA_DIR", previous_->c_str(), 1);
        } else {
            unsetenv("PELLORAN_DATA_DIR");
        }
    }
    // A copy's destructor would remove the folder while the other object still relies on it.
    TemporaryDataFolder(const TemporaryDataFolder&) = delete;
    TemporaryDataFolder& operator=(const TemporaryDataFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
    // Holds nothing when the variable was not set, which is different from being set to an empty
    // string: the destructor then unsets it again.
    std::optional<std::string> previous_;
};

// Information lines are dropped while it lives.
class QuietLog {
public:
    // The destructor switches quiet off whatever it was before, so two of these must not overlap.
    QuietLog() { engine::log::SetQuiet(true); }
    ~QuietLog() { engine::log::SetQuiet(false); }
    QuietLog(const QuietLog&) = delete;
    QuietLog& operator=(const QuietLog&) = delete;
};

// For a run that could not be made: callers return its result, exit code 1. Bad arguments give 2
// and print their own line.
int Fail(const std::string& message) {
    std::fprintf(stderr, "pelloran simulate: %s\n", message.c_str());
    return 1;
}

// A file that can't be opened and a write that fails both show up at the flush, which pushes out
// buffered text while the error can still be seen. `error` is left alone on success.
bool WriteFile(const std::filesystem::path& path, const std::string& text, std::string& error) {
    std::ofstream file(path, std::ios::binary);
    file << text;
    if (!file.flush()) error = "can't write " + path.string();
    return static_cast<bool>(file);
}

// The remote service's document (configuration id → fields) applied before the player exists, so every
// record starts from the variant's numbers.
std::string ApplyRemoteDocument(MasterConfig& master, const std::filesystem::path& path) {
    const engine::FileText text = engine::ReadJsonFile(path);
    if (!text.Ok()) return "can't read the remote configuration " + text.error;
    // Parsing without exceptions gives a discarded value for bad JSON, which fails the object test
    // below, so both cases share one message.
    const nlohmann::json document = nlohmann::json::parse(text.text, nullptr, false);
    if (!document.is_object()) return path.string() + " is not a JSON object of configuration id → fields";
    for (const auto& [key, value] : document.items()) {
        std::string digits = key;
        // Ids may be written with underscores between digits: "12_345" is looked up as 12345. A
        // key that is no number ends up at end() like an unknown id.
        std::erase(digits, '_');
        const auto id = field::ParseId(digits);
        const auto found = id ? master.dConfigs.find(*id) : master.dConfigs.end();
        if (found == master.dConfigs.end()) return path.string() + ": no configuration has the id " + key;
        // The fields may come as a JSON object or as a string that already holds JSON text; a
        // string is passed on as it is, since dump() would quote it.
        const std::string fields = value.is_string() ? value.get<std::string>() : value.dump();
        if (!found->second->Overwrite(fields, &master))
            return path.string() + ": the value of " + key + " doesn't fit";
    }
    return {};
}

// A null result has two meanings: no condition was asked for, or the building is unknown. Only the
// second sets `error`, so the caller checks that and not the pointer.
std::shared_ptr<Requirement> StopCondition(const std::string& until, const MasterConfig& master,
                                           std::string& error) {
    if (until.empty()) return nullptr;
    if (until.starts_with("prestige-level=")) {
        auto reached = std::make_shared<PrestigeLevelRequirement>();
        // 15 is the length of "prestige-level=". The argument parser has already accepted the rest
        // as a whole number above 0, so stoi doesn't throw here.
        reached->level = std::stoi(until.substr(15));
        return reached;
    }
    const std::string title = until.substr(7);
    // The first building with exactly this title wins. The requirement keeps a plain pointer to
    // it, so the configurations must outlive the run.
    for (ScriptableConfig* config : master.configs) {
        auto* building = dynamic_cast<GeneratorConfig*>(config);
        if (!building || building->title != title) continue;
        auto bought = std::make_shared<GeneratorRequirement>();
        bought->config = building;
        bought->isBought = true;
        return bought;
    }
    error = "--until bought=" + title + ": no building has that title";
    return nullptr;
}

// The sweep reads this back from each variant's report, so key names and the order within a sample
// are a contract with it: a sample is [seconds, income, prestige points, longest wait], read by
// index.
nlohmann::json ReportJson(const RunRecord& record, int simulatedSeconds) {
    nlohmann::json report{{"simulatedSeconds", simulatedSeconds},
                          {"longestWait", record.LongestWait()},
                          {"openingWaits", record.OpeningWaits()}};
    // Set to an array up front so that a run without milestones still writes [] and readers find
    // the key.
    report["milestones"] = nlohmann::json::array();
    for (const Milestone& milestone : record.Milestones()) {
        report["milestones"].push_back(
            {{"kind", milestone.kind == Milestone::Kind::Prestige ? "prestige" : "building"},
             {"name", milestone.name},
             {"seconds", milestone.seconds}});
    }
    report["samples"] = nlohmann::json::array();
    for (const TimelineSample& sample : record.Samples()) {
        report["samples"].push_back(
            {sample.seconds, sample.incomePerSecond, sample.prestigePoints, sample.longestWait});
    }
    return report;
}

// Uses the simulator the scene already has, or else adds one. It runs after the startup loop
// because adding one needs the gameplay scene to exist.
Simulator& SimulatorInScene() {
    if (auto* existing = engine::SceneManager::FindObjectOfType<Simulator>(true)) return *existing;
    engine::Scene* gameplay = engine::SceneManager::Find(GameplayScene::kName);
    return gameplay->CreateObject("Simulator").AddComponent<Simulator>();
}

// Called before StartSimulation so that the run begins with these settings. A null `stop` leaves
// only the duration to end it early or late.
void Configure(Simulator& simulator, const SimulateOptions& options, std::shared_ptr<Requirement> stop) {
    simulator.simulationSpeed = options.speed;
    simulator.collectMiniRewards = options.miniRewards;
    simulator.doPrestige = options.prestige;
    simulator.useHC = options.superPrestige;
    simulator.useAds = options.ads;
    simulator.sessionDuration = options.sessionMinutes;
    simulator.duration = options.durationSeconds;
    simulator.requirement = std::move(stop);
    simulator.SetPurchasePolicy(PurchasePolicy::Create(options.policy));
}

int RunOneSimulation(const SimulateOptions& options) {
    // Declared first, so it is destroyed last, after the engine that may still use the folder.
    TemporaryDataFolder folder;
    if (folder.Path().empty()) return Fail("can't make a temporary data folder");
    if (!options.save.empty()) {
        std::error_code error;
        // The run works on the copy; the file given with --save is only read.
        std::filesystem::copy_file(options.save, folder.Path() / "sv.data", error);
        if (error) return Fail("can't copy the save " + options.save + ": " + error.message());
    }
    // Seeded before the content loads and the engine starts, so whatever they draw follows the
    // seed as well.
    if (options.seed) MRnd::Seed(*options.seed);

    InstallGameContentTypes();
    ContentLoadResult content = ContentLoader::LoadFolder(ContentLoader::DefaultFolder());
    if (!content.error.empty()) return Fail("the game's content can't be loaded: " + content.error);
    if (!options.remote.empty()) {
        if (const std::string error = ApplyRemoteDocument(*content.master, options.remote); !error.empty())
            return Fail(error);
    }
    std::string error;
    std::shared_ptr<Requirement> stop = StopCondition(options.until, *content.master, error);
    if (!error.empty()) {
        std::fprintf(stderr, "pelloran simulate: %s\n", error.c_str());
        // An unknown title is a mistake in the arguments, hence 2, though it can only be noticed
        // once the content is loaded.
        return 2;
    }

    // The progress log is the run's output; the game's own information lines would drown it. They are
    // heard again once the run and its engine are gone.
    QuietLog quiet;
    engine::Engine engine(std::make_unique<engine::HeadlessBackend>());
    // The simulated player has accepted the privacy terms, so its videos come from the ad network.
    GDRPConsent::Set(true);
    InstallPlayerEconomy();
    InstallDeveloperTools();
    // The master configuration is handed over here, so the remote document and the stop condition
    // must be dealt with above.
    GameplayScene::Register(std::move(content.master));
    engine::SceneManager::Load(GameplayScene::kName);

    bool islandOpen = false;
    // Subscribed before the first step so the event can't be missed. The handler refers to a local
    // variable and is dropped as soon as the wait is over.
    auto opened = Events::OnLevelAnimationComplete.Add([&islandOpen] { islandOpen = true; });
    for (int frame = 0; frame < kMostStartupFrames && !islandOpen; ++frame) engine.Step();
    opened.Reset();
    if (!islandOpen) return Fail("the island never opened; nothing to simulate");

    Simulator& simulator = SimulatorInScene();
    Configure(simulator, options, std::move(stop));
    simulator.StartSimulation();
    const double wallStart = engine::Time::RealtimeSinceStartup();
    std::size_t printed = 0;
    while (simulator.IsRunning() && !engine.QuitRequested()) {
        engine.Step();
        // Prints the progress lines added since the last step; `printed` remembers how far it got,
        // so each line appears once and while the run is still going.
        for (; !options.quiet && printed < simulator.prestigeProgress.size(); ++printed)
            std::printf("%s\n", simulator.prestigeProgress[printed].c_str());
    }
    // Also reached when the engine asked to quit while the simulator was still running.
    simulator.StopSimulation();
    const double wallSeconds = engine::Time::RealtimeSinceStartup() - wallStart;
    // A copy: the simulator goes with the scenes when the engine shuts down.
    const RunRecord record = simulator.Record();
    const int simulated = simulator.ElapsedSeconds();

    if (!options.csv.empty() && !WriteFile(options.csv, record.TimelineCsv(), error)) return Fail(error);
    if (!options.plot.empty() &&
        !WriteFile(options.plot, ProgressPlotSvg(record, "Pelloran: simulated run"), error))
        return Fail(error);
    if (!options.report.empty() && !WriteFile(options.report, ReportJson(record, simulated).dump(), error))
        return Fail(error);
    // Must come before Shutdown, while the player still exists.
    if (!options.writeSave.empty()) {
        if (!App::Player) return Fail("the run has no player to write");
        // As a player who closes the game now: the record notes this moment as the last time online, so
        // the game opened from it soon after finds no time away.
        engine.SetPaused(true);
        if (!engine::WriteFileAtomically(options.writeSave, SaveManager::WritePlayer(*App::Player), error))
            return Fail("can't write the save " + options.writeSave + ": " + error);
    }
    engine.Shutdown();

    std::printf("longest wait between two actions: %s (from %s)\n",
                IntExtensions::Time(record.LongestWait()).c_str(),
                IntExtensions::Time(record.LongestWaitStart()).c_str());
    // For example, 28800 s simulated in 4 s is 7200 x real time. A wall time of zero prints 0
    // instead of dividing by it.
    std::printf("simulated %d s in %.3f s wall (%.0f x real time)\n", simulated, wallSeconds,
                wallSeconds > 0 ? simulated / wallSeconds : 0.0);
    return 0;
}

}  // namespace

// A parse error wins over --help, and --help over a run. The sweep also gets the raw arguments,
// because it builds its variants' command lines from them.
int RunSimulateCommand(const std::vector<std::string>& arguments) {
    const SimulateParseResult parsed = ParseSimulateArguments(arguments);
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "pelloran simulate: %s (try 'pelloran simulate --help')\n",
                     parsed.error.c_str());
        return 2;
    }
    if (parsed.options.showHelp) {
        std::fputs(SimulateHelp().c_str(), stdout);
        return 0;
    }
    if (!parsed.options.sweep.empty()) return RunSweep(parsed.options, arguments);
    return RunOneSimulation(parsed.options);
}
