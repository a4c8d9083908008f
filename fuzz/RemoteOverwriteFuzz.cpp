// Remote values come from a service outside the game: whatever it sends, the overwrite must never crash,
// hang or leak. Each input is used twice on the shipped content: as the value of one configuration, and as
// the whole remote document that UpdateConfigs applies. The content is loaded once and put back after each
// input, so the fuzzer spends its time in the overwrite rather than in loading files.
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "core/config/ContentLoader.h"
#include "core/config/Fields.h"
#include "core/config/JsonFields.h"
#include "core/config/MasterConfig.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/headless/HeadlessBackend.h"
#include "engine/remote/RemoteConfig.h"
#include "presentation/PresentationContentTypes.h"

namespace {

engine::Engine* RunningEngine() {
    static auto* running = new engine::Engine(std::make_unique<engine::HeadlessBackend>());
    return running;
}

const std::filesystem::path& RemoteDocumentPath() {
    static const std::filesystem::path path =
        std::filesystem::temp_directory_path() /
        ("pelloran-fuzz-remote-" + std::to_string(::getpid()) + ".json");
    return path;
}

std::unique_ptr<MasterConfig> ShippedContent() {
    InstallGameContentTypes();
    ContentLoadResult loaded = ContentLoader::LoadFolder(ContentLoader::DefaultFolder());
    if (!loaded.master) {
        engine::log::SetSink({});
        engine::log::Error("The shipped content doesn't load: " + loaded.error);
        std::abort();
    }
    return std::move(loaded.master);
}

// The shipped content as loaded, with each configuration's fields as a tree, to put back what an input
// changed. Trees rather than text: comparing and reading them back is most of what an input costs.
struct Content {
    std::unique_ptr<MasterConfig> master = ShippedContent();
    std::vector<nlohmann::ordered_json> authored;

    Content() {
        for (ScriptableConfig* config : master->configs)
            authored.push_back(field::WriteJson(field::SlotOf(*config)));
    }

    const nlohmann::ordered_json& AuthoredFields(const ScriptableConfig& config) const {
        const auto at = std::find(master->configs.begin(), master->configs.end(), &config);
        return authored[static_cast<std::size_t>(at - master->configs.begin())];
    }

    static bool Unchanged(ScriptableConfig& config, const nlohmann::ordered_json& fields) {
        return field::WriteJson(field::SlotOf(config)) == fields;
    }

    // Puts the configuration back as authored. A value that adds map entries is undone by reading the
    // authored maps whole; if even that doesn't give the authored fields back, the content is loaded again.
    void Restore(ScriptableConfig& config) {
        const nlohmann::ordered_json& fields = AuthoredFields(config);
        if (Unchanged(config, fields)) return;
        if (!field::ReadJson(fields, field::SlotOf(config), {.replaceMaps = true}).empty() ||
            !Unchanged(config, fields))
            master = ShippedContent();
    }

    // Puts back every configuration the active remote values name, found as UpdateConfigs finds them.
    void RestoreRemoteTargets() {
        for (const std::string& key : master->RemoteConfig().Keys()) {
            std::string digits = key;
            std::erase(digits, '_');
            const auto id = field::ParseId(digits);
            const auto found = id ? master->dConfigs.find(*id) : master->dConfigs.end();
            if (found == master->dConfigs.end()) continue;
            const MasterConfig* before = master.get();
            Restore(*found->second);
            if (master.get() != before) return;
        }
    }
};

Content& Shipped() {
    static auto* content = new Content();
    return *content;
}

// Fetches the document from a file the way a real fetch arrives: on a worker, finished on the main thread.
void FetchAsRemoteDocument(MasterConfig& master, std::string_view document) {
    std::ofstream(RemoteDocumentPath(), std::ios::binary | std::ios::trunc)
        .write(document.data(), static_cast<std::streamsize>(document.size()));
    master.SetRemoteConfig(std::make_unique<engine::RemoteConfig>(engine::RemoteConfigSettings{
        .source = RemoteDocumentPath().string(), .minimumFetchIntervalSeconds = 0}));
    const auto task = master.FetchDataAsync();
    while (!task->isCompleted) {
        RunningEngine()->Step();
        std::this_thread::yield();
    }
    // The completion ran UpdateConfigs when the document was a JSON object; a second run must hold too.
    master.UpdateConfigs();
}

// The same document applied at once. A worker per input would cost more than the overwrite it leads to, so
// only one input in 64 (the same ones every run) takes the worker's road.
void ApplyAsRemoteDocument(MasterConfig& master, std::string_view document) {
    if (std::hash<std::string_view>{}(document) % 64 == 0) {
        FetchAsRemoteDocument(master, document);
        return;
    }
    std::string refused;
    if (master.RemoteConfig().ActivateDocument(document, refused)) master.UpdateConfigs();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Thousands of refused values a second would drown the fuzzer's own report.
    engine::log::SetSink([](engine::log::Level, std::string_view) {});
    RunningEngine();
    Shipped();
    std::atexit([] { std::filesystem::remove(RemoteDocumentPath()); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);

    Content& content = Shipped();
    // One configuration per input, the same one for the same input: every input pays for one parse.
    const std::size_t chosen = std::hash<std::string_view>{}(input) % content.authored.size();
    ScriptableConfig& config = *content.master->configs[chosen];
    if (config.Overwrite(input)) {
        content.Restore(config);
    } else if (!Content::Unchanged(config, content.authored[chosen])) {
        engine::log::SetSink({});
        engine::log::Error("A refused value changed " + config.name);
        std::abort();
    }

    ApplyAsRemoteDocument(*content.master, input);
    content.RestoreRemoteTargets();
    return 0;
}
