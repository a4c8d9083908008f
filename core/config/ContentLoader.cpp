/*
 * Turns a folder of JSON files into one MasterConfig, or into an error that names the file and
 * mostly the place in it. LoadFolder gathers the configurations of all files in loaded, with
 * origins and byId filled alongside. References are bound only after the last file, since one may
 * name a configuration from a later file, and validation follows on the complete master. The first
 * problem ends the load without a master.
 */
#include "core/config/ContentLoader.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <vector>

#include "core/config/ContentTypes.h"
#include "core/config/JsonFields.h"
#include "core/config/ReferenceBinder.h"
#include "engine/FileReading.h"

namespace {

using Json = nlohmann::ordered_json;

// The content of one file.
struct ContentFile {
    std::vector<std::unique_ptr<ScriptableConfig>> configs;

    void DescribeFields(FieldVisitor& fields) { fields("configs", configs); }
};

// Where a configuration was authored, for messages.
struct Origin {
    std::string file;
    // Position within its own file, not in the loaded list.
    std::size_t index;

    std::string Path() const { return "configs[" + std::to_string(index) + "]"; }
};

std::vector<std::filesystem::path> ContentFiles(const std::filesystem::path& folder, std::string& error) {
    std::vector<std::filesystem::path> files;
    std::error_code failure;
    // The error_code overloads report a failure instead of throwing; it ends the walk and reaches
    // the caller through error.
    for (std::filesystem::recursive_directory_iterator it(folder, failure), end; !failure && it != end;
         it.increment(failure)) {
        if (it->is_regular_file() && it->path().extension() == ".json") files.push_back(it->path());
    }
    if (failure) error = folder.string() + ": can't list the content folder: " + failure.message();
    // Directory order is unspecified. Sorting fixes the load order, and with it which of two files
    // sharing an id is reported as the second.
    std::sort(files.begin(), files.end());
    return files;
}

// A configuration without an id would get a fresh one every run, so player records could never find it.
std::string MissingId(const Json& document) {
    // A document of another shape passes here and is left to ReadJson.
    if (!document.is_object() || !document.contains("configs") || !document["configs"].is_array()) return {};
    const Json& configs = document["configs"];
    for (std::size_t i = 0; i < configs.size(); ++i) {
        // Looks only for the member itself; an id of 0 is refused after reading, in LoadFolder.
        if (configs[i].is_object() && !configs[i].contains("id")) {
            return "configs[" + std::to_string(i) + "]: every configuration needs an id";
        }
    }
    return {};
}

}  // namespace

std::filesystem::path ContentLoader::DefaultFolder() {
    // A variable that is set but empty counts as unset.
    if (const char* folder = std::getenv("PELLORAN_CONTENT_DIR"); folder && *folder) return folder;
    return PELLORAN_CONTENT_DIR;
}

ContentLoadResult ContentLoader::LoadFolder(const std::filesystem::path& folder) {
    RegisterContentTypes();
    std::error_code failure;
    if (!std::filesystem::is_directory(folder, failure)) {
        return {nullptr, folder.string() + ": the content folder does not exist"};
    }
    std::string error;
    const auto files = ContentFiles(folder, error);
    if (!error.empty()) return {nullptr, error};

    std::vector<std::unique_ptr<ScriptableConfig>> loaded;
    std::vector<Origin> origins;
    ReferenceBinder::IdTable byId;
    for (const auto& file : files) {
        const std::string name = file.string();
        auto fail = [&](const std::string& problem) {
            return ContentLoadResult{nullptr, name + ": " + problem};
        };

        const engine::FileText text = engine::ReadRegularFile(file);
        if (!text.Ok()) return {nullptr, text.error};
        Json document;
        if (error = field::ParseJsonText(text.text, document); !error.empty()) return fail(error);
        if (error = MissingId(document); !error.empty()) return fail(error);
        ContentFile content;
        error = field::ReadJson(document, field::SlotOf(content), {.rejectUnknownMembers = true});
        if (!error.empty()) return fail(error);

        for (std::size_t i = 0; i < content.configs.size(); ++i) {
            const Origin origin{name, i};
            auto& config = content.configs[i];
            if (!config) return fail(origin.Path() + ": expected a configuration, found null");
            if (config->id == 0) return fail(origin.Path() + ".id: 0 is not an id");
            // byId spans all files, so an id must be unique across the whole folder.
            if (auto taken = byId.find(config->id); taken != byId.end()) {
                const auto owner = std::find_if(loaded.begin(), loaded.end(), [&](const auto& other) {
                    return other.get() == taken->second;
                });
                // loaded and origins grow together, so a position in one is valid in the other.
                const Origin& first = origins[static_cast<std::size_t>(owner - loaded.begin())];
                return fail(origin.Path() + ".id: id " + std::to_string(config->id) + " is already used by " +
                            first.Path() + " in " + first.file);
            }
            // The table holds plain pointers; they stay valid because moving a unique_ptr leaves
            // its object where it is.
            byId[config->id] = config.get();
            // After a first file with 3 configurations, the second one of the next file is
            // origins[4] and reads configs[1].
            origins.push_back(origin);
            loaded.push_back(std::move(config));
        }
    }

    ReferenceBinder binder(byId);
    for (std::size_t i = 0; i < loaded.size(); ++i) {
        if (!binder.Bind(field::SlotOf(*loaded[i]), origins[i].Path())) {
            return {nullptr, origins[i].file + ": " + binder.Error()};
        }
    }

    auto master = std::make_unique<MasterConfig>();
    for (auto& config : loaded) master->Add(std::move(config));
    for (std::size_t i = 0; i < master->configs.size(); ++i) {
        // Pairs master->configs with origins by position, so it relies on Add keeping the load
        // order. The error begins with the field name, which gives messages such as
        // "configs[1].volume: must lie between 0 and 1".
        if (!master->configs[i]->Validate(*master, error)) {
            return {nullptr, origins[i].file + ": " + origins[i].Path() + "." + error};
        }
    }
    return {std::move(master), {}};
}
