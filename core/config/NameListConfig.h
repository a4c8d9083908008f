#pragma once

#include <string>
#include <vector>

#include "core/config/ScriptableConfig.h"

// A list of names (villagers, islands …) authored as text, one name per line.
class NameListConfig : public ScriptableConfig {
public:
    // One name per line, as the designer types them.
    std::string input;
    std::vector<std::string> names;

    void DescribeFields(FieldVisitor& fields) override;

    // Fills names with the lines of input, leaving out empty lines.
    void Generate();
};
