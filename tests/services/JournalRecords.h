#pragma once

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

// Every line of an analytics journal file, parsed; a line that is not JSON fails the test.
inline std::vector<nlohmann::json> JournalRecords(const std::filesystem::path& file) {
    std::vector<nlohmann::json> records;
    std::ifstream in(file, std::ios::binary);
    std::string line;
    while (std::getline(in, line)) {
        records.push_back(nlohmann::json::parse(line, nullptr, false));
        EXPECT_FALSE(records.back().is_discarded()) << "not JSON: " << line;
    }
    return records;
}

// The parameters of an event record as (name, value) pairs, in the order they were sent.
inline std::vector<std::pair<std::string, nlohmann::json>> ParametersOf(const nlohmann::json& record) {
    std::vector<std::pair<std::string, nlohmann::json>> parameters;
    for (const auto& parameter : record.at("parameters")) {
        parameters.emplace_back(parameter.at("name").get<std::string>(), parameter.at("value"));
    }
    return parameters;
}
