#include "core/config/ContentLoader.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <unordered_map>
#include <vector>

#include "core/config/ContentTypes.h"
#include "core/config/JsonFields.h"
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
    std::size_t index;

    std::string Path() const { return "configs[" + std::to_string(index) + "]"; }
};

using IdTable = std::unordered_map<uint64_t, ScriptableConfig*>;

// Checks that every reference names an existing configuration of the right class, and binds it.
class ReferenceBinder {
public:
    explicit ReferenceBinder(const IdTable& configs) : configs_(configs) {}

    bool Bind(const field::Slot& slot, const std::string& path) {
        return std::visit([&](const auto& typed) { return BindIn(typed, path); }, slot);
    }

    const std::string& Error() const { return error_; }

private:
    class Members : public FieldVisitor {
    public:
        Members(ReferenceBinder& binder, const std::string& path) : binder_(binder), path_(path) {}
        void Visit(std::string_view name, const field::Slot& slot, field::Role role) override {
            if (failed_ || role == field::Role::Derived) return;
            const std::string path = path_.empty() ? std::string(name) : path_ + "." + std::string(name);
            if (!binder_.Bind(slot, path)) failed_ = true;
        }
        bool Failed() const { return failed_; }

    private:
        ReferenceBinder& binder_;
        const std::string& path_;
        bool failed_ = false;
    };

    template <class Scalar>
    bool BindIn(const Scalar&, const std::string&) {
        return true;
    }

    bool BindIn(const field::OptionalSlot& slot, const std::string& path) {
        return !slot.hasValue(slot.value) || Bind(slot.get(slot.value, false), path);
    }

    bool BindIn(const field::StructSlot& slot, const std::string& path) {
        Members members(*this, path);
        slot.describe(slot.object, members);
        return !members.Failed();
    }

    bool BindIn(const field::ListSlot& slot, const std::string& path) {
        const std::size_t size = slot.size(slot.list);
        for (std::size_t i = 0; i < size; ++i) {
            if (!Bind(slot.element(slot.list, i), path + "[" + std::to_string(i) + "]")) return false;
        }
        return true;
    }

    bool BindIn(const field::MapSlot& slot, const std::string& path) {
        for (uint64_t id : slot.ids(slot.map)) {
            if (!Bind(slot.element(slot.map, id), path + "[" + std::to_string(id) + "]")) return false;
        }
        return true;
    }

    bool BindIn(const field::ClassSlot& slot, const std::string& path) {
        return slot.isEmpty(slot.pointer) || Bind(slot.object(slot.pointer), path);
    }

    bool BindIn(const field::ReferenceSlot& slot, const std::string& path) {
        if (*slot.id == 0) return true;
        auto found = configs_.find(*slot.id);
        if (found == configs_.end()) {
            return Fail(path, "no configuration has id " + std::to_string(*slot.id));
        }
        if (!slot.bind(slot.reference, *found->second)) {
            return Fail(path, "id " + std::to_string(*slot.id) + " is a " +
                                  KindRegistry<ScriptableConfig>::NameOf(*found->second) + ", not a " +
                                  slot.targetName());
        }
        return true;
    }

    bool Fail(const std::string& path, const std::string& message) {
        error_ = path + ": " + message;
        return false;
    }

    const IdTable& configs_;
    std::string error_;
};

std::vector<std::filesystem::path> ContentFiles(const std::filesystem::path& folder, std::string& error) {
    std::vector<std::filesystem::path> files;
    std::error_code failure;
    for (std::filesystem::recursive_directory_iterator it(folder, failure), end; !failure && it != end;
         it.increment(failure)) {
        if (it->is_regular_file() && it->path().extension() == ".json") files.push_back(it->path());
    }
    if (failure) error = folder.string() + ": can't list the content folder: " + failure.message();
    std::sort(files.begin(), files.end());
    return files;
}

// A configuration without an id would get a fresh one every run, so player records could never find it.
std::string MissingId(const Json& document) {
    if (!document.is_object() || !document.contains("configs") || !document["configs"].is_array()) return {};
    const Json& configs = document["configs"];
    for (std::size_t i = 0; i < configs.size(); ++i) {
        if (configs[i].is_object() && !configs[i].contains("id")) {
            return "configs[" + std::to_string(i) + "]: every configuration needs an id";
        }
    }
    return {};
}

}  // namespace

std::filesystem::path ContentLoader::DefaultFolder() {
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
    IdTable byId;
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
            if (auto taken = byId.find(config->id); taken != byId.end()) {
                const auto owner = std::find_if(loaded.begin(), loaded.end(), [&](const auto& other) {
                    return other.get() == taken->second;
                });
                const Origin& first = origins[static_cast<std::size_t>(owner - loaded.begin())];
                return fail(origin.Path() + ".id: id " + std::to_string(config->id) + " is already used by " +
                            first.Path() + " in " + first.file);
            }
            byId[config->id] = config.get();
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
        if (!master->configs[i]->Validate(*master, error)) {
            return {nullptr, origins[i].file + ": " + origins[i].Path() + "." + error};
        }
    }
    return {std::move(master), {}};
}
