/*
 * Keeps the settings as one JSON object in memory, loaded by the first call that needs it and
 * shared by the static methods. Getters look keys up through Find; changes mark the store dirty,
 * and Save writes only a dirty store. Changes reach the disk only through Save, so Unload without
 * it drops them. The shared state has no lock, so calls must not overlap between threads.
 */
#include "engine/KeyValueStore.h"

#include <nlohmann/json.hpp>
#include <optional>

#include "engine/DataFolder.h"
#include "engine/JsonLimits.h"
#include "engine/Log.h"

namespace engine {
namespace {

constexpr const char* kFileName = "settings.json";

struct Store {
    // Empty until first use, which tells "not read yet" from "read, with no keys".
    std::optional<nlohmann::json> values;
    bool dirty = false;
};

Store store;

nlohmann::json& Values() {
    if (store.values) return *store.values;
    // Set before reading, so each early return below leaves a usable object and a bad file isn't
    // read again on every call.
    store.values = nlohmann::json::object();
    const auto path = DataFolder::Path() / kFileName;
    const FileText file = ReadJsonFile(path);
    if (file.status == FileReadStatus::Missing) return *store.values;
    std::string problem = file.error;
    if (file.Ok()) {
        // The last argument turns exceptions off: invalid text gives a discarded value, which
        // is_object() rejects.
        auto parsed = nlohmann::json::parse(file.text, nullptr, false);
        if (parsed.is_object()) {
            *store.values = std::move(parsed);
            return *store.values;
        }
        problem = "not a JSON object";
    }
    // The unusable file stays on disk until a setting changes and Save replaces it.
    log::Warning("[Settings] " + path.string() + " can't be used (" + problem +
                 "); starting with default settings");
    return *store.values;
}

// The pointer leads into the store, so it must not be kept across a change or Unload.
const nlohmann::json* Find(std::string_view key) {
    const auto& values = Values();
    auto it = values.find(key);
    return it == values.end() ? nullptr : &*it;
}

void Set(std::string_view key, nlohmann::json value) {
    Values()[std::string(key)] = std::move(value);
    store.dirty = true;
}

}  // namespace

bool KeyValueStore::HasKey(std::string_view key) {
    return Find(key) != nullptr;
}

int KeyValueStore::GetInt(std::string_view key, int fallback) {
    const auto* value = Find(key);
    return value && value->is_number_integer() ? value->get<int>() : fallback;
}

float KeyValueStore::GetFloat(std::string_view key, float fallback) {
    const auto* value = Find(key);
    // Types must match: a stored 3 is an integer and gives the fallback here, while SetFloat
    // stores 3.0, which stays a float when read back.
    return value && value->is_number_float() ? value->get<float>() : fallback;
}

std::string KeyValueStore::GetString(std::string_view key, std::string_view fallback) {
    const auto* value = Find(key);
    return value && value->is_string() ? value->get<std::string>() : std::string(fallback);
}

void KeyValueStore::SetInt(std::string_view key, int value) {
    Set(key, value);
}
void KeyValueStore::SetFloat(std::string_view key, float value) {
    Set(key, static_cast<double>(value));
}
void KeyValueStore::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

void KeyValueStore::DeleteKey(std::string_view key) {
    auto& values = Values();
    auto it = values.find(key);
    if (it == values.end()) return;
    values.erase(it);
    store.dirty = true;
}

void KeyValueStore::DeleteAll() {
    Values() = nlohmann::json::object();
    store.dirty = true;
}

bool KeyValueStore::Save() {
    if (!store.dirty || !store.values) return true;
    std::string error;
    if (!WriteFileAtomically(DataFolder::Path() / kFileName, store.values->dump(2), error)) {
        log::Error("[Settings] Can't save settings: " + error);
        return false;
    }
    // Cleared only after a successful write, so a failed save is tried again by the next one.
    store.dirty = false;
    return true;
}

void KeyValueStore::Unload() {
    store = Store{};
}

}  // namespace engine
