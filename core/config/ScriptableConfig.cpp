#include "core/config/ScriptableConfig.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "core/Log.h"
#include "core/config/JsonFields.h"
#include "core/config/MasterConfig.h"
#include "core/config/ReferenceBinder.h"
#include "core/config/UniqueIdGenerator.h"
#include "engine/Application.h"

ScriptableConfig::ScriptableConfig() {
    GenerateID();
}

void ScriptableConfig::DescribeFields(FieldVisitor& fields) {
    fields("id", id);
    fields("name", name);
}

bool ScriptableConfig::Validate(const MasterConfig&, std::string&) const {
    return true;
}

std::vector<ScriptableConfig::IdentityField> ScriptableConfig::Identity() const {
    return {{"id", id}};
}

namespace {

// The first identity field the overwrite changed, as "path: ..."; empty when none changed.
std::string IdentityChange(const std::vector<ScriptableConfig::IdentityField>& before,
                           const std::vector<ScriptableConfig::IdentityField>& after) {
    for (std::size_t i = 0; i < std::max(before.size(), after.size()); ++i) {
        if (i < before.size() && i < after.size() && before[i] == after[i]) continue;
        const std::string path = i < before.size() ? before[i].path : after[i].path;
        const std::string was = i < before.size() ? std::to_string(before[i].value) : "nothing";
        const std::string found = i < after.size() ? std::to_string(after[i].value) : "nothing";
        return path + ": records are keyed on it, so it stays " + was + " (found " + found + ")";
    }
    return {};
}

using ConfigList = std::vector<const ScriptableConfig*>;

ConfigList ValidConfigs(const MasterConfig& content) {
    ConfigList valid;
    std::string ignored;
    for (const ScriptableConfig* config : content.configs) {
        if (config->Validate(content, ignored)) valid.push_back(config);
    }
    return valid;
}

// What the overwritten configuration breaks, as "path: problem"; empty when the content is still sound.
std::string ContentProblem(ScriptableConfig& changed, const MasterConfig& content, const ConfigList& valid) {
    ReferenceBinder binder(content.dConfigs);
    if (!binder.Bind(field::SlotOf(changed), {})) return binder.Error();
    std::string error;
    if (!changed.Validate(content, error)) return error;
    for (const ScriptableConfig* config : valid) {
        if (config != &changed && !config->Validate(content, error))
            return "it breaks " + config->name + ": " + error;
    }
    return {};
}

}  // namespace

bool ScriptableConfig::Overwrite(std::string_view json, const MasterConfig* content) {
    nlohmann::ordered_json value;
    if (std::string refused = field::ParseJsonText(json, value); !refused.empty()) {
        Log::Wrn("[Config] Can't overwrite " + name + ": " + refused);
        return false;
    }
    // A value can fail halfway through; the snapshot of the members it names, read back, puts every field
    // back as it was.
    const nlohmann::ordered_json snapshot = field::WriteJsonMembers(field::SlotOf(*this), value);
    const std::vector<IdentityField> identity = Identity();
    const std::vector<const ScriptableConfig*> valid = content ? ValidConfigs(*content) : ConfigList{};
    std::string error = field::ReadJson(value, field::SlotOf(*this));
    if (error.empty()) error = IdentityChange(identity, Identity());
    if (error.empty() && content) error = ContentProblem(*this, *content, valid);
    if (!error.empty()) {
        field::ReadJson(snapshot, field::SlotOf(*this), {.replaceMaps = true});
        // The restored references may still be bound to what the refused value named.
        if (content) ReferenceBinder(content->dConfigs).Bind(field::SlotOf(*this), {});
        Log::Wrn("[Config] Can't overwrite " + name + ": " + error);
        return false;
    }
    Log::Msg("<color=green>" + name + " overwritten completed</color>");
    return true;
}

std::string ScriptableConfig::JsonText() const {
    // Writing only reads the fields; the description is shared with the readers, hence not const.
    return field::WriteJsonText(field::SlotOf(const_cast<ScriptableConfig&>(*this)));
}

void ScriptableConfig::ToJson() const {
    engine::Application::SetClipboardText(JsonText());
}

void ScriptableConfig::CopyConfigID() const {
    engine::Application::SetClipboardText(std::to_string(id));
}

void ScriptableConfig::GenerateID() {
    id = UniqueIdGenerator::Configurations().Next();
}
