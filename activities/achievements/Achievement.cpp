/*
 * Works out where an achievement stands from two saved numbers, the count and the claimed level,
 * against the thresholds in its configuration. Nothing derived is stored, so a changed threshold
 * list takes effect on the next call.
 */
#include "activities/achievements/Achievement.h"

#include <algorithm>

std::optional<int> Achievement::CurrentThreshold() const {
    const AchievementConfig* config = Config();
    // A level saved below 0 counts as none claimed yet.
    const auto index = static_cast<std::size_t>(std::max(level, 0));
    if (!config || index >= config->thresholds.size()) return std::nullopt;
    return config->thresholds[index];
}

int Achievement::LastThreshold() const {
    const AchievementConfig* config = Config();
    if (!config || level <= 0 || config->thresholds.empty()) return 0;
    // A level beyond the list falls back to the last entry: level 5 with 3 thresholds reads entry
    // 2.
    const auto last = std::min(static_cast<std::size_t>(level), config->thresholds.size());
    return config->thresholds[last - 1];
}

float Achievement::Progress() const {
    const std::optional<int> current = CurrentThreshold();
    if (!current) return 1;
    const int span = *current - LastThreshold();
    if (span <= 0) return 1;
    // With thresholds 5 and 15, level 1 and count 12, this is (12 - 5) / (15 - 5) = 0.7.
    return static_cast<float>(count - LastThreshold()) / static_cast<float>(span);
}

bool Achievement::CanBeClaimed() const {
    const std::optional<int> current = CurrentThreshold();
    return current && count >= *current;
}

void Achievement::DescribeFields(FieldVisitor& fields) {
    BaseData::DescribeFields(fields);
    fields("count", count);
    fields("level", level);
}
