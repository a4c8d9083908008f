/*
 * Keeps one leaderboard in memory and in its own JSON file. The constructor checks the id and
 * loads the file; after that each accepted Submit puts the score in its place and rewrites the
 * whole file. Scores stay sorted from high to low, and Submit relies on that order to find the
 * place. The formatted text is not stored but made again from the value on loading.
 */
#include "services/leaderboards/LocalLeaderboard.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "core/Log.h"
#include "core/NumberUtils.h"
#include "engine/DataFolder.h"
#include "engine/JsonLimits.h"

namespace {

// The id becomes part of a file name, so path separators and dots are kept out.
bool IsSafeId(const std::string& id) {
    return !id.empty() && std::all_of(id.begin(), id.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_';
    });
}

std::filesystem::path FileOf(const std::string& id) {
    return engine::DataFolder::Path() / ("leaderboard-" + id + ".json");
}

}  // namespace

// valid_ is computed from id_, not from the moved-from parameter; this needs id_ to stay declared
// before valid_.
LocalLeaderboard::LocalLeaderboard(std::string id) : id_(std::move(id)), valid_(IsSafeId(id_)) {
    if (!valid_) {
        Log::Wrn("[Leaderboards] '" + id_ + "' is not a leaderboard id: only letters, digits, '-' and '_'");
        return;
    }
    Load();
}

void LocalLeaderboard::Submit(const std::string& userId, double value) {
    if (!valid_) return;
    // NaN compares false with everything, which would break the sorted order.
    if (!std::isfinite(value)) {
        Log::Wrn("[Leaderboards] A score of " + std::to_string(value) + " for " + userId + " is refused");
        return;
    }
    auto known = std::find_if(scores_.begin(), scores_.end(),
                              [&userId](const LeaderboardScore& s) { return s.userId == userId; });
    if (known != scores_.end()) {
        // An equal score changes nothing, so the player keeps the earlier place.
        if (known->value >= value) return;
        scores_.erase(known);
    }
    // The new score goes before the first lower one, so behind its equals: 40 submitted to 50, 40,
    // 30 becomes the third of four.
    const auto place = std::find_if(scores_.begin(), scores_.end(),
                                    [value](const LeaderboardScore& s) { return s.value < value; });
    scores_.insert(place, {userId, value, NumberUtils::Format(value)});
    Write();
}

void LocalLeaderboard::Load() {
    const engine::FileText file = engine::ReadJsonFile(FileOf(id_));
    if (file.status == engine::FileReadStatus::Missing) return;
    // With exceptions off, bad text gives a discarded value, which is not an array and so ends in
    // the warning below.
    const nlohmann::json document = nlohmann::json::parse(file.text, nullptr, false);
    if (!document.is_array()) {
        Log::Wrn("[Leaderboards] " + FileOf(id_).string() + " is unreadable: the board starts empty");
        return;
    }
    for (const nlohmann::json& entry : document) {
        // A missing key yields a null value, which fails the type test just as a wrong type does.
        if (!entry.is_object() || !entry.value("userId", nlohmann::json()).is_string() ||
            !entry.value("value", nlohmann::json()).is_number()) {
            Log::Wrn("[Leaderboards] A malformed score was dropped from " + id_);
            continue;
        }
        const double value = entry["value"].get<double>();
        scores_.push_back({entry["userId"], value, NumberUtils::Format(value)});
    }
    // Stable, so equal scores keep their order from the file.
    std::stable_sort(scores_.begin(), scores_.end(),
                     [](const LeaderboardScore& a, const LeaderboardScore& b) { return a.value > b.value; });
}

void LocalLeaderboard::Write() const {
    nlohmann::json document = nlohmann::json::array();
    for (const LeaderboardScore& score : scores_)
        document.push_back({{"userId", score.userId}, {"value", score.value}});
    std::string error;
    if (!engine::WriteFileAtomically(FileOf(id_), document.dump(), error)) {
        Log::Wrn("[Leaderboards] The board " + id_ + " could not be written: " + error);
    }
}
