#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "core/config/Fields.h"

// The JSON form of described fields, shared by content loading, the remote overwrite and the save file.
namespace field {

struct ReadOptions {
    // Authored content must not name fields that don't exist (a designer's typo); saves and remote values
    // may carry members this build doesn't know.
    bool rejectUnknownMembers = false;
    // Maps normally keep entries the JSON doesn't name; restoring a snapshot replaces them whole.
    bool replaceMaps = false;
    // When set, a number that is not finite (NaN or an infinity, as a corrupted or edited save may hold) is
    // not stored: the field keeps the value it had and its path is added here.
    std::vector<std::string>* nonFiniteFields = nullptr;
};

// Reads the JSON value into the slot. Members the JSON leaves out keep their values; lists and the map
// entries it names are replaced. Returns the first problem, naming the field path (empty on success).
// A failed read may leave the target partly changed.
std::string ReadJson(const nlohmann::ordered_json& json, const Slot& target, const ReadOptions& options = {},
                     const std::string& path = {});

nlohmann::ordered_json WriteJson(const Slot& source);
// Only the members of an object slot that `like` names, as WriteJson writes them: what a read of `like` can
// change, for putting it back when the read fails.
nlohmann::ordered_json WriteJsonMembers(const Slot& source, const nlohmann::ordered_json& like);

// Parses JSON text; a text that isn't JSON is reported with its line and column, and one too large or nested
// too deep (engine::JsonLimits) is refused before parsing (empty on success).
std::string ParseJsonText(std::string_view text, nlohmann::ordered_json& out);

// Parses text and reads it into the slot.
std::string ReadJsonText(std::string_view text, const Slot& target, const ReadOptions& options = {});
std::string WriteJsonText(const Slot& source);

}  // namespace field
