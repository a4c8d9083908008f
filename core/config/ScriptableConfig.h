#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/config/Fields.h"
#include "engine/Object.h"

class MasterConfig;

// The base of every configuration object: authored content that ships with the game, found by its id,
// read-only while the game runs except for the remote overwrite at start.
class ScriptableConfig : public engine::Object {
public:
    ScriptableConfig();

    // Unique and stable: authored objects keep the id stored with them.
    uint64_t id = 0;
    // What logs and analytics call this object.
    std::string name;

    // Derived classes list their own fields after calling the base version.
    virtual void DescribeFields(FieldVisitor& fields);
    // Checks the rules that field types can't express, once all content is loaded and bound. A broken rule
    // writes "field: problem" into error and returns false, which stops start-up.
    virtual bool Validate(const MasterConfig& content, std::string& error) const;

    // A value that player records, save-file keys or other configurations find this object by.
    struct IdentityField {
        std::string path;
        uint64_t value = 0;
        bool operator==(const IdentityField&) const = default;
    };
    // The id, then what derived classes add; an overwrite must leave all of them as they are.
    virtual std::vector<IdentityField> Identity() const;

    // Applies a JSON object to the fields it names; the others keep their values. When the text is not a
    // valid value of this class or would change the Identity(), nothing changes and the reason is logged.
    // With the content given, the result must also pass what content files are checked for at start-up:
    // its references name configurations of the right class, and every configuration that was valid still
    // is. Returns whether it was applied.
    bool Overwrite(std::string_view json, const MasterConfig* content = nullptr);
    // This object's fields as JSON text.
    std::string JsonText() const;
    // Puts the JSON text on the clipboard, a starting point for a remote value.
    void ToJson() const;
    void CopyConfigID() const;
    void GenerateID();
};
