#include "core/config/ScriptableConfig.h"

#include "core/Log.h"
#include "core/config/JsonFields.h"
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

bool ScriptableConfig::Overwrite(std::string_view json) {
    // A value can fail halfway through; the snapshot, read back whole, puts every field back as it was.
    const std::string snapshot = JsonText();
    if (std::string error = field::ReadJsonText(json, field::SlotOf(*this)); !error.empty()) {
        field::ReadJsonText(snapshot, field::SlotOf(*this), {.replaceMaps = true});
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
