// Remote values come from a service outside the game: whatever it sends, the overwrite must never crash,
// hang or leak. Each input is used twice on the shipped content: as the value of one configuration, and as
// the whole remote document that UpdateConfigs applies.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <thread>

#include "core/config/ContentLoader.h"
#include "core/config/MasterConfig.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/headless/HeadlessBackend.h"
#include "engine/remote/RemoteConfig.h"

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
    ContentLoadResult loaded = ContentLoader::LoadFolder(ContentLoader::DefaultFolder());
    if (!loaded.master) {
        engine::log::SetSink({});
        engine::log::Error("The shipped content doesn't load: " + loaded.error);
        std::abort();
    }
    return std::move(loaded.master);
}

// Fetches the document from a file the way a real fetch arrives: on a worker, finished on the main thread.
void ApplyAsRemoteDocument(MasterConfig& master, std::string_view document) {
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

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Thousands of refused values a second would drown the fuzzer's own report.
    engine::log::SetSink([](engine::log::Level, std::string_view) {});
    RunningEngine();
    std::atexit([] { std::filesystem::remove(RemoteDocumentPath()); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);

    std::unique_ptr<MasterConfig> master = ShippedContent();
    for (ScriptableConfig* config : master->configs) {
        const std::string before = config->JsonText();
        if (!config->Overwrite(input) && config->JsonText() != before) {
            engine::log::SetSink({});
            engine::log::Error("A refused value changed " + config->name);
            std::abort();
        }
    }

    ApplyAsRemoteDocument(*ShippedContent(), input);
    return 0;
}
