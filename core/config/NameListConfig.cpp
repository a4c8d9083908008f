#include "core/config/NameListConfig.h"

#include <sstream>

void NameListConfig::DescribeFields(FieldVisitor& fields) {
    ScriptableConfig::DescribeFields(fields);
    fields("input", input);
    fields("names", names);
}

void NameListConfig::Generate() {
    names.clear();
    std::istringstream lines(input);
    for (std::string line; std::getline(lines, line);) {
        // Text saved on another system may end its lines with a carriage return as well.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty()) names.push_back(line);
    }
}
